// SPDX-License-Identifier: Apache-2.0
// The printer definitions this process has read, each with the version of
// the entry it came from. A printer whose entry is still in that version is
// taken from here after one status query instead of being read again; any
// other is read (and kept when its entry has settled).
#pragma once

#include "spool/admin.h"
#include "spool_store.h"

#include <string_view>

namespace spool {

// The printer `name` as installed now under the store's root: 0, or the
// error of finding it (as SpoolStore::findPrinter).
int findCurrentPrinter(const SpoolStore& store, std::string_view name, PrinterDefinition& printer);

}  // namespace spool
