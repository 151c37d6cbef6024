// SPDX-License-Identifier: Apache-2.0
#include "state_file.h"

#include "display_text.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace tgsim {

namespace {

// How much of an unknown key an error message quotes.
constexpr size_t kQuotedKeyLength = 40;

std::string addressText(const Ipv4Bytes& address) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", address[0], address[1], address[2], address[3]);
    return text;
}

// Writes one block of settings under the prefix ("stored" or "in-use") in the same form
// addSettingsKeys reads back, so a key or value order changed here must be changed there too; each
// parameter byte is two hex digits, e.g. 10 is written "0a".
void formatSettings(std::ostringstream& out, const std::string& prefix, const PrinterSettings& settings) {
    char parameters[16];
    std::snprintf(parameters, sizeof parameters, "%02x %02x %02x", settings.parameterBytes[0],
                  settings.parameterBytes[1], settings.parameterBytes[2]);
    out << prefix << ".parameters " << parameters << '\n';
    // The int{} casts make the one-byte fields print as numbers rather than characters, e.g. a
    // density of -3 is written "-3".
    out << prefix << ".densities " << int{settings.thermalDensity} << ' ' << int{settings.transferDensity}
        << '\n';
    out << prefix << ".positions";
    // One value for each element of positionAdjustments, in array order, which is the order the
    // positions setter reads them back.
    for (int16_t position : settings.positionAdjustments) {
        out << ' ' << position;
    }
    out << '\n';
    out << prefix << ".ip-address " << addressText(settings.ipAddress) << '\n';
    out << prefix << ".subnet-mask " << addressText(settings.subnetMask) << '\n';
    out << prefix << ".gateway " << addressText(settings.gateway) << '\n';
    out << prefix << ".dhcp-bootp " << int{settings.dhcpBootp} << '\n';
    out << prefix << ".rarp " << int{settings.rarp} << '\n';
    out << prefix << ".port " << settings.port << '\n';
}

// The values of one line, split at blanks (or at dots for addresses).
class ValueReader {
public:
    ValueReader(std::string_view text, size_t line) : m_text(text), m_line(line) {}

    // The whole next blank-separated word must be a number in [low, high] in the given base: "12x"
    // fails because from_chars stops at the 'x', "300" fails against 0..255, and an empty word
    // (the line ran out of values) fails too.
    long integer(long low, long high, int base = 10) {
        const std::string_view word = next(' ');
        long value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
        if (word.empty() || error != std::errc{} || end != word.data() + word.size() || value < low ||
            value > high) {
            fail("expected a number from " + std::to_string(low) + " to " + std::to_string(high));
        }
        return value;
    }

    // Splits the word at its first three dots and gives the rest to the fourth part, each part
    // parsed by a nested reader with the same line number: "1.2.3" fails at the missing third dot,
    // and "1.2.3.4.5" fails because "4.5" is not a whole number.
    Ipv4Bytes address() {
        std::string_view word = next(' ');
        Ipv4Bytes result{};
        for (size_t i = 0; i < 4; ++i) {
            const size_t dot = i < 3 ? word.find('.') : word.size();
            if (dot == std::string_view::npos) {
                fail("expected an address a.b.c.d");
            }
            ValueReader part(word.substr(0, dot), m_line);
            result[i] = static_cast<uint8_t>(part.integer(0, 255));
            // For the last part dot equals the word's size, so the min keeps remove_prefix within
            // the word.
            word.remove_prefix(std::min(dot + 1, word.size()));
        }
        return result;
    }

    std::string_view word() { return next(' '); }

    // Called after a key's setter, so a line with extra values such as "stored.rarp 1 2" is
    // refused.
    void end() {
        if (!next(' ').empty()) {
            fail("too many values");
        }
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw StateFileError("state file line " + std::to_string(m_line) + ": " + what);
    }

private:
    // Skips leading separators, then takes everything up to the next one; only spaces separate, so
    // a tab stays inside a word. For "  a b" it returns "a" and leaves " b".
    std::string_view next(char separator) {
        while (!m_text.empty() && m_text.front() == separator) {
            m_text.remove_prefix(1);
        }
        const size_t end = std::min(m_text.find(separator), m_text.size());
        const std::string_view word = m_text.substr(0, end);
        m_text.remove_prefix(end);
        return word;
    }

    std::string_view m_text;
    size_t m_line;
};

using Setter = std::function<void(ValueReader&)>;

