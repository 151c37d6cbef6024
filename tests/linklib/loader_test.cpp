// SPDX-License-Identifier: Apache-2.0
// The library loader: Windows module names to Linux files, binding by name.
// (That the program's own folder is searched first is shown by the silent
// echo module test, which puts a module there.)
#include "library_loader.h"
#include "module_file_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

// Windows module names map case-insensitively to library files. Any other name, including one with
// a suffix after .dll, is passed through unchanged.
TEST(LibraryLoader, ModuleFileNames) {
    const struct {
        const char* module;
        const char* file;
    } cases[] = {
        {"TGLINK.dll", "libtglink.so.1"}, {"tglink.DLL", "libtglink.so.1"},
        {"ICMP.DLL", "libtgicmp.so"},     {"icmp.dll", "libtgicmp.so"},
        {"libm.so.6", "libm.so.6"},       {"TGLINK.dll.bak", "TGLINK.dll.bak"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(winload::moduleFileName(c.module), c.file) << c.module;
}

TEST(LibraryLoader, BindsTheLinkLibraryByWindowsName) {
    winload::HMODULE library = winload::LoadLibraryA("TGLINK.dll");
    ASSERT_NE(library, nullptr);
    for (const char* name : {"DllGetPrinterStatus", "DllGetPrinterParam", "DllSetPrinterParam",
                             "DllSetPrinterAdjust", "DllSetPrinterAdd", "DllResetPrinter"}) {
        EXPECT_NE(winload::GetProcAddress(library, name), nullptr) << name;
    }
    errno = 0;
    // An unknown export gives null with errno ENOENT.
    EXPECT_EQ(winload::GetProcAddress(library, "DllNoSuchExport"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(winload::FreeLibrary(library));
}

// A missing module name or path gives ENOENT. An existing file that is no library gives ELIBBAD. A
// null name and a null handle both fail.
TEST(LibraryLoader, Failures) {
    errno = 0;
    EXPECT_EQ(winload::LoadLibraryA("NOSUCHMODULE.dll"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    EXPECT_EQ(winload::LoadLibraryA("/nonexistent/folder/libtglink.so"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    EXPECT_EQ(winload::LoadLibraryA("/proc/self/status"), nullptr) << "a file that is no library";
    EXPECT_EQ(errno, ELIBBAD);
    EXPECT_EQ(winload::LoadLibraryA(nullptr), nullptr);
    EXPECT_FALSE(winload::FreeLibrary(nullptr));
}

TEST(LibraryLoader, ModuleFileNameLoadsTheSameModuleAgain) {
    winload::HMODULE echo = winload::LoadLibraryA("ICMP.DLL");
    ASSERT_NE(echo, nullptr);
    char file[4096] = "";
    // The returned length excludes the NUL, and the path is absolute.
    const std::uint32_t length = winload::GetModuleFileNameA(echo, file, sizeof file);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::string(file).size(), length);
    EXPECT_EQ(file[0], '/');
    EXPECT_TRUE(std::string(file).ends_with("/libtgicmp.so")) << file;
    winload::HMODULE again = winload::LoadLibraryA(file);
    // Loading by the reported path yields the handle already held, so the module must also be
    // freed twice below.
    EXPECT_EQ(again, echo);

    // A buffer without room for the path and its NUL gets nothing.
    char small[8] = "kept";
    errno = 0;
    // The size passed is at most the path length, leaving no room for the NUL. The call returns 0
    // with ENAMETOOLONG and must not touch the buffer.
    EXPECT_EQ(winload::GetModuleFileNameA(echo, small, length < sizeof small ? length : sizeof small), 0u);
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_STREQ(small, "kept");
    errno = 0;
    EXPECT_EQ(winload::GetModuleFileNameA(nullptr, file, sizeof file), 0u);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_TRUE(winload::FreeLibrary(again));
    EXPECT_TRUE(winload::FreeLibrary(echo));
}
