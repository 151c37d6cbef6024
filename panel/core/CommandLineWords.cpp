// SPDX-License-Identifier: Apache-2.0
#include "CommandLineWords.h"

#include <algorithm>
#include <string_view>

namespace {

// Only ASCII A to Z are folded to lower case, and the four-iterator std::equal also requires equal
// lengths, so "regserverx" does not match.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(a) == lower(b);
    });
}

bool IsSwitchCharacter(char c) {
    return c == '-' || c == '/';
}

// Every '-' or '/' is tried, not only one that starts an argument: in "a-b /RegServer" the second
// switch character matches. The rest must be exactly the word, so a match is always at the end of
// the line.
bool HasRegistrationWord(std::string_view commandLine) {
    for (std::size_t at = 0; at < commandLine.size(); ++at) {
        if (!IsSwitchCharacter(commandLine[at])) {
            continue;
        }
        const std::string_view rest = commandLine.substr(at + 1);
        if (EqualsIgnoringCase(rest, "RegServer") || EqualsIgnoringCase(rest, "UnregServer")) {
            return true;
        }
    }
    return false;
}

// The check runs per argument, so "-Embedding" matches but "--Embedding" and "-Embedding x" as one
// argument do not.
bool IsComponentSwitch(std::string_view argument) {
    if (argument.empty() || !IsSwitchCharacter(argument.front())) {
        return false;
    }
    argument.remove_prefix(1);
    return EqualsIgnoringCase(argument, "Embedding") || EqualsIgnoringCase(argument, "Automation");
}

}  // namespace

// The component flag comes from each argument on its own, while registration is decided on the
// joined line. {"x", "-regserver"} matches, but {"/RegServer", "x"} joins to "/RegServer x" and
// does not.
CommandLineWords ParseCommandLineWords(const std::vector<std::string>& arguments) {
    std::string commandLine;
    CommandLineWords words;
    for (const std::string& argument : arguments) {
        if (!commandLine.empty()) {
            commandLine += ' ';
        }
        commandLine += argument;
        words.component = words.component || IsComponentSwitch(argument);
    }
    words.registration = HasRegistrationWord(commandLine);
    return words;
}
