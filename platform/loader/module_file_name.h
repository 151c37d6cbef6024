// The Linux file that stands for a Windows module name.
#pragma once

namespace winload {

// "TGLINK.dll" gives "libtglink.so" and "ICMP.DLL" the echo module
// "libtgicmp.so" (the names are compared without regard to case); any other
// name is returned as it is, so Linux file names and paths pass through.
const char* moduleFileName(const char* moduleName);

}  // namespace winload