// The setters capture settings by reference, so the map must not outlive it; each setter reads
// exactly the values formatSettings writes for that key.
void addSettingsKeys(std::map<std::string, Setter, std::less<>>& keys, const std::string& prefix,
                     PrinterSettings& settings) {
    // Read in base 16 to match the "%02x" output; from_chars accepts upper and lower case digits
    // but no "0x" prefix.
    keys[prefix + ".parameters"] = [&settings](ValueReader& in) {
        for (uint8_t& byte : settings.parameterBytes) {
            byte = static_cast<uint8_t>(in.integer(0, 255, 16));
        }
    };
    keys[prefix + ".densities"] = [&settings](ValueReader& in) {
        settings.thermalDensity = static_cast<int8_t>(in.integer(-128, 127));
        settings.transferDensity = static_cast<int8_t>(in.integer(-128, 127));
    };
    keys[prefix + ".positions"] = [&settings](ValueReader& in) {
        for (int16_t& position : settings.positionAdjustments) {
            position = static_cast<int16_t>(in.integer(-32768, 32767));
        }
    };
    keys[prefix + ".ip-address"] = [&settings](ValueReader& in) {
        settings.ipAddress = in.address();
    };
    keys[prefix + ".subnet-mask"] = [&settings](ValueReader& in) {
        settings.subnetMask = in.address();
    };
    keys[prefix + ".gateway"] = [&settings](ValueReader& in) {
        settings.gateway = in.address();
    };
    keys[prefix + ".dhcp-bootp"] = [&settings](ValueReader& in) {
        settings.dhcpBootp = static_cast<uint8_t>(in.integer(0, 255));
    };
    keys[prefix + ".rarp"] = [&settings](ValueReader& in) {
        settings.rarp = static_cast<uint8_t>(in.integer(0, 255));
    };
    keys[prefix + ".port"] = [&settings](ValueReader& in) {
        settings.port = static_cast<uint16_t>(in.integer(0, 65535));
    };
}

}  // namespace

std::string formatStateFile(const PrinterState& state) {
    std::ostringstream out;
    out << "# t410-sim printer state\n";
    out << "status " << state.status << '\n';
    out << "dip-switches ";
    // One digit per switch, the first switch first; the parser requires exactly as many digits as
    // there are switches.
    for (bool on : state.dipSwitches) {
        out << (on ? '1' : '0');
    }
    out << '\n';
    formatSettings(out, "stored", state.stored);
    formatSettings(out, "in-use", state.inUse);
    return out.str();
}

// Starts from a default PrinterState, so keys that are missing keep their default; the setters
// only assign, so when a key appears twice the later line wins.
PrinterState parseStateFile(std::string_view text) {
    PrinterState state;
    std::map<std::string, Setter, std::less<>> keys;
    keys["status"] = [&state](ValueReader& in) {
        state.status = static_cast<int>(in.integer(0, PrinterState::kMaxStatus));
    };
    keys["dip-switches"] = [&state](ValueReader& in) {
        const std::string_view switches = in.word();
        // The word must have one digit per switch and contain only 0 and 1; for a single "1" in
        // the second place, only the second switch is on.
        if (switches.size() != state.dipSwitches.size() ||
            switches.find_first_not_of("01") != std::string_view::npos) {
            in.fail("expected ten digits 0 or 1");
        }
        for (size_t i = 0; i < switches.size(); ++i) {
            state.dipSwitches[i] = switches[i] == '1';
        }
    };
    addSettingsKeys(keys, "stored", state.stored);
    addSettingsKeys(keys, "in-use", state.inUse);

    size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // When no newline is left, the rest of the text is the last line; the min below then
        // empties the text instead of stepping past its end.
        const size_t newline = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(std::min(newline + 1, text.size()));
        // Removes a trailing carriage return, so files with CRLF line ends parse the same way.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ValueReader in(line, lineNumber);
        const std::string_view key = in.word();
        // A line is a comment only when its first word starts with '#': "status 0 # note" fails
        // with too many values.
        if (key.empty() || key.front() == '#') {
            continue;
        }
        // The std::less<> comparator lets find take the string_view key without building a string.
        const auto setter = keys.find(key);
        if (setter == keys.end()) {
            in.fail("unknown key \"" + tgtext::shortPrefix(key, kQuotedKeyLength) + "\"");
        }
        setter->second(in);
        in.end();
    }
    return state;
}

}  // namespace tgsim
