// SPDX-License-Identifier: Apache-2.0
// TestPrint.h - the test print command: one label with bitmap 191 printed on
// the chosen printer through the printing device context, as the job
// "testprint".
//
// Only the confirmation is ever shown; every failure ends the command
// silently, with every printer handle and device context released, and the
// settings images are never touched. A printer whose default device mode
// gives no resolution (one installed without a default device mode) cannot
// be told a scale, and one that gives more than kMaxResolution is not a
// label printer's (a page drawn at such a resolution would need gigabytes):
// the command ends before the confirmation.
#pragma once

#include <cstdint>
#include <string>

namespace TestPrint {

inline constexpr int kBitmapId = 191;
inline constexpr int kLabelWidth = 1244;
inline constexpr int kLabelHeight = 707;
inline constexpr std::int16_t kNativeResolution = 305;
// The highest vertical resolution taken: thermal label print heads go up to
// about 600 dpi (609 in this printer family), and twice that leaves a margin
// while the page of a label at this resolution stays a few megabytes.
inline constexpr std::int16_t kMaxResolution = 1200;
inline constexpr const char* kDocumentName = "testprint";

// 1 at exactly 305 dpi, where the label is printed dot for dot; 2 at any
// other resolution.
inline int ScaleFor(std::int16_t yResolution) {
    return yResolution == kNativeResolution ? 1 : 2;
}

// Whether a printer can have this vertical resolution: 1 to kMaxResolution dpi.
inline bool ResolutionIsPossible(std::int16_t yResolution) {
    return yResolution > 0 && yResolution <= kMaxResolution;
}

// Prints the label on the printer of this name (the whole name, whatever its
// length).
void Run(const std::string& printerName);

}  // namespace TestPrint
