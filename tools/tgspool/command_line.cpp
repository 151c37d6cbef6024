// SPDX-License-Identifier: Apache-2.0
#include "command_line.h"

#include "spool/spooler.h"

#include <charconv>
#include <limits>
#include <map>

namespace tgspool {
namespace {

// Resolution of a printer installed without --resolution (dots per inch).
constexpr std::int16_t kDefaultResolution = 305;

// The options each add command accepts. Any other argument in that position is reported as an
// unknown option.
const char* const kAddPortOptions[] = {"--description", "--target"};
const char* const kAddPrinterOptions[] = {"--driver",     "--port",   "--server",
                                          "--attributes", "--status", "--resolution"};

// The parsed form shared by both add commands: the name, each given option with its value, and
// whether --no-bidi was given.
struct Options {
    std::string name;
    std::map<std::string, std::string> values;
    bool noBidi = false;
};

// Decimal, or hexadecimal after "0x", within [0, maximum].
std::optional<std::uint32_t> parseNumber(const std::string& text, std::uint32_t maximum) {
    // "0x1F" gives 31. "0x" alone leaves no digits and is rejected, as are a sign, trailing
    // characters and values above maximum.
    std::string_view digits = text;
    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // from_chars reads in the chosen base, skips no leading whitespace, and reports overflow of
    // uint32 as an error.
    auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (digits.empty() || error != std::errc{} || stop != end || value > maximum)
        return std::nullopt;
    return value;
}

template <std::size_t N>
bool isKnownOption(const std::string& option, const char* const (&known)[N]) {
    for (const char* name : known) {
        if (option == name)
            return true;
    }
    return false;
}

// NAME, then "--option VALUE" pairs (each at most once) and, where allowed, --no-bidi.
template <std::size_t N>
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, const char* const (&known)[N],
                                    bool allowNoBidi, const std::string& what, std::string& error) {
    // A second argument that begins with "--" is taken as an option, which means the name is
    // missing, so a name cannot begin with "--".
    if (arguments.size() < 2 || arguments[1].starts_with("--")) {
        error = "missing " + what + " name";
        return std::nullopt;
    }
    Options options;
    options.name = arguments[1];
    if (options.name.empty()) {
        error = "the " + what + " name must not be empty";
        return std::nullopt;
    }
    // Options start after the command and the name. Each known option takes the argument after it
    // as its value, even one that begins with "--".
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // --no-bidi is a flag with no value. For add-port it falls through to the next check and
        // is an unknown option.
        if (allowNoBidi && option == "--no-bidi") {
            if (options.noBidi) {
                error = "--no-bidi given twice";
                return std::nullopt;
            }
            options.noBidi = true;
            continue;
        }
        if (!isKnownOption(option, known)) {
            error = "unknown option '" + option + "'";
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        // emplace keeps the first value and reports a repeat, so "--port a --port b" fails rather
        // than taking b.
        if (!options.values.emplace(option, arguments[++i]).second) {
            error = option + " given twice";
            return std::nullopt;
        }
    }
    return options;
}

// Returns the option's value, or sets error and returns nothing. An empty value given on the
// command line still counts as present.
std::optional<std::string> required(const Options& options, const std::string& option, std::string& error) {
    const auto found = options.values.find(option);
    if (found == options.values.end()) {
        error = option + " is required";
        return std::nullopt;
    }
    return found->second;
}

// A failure carries no command, only its message.
ParsedCommandLine failure(std::string error) {
    return ParsedCommandLine{std::nullopt, std::move(error)};
}

ParsedCommandLine parseAddPort(const std::vector<std::string>& arguments) {
    std::string error;
    const auto options = parseOptions(arguments, kAddPortOptions, false, "port", error);
    if (!options)
        return failure(error);
    // Both required options are looked up before the check. When both are missing, error holds the
    // message for --target, because the later lookup overwrites it.
    const auto description = required(*options, "--description", error);
    const auto target = required(*options, "--target", error);
    if (!description || !target)
        return failure(error);
    return ParsedCommandLine{AddPort{spool::PortDefinition{options->name, *description, *target}}, {}};
}

ParsedCommandLine parseAddPrinter(const std::vector<std::string>& arguments) {
    std::string error;
    const auto options = parseOptions(arguments, kAddPrinterOptions, true, "printer", error);
    if (!options)
        return failure(error);
    spool::PrinterDefinition printer;
    printer.name = options->name;
    const auto driver = required(*options, "--driver", error);
    const auto port = required(*options, "--port", error);
    if (!driver || !port)
        return failure(error);
    printer.driverName = *driver;
    printer.portName = *port;
    // --server is optional. The attribute default below picks network only when serverName is
    // non-empty.
    if (const auto server = options->values.find("--server"); server != options->values.end()) {
        printer.serverName = server->second;
    }

    // The default attribute word is local without --server and network with it, plus bidirectional
    // support in both cases.
    printer.attributes =
        (printer.serverName.empty() ? spool::PRINTER_ATTRIBUTE_LOCAL : spool::PRINTER_ATTRIBUTE_NETWORK) |
        spool::PRINTER_ATTRIBUTE_ENABLE_BIDI;
    // --attributes replaces the whole default word rather than adding to it.
    if (const auto text = options->values.find("--attributes"); text != options->values.end()) {
        const auto attributes = parseNumber(text->second, std::numeric_limits<std::uint32_t>::max());
        if (!attributes)
            return failure("--attributes needs a number from 0 to 0xFFFFFFFF");
        printer.attributes = *attributes;
    }
    // This runs after --attributes, so --no-bidi also clears the bit from a word given with
    // --attributes.
    if (options->noBidi)
        printer.attributes &= ~spool::PRINTER_ATTRIBUTE_ENABLE_BIDI;

    if (const auto text = options->values.find("--status"); text != options->values.end()) {
        const auto status = parseNumber(text->second, std::numeric_limits<std::uint32_t>::max());
        if (!status)
            return failure("--status needs a number from 0 to 0xFFFFFFFF");
        printer.status = *status;
    }
    printer.yResolution = kDefaultResolution;
    if (const auto text = options->values.find("--resolution"); text != options->values.end()) {
        // The limit is int16's maximum, so the cast below cannot overflow. Zero is rejected
        // separately, leaving 1 to 32767.
        const auto resolution = parseNumber(text->second, std::numeric_limits<std::int16_t>::max());
        if (!resolution || *resolution == 0)
            return failure("--resolution needs dots per inch from 1 to 32767");
        printer.yResolution = static_cast<std::int16_t>(*resolution);
    }
    return ParsedCommandLine{AddPrinter{printer}, {}};
}

template <typename Removal>
ParsedCommandLine parseRemoval(const std::vector<std::string>& arguments, const std::string& what) {
    // arguments[0] is the command name, so exactly one further argument, the name, is allowed.
    if (arguments.size() != 2)
        return failure(arguments[0] + " takes exactly one " + what + " name");
    if (arguments[1].empty())
        return failure("the " + what + " name must not be empty");
    return ParsedCommandLine{Removal{arguments[1]}, {}};
}

}  // namespace

