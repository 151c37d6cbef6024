// SPDX-License-Identifier: Apache-2.0
// The address command block: IP address, subnet mask, gateway, DHCP/BOOTP,
// RARP and socket port, six commands each followed by one NUL byte.
#include "commands.h"

#include <cstring>
#include <string_view>

namespace tglink {

namespace {

// Appends bytes to the block; the block's capacity is far above the 103
// bytes the six commands take.
class BlockWriter {
public:
    explicit BlockWriter(AddressCommandBlock& block) : m_block(block) {}

    void byte(std::uint8_t value) { m_block.bytes[m_block.length++] = value; }

    void text(std::string_view characters) {
        for (char c : characters)
            byte(static_cast<std::uint8_t>(c));
    }

    void threeDigits(std::uint8_t value) {
        byte(static_cast<std::uint8_t>('0' + value / 100));
        byte(static_cast<std::uint8_t>('0' + value / 10 % 10));
        byte(static_cast<std::uint8_t>('0' + value % 10));
    }

    // Ends a command with LF and leaves the NUL that separates it from the next.
    void endCommand() {
        byte(0x0A);
        byte(0x00);
    }

private:
    AddressCommandBlock& m_block;
};

// The four bytes of an address element in memory order (byte 0 = a of a.b.c.d).
std::array<std::uint8_t, 4> addressBytes(std::int32_t element) {
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &element, bytes.size());
    return bytes;
}

void addressCommand(BlockWriter& writer, std::string_view head, std::int32_t element) {
    writer.byte(0x1B);
    writer.text(head);
    const auto bytes = addressBytes(element);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            writer.byte(',');
        writer.threeDigits(bytes[i]);
    }
    writer.endCommand();
}

void switchCommand(BlockWriter& writer, char digit) {
    writer.byte(0x1B);
    writer.text("KVT;IH;");
    writer.byte(static_cast<std::uint8_t>(digit));
    writer.endCommand();
}

}  // namespace

AddressCommandBlock encodeAddressCommands(std::span<const std::int32_t, TG_ADDRESS_COUNT> address) {
    AddressCommandBlock block;
    BlockWriter writer(block);
    addressCommand(writer, "IP;2,", address[TG_ipAddress]);
    addressCommand(writer, "IP;4,", address[TG_subnetMask]);
    addressCommand(writer, "IP;3,", address[TG_gateway]);
    switchCommand(writer, address[TG_dhcpBootp] != 0 ? '1' : '0');
    switchCommand(writer, address[TG_rarp] != 0 ? '3' : '2');
    const auto port = static_cast<std::uint32_t>(address[TG_port]);
    writer.byte(0x1B);
    writer.text("KVT;PN,");
    writer.byte(static_cast<std::uint8_t>((port >> 8) & 0xFF));
    writer.byte(static_cast<std::uint8_t>(port & 0xFF));
    writer.endCommand();
    return block;
}

}  // namespace tglink
