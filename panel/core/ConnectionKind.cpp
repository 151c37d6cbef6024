// SPDX-License-Identifier: Apache-2.0
#include "ConnectionKind.h"

#include <array>

namespace {

// Exact compares the whole description; Prefix only its start.
enum class Match {
    Exact,
    Prefix
};

struct PortDescriptionRule {
    std::string_view text;
    Match match;
    ConnectionKind kind;
};

// Only the Japanese description of a local port is known; an English one
// counts as unsupported.
constexpr std::array<PortDescriptionRule, 7> kRules{{
    {"Standard TCP/IP Port", Match::Exact, kConnectionNetwork},
    {"KVT Print Server Port", Match::Prefix, kConnectionNetwork},
    {"標準の TCP/IP ポート", Match::Exact, kConnectionNetwork},
    {"Virtual printer port for USB", Match::Exact, kConnectionUsbPort},
    {"USB の仮想プリンタ ポート", Match::Exact, kConnectionUsbPort},
    {"USB の仮想プリンター ポート", Match::Exact, kConnectionUsbPort},
    {"ローカル ポート", Match::Exact, kConnectionLocalPort},
}};

}  // namespace

// The rules are tried in table order and the first match wins. Only the print server rule is a
// prefix, so "KVT Print Server Port 2" counts as network. "standard tcp/ip port" and the empty
// description match nothing, since every rule text is non-empty and case-sensitive.
std::optional<ConnectionKind> ClassifyPortDescription(std::string_view description) {
    for (const PortDescriptionRule& rule : kRules) {
        const bool matches =
            rule.match == Match::Exact ? description == rule.text : description.starts_with(rule.text);
        if (matches) {
            return rule.kind;
        }
    }
    return std::nullopt;
}
