// SPDX-License-Identifier: Apache-2.0
// CommandParser: splits the byte stream from a client into commands.
//
// Commands are recognised by ESC and their known head and taken at their
// fixed length, so data bytes 0A, 00 or 1B inside a command are data. NUL
// bytes between commands are padding. Anything else is reported and skipped
// up to the next ESC. Bytes may arrive in pieces of any size.
#pragma once

#include "bytes.h"
#include "command_kind.h"

#include <optional>
#include <vector>

namespace tgsim {

struct ParsedItem {
    enum class Type {
        Command,     // a complete command of `kind`
        Malformed,   // head of `kind` found, but no LF at the command's end
        Unknown,     // bytes that start no known command, skipped
        Incomplete,  // the stream ended inside a command
    };
    Type type;
    std::optional<CommandKind> kind;  // the command, where its head was recognised
    Bytes bytes;
};

class CommandParser {
public:
    // Takes the next bytes of the stream; returns what they completed.
    std::vector<ParsedItem> feed(const uint8_t* data, size_t size);
    // The stream has ended: reports a command cut short, if any.
    std::vector<ParsedItem> finish();

private:
    enum class Match {
        None,
        NeedMore,
        Found
    };
    Match matchHead(const CommandLayout*& layout) const;
    void skipToNextEsc(ParsedItem::Type type, std::optional<CommandKind> kind,
                       std::vector<ParsedItem>& items);

    Bytes m_pending;
};

}  // namespace tgsim
