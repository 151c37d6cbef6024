// SampleSpool: a temporary spool root with a few sample printers, made with
// the administration tool tgspool beside this program. TGSPOOL_ROOT names it
// while the object lives; it is removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class SampleSpool {
public:
    // Throws std::runtime_error when the root or a printer cannot be made.
    SampleSpool();
    ~SampleSpool();
    SampleSpool(const SampleSpool&) = delete;
    SampleSpool& operator=(const SampleSpool&) = delete;

    // A scratch folder beside the spool root, for the program's current
    // directory.
    const std::filesystem::path& scratch() const { return m_scratch; }

private:
    void Run(const std::vector<std::string>& arguments) const;

    std::filesystem::path m_base;
    std::filesystem::path m_scratch;
};
