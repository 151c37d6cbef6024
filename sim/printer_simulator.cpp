// SPDX-License-Identifier: Apache-2.0
#include "printer_simulator.h"

#include "answer_builder.h"

#include <utility>

namespace tgsim {

namespace {

// Offsets inside the set commands.
constexpr size_t kSetP0 = 10;
// p1 and p2 are not adjacent: p2 sits three bytes after p1. The density offsets below reuse 10 and
// 11 because they belong to the adjustment command.
constexpr size_t kSetP1 = 11;
constexpr size_t kSetP2 = 14;
constexpr size_t kSetThermalDensity = 10;
constexpr size_t kSetTransferDensity = 11;
constexpr size_t kSetPositions = 12;
constexpr size_t kAddressText = 6;      // after ESC "IP;n,"
constexpr size_t kAddressFunction = 8;  // after ESC "KVT;IH;"
constexpr size_t kPortHigh = 8;         // after ESC "KVT;PN,"

std::string addressText(const Ipv4Bytes& address) {
    return std::to_string(address[0]) + '.' + std::to_string(address[1]) + '.' + std::to_string(address[2]) +
           '.' + std::to_string(address[3]);
}

// "ddd,ddd,ddd,ddd": four fields of exactly three decimal digits.
bool parseAddressFields(const Bytes& bytes, size_t at, Ipv4Bytes& address) {
    // Fields start four bytes apart, three digits and a comma: from offset 6 they start at 6, 10,
    // 14 and 18. The length check in handle comes before any call here.
    for (size_t field = 0; field < 4; ++field) {
        const size_t start = at + field * 4;
        int value = 0;
        for (size_t i = start; i < start + 3; ++i) {
            if (bytes[i] < '0' || bytes[i] > '9') {
                return false;
            }
            value = value * 10 + (bytes[i] - '0');
        }
        // "256" has three digits but fails here. The last field's following byte is never
        // examined. Fields parsed before a failing one are already written into the copy, which
        // storeAddress then drops.
        if (value > 255 || (field < 3 && bytes[start + 3] != ',')) {
            return false;
        }
        address[field] = static_cast<uint8_t>(value);
    }
    return true;
}

}  // namespace

PrinterSimulator::PrinterSimulator(PrinterState state, FaultSet faults)
    : m_state(std::move(state)), m_faults(std::move(faults)) {}

CommandOutcome PrinterSimulator::handle(CommandKind kind, const Bytes& bytes) {
    // Checking the length first makes every fixed offset used below fall inside the command.
    if (bytes.size() != layoutOf(kind).length) {
        return {{}, false, "ignored: not the command's length"};
    }
    // Set commands change a copy of the stored settings; store compares the copy with the old
    // settings to tell whether anything changed.
    PrinterSettings updated = m_state.stored;
    switch (kind) {
        case CommandKind::StatusRequest: {
            Bytes answer = buildStatusAnswer(m_state.status);
            if (hasFault(Fault::ZeroFirstWord)) {
                // Only the first two bytes of the status answer are zeroed; the rest is left as
                // built.
                answer[0] = answer[1] = 0;
            }
            return {shapeAnswer(answer, m_faults), false, "status " + std::to_string(m_state.status)};
        }
        case CommandKind::ParameterRequest:
            return answerParameters();
        case CommandKind::SetParameters:
            updated.parameterBytes = {bytes[kSetP0], bytes[kSetP1], bytes[kSetP2]};
            return store(updated, "parameters stored");
        case CommandKind::SetAdjustments:
            updated.thermalDensity = static_cast<int8_t>(bytes[kSetThermalDensity]);
            updated.transferDensity = static_cast<int8_t>(bytes[kSetTransferDensity]);
            for (size_t i = 0; i < updated.positionAdjustments.size(); ++i) {
                const size_t at = kSetPositions + 2 * i;
                // Each position is a big-endian 16-bit value taken as signed: bytes FF FE give -2,
                // that is -0.2 mm.
                updated.positionAdjustments[i] = static_cast<int16_t>((bytes[at] << 8) | bytes[at + 1]);
            }
            return store(updated, "adjustments stored");
        case CommandKind::SetIpAddress:
            return storeAddress(&PrinterSettings::ipAddress, bytes);
        case CommandKind::SetSubnetMask:
            return storeAddress(&PrinterSettings::subnetMask, bytes);
        case CommandKind::SetGateway:
            return storeAddress(&PrinterSettings::gateway, bytes);
        case CommandKind::SetAddressFunction:
            return storeAddressFunction(bytes);
        case CommandKind::SetPort:
            // The port is big-endian: bytes 2E E0 give 12000.
            updated.port = static_cast<uint16_t>((bytes[kPortHigh] << 8) | bytes[kPortHigh + 1]);
            return store(updated, "port " + std::to_string(updated.port) + " stored");
        case CommandKind::Reset: {
            // Reset reports a change only when the settings in use differed from the stored ones.
            const bool changed = m_state.inUse != m_state.stored;
            m_state.inUse = m_state.stored;
            return {{}, changed, "printer reset, stored settings taken into use"};
        }
    }
    // Reached only for a kind value outside the cases listed above.
    return {{}, false, "not handled"};
}

CommandOutcome PrinterSimulator::answerParameters() const {
    Bytes answer = buildParameterAnswer(m_state);
    std::string note = "parameter answer";
    if (hasFault(Fault::ZeroFirstWord)) {
        answer[parameter_answer::kFirstWord] = answer[parameter_answer::kFirstWord + 1] = 0;
        note += ", first word zeroed";
    }
    if (hasFault(Fault::DifferingReadback)) {
        // Changes the answer's byte only; the state keeps its stored density.
        ++answer[parameter_answer::kThermalDensity];
        note += ", thermal density off by one";
    }
    return {shapeAnswer(answer, m_faults), false, note};
}

// field is a pointer to member, so this one method serves the IP address, the subnet mask and the
// gateway.
CommandOutcome PrinterSimulator::storeAddress(Ipv4Bytes PrinterSettings::*field, const Bytes& bytes) {
    PrinterSettings updated = m_state.stored;
    if (!parseAddressFields(bytes, kAddressText, updated.*field)) {
        return {{}, false, "ignored: address is not ddd,ddd,ddd,ddd with values up to 255"};
    }
    return store(updated, addressText(updated.*field) + " stored");
}

CommandOutcome PrinterSimulator::storeAddressFunction(const Bytes& bytes) {
    PrinterSettings updated = m_state.stored;
    // Each digit sets one of the two flags; the other flag keeps its stored value.
    switch (bytes[kAddressFunction]) {
        case '0':
            updated.dhcpBootp = 0;
            return store(updated, "DHCP/BOOTP enabled");
        case '1':
            updated.dhcpBootp = 1;
            return store(updated, "DHCP/BOOTP disabled");
        case '2':
            updated.rarp = 0;
            return store(updated, "RARP enabled");
        case '3':
            updated.rarp = 1;
            return store(updated, "RARP disabled");
        default:
            return {{}, false, "ignored: function digit is not 0 to 3"};
    }
}

CommandOutcome PrinterSimulator::store(const PrinterSettings& updated, std::string note) {
    // A set command that repeats the stored value reports no change.
    const bool changed = updated != m_state.stored;
    m_state.stored = updated;
    return {{}, changed, std::move(note)};
}

Bytes PrinterSimulator::greeting() const {
    // The message uses the status at the moment of the call.
    return hasFault(Fault::UnsolicitedBytes) ? buildStatusAnswer(m_state.status) : Bytes{};
}

bool PrinterSimulator::setStatus(int status) {
    // Out-of-range values are refused and the status is left as it was.
    if (status < 0 || status > PrinterState::kMaxStatus) {
        return false;
    }
    m_state.status = status;
    return true;
}

bool PrinterSimulator::setDipSwitch(int number, bool on) {
    // Switches are numbered from 1, so switch 1 is element 0.
    if (number < 1 || number > static_cast<int>(m_state.dipSwitches.size())) {
        return false;
    }
    m_state.dipSwitches[static_cast<size_t>(number - 1)] = on;
    return true;
}

}  // namespace tgsim
