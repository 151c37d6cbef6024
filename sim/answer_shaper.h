// SPDX-License-Identifier: Apache-2.0
// How an answer goes out on the connection under the delivery faults:
// not at all, in two parts with a pause, or in two parts with a stray CR LF
// inside the first part.
#pragma once

#include "bytes.h"
#include "fault.h"

#include <chrono>
#include <vector>

namespace tgsim {

struct AnswerPart {
    Bytes bytes;
    std::chrono::milliseconds pauseBefore{0};
};

constexpr std::chrono::milliseconds kSplitPause{100};

// The parts to send for `answer`. Split answers are cut in the middle. With
// the early-terminator fault a stray CR LF is inserted in the middle and the
// cut falls two answer bytes after it: the first part holds the pair but
// does not end in it, and the whole is two bytes longer than the answer.
std::vector<AnswerPart> shapeAnswer(const Bytes& answer, const FaultSet& faults);

}  // namespace tgsim
