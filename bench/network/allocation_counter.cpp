// SPDX-License-Identifier: Apache-2.0
#include "allocation_counter.h"

#include <atomic>
#include <cstddef>

namespace {

// Both flags start cleared, so allocations made before startCountingAllocations, those of static
// initialisers included, add nothing; the wrappers read them with relaxed order only.
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)

namespace bench {
// Here the wrappers below are not compiled, so the sanitizer's allocator stays in place and a
// start and stop pair always returns zero.
bool allocationCountingAvailable() {
    return false;
}
}  // namespace bench

#else

namespace {

// One call counts as one allocation whatever its size, and realloc counts even when it shrinks a
// block.
void countOne() {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);

// Every allocation of the process goes through these, operator new included,
// and so do the loader's allocations once the program runs.
void* malloc(std::size_t size) {
    countOne();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    countOne();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    countOne();
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    countOne();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    // It goes through memalign, so an aligned_alloc is counted once and not twice.
    return memalign(alignment, size);
}
int posix_memalign(void** pointer, std::size_t alignment, std::size_t size) {
    *pointer = memalign(alignment, size);
    return *pointer != nullptr ? 0 : 12;  // ENOMEM
}
void free(void* pointer) {
    // Frees are not counted; only the allocating calls add to the total.
    __libc_free(pointer);
}
}

namespace bench {
bool allocationCountingAvailable() {
    return true;
}
}  // namespace bench

#endif

namespace bench {

// The count is reset before counting is switched on, so each start and stop pair returns only what
// lay between them. With one shared counter, pairs must not overlap.
void startCountingAllocations() {
    allocations.store(0);
    counting.store(true);
}

std::uint64_t stopCountingAllocations() {
    counting.store(false);
    return allocations.load();
}

}  // namespace bench
