// Spooler channel. No print spooler is reachable from this build yet, so every
// spooler target fails the way a printer that cannot be opened does.
#include "channel.h"
#include "system_error.h"

#include <cerrno>

namespace tglink {

std::int32_t spoolerExchange(const PrinterTarget&, const Exchange&, std::int32_t* systemError) {
    recordSystemError(systemError, ENOENT);
    return TG_ERR_SPOOLER;
}

}  // namespace tglink
