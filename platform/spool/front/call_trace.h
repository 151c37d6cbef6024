// SPDX-License-Identifier: Apache-2.0
// One line per spooler call, appended to the file that TGSPOOL_TRACE names
// (nothing happens without it): "call<TAB>printer<TAB>detail<TAB>result".
// Names are escaped (%XX for control bytes, '%' and tabs), so a line stays
// one line whatever a name holds.
#pragma once

#include <string_view>

namespace spool {

// `result` is 0 for success or the errno value of the failure.
void traceCall(std::string_view call, std::string_view printerName, std::string_view detail, int result);

}  // namespace spool
