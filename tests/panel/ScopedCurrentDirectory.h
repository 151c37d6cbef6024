// Makes a directory the process's current directory while the object lives.
#ifndef TG_TESTS_PANEL_SCOPED_CURRENT_DIRECTORY_H
#define TG_TESTS_PANEL_SCOPED_CURRENT_DIRECTORY_H

#include <filesystem>

namespace paneltest {

class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const std::filesystem::path &directory);
    ~ScopedCurrentDirectory();
    ScopedCurrentDirectory(const ScopedCurrentDirectory &) = delete;
    ScopedCurrentDirectory &operator=(const ScopedCurrentDirectory &) = delete;

private:
    std::filesystem::path m_previous;
};

} // namespace paneltest

#endif
