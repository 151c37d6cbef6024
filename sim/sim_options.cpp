// SPDX-License-Identifier: Apache-2.0
#include "sim_options.h"

#include <arpa/inet.h>
#include <sys/un.h>

#include <charconv>

namespace tgsim {

// The fault names here are text for the user only; --fault values are checked by faultFromName.
const char* const kUsage =
    "usage: t410-sim [--listen ADDR] [--port N] [--state FILE] [--fault NAME]...\n"
    "                [--control-stdin] [--device unix:PATH] [--print-dir DIR]\n"
    "       t410-sim --help | --version\n"
    "faults: no-answer zero-first-word split-answer early-terminator unsolicited-bytes\n"
    "        close-at-once keep-open differing-readback\n";

namespace {

// from_chars refuses signs, spaces and trailing text, so "-1", "+1" and "8080x" all fail. "70000"
// parses but fails the range test; an empty text also fails.
uint16_t portNumber(const std::string& text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > 65535) {
        throw OptionError("--port needs a number from 0 to 65535, not \"" + text + "\"");
    }
    return static_cast<uint16_t>(value);
}

std::string listenAddress(const std::string& text) {
    in_addr address{};
    // inet_pton returns 1 only for a dotted IPv4 address. The text itself is kept, not the parsed
    // address.
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) {
        throw OptionError("--listen needs an IPv4 address a.b.c.d, not \"" + text + "\"");
    }
    return text;
}

std::string devicePath(const std::string& text) {
    const std::string scheme = "unix:";
    // rfind at 0 tests for a prefix; "unix:" with nothing after it is refused.
    if (text.rfind(scheme, 0) != 0 || text.size() == scheme.size()) {
        throw OptionError("--device needs unix:PATH, not \"" + text + "\"");
    }
    const std::string path = text.substr(scheme.size());
    // sun_path must also hold the terminating NUL, hence >=.
    if (path.size() >= sizeof(sockaddr_un{}.sun_path)) {
        throw OptionError("--device path is too long for a Unix socket: " + path);
    }
    return path;
}

}  // namespace

SimOptions parseSimOptions(const std::vector<std::string>& arguments) {
    SimOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasValue = false;
        // Only arguments beginning with "--" are split, at the first '=', so "--state=a=b" gives
        // value "a=b", while "-h=x" stays whole and is unknown.
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
            hasValue = true;
        }
        // Either returns the '=' value or takes the next argument, advancing i so it is not read
        // as an option. The next argument is taken even if it begins with "--": "--state --port"
        // names the file "--port".
        const auto takeValue = [&]() -> std::string {
            if (hasValue) {
                return value;
            }
            if (i + 1 >= arguments.size()) {
                throw OptionError(name + " needs a value");
            }
            return arguments[++i];
        };
        if (name == "--listen") {
            options.listenAddress = listenAddress(takeValue());
        } else if (name == "--port") {
            options.port = portNumber(takeValue());
        } else if (name == "--state") {
            options.stateFile = takeValue();
            if (options.stateFile.empty()) {
                throw OptionError("--state needs a file name");
            }
        } else if (name == "--fault") {
            const std::string fault = takeValue();
            const auto known = faultFromName(fault);
            if (!known) {
                throw OptionError("unknown fault \"" + fault + "\"");
            }
            options.faults.insert(*known);
        } else if (name == "--device") {
            options.devicePath = devicePath(takeValue());
        } else if (name == "--print-dir") {
            options.printDir = takeValue();
            if (options.printDir.empty()) {
                throw OptionError("--print-dir needs a folder");
            }
        } else if (name == "--control-stdin" && !hasValue) {
            options.controlStdin = true;
        } else if ((name == "--help" || name == "-h") && !hasValue) {
            options.showHelp = true;
        } else if (name == "--version" && !hasValue) {
            options.showVersion = true;
        } else {
            // Quotes the argument as given, '=' value included.
            throw OptionError("unknown argument \"" + arguments[i] + "\"");
        }
    }
    // A later value of the same option replaces an earlier one; --fault values accumulate instead.
    return options;
}

}  // namespace tgsim
