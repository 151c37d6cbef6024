// SPDX-License-Identifier: Apache-2.0
// ProgramFolder.h - the folder of the program file, where the file dialogs
// start.
#pragma once

#include <string>
#include <string_view>

// The program file's path with everything after its last '/' removed (the
// '/' stays); empty for a path without one.
std::string FolderOfProgramFile(std::string_view programFile);

// The running program's folder, as above.
std::string ProgramFolder();
