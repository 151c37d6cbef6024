// SPDX-License-Identifier: Apache-2.0
#include "stream_intake.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace tgsim {
namespace {

constexpr std::string_view kPwgSync = "RaS2";

// True while the bytes held so far agree with the start of the sync word, comparing only as many
// bytes as are held: "Ra" gives true, "Rb" false, and no bytes gives true.
bool couldBeSync(const Bytes& head) {
    const size_t size = std::min(head.size(), kPwgSync.size());
    return std::equal(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(size), kPwgSync.begin());
}

}  // namespace

Bytes StreamIntake::take(const uint8_t* data, size_t size) {
    if (m_kind == Kind::Commands) {
        return Bytes(data, data + size);
    }
    if (m_kind == Kind::PrintJob) {
        // Bytes past the cap are dropped and jobTooLong is set; for example, with 10 bytes of room
        // and 25 received, 10 are kept. m_jobSize never exceeds kMaxJobSize, so room cannot wrap.
        const size_t room = kMaxJobSize - m_jobSize;
        m_jobTooLong = m_jobTooLong || size > room;
        const size_t kept = std::min(size, room);
        m_job.insert(m_job.end(), data, data + kept);
        m_jobSize += kept;
        return {};
    }
    m_held.insert(m_held.end(), data, data + size);
    // At the first mismatch the stream is commands, and every byte held, this chunk included, is
    // returned at once.
    if (!couldBeSync(m_held)) {
        m_kind = Kind::Commands;
        return std::exchange(m_held, {});
    }
    // Once four bytes match, the held bytes go through the PrintJob branch, so the sync word and
    // anything after it in the same chunk become the start of the job.
    if (m_held.size() >= kPwgSync.size()) {
        m_kind = Kind::PrintJob;
        const Bytes held = std::exchange(m_held, {});
        return take(held.data(), held.size());
    }
    return {};
}

void StreamIntake::dropJobBytes(size_t count) {
    m_job.erase(m_job.begin(), m_job.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_job.size())));
}

// A stream that ended while still undecided (for example after only "Ra") gives back its held
// bytes as commands; once the stream is decided, nothing is held.
Bytes StreamIntake::finish() {
    if (m_kind == Kind::Undecided) {
        m_kind = Kind::Commands;
    }
    return std::exchange(m_held, {});
}

}  // namespace tgsim
