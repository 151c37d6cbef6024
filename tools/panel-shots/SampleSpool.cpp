#include "SampleSpool.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace {

struct SamplePort {
    const char* name;
    const char* description;
};

struct SamplePrinter {
    const char* name;
    const char* driver;
    const char* port;
};

// Every port delivers into a file of the scratch folder; the pictures never
// print anything.
constexpr SamplePort kPorts[] = {
    {"USB001", "USB の仮想プリンタ ポート"},
    {"IP_10.1.2.3", "Standard TCP/IP Port"},
    {"LPT1:", "ローカル ポート"},
};

constexpr SamplePrinter kPrinters[] = {
    {"KVT Tagstamper T410 事務所", "KVT Tagstamper T4103", "USB001"},
    {"KVT Tagstamper T410 出荷", "KVT Tagstamper T4106", "IP_10.1.2.3"},
    {"KVT Tagstamper T410 倉庫", "KVT Tagstamper T4103", "LPT1:"},
};

}  // namespace

SampleSpool::SampleSpool() {
    std::string pattern = (std::filesystem::temp_directory_path() / "panel-shots-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    m_base = pattern;
    m_scratch = m_base / "scratch";
    std::filesystem::create_directory(m_scratch);
    ::setenv("TGSPOOL_ROOT", (m_base / "spool").c_str(), 1);

    for (const SamplePort& port : kPorts) {
        const std::string target = "file:" + (m_scratch / "port-output").string();
        Run({"add-port", port.name, "--description", port.description, "--target", target});
    }
    for (const SamplePrinter& printer : kPrinters) {
        Run({"add-printer", printer.name, "--driver", printer.driver, "--port", printer.port});
    }
}

SampleSpool::~SampleSpool() {
    ::unsetenv("TGSPOOL_ROOT");
    std::error_code ignored;
    std::filesystem::remove_all(m_base, ignored);
}

void SampleSpool::Run(const std::vector<std::string>& arguments) const {
    const std::string tool =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tgspool").string();
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (::posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("tgspool " + arguments.at(0) + " " + arguments.at(1) + " failed");
    }
}
