// SPDX-License-Identifier: Apache-2.0
/*
 * bind_export.h - one export of a loaded library looked up by name, for the
 * C programs that the benchmarks run as their baselines.
 */
#pragma once

#include <dlfcn.h>
#include <stddef.h>
#include <string.h>

/* Stores the address of the export `name` in the function pointer at
 * `function` (of `size` bytes): dlsym gives an object pointer, and copying
 * its bytes turns it into a function pointer. 0 when there is no such
 * export. */
static inline int bindExport(void* library, const char* name, void* function, size_t size) {
    void* symbol = dlsym(library, name);
    memcpy(function, &symbol, size);
    return symbol != NULL;
}
