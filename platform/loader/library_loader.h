// SPDX-License-Identifier: Apache-2.0
// Loading shared libraries the way a Windows program loads its modules:
// LoadLibraryA by module name, GetProcAddress by export name, FreeLibrary.
//
// A bare module name is mapped to its Linux file (see moduleFile) and
// searched in the running program's own folder first; then in the folder
// where an installed copy of the system keeps it, found relative to the
// program's folder (so an installed tree can be moved); for a module of the
// link library loaded by a program installed elsewhere, relative to the link
// library's own folder; last along the normal shared-library search path.
// A name with a '/' is loaded from that path.
//
// Modules are loaded so that FreeLibrary never unmaps them: loading a module
// again later in the same process only counts up a reference and allocates
// nothing, which keeps repeated load-call-free cycles cheap. For the same
// reason a bare name is searched for only once per process: later loads by
// that name open the file it was found as, which is the module already
// mapped, without looking through the folders again.
//
// Failing calls return null or false and leave an error number in errno:
// ENOENT when no file or export by that name exists, ELIBBAD when a file was
// found but could not be loaded, EINVAL for a null argument.
//
// GetProcAddressAs<Function> is the one place where an export's address
// becomes a typed function pointer: callers name the pointer type and never
// cast.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace winload {

using HMODULE = void*;
using FARPROC = void*;

HMODULE LoadLibraryA(const char* moduleName);
FARPROC GetProcAddress(HMODULE module, const char* procName);
bool FreeLibrary(HMODULE module);

// The file that `module` was loaded from, as a NUL-terminated path in
// `buffer`: its length, or 0 (errno EINVAL) for a null argument and
// ENAMETOOLONG when it does not fit into `size` bytes. Loading that path
// again gives the same module without searching for it.
std::uint32_t GetModuleFileNameA(HMODULE module, char* buffer, std::uint32_t size);

// The export procName of module as a pointer of type Function, or null (with
// errno set as by GetProcAddress) when there is none.
template <class Function>
requires std::is_pointer_v<Function> && std::is_function_v<std::remove_pointer_t<Function>> Function
GetProcAddressAs(HMODULE module, const char* procName) {
    Function function = nullptr;
    if (const FARPROC address = GetProcAddress(module, procName)) {
        // An object pointer from the loader becomes a function pointer by its
        // bytes; both have the same size on every platform the loader serves.
        static_assert(sizeof function == sizeof address);
        std::memcpy(&function, &address, sizeof function);
    }
    return function;
}

}  // namespace winload
