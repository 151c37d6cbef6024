// SPDX-License-Identifier: Apache-2.0
// A printer named in text, as people and scripts write it:
//
//   HOST:PORT   a network printer: HOST an IPv4 address in dotted decimal
//               (a.b.c.d, each 0 to 255), PORT its TCP port, 1 to 65535;
//               the port is always written out
//   spool:NAME  a printer installed in the print spooler, by its name
//
// Text that is neither gets an error that says what is wrong with it.
#pragma once

#include "tglink.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tgclient {

class TextTarget {
public:
    static TextTarget network(const std::array<std::uint8_t, 4>& address, std::uint16_t port);
    static TextTarget spooler(std::string name);

    bool isNetwork() const { return m_network; }
    const std::string& printerName() const { return m_printerName; }
    const std::array<std::uint8_t, 4>& address() const { return m_address; }
    std::uint16_t port() const { return m_port; }

    // The target as the link library takes it; a spooler target points into
    // this object's name, so it is valid while the object is unchanged.
    PrinterTarget get() const;
    // The text form this target is parsed from.
    std::string text() const;

    bool operator==(const TextTarget&) const = default;

private:
    TextTarget() = default;

    bool m_network = false;
    std::string m_printerName;
    std::array<std::uint8_t, 4> m_address{};
    std::uint16_t m_port = 0;
};

struct TargetParse {
    std::optional<TextTarget> target;
    std::string error;  // why the text is not a target; empty on success
};

TargetParse parseTarget(std::string_view text);

}  // namespace tgclient
