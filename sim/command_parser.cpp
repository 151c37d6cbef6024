// SPDX-License-Identifier: Apache-2.0
#include "command_parser.h"

#include <algorithm>

namespace tgsim {

// Only as many head characters are compared as have arrived after the ESC. With ESC "KV" pending,
// "WS" fails on 'K' but "KVT;Z2;0" agrees so far and is longer, so the result is NeedMore. Found
// goes to the first candidate in table order whose whole head is present.
CommandParser::Match CommandParser::matchHead(const CommandLayout*& layout) const {
    // m_pending starts with ESC.
    const size_t available = m_pending.size() - 1;
    bool couldStillMatch = false;
    for (const CommandLayout& candidate : commandLayouts()) {
        const size_t compared = std::min(available, candidate.head.size());
        if (!std::equal(candidate.head.begin(),
                        candidate.head.begin() + static_cast<std::ptrdiff_t>(compared),
                        m_pending.begin() + 1)) {
            continue;
        }
        // Bytes beyond the head are not compared here, so Found holds however much data follows.
        if (compared == candidate.head.size()) {
            layout = &candidate;
            return Match::Found;
        }
        couldStillMatch = true;
    }
    return couldStillMatch ? Match::NeedMore : Match::None;
}

void CommandParser::skipToNextEsc(ParsedItem::Type type, std::optional<CommandKind> kind,
                                  std::vector<ParsedItem>& items) {
    // The search starts after the first byte, the ESC that began the bad item. With no later ESC,
    // all pending bytes go into the item and are dropped.
    const auto next = std::find(m_pending.begin() + 1, m_pending.end(), kEsc);
    items.push_back({type, kind, Bytes(m_pending.begin(), next)});
    m_pending.erase(m_pending.begin(), next);
}

std::vector<ParsedItem> CommandParser::feed(const uint8_t* data, size_t size) {
    m_pending.insert(m_pending.end(), data, data + size);
    std::vector<ParsedItem> items;
    while (!m_pending.empty()) {
        // A NUL is skipped only at the front, between commands. Inside a command it is data,
        // because commands are cut by length.
        if (m_pending.front() == 0x00) {
            m_pending.erase(m_pending.begin());
            continue;
        }
        // Stray bytes before the next ESC, or up to the end, become one Unknown item.
        if (m_pending.front() != kEsc) {
            const auto next = std::find(m_pending.begin(), m_pending.end(), kEsc);
            items.push_back({ParsedItem::Type::Unknown, std::nullopt, Bytes(m_pending.begin(), next)});
            m_pending.erase(m_pending.begin(), next);
            continue;
        }
        const CommandLayout* layout = nullptr;
        const Match match = matchHead(layout);
        // The partial head stays in m_pending, and the next feed carries on from it.
        if (match == Match::NeedMore) {
            break;
        }
        if (match == Match::None) {
            skipToNextEsc(ParsedItem::Type::Unknown, std::nullopt, items);
            continue;
        }
        // The head is complete but the command's fixed length has not all arrived, so the parser
        // waits.
        if (m_pending.size() < layout->length) {
            break;
        }
        // The byte at the fixed length must be LF. For reset (ESC "Z0" LF, 4 bytes), m_pending[3]
        // must be 0A. Otherwise the item is Malformed, and the skip can stop at a 1B inside that
        // command's data.
        if (m_pending[layout->length - 1] != kLf) {
            skipToNextEsc(ParsedItem::Type::Malformed, layout->kind, items);
            continue;
        }
        const auto end = m_pending.begin() + static_cast<std::ptrdiff_t>(layout->length);
        items.push_back({ParsedItem::Type::Command, layout->kind, Bytes(m_pending.begin(), end)});
        m_pending.erase(m_pending.begin(), end);
    }
    return items;
}

std::vector<ParsedItem> CommandParser::finish() {
    std::vector<ParsedItem> items;
    if (!m_pending.empty()) {
        const CommandLayout* layout = nullptr;
        std::optional<CommandKind> kind;
        // The kind is set only when the whole head arrived. A stream ending in ESC "KV" gives
        // Incomplete with no kind.
        if (matchHead(layout) == Match::Found) {  // m_pending always starts with ESC here
            kind = layout->kind;
        }
        items.push_back({ParsedItem::Type::Incomplete, kind, m_pending});
        m_pending.clear();
    }
    return items;
}

}  // namespace tgsim
