// SPDX-License-Identifier: Apache-2.0
// CUPS queues as the programs see them: a Windows printer name may hold
// blanks and a CUPS queue name may not, so a queue shows under its
// description (printer-info) when that is set and names no other queue, and
// under its queue name otherwise. `lpadmin -p KVT_Tagstamper_T4103 -D "KVT
// Tagstamper T4103"` installs the printer that densample looks for. The port
// is the queue's device URI; a queue is bidirectional when its device URI
// uses the tg410 backend, which answers the reading documents.
#pragma once

#include "spool/admin.h"
#include "spool/spooler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

struct CupsQueue {
    std::string name;          // printer-name
    std::string info;          // printer-info, the description
    std::string deviceUri;     // device-uri
    std::string makeAndModel;  // printer-make-and-model, the driver name
    std::int16_t yResolution = 0;
};

// The resolution of a queue whose PPD gives none: the T410's 12 dots per mm.
inline constexpr std::int16_t kDefaultResolution = 305;

// The name the programs see for `queue` among `all`.
std::string visibleName(const CupsQueue& queue, const std::vector<CupsQueue>& all);

// The queue the programs call `name`, if any.
std::optional<CupsQueue> findQueue(std::string_view name, const std::vector<CupsQueue>& all);

// "tg410:..." device URIs: the printer's replies come back through CUPS.
bool usesReplyBackend(std::string_view deviceUri);

// The port description the printer selection classifies: a tg410 printer on
// a device or the simulator's socket is on a USB virtual printer port, one
// reached over TCP (tg410://, socket://) on a TCP/IP port, anything else on
// a local port.
std::string portDescription(std::string_view deviceUri);

// The level-2 fields of `queue` under its visible name.
PrinterDefinition definitionOf(const CupsQueue& queue, const std::vector<CupsQueue>& all);

}  // namespace spool
