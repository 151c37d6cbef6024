// SPDX-License-Identifier: Apache-2.0
/*
 * send_from_c.h - the library calls of one send of all three records, made
 * from C: load the library, look the five functions up, set the three
 * records, read them back and compare, reset, unload.
 */
#pragma once

#include "tglink.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 0 when every call succeeded and the read-back matched the sent records
 * (the DIP switches, which are never sent, aside); -1 otherwise. */
int sendFromC(const char* libraryFile, const PrinterTarget* target, const int32_t* param,
              const int32_t* adjust, const int32_t* address);

#ifdef __cplusplus
}
#endif
