// SPDX-License-Identifier: Apache-2.0
#include "cups_library.h"

#include "library_loader.h"

#include <dlfcn.h>

#include <type_traits>

namespace cupslib {
namespace {

// libcups by its run-time name (SONAME), as the linker would have named it.
constexpr char kLibraryName[] = "libcups.so.2";

// Binds every call; false when one of them is missing.
bool bindAll(void* library, CupsCalls& calls) {
    bool bound = true;
    const auto bind = [&](const char* name, auto& function) {
        function = winload::GetProcAddressAs<std::remove_reference_t<decltype(function)>>(library, name);
        bound = bound && function != nullptr;
    };
    bind("cupsLastError", calls.lastError);
    bind("cupsUser", calls.user);
    bind("cupsDoRequest", calls.doRequest);
    bind("cupsDoIORequest", calls.doIORequest);
    bind("cupsCancelJob2", calls.cancelJob2);
    bind("ippNewRequest", calls.ippNewRequest);
    bind("ippDelete", calls.ippDelete);
    bind("ippAddString", calls.ippAddString);
    bind("ippAddStrings", calls.ippAddStrings);
    bind("ippFirstAttribute", calls.ippFirstAttribute);
    bind("ippNextAttribute", calls.ippNextAttribute);
    bind("ippFindAttribute", calls.ippFindAttribute);
    bind("ippGetName", calls.ippGetName);
    bind("ippGetGroupTag", calls.ippGetGroupTag);
    bind("ippGetValueTag", calls.ippGetValueTag);
    bind("ippGetString", calls.ippGetString);
    bind("ippGetInteger", calls.ippGetInteger);
    bind("ippGetResolution", calls.ippGetResolution);
    bind("pwgMediaForSize", calls.pwgMediaForSize);
    bind("cupsRasterInitPWGHeader", calls.rasterInitPWGHeader);
    bind("cupsRasterOpenIO", calls.rasterOpenIO);
    bind("cupsRasterWriteHeader2", calls.rasterWriteHeader2);
    bind("cupsRasterWritePixels", calls.rasterWritePixels);
    bind("cupsRasterClose", calls.rasterClose);
    return bound;
}

const CupsCalls* load() {
    // Kept loaded for the life of the process, as a linked library would be.
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    static CupsCalls calls{};
    if (!bindAll(library, calls)) {
        ::dlclose(library);
        return nullptr;
    }
    return &calls;
}

}  // namespace

const CupsCalls* Cups() {
    static const CupsCalls* const calls = load();
    return calls;
}

}  // namespace cupslib
