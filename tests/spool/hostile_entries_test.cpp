// SPDX-License-Identifier: Apache-2.0
// Files that someone with write access to the spool root put in place of
// entries: named pipes, a directory, a huge sparse file, an oversized record
// of many keys, a symbolic link. Each is refused at once with an error that
// names it, listings go on without it, and the well-formed printer and ports
// beside it stay listed and usable.
#include "sha256.h"
#include "spool/spooler.h"
#include "spool_fixture.h"
#include "spool_root.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace spooltest {
namespace {

enum class Plant {
    Fifo,
    Directory,
    SparseGigabyte,
    RecordOfManyKeys,
    LinkToDevice
};

struct HostileCase {
    const char* what;
    std::string entry;  // below the root
    Plant plant;
    std::string listError;      // what `tgspool list` says of it, empty when it lists nothing there
    std::string ownName;        // the port or printer whose own entry it is, if any
    std::string ownCommand;     // the removal that must then fail
    int replyError = ENOENT;    // GetPrinterData of the good printer's reply
    bool printingWorks = true;  // the good printer takes a document
};

const std::string kGoodPrinter = "Good T410";
const std::string kPlanted = "Planted";

std::string replyEntry(const std::string& printerName) {
    const std::string valueName = "GetDevRes," + printerName + ",";
    return "data/" + spool::sha256Hex(std::to_string(printerName.size()) + ":" + printerName + valueName);
}

std::vector<HostileCase> hostileCases() {
    const std::string plantedPort = "ports/" + spool::sha256Hex(kPlanted);
    const std::string plantedPrinter = "printers/" + spool::sha256Hex(kPlanted);
    return {
        {"pipe as a port", plantedPort, Plant::Fifo, "skipped " + plantedPort + ": not a regular file",
         kPlanted, "remove-port"},
        {"pipe as a printer", plantedPrinter, Plant::Fifo,
         "skipped " + plantedPrinter + ": not a regular file", kPlanted, "remove-printer"},
        {"pipe as a job", "jobs/777", Plant::Fifo, "skipped jobs/777: not a regular file", "", ""},
        // Replies are kept by job now: what lies where the printer's one reply
        // value used to be is never read, so the pipe holds nothing up.
        {"pipe as the good printer's reply", replyEntry(kGoodPrinter), Plant::Fifo, "", "", "", ENOENT},
        {"pipe as the job counter", "job-counter", Plant::Fifo, "", "", "", ENOENT, false},
        {"directory as a printer", plantedPrinter, Plant::Directory,
         "skipped " + plantedPrinter + ": not a regular file", kPlanted, "remove-printer"},
        {"sparse gigabyte as a port", plantedPort, Plant::SparseGigabyte,
         "skipped " + plantedPort + ": larger than any spool entry", kPlanted, "remove-port"},
        {"record of 200000 keys as a printer", plantedPrinter, Plant::RecordOfManyKeys,
         "skipped " + plantedPrinter + ": larger than any spool entry", kPlanted, "remove-printer"},
        {"link to a device as a job", "jobs/778", Plant::LinkToDevice,
         "skipped jobs/778: Too many levels of symbolic links", "", ""},
    };
}

class HostileEntriesTest : public SpoolFixture {
protected:
    void plant(const HostileCase& hostile) const {
        const auto path = m_root / hostile.entry;
        std::filesystem::create_directories(path.parent_path());
        switch (hostile.plant) {
            case Plant::Fifo:
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                break;
            case Plant::Directory:
                std::filesystem::create_directory(path);
                break;
            case Plant::SparseGigabyte: {
                const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                ASSERT_GE(fd, 0);
                EXPECT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
                ::close(fd);
                break;
            }
            case Plant::RecordOfManyKeys: {
                std::string record = "tgspool-record 1\n";
                for (int key = 0; key < 200000; ++key) {
                    for (int n = key, letter = 0; letter < 4; ++letter, n /= 26)
                        record += static_cast<char>('a' + n % 26);
                    record += " 0\n\n";
                }
                std::ofstream(path, std::ios::binary) << record;
                break;
            }
            case Plant::LinkToDevice:
                std::filesystem::create_symlink("/dev/zero", path);
                break;
        }
    }

