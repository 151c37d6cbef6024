// SPDX-License-Identifier: Apache-2.0
// The Linux file that stands for a Windows module name, and where an
// installed copy of the system keeps it.
#pragma once

namespace winload {

struct ModuleFile {
    const char* fileName;         // the Linux file name
    const char* installedFolder;  // where an installed copy keeps it, relative to the programs' folder
    const char* besideLibraries;  // for modules of the link library: their folder relative to it
};

// "TGLINK.dll" gives the link library "libtglink.so.1" (its run-time name)
// in the installed library folder, "ICMP.DLL" the echo module
// "libtgicmp.so" in the project's private module folder (the names are
// compared without regard to case). Any other name is returned as it is,
// with no installed folder, so Linux file names and paths pass through.
ModuleFile moduleFile(const char* moduleName);

// The file name part of moduleFile.
const char* moduleFileName(const char* moduleName);

}  // namespace winload
