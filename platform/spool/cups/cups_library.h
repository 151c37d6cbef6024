// SPDX-License-Identifier: Apache-2.0
// cups_library.h - the libcups calls the programs make, bound at run time.
//
// libcups pulls in the TLS, Kerberos and service discovery libraries, whose
// loading and set-up cost a program tens of milliseconds at start-up. Only
// the spooler's CUPS backend and the test print's raster stream need it, so
// the library is loaded when one of them first calls it, not with the
// program.
#pragma once

#include <cups/cups.h>
#include <cups/raster.h>

namespace cupslib {

// One pointer per libcups function, named as the function without its
// "cups"/"ipp"/"pwg" prefix where that stays clear.
struct CupsCalls {
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsUser) user;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::cupsDoIORequest) doIORequest;
    decltype(&::cupsCancelJob2) cancelJob2;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddStrings) ippAddStrings;
    decltype(&::ippFirstAttribute) ippFirstAttribute;
    decltype(&::ippNextAttribute) ippNextAttribute;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetName) ippGetName;
    decltype(&::ippGetGroupTag) ippGetGroupTag;
    decltype(&::ippGetValueTag) ippGetValueTag;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippGetResolution) ippGetResolution;
    decltype(&::pwgMediaForSize) pwgMediaForSize;
    decltype(&::cupsRasterInitPWGHeader) rasterInitPWGHeader;
    decltype(&::cupsRasterOpenIO) rasterOpenIO;
    decltype(&::cupsRasterWriteHeader2) rasterWriteHeader2;
    decltype(&::cupsRasterWritePixels) rasterWritePixels;
    decltype(&::cupsRasterClose) rasterClose;
};

// The calls, bound on the first use (thread-safe); nullptr when libcups
// cannot be loaded or lacks one of them.
const CupsCalls* Cups();

}  // namespace cupslib
