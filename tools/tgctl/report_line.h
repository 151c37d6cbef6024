// SPDX-License-Identifier: Apache-2.0
// One printer's report as one line of text, the form in which a rollout
// worker hands it to its parent through a pipe:
//   RESULT TAB MESSAGE TAB NAME:FROM:TO,NAME:FROM:TO... LF
// with backslash, tab and line feed in the message escaped.
#pragma once

#include "printer_apply.h"

#include <optional>
#include <string>
#include <string_view>

namespace tgctl {

std::string reportLine(const PrinterReport& report);

// The report of a line (without its LF); nullopt for a damaged line. The
// target is not in the line: the parent knows whom it asked.
std::optional<PrinterReport> parseReportLine(std::string_view line);

}  // namespace tgctl
