// SPDX-License-Identifier: Apache-2.0
#include "ProgramFolder.h"

#include "program_file.h"

// Only '/' counts as a separator, and the slash is kept so a file name can be appended directly:
// "/opt/panel/run" gives "/opt/panel/", while "run" gives "".
std::string FolderOfProgramFile(std::string_view programFile) {
    const auto lastSlash = programFile.rfind('/');
    return lastSlash == std::string_view::npos ? std::string()
                                               : std::string(programFile.substr(0, lastSlash + 1));
}

std::string ProgramFolder() {
    return FolderOfProgramFile(winload::GetModuleFileNameA());
}
