// SPDX-License-Identifier: Apache-2.0
// NetAddressStore.h - the file "SetIP" that remembers the network printer's
// address and port from one run to the next.
//
// The file name carries no folder, so the file lives in the process's current
// directory at the moment of each access.
#pragma once

#include "NetAddressRecord.h"

#include <filesystem>
#include <optional>

class NetAddressStore {
public:
    static constexpr const char* kFileName = "SetIP";

    explicit NetAddressStore(std::filesystem::path file = kFileName);

    // The stored address; nothing when the file is missing, cannot be read or
    // holds fewer than 8 bytes (a cut-short file is never used in part).
    std::optional<NetAddress> Read() const;

    // Writes the 8 bytes of address into the file, created or emptied. An
    // existing file is written in place, so it keeps its owner, permissions
    // and links, and a folder that takes no new files does not stop it.
    // False when the file could not be opened for writing (the old content
    // is then untouched) or the bytes could not all be written. Neither
    // opening waits for a peer when the name is a pipe.
    bool Write(const NetAddress& address) const;

private:
    std::filesystem::path m_file;
};