const char* const kUsage =
    "usage: tgspool add-port NAME --description TEXT --target TARGET\n"
    "       tgspool add-printer NAME --driver TEXT --port PORTNAME [--no-bidi] [--server NAME]\n"
    "                           [--attributes N] [--status N] [--resolution DPI]\n"
    "       tgspool list\n"
    "       tgspool remove-printer NAME\n"
    "       tgspool remove-port NAME\n"
    "       tgspool --help | --version\n"
    "\n"
    "TARGET is device:PATH (a printer device such as /dev/usb/lp0), tcp:HOST:PORT,\n"
    "unix:PATH (a Unix socket, such as the printer simulator's device endpoint) or\n"
    "file:PATH (documents are appended to the file).\n"
    "A printer's attribute word is 0x40 (local) or, with --server, 0x10 (network),\n"
    "plus 0x800 (bidirectional support); --attributes N gives the whole word instead,\n"
    "--no-bidi clears 0x800. --resolution defaults to 305 dpi, --status to 0.\n"
    "The spool root is $TGSPOOL_ROOT, else $XDG_STATE_HOME/tgspool, else\n"
    "~/.local/state/tgspool.\n";

// Dispatches on the first argument. Each add or remove parser checks the remaining arguments
// itself, and an empty list or an unknown command yields a failure with its message.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return failure("missing command");
    const std::string& command = arguments[0];
    // help, --help and -h all show the usage, whatever arguments follow them.
    if (command == "help" || command == "--help" || command == "-h")
        return ParsedCommandLine{ShowUsage{}, {}};
    if (command == "add-port")
        return parseAddPort(arguments);
    if (command == "add-printer")
        return parseAddPrinter(arguments);
    if (command == "remove-printer")
        return parseRemoval<RemovePrinter>(arguments, "printer");
    if (command == "remove-port")
        return parseRemoval<RemovePort>(arguments, "port");
    if (command == "list") {
        // list accepts nothing after the command.
        if (arguments.size() != 1)
            return failure("list takes no arguments");
        return ParsedCommandLine{List{}, {}};
    }
    return failure("unknown command '" + command + "'");
}

}  // namespace tgspool
