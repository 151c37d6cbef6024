// SPDX-License-Identifier: Apache-2.0
// The simulator's state file: the printer state as readable text, one
// setting per line, "key value...". Lines starting with '#' and blank lines
// are ignored; keys that are missing keep their factory value.
//
//   status 0
//   dip-switches 0000000000        (switch 1 first)
//   stored.parameters 00 00 00     (p0 p1 p2 in hex)
//   stored.densities 0 0           (thermal, transfer)
//   stored.positions 0 0 0 0 0 0   (feed ... X position, 0.1 mm)
//   stored.ip-address 0.0.0.0
//   stored.subnet-mask 0.0.0.0
//   stored.gateway 0.0.0.0
//   stored.dhcp-bootp 0
//   stored.rarp 0
//   stored.port 12000
//   in-use.parameters ...         (the same keys for the settings in use)
#pragma once

#include "printer_state.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tgsim {

// The message may quote bytes of the file, NULs included: message() keeps
// them all, what() stops at the first NUL.
class StateFileError : public std::runtime_error {
public:
    explicit StateFileError(const std::string& message) : std::runtime_error(message), m_message(message) {}
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

std::string formatStateFile(const PrinterState& state);

// Throws StateFileError naming the line for an unknown key or a bad value.
PrinterState parseStateFile(std::string_view text);

}  // namespace tgsim
