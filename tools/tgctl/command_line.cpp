// SPDX-License-Identifier: Apache-2.0
#include "command_line.h"

#include "decimal_text.h"
#include "element_values.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace tgctl {

namespace {

// Thrown anywhere inside parsing and caught only in parseCommandLine, where its message becomes
// the error text of the result.
struct UsageError {
    std::string message;
};

// The transparent std::less<> lets find take other string-like keys without building a
// std::string.
const std::map<std::string, Command, std::less<>> kCommands{
    {"status", Command::Status}, {"get", Command::Get},         {"set", Command::Set},
    {"save", Command::Save},     {"load", Command::Load},       {"diff", Command::Diff},
    {"reset", Command::Reset},   {"rollout", Command::Rollout},
};

tgclient::TextTarget target(const std::string& text, const std::string& where = {}) {
    auto parsed = tgclient::parseTarget(text);
    if (!parsed.target) {
        throw UsageError{"bad printer '" + text + "'" + where + ": " + parsed.error};
    }
    return std::move(*parsed.target);
}

// Returns the element for a name or throws. It is used directly as the std::transform function for
// get.
const tgclient::ElementInfo* element(const std::string& name) {
    if (const auto* found = tgclient::findElement(name)) {
        return found;
    }
    throw UsageError{"unknown element '" + name + "' (tgctl --help lists the names)"};
}

// The text is split at the first '=', so the value may itself contain '=': "a=b=c" gives name "a"
// and value "b=c". The name is looked up before the value is parsed, so an unknown name is
// reported before a bad value.
Assignment assignment(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        throw UsageError{"'" + text + "' is not NAME=VALUE"};
    }
    const tgclient::ElementInfo* found = element(text.substr(0, equals));
    const auto parsed = tgclient::parseValue(*found, std::string_view(text).substr(equals + 1));
    if (!parsed.value) {
        throw UsageError{"bad value in '" + text + "': " + parsed.error};
    }
    return {found, *parsed.value};
}

// Targets listed in a file, one a line; blank lines and lines starting with
// '#' are skipped, spaces around a target are ignored.
std::vector<tgclient::TextTarget> targetsFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw UsageError{"cannot read the list of printers '" + path + "'"};
    }
    std::vector<tgclient::TextTarget> targets;
    std::string line;
    // Every line is counted, including skipped ones, so the line number in an error matches the
    // file.
    for (unsigned number = 1; std::getline(in, line); ++number) {
        // Spaces, tabs and carriage returns are trimmed at both ends, so "  P1 \r" yields "P1". A
        // line that is empty after trimming, or starts with '#' after leading blanks, is skipped.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const std::size_t last = line.find_last_not_of(" \t\r");
        targets.push_back(
            target(line.substr(first, last - first + 1), " in " + path + " line " + std::to_string(number)));
    }
    return targets;
}

// parseUnsignedDecimal is given kMaxJobs as its limit; zero parses but is rejected here. The
// accepted range is 1 to kMaxJobs.
unsigned jobCount(const std::string& text) {
    const auto jobs = tgclient::parseUnsignedDecimal(text, kMaxJobs);
    if (!jobs || *jobs == 0) {
        throw UsageError{"--jobs takes a number from 1 to " + std::to_string(kMaxJobs)};
    }
    return *jobs;
}

// Splits the words into positional words and options; options take their
// value as the next word or after '='.
class Words {
public:
    // Words that do not start with "--", the word "-", and every word after "--" are positional;
    // so "-x" is positional too. The value lambda reads the next word only when take asks for a
    // value. This way a flag does not swallow the word after it, while "--jobs" as the last word
    // throws "needs a value".
    explicit Words(const std::vector<std::string>& words, Invocation& invocation) {
        bool optionsEnded = false;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            if (optionsEnded || !word.starts_with("--") || word == "-") {
                m_positional.push_back(word);
                continue;
            }
            if (word == "--") {
                optionsEnded = true;
                continue;
            }
            const std::size_t equals = word.find('=');
            const std::string name = word.substr(0, equals);
            auto value = [&]() -> std::string {
                if (equals != std::string::npos) {
                    return word.substr(equals + 1);
                }
                if (i + 1 >= words.size()) {
                    throw UsageError{name + " needs a value"};
                }
                return words[++i];
            };
            take(name, equals != std::string::npos, value, invocation);
        }
    }
    std::vector<std::string>& positional() { return m_positional; }
    // Printers read from --targets files.
    std::vector<tgclient::TextTarget>& listed() { return m_listed; }

