// SPDX-License-Identifier: Apache-2.0
#include "usage_text.h"

#include "element_values.h"

#include <algorithm>

namespace tgctl {

namespace {

// The fixed part of the help. It ends with the Elements heading so that helpText can append one
// line per element right after it.
constexpr char kHelp[] =
    "Usage: tgctl COMMAND [ARGUMENTS] [OPTIONS]\n"
    "Reads and writes the settings of KVT Tagstamper T410 label printers through\n"
    "the printer link library; every write is read back and compared.\n"
    "\n"
    "Commands:\n"
    "  status TARGET              the printer's status word and what it means\n"
    "  get TARGET [NAME...] [--json]\n"
    "                             every element (or the named ones) as NAME=VALUE\n"
    "                             lines, or one JSON object with --json\n"
    "  set TARGET NAME=VALUE...   change elements: sends the changed records,\n"
    "                             reads back, compares, resets\n"
    "  save TARGET FILE           the printer's settings as a settings file\n"
    "  load FILE TARGET           send a settings file's settings, verified as set\n"
    "  diff FILE TARGET           the elements in which file and printer differ\n"
    "  reset TARGET               reset the printer\n"
    "  rollout FILE TARGET... [--targets LISTFILE] [--jobs N] [--report R.json]\n"
    "          [--check]          apply a settings file to many printers, N at a\n"
    "                             time (default: one per processor); --check only\n"
    "                             reports what would change. Each printer keeps\n"
    "                             its own ipAddress.\n"
    "\n"
    "Targets:\n"
    "  HOST:PORT                  a network printer: IPv4 address a.b.c.d and port\n"
    "  spool:NAME                 a printer installed in the print spooler\n"
    "\n"
    "Options:\n"
    "  --help                     show this help and end\n"
    "  --version                  show the version and end\n"
    "\n"
    "Exit status: 0 done (rollout: every printer verified or unchanged; diff: no\n"
    "difference), 1 diff found a difference, 2 a printer or a file failed,\n"
    "64 the command line is wrong (unknown command, option, element or value,\n"
    "or a bad target).\n"
    "\n"
    "Elements (the DIP switches are read only):\n";

}  // namespace

// Builds the help anew on each call from the element table, so a new element appears in it without
// any edit to kHelp.
std::string helpText() {
    // Finds the width of the longest element name in a first pass, so that every value column
    // lines up.
    std::size_t width = 0;
    for (const auto& element : tgclient::elementTable()) {
        width = std::max(width, element.name.size());
    }
    std::string text = kHelp;
    for (const auto& element : tgclient::elementTable()) {
        std::string name(element.name);
        // Pads each name to two past the longest. With a longest name of 14 characters, every name
        // becomes 16 wide, leaving at least two spaces before its value text.
        name.resize(width + 2, ' ');
        // Read-only elements show "read only" in place of a range.
        text += "  " + name + (element.readOnly ? std::string("read only") : tgclient::valueRange(element)) +
                '\n';
    }
    return text;
}

// TG_VERSION must be defined as a string when this is built, since it is joined directly to "tgctl
// ".
std::string versionText() {
    return std::string("tgctl ") + TG_VERSION + '\n';
}

}  // namespace tgctl
