#include "library_loader.h"

#include "module_file_name.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace winload {

namespace {

constexpr int kLoadFlags = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;

// Writes "<folder of the running program>/<fileName>" into `path`; false if
// the program's location is unknown or the result does not fit.
bool pathInProgramFolder(const char* fileName, char (&path)[PATH_MAX]) {
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0)
        return false;
    program[length] = '\0';
    char* lastSlash = std::strrchr(program, '/');
    if (lastSlash == nullptr)
        return false;
    *lastSlash = '\0';
    const int written = std::snprintf(path, sizeof path, "%s/%s", program, fileName);
    return written > 0 && static_cast<std::size_t>(written) < sizeof path;
}

HMODULE openOrFail(const char* file, int errorNumber) {
    HMODULE module = dlopen(file, kLoadFlags);
    if (module == nullptr)
        errno = errorNumber;
    return module;
}

}  // namespace

HMODULE LoadLibraryA(const char* moduleName) {
    if (moduleName == nullptr || *moduleName == '\0') {
        errno = EINVAL;
        return nullptr;
    }
    const char* file = moduleFileName(moduleName);
    if (std::strchr(file, '/') != nullptr) {
        return openOrFail(file, access(file, F_OK) == 0 ? ELIBBAD : ENOENT);
    }
    char besideProgram[PATH_MAX];
    if (pathInProgramFolder(file, besideProgram) && access(besideProgram, F_OK) == 0) {
        return openOrFail(besideProgram, ELIBBAD);
    }
    return openOrFail(file, ENOENT);
}

FARPROC GetProcAddress(HMODULE module, const char* procName) {
    if (module == nullptr || procName == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    FARPROC proc = dlsym(module, procName);
    if (proc == nullptr)
        errno = ENOENT;
    return proc;
}

bool FreeLibrary(HMODULE module) {
    if (module == nullptr) {
        errno = EINVAL;
        return false;
    }
    if (dlclose(module) != 0) {
        errno = EINVAL;
        return false;
    }
    return true;
}

}  // namespace winload