private:
    // Which options are accepted depends on the command: --json only for get, the rest only for
    // rollout. --json and --check are rejected when written with "=". A repeated --jobs or
    // --report keeps the last value, while each --targets file appends its printers.
    template <class Value>
    void take(const std::string& name, bool hasValue, Value value, Invocation& invocation) {
        const bool rollout = invocation.command == Command::Rollout;
        if (name == "--json" && invocation.command == Command::Get && !hasValue) {
            invocation.json = true;
        } else if (name == "--check" && rollout && !hasValue) {
            invocation.check = true;
        } else if (name == "--jobs" && rollout) {
            invocation.jobs = jobCount(value());
        } else if (name == "--report" && rollout) {
            invocation.report = value();
        } else if (name == "--targets" && rollout) {
            // The list file is read while the words are being split, so an unreadable file is
            // reported before any positional word is checked.
            for (auto& listed : targetsFromFile(value())) {
                m_listed.push_back(std::move(listed));
            }
        } else {
            throw UsageError{"unknown option " + name + " for this command"};
        }
    }

    std::vector<std::string> m_positional;
    std::vector<tgclient::TextTarget> m_listed;
};

void expectCount(const std::vector<std::string>& words, std::size_t count, const char* form) {
    if (words.size() != count) {
        throw UsageError{std::string("usage: tgctl ") + form};
    }
}

// Duplicates are detected by comparing the text() of each target, and the first repeated one
// throws.
void refuseDuplicates(const std::vector<tgclient::TextTarget>& targets) {
    std::set<std::string> seen;
    for (const auto& listed : targets) {
        if (!seen.insert(listed.text()).second) {
            throw UsageError{"printer " + listed.text() + " is named twice"};
        }
    }
}

// Help and version are recognised only as the first word, and anything after them is ignored.
// Every other command splits its remaining words through Words first, so options may appear
// anywhere after the command word.
Invocation parse(const std::vector<std::string>& arguments) {
    Invocation invocation;
    if (arguments.empty()) {
        throw UsageError{"no command given (tgctl --help lists them)"};
    }
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h" || first == "help") {
        invocation.command = Command::Help;
        return invocation;
    }
    if (first == "--version") {
        invocation.command = Command::Version;
        return invocation;
    }
    const auto command = kCommands.find(first);
    if (command == kCommands.end()) {
        throw UsageError{"unknown command '" + first + "' (tgctl --help lists them)"};
    }
    invocation.command = command->second;
    Words words(std::vector<std::string>(arguments.begin() + 1, arguments.end()), invocation);
    auto& rest = words.positional();
    switch (invocation.command) {
        case Command::Status:
        case Command::Reset:
            // status and reset take exactly one word, which must parse as a printer.
            expectCount(rest, 1, invocation.command == Command::Status ? "status TARGET" : "reset TARGET");
            invocation.targets.push_back(target(rest[0]));
            break;
        case Command::Get:
            if (rest.empty()) {
                throw UsageError{"usage: tgctl get TARGET [NAME...] [--json]"};
            }
            invocation.targets.push_back(target(rest[0]));
            // Every name after the target is resolved in order, and the first unknown name throws.
            std::transform(rest.begin() + 1, rest.end(), std::back_inserter(invocation.names), element);
            break;
        case Command::Set:
            if (rest.size() < 2) {
                throw UsageError{"usage: tgctl set TARGET NAME=VALUE..."};
            }
            invocation.targets.push_back(target(rest[0]));
            // set needs at least one NAME=VALUE after the target. Each assignment is parsed in
            // order, and the first bad one throws.
            std::transform(rest.begin() + 1, rest.end(), std::back_inserter(invocation.assignments),
                           assignment);
            break;
        case Command::Save:
            expectCount(rest, 2, "save TARGET FILE");
            invocation.targets.push_back(target(rest[0]));
            invocation.file = rest[1];
            break;
        case Command::Load:
        case Command::Diff:
            expectCount(rest, 2,
                        invocation.command == Command::Load ? "load FILE TARGET" : "diff FILE TARGET");
            invocation.file = rest[0];
            invocation.targets.push_back(target(rest[1]));
            break;
        // Rollout targets are the printers named on the command line, followed by those read from
        // --targets files.
        case Command::Rollout:
            if (rest.empty()) {
                throw UsageError{
                    "usage: tgctl rollout FILE TARGET... [--targets LISTFILE] [--jobs N] [--report R.json] "
                    "[--check]"};
            }
            invocation.file = rest[0];
            std::transform(rest.begin() + 1, rest.end(), std::back_inserter(invocation.targets),
                           [](const std::string& text) { return target(text); });
            for (auto& listed : words.listed()) {
                invocation.targets.push_back(std::move(listed));
            }
            // rest is non-empty, so FILE is present, but the targets may still be empty when
            // neither printers nor list files were given.
            if (invocation.targets.empty()) {
                throw UsageError{"rollout needs at least one printer"};
            }
            // Duplicates are refused across the command line and the list files together.
            refuseDuplicates(invocation.targets);
            break;
        case Command::Help:
        case Command::Version:
            break;
    }
    return invocation;
}

}  // namespace

// Returns either the invocation with an empty message, or no invocation with the usage message.
// Only UsageError is caught here; any other exception passes to the caller.
ParseResult parseCommandLine(const std::vector<std::string>& arguments) {
    try {
        return {parse(arguments), {}};
    } catch (const UsageError& error) {
        return {std::nullopt, error.message};
    }
}

}  // namespace tgctl
