// NetAddressStore.h - the file "SetIP" that remembers the network printer's
// address and port from one run to the next.
//
// The file name carries no folder, so the file lives in the process's current
// directory at the moment of each access.
#ifndef TG_PANEL_NET_ADDRESS_STORE_H
#define TG_PANEL_NET_ADDRESS_STORE_H

#include "NetAddressRecord.h"

#include <filesystem>
#include <optional>

class NetAddressStore {
public:
    static constexpr const char *kFileName = "SetIP";

    explicit NetAddressStore(std::filesystem::path file = kFileName);

    // The stored address; nothing when the file is missing, cannot be read or
    // holds fewer than 8 bytes (a cut-short file is never used in part).
    std::optional<NetAddress> Read() const;

    // Replaces the file with the 8 bytes of address. The new content is
    // written to a temporary file beside it and renamed into place, so the
    // store is either the old or the new record, never a part of one.
    // False when it could not be written; the old file is then untouched.
    bool Write(const NetAddress &address) const;

private:
    std::filesystem::path m_file;
};

#endif
