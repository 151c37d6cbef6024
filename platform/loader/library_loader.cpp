// SPDX-License-Identifier: Apache-2.0
#include "library_loader.h"

#include "module_file_name.h"

#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

namespace winload {

namespace {

constexpr int kLoadFlags = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;

using Path = char[PATH_MAX];

// Writes "<folder>/<subfolder>/<fileName>" (without the subfolder when it is
// null) into `path`; false when it does not fit.
bool joinPath(Path& path, const char* folder, const char* subfolder, const char* fileName) {
    const int written = subfolder == nullptr
                            ? std::snprintf(path, sizeof path, "%s/%s", folder, fileName)
                            : std::snprintf(path, sizeof path, "%s/%s/%s", folder, subfolder, fileName);
    return written > 0 && static_cast<std::size_t>(written) < sizeof path;
}

// Writes the folder of `file` (all before its last '/') into `folder`;
// false when it has none or does not fit.
bool folderOf(const char* file, Path& folder) {
    const int written = std::snprintf(folder, sizeof folder, "%s", file);
    if (written <= 0 || static_cast<std::size_t>(written) >= sizeof folder)
        return false;
    char* lastSlash = std::strrchr(folder, '/');
    if (lastSlash == nullptr)
        return false;
    *lastSlash = '\0';
    return true;
}

// The running program's file; false when it is unknown.
bool programFile(Path& path) {
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return true;
}

// The folder of the shared library this loader is built into, when it is
// one (the link library loading the echo module for some other program);
// false when the loader is part of the program itself or the library's
// place is not known as an absolute path.
bool loadingLibraryFolder(const Path& program, Path& folder) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LoadLibraryA), &info) == 0 || info.dli_fname == nullptr ||
        info.dli_fname[0] != '/' || std::strcmp(info.dli_fname, program) == 0) {
        return false;
    }
    return folderOf(info.dli_fname, folder);
}

HMODULE openOrFail(const char* file, int errorNumber) {
    HMODULE module = dlopen(file, kLoadFlags);
    if (module == nullptr)
        errno = errorNumber;
    return module;
}

// Looks for `file` in `folder` (and its `subfolder`); a file found there is
// loaded into `module`, or the load fails with ELIBBAD.
bool foundIn(const char* folder, const char* subfolder, const char* file, HMODULE& module) {
    Path path;
    if (!joinPath(path, folder, subfolder, file) || access(path, F_OK) != 0)
        return false;
    module = openOrFail(path, ELIBBAD);
    return true;
}

// Searches the folders for a bare file name, in the order given above; the
// module, or null with errno set.
HMODULE searchFor(const ModuleFile& file) {
    // The program's own folder first (the build folder, or a copy that
    // keeps everything together), then the folders of an installed copy
    // found from the program's place, so that the installed tree can move.
    HMODULE module = nullptr;
    Path program;
    Path programFolder;
    const bool programKnown = programFile(program) && folderOf(program, programFolder);
    if (programKnown && foundIn(programFolder, nullptr, file.fileName, module))
        return module;
    if (programKnown && file.installedFolder != nullptr &&
        foundIn(programFolder, file.installedFolder, file.fileName, module)) {
        return module;
    }
    // A program of someone else's that links the installed link library:
    // the library's modules are found from the library's own place.
    Path libraryFolder;
    if (programKnown && file.besideLibraries != nullptr && loadingLibraryFolder(program, libraryFolder) &&
        foundIn(libraryFolder, file.besideLibraries, file.fileName, module)) {
        return module;
    }
    return openOrFail(file.fileName, ENOENT);
}

// The files that bare file names were found as in this process. A module
// once loaded stays mapped (RTLD_NODELETE), so loading the file found the
// first time gives the same module again: each name is searched for once
// per process, not at every load.
class FoundFiles {
public:
    // The file fileName was found as, or null when it has not been found
    // yet. The text stays valid for the rest of the process: entries are
    // only ever added, and a deque keeps its elements where they are.
    const char* find(const char* fileName) {
        const std::lock_guard<std::mutex> lock(m_lock);
        for (const Found& found : m_found) {
            if (found.fileName == fileName)
                return found.file.c_str();
        }
        return nullptr;
    }

    void remember(const char* fileName, HMODULE module) {
        Path file;
        if (GetModuleFileNameA(module, file, sizeof file) == 0 || file[0] != '/') {
            return;
        }
        const std::lock_guard<std::mutex> lock(m_lock);
        m_found.push_back({fileName, file});
    }

private:
    struct Found {
        std::string fileName;
        std::string file;
    };
    std::mutex m_lock;
    std::deque<Found> m_found;
};

FoundFiles& foundFiles() {
    static FoundFiles files;
    return files;
}

}  // namespace

HMODULE LoadLibraryA(const char* moduleName) {
    if (moduleName == nullptr || *moduleName == '\0') {
        errno = EINVAL;
        return nullptr;
    }
    const ModuleFile file = moduleFile(moduleName);
    if (std::strchr(file.fileName, '/') != nullptr) {
        HMODULE module = dlopen(file.fileName, kLoadFlags);
        if (module == nullptr)
            errno = access(file.fileName, F_OK) == 0 ? ELIBBAD : ENOENT;
        return module;
    }
    if (const char* found = foundFiles().find(file.fileName)) {
        if (HMODULE module = dlopen(found, kLoadFlags))
            return module;
    }
    HMODULE module = searchFor(file);
    if (module != nullptr)
        foundFiles().remember(file.fileName, module);
    return module;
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

std::uint32_t GetModuleFileNameA(HMODULE module, char* buffer, std::uint32_t size) {
    link_map* loaded = nullptr;
    if (module == nullptr || buffer == nullptr || dlinfo(module, RTLD_DI_LINKMAP, &loaded) != 0 ||
        loaded == nullptr || loaded->l_name == nullptr || loaded->l_name[0] == '\0') {
        errno = EINVAL;
        return 0;
    }
    const std::size_t length = std::strlen(loaded->l_name);
    if (length >= size) {
        errno = ENAMETOOLONG;
        return 0;
    }
    std::memcpy(buffer, loaded->l_name, length + 1);
    return static_cast<std::uint32_t>(length);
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
