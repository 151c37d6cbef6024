// SPDX-License-Identifier: Apache-2.0
#include "target_text.h"

#include "decimal_text.h"
#include "dotted_quad.h"

namespace tgclient {

namespace {

// starts_with makes this match case-sensitive, so "SPOOL:x" is read as a network target and fails
// there.
constexpr std::string_view kSpoolPrefix = "spool:";
// The link library's bounds for a spooler printer's name.
constexpr std::size_t kMinNameLength = 2;
// The upper bound keeps the length within the uint32 that get() stores.
constexpr std::size_t kMaxNameLength = 65535;

TargetParse failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

TargetParse parseSpooler(std::string_view name) {
    if (name.size() < kMinNameLength || name.size() > kMaxNameLength) {
        return failure("a spooler printer's name has 2 to 65535 characters: spool:NAME");
    }
    // get() passes both c_str() and the length, and an embedded NUL would make the two disagree.
    if (name.find('\0') != std::string_view::npos) {
        return failure("a spooler printer's name cannot hold a NUL character");
    }
    return {TextTarget::spooler(std::string(name)), {}};
}

TargetParse parseNetwork(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return failure(
            "the port is missing: a network printer is written HOST:PORT (for example "
            "192.168.10.20:9100), a spooler printer spool:NAME");
    }
    const auto address = parseDottedQuad(text.substr(0, colon));
    if (!address) {
        return failure("the host is not an IPv4 address in dotted decimal (a.b.c.d, each 0 to 255)");
    }
    // The all-zero and all-ones addresses are refused even though they parse.
    if (*address == Octets{0, 0, 0, 0} || *address == Octets{255, 255, 255, 255}) {
        return failure("0.0.0.0 and 255.255.255.255 are not printer addresses");
    }
    // The port is parsed up to 65535 and 0 is refused separately. A leading zero, as in "09100",
    // is refused by the strict parse.
    const auto port = parseUnsignedDecimal(text.substr(colon + 1), 65535);
    if (!port || *port == 0) {
        return failure("the port is not a number from 1 to 65535");
    }
    return {TextTarget::network(*address, static_cast<std::uint16_t>(*port)), {}};
}

}  // namespace

TextTarget TextTarget::network(const std::array<std::uint8_t, 4>& address, std::uint16_t port) {
    TextTarget target;
    target.m_network = true;
    target.m_address = address;
    target.m_port = port;
    return target;
}

// A spooler target keeps m_network false and the default address and port.
TextTarget TextTarget::spooler(std::string name) {
    TextTarget target;
    target.m_printerName = std::move(name);
    return target;
}

PrinterTarget TextTarget::get() const {
    // Zero-initialising leaves the fields of the other connection kind at zero.
    PrinterTarget target{};
    if (m_network) {
        target.connectionKind = TG_CONNECTION_NETWORK;
        for (std::size_t octet = 0; octet < m_address.size(); ++octet) {
            target.ipAddress[octet] = m_address[octet];
        }
        target.port = m_port;
        return target;
    }
    target.connectionKind = TG_CONNECTION_SPOOLER;
    target.printerNameLength = static_cast<std::uint32_t>(m_printerName.size());
    // The pointer aims into m_printerName, so the result dangles once this object changes or is
    // destroyed.
    target.printerName = m_printerName.c_str();
    return target;
}

std::string TextTarget::text() const {
    if (m_network) {
        // This produces the same HOST:PORT and spool:NAME forms that parseTarget reads.
        return formatDottedQuad(m_address) + ':' + std::to_string(m_port);
    }
    return std::string(kSpoolPrefix) + m_printerName;
}

TargetParse parseTarget(std::string_view text) {
    if (text.empty()) {
        return failure("the printer is empty: write HOST:PORT or spool:NAME");
    }
    // The prefix is tested first, so any text that starts with "spool:" is never tried as
    // HOST:PORT. Everything else is parsed as a network target.
    if (text.starts_with(kSpoolPrefix)) {
        return parseSpooler(text.substr(kSpoolPrefix.size()));
    }
    return parseNetwork(text);
}

}  // namespace tgclient
