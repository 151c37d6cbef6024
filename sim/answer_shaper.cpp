// SPDX-License-Identifier: Apache-2.0
#include "answer_shaper.h"

namespace tgsim {

std::vector<AnswerPart> shapeAnswer(const Bytes& answer, const FaultSet& faults) {
    if (faults.contains(Fault::NoAnswer) || answer.empty()) {
        return {};
    }
    const bool early = faults.contains(Fault::EarlyTerminator);
    if (answer.size() < 4 || (!early && !faults.contains(Fault::SplitAnswer))) {
        return {{answer, std::chrono::milliseconds{0}}};
    }
    const auto middle = answer.begin() + static_cast<std::ptrdiff_t>(answer.size() / 2);
    if (!early) {
        return {{Bytes(answer.begin(), middle), std::chrono::milliseconds{0}},
                {Bytes(middle, answer.end()), kSplitPause}};
    }
    // A stray CR LF in the middle, and the cut two answer bytes after it, so
    // that the first part holds the pair without ending in it.
    Bytes marked(answer.begin(), middle);
    marked.insert(marked.end(), {kCr, kLf});
    marked.insert(marked.end(), middle, answer.end());
    const auto cut = marked.begin() + static_cast<std::ptrdiff_t>(answer.size() / 2 + 4);
    return {{Bytes(marked.begin(), cut), std::chrono::milliseconds{0}},
            {Bytes(cut, marked.end()), kSplitPause}};
}

}  // namespace tgsim
