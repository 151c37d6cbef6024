// SPDX-License-Identifier: Apache-2.0
// StreamIntake: tells from the first bytes of a connection whether it
// carries commands or a print job, and keeps the job's bytes until they are
// printed (the printer takes them as they come, see dropJobBytes). A print job is
// PWG Raster: it begins with the sync word "RaS2". Anything else is the
// command language, handed on as it comes.
#pragma once

#include "bytes.h"

#include <cstddef>
#include <cstdint>

namespace tgsim {

class StreamIntake {
public:
    // Largest print job kept; a longer one is cut off and reported as too long.
    static constexpr size_t kMaxJobSize = size_t{64} << 20;

    enum class Kind {
        Undecided,
        Commands,
        PrintJob
    };

    // Takes received bytes; returns those that are commands (none while
    // undecided or for a print job).
    Bytes take(const uint8_t* data, size_t size);
    // The stream ended: returns bytes still held as commands (a stream that
    // ended before it could be told apart is commands).
    Bytes finish();

    Kind kind() const { return m_kind; }
    // The job's bytes received and not yet printed.
    const Bytes& job() const { return m_job; }
    // The first `count` bytes of job() are printed.
    void dropJobBytes(size_t count);
    // Every byte of the job taken (at most kMaxJobSize).
    size_t jobSize() const { return m_jobSize; }
    bool jobTooLong() const { return m_jobTooLong; }

private:
    Kind m_kind = Kind::Undecided;
    Bytes m_held;
    Bytes m_job;
    size_t m_jobSize = 0;  // every byte of the job taken so far
    bool m_jobTooLong = false;
};

}  // namespace tgsim