    // Every path below the root with its kind, and the content of small
    // regular files (read only after checking what they are).
    std::map<std::string, std::string> rootSnapshot() const {
        std::map<std::string, std::string> snapshot;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root)) {
            const auto status = entry.symlink_status();
            std::string shown = std::to_string(static_cast<int>(status.type()));
            if (status.type() == std::filesystem::file_type::regular) {
                // Appended piece by piece: GCC 12 misreads "text" + string at -O3.
                if (entry.file_size() > spool::kMaxEntrySize) {
                    shown.append(" size ").append(std::to_string(entry.file_size()));
                } else {
                    shown.append(" ").append(tgtest::readWholeFile(entry.path()));
                }
            }
            snapshot[entry.path().string()] = shown;
        }
        return snapshot;
    }

    void expectGoodPrinterUsable(const HostileCase& hostile) const {
        spool::PrinterHandle printer = nullptr;
        ASSERT_TRUE(spool::OpenPrinter(kGoodPrinter, &printer, spool::PrinterDefaults{}));
        std::uint32_t needed = 0;
        std::uint8_t reply[64] = {};
        EXPECT_EQ(spool::GetPrinterData(printer, "GetDevRes," + kGoodPrinter + ",", nullptr, reply,
                                        sizeof reply, &needed),
                  static_cast<std::uint32_t>(hostile.replyError));
        const std::uint32_t job = spool::StartDocPrinter(printer, spool::DocInfo1{"testprint"});
        if (hostile.printingWorks) {
            ASSERT_NE(job, 0u);
            std::uint32_t written = 0;
            EXPECT_TRUE(spool::WritePrinter(printer, "label", 5, &written));
            EXPECT_TRUE(spool::EndDocPrinter(printer));
        } else {
            EXPECT_EQ(job, 0u);
            EXPECT_EQ(spool::lastError(), ENXIO);
        }
        EXPECT_TRUE(spool::ClosePrinter(printer));
        EXPECT_EQ(tgtest::readWholeFile(m_folder / "good.prn"), hostile.printingWorks ? "label" : "");
    }
};

TEST_F(HostileEntriesTest, EachIsRefusedByNameAndTheWellFormedEntriesStayUsable) {
    for (const auto& hostile : hostileCases()) {
        SCOPED_TRACE(hostile.what);
        std::filesystem::remove_all(m_root);
        std::filesystem::remove(m_folder / "good.prn");
        install({"add-port", "GOOD", "--description", "ローカル ポート", "--target",
                 "file:" + (m_folder / "good.prn").string()});
        install({"add-port", "SPARE", "--description", "USB の仮想プリンタ ポート", "--target",
                 "device:/dev/null"});
        install({"add-printer", kGoodPrinter, "--driver", "KVT Tagstamper T4103", "--port", "GOOD"});
        plant(hostile);
        const auto planted = rootSnapshot();

        const ProgramRun list = tgspool({"list"});
        EXPECT_EQ(list.exitStatus, 0) << list.err;
        EXPECT_NE(list.out.find("'GOOD'"), std::string::npos) << list.out;
        EXPECT_NE(list.out.find("'SPARE'"), std::string::npos) << list.out;
        EXPECT_NE(list.out.find("'" + kGoodPrinter + "'\n    driver: 'KVT Tagstamper T4103'"),
                  std::string::npos)
            << list.out;
        if (hostile.listError.empty())
            EXPECT_EQ(list.err, "");
        else
            EXPECT_EQ(list.err, "tgspool: " + hostile.listError + "\n");

        if (!hostile.ownName.empty()) {
            const ProgramRun removal = tgspool({hostile.ownCommand, hostile.ownName});
            EXPECT_EQ(removal.exitStatus, 1);
            EXPECT_NE(removal.err.find("'" + hostile.ownName + "'"), std::string::npos) << removal.err;
            EXPECT_NE(removal.err.find(hostile.listError.substr(hostile.listError.find(": ") + 2)),
                      std::string::npos)
                << removal.err;
            spool::PrinterHandle printer = nullptr;
            EXPECT_FALSE(spool::OpenPrinter(hostile.ownName, &printer, spool::PrinterDefaults{}));
        }
        EXPECT_EQ(rootSnapshot(), planted);

        expectGoodPrinterUsable(hostile);
        EXPECT_EQ(tgspool({"remove-printer", kGoodPrinter}).exitStatus, 0);
        EXPECT_EQ(tgspool({"remove-port", "GOOD"}).exitStatus, 0);
        EXPECT_EQ(tgspool({"remove-port", "SPARE"}).exitStatus, 0);
        EXPECT_EQ(rootSnapshot()[(m_root / hostile.entry).string()],
                  planted.at((m_root / hostile.entry).string()));
    }
}

}  // namespace
}  // namespace spooltest
