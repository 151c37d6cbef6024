// SPDX-License-Identifier: Apache-2.0
/*
 * tglink.h - the printer link library TGLINK for the KVT Tagstamper T410.
 *
 * TGLINK is the one component that talks to the printer. It offers six plain
 * C functions that read the printer's status, read all of its settings, write
 * one of its three settings records, or reset it. A printer is reached either
 * through the print spooler (a printer installed on a USB or local port) or
 * directly over TCP/IP (a printer on the network).
 *
 * Binding: clients load the library at run time by the bare name
 * "TGLINK.dll" (on Linux the file libtglink.so.1 beside the program, else in
 * the library folder of an installed copy) and look the functions up by
 * name; the function pointer types below are for that. Other programs may
 * also link against libtglink (pkg-config tglink, find_package(tglink)).
 *
 * Ownership: the caller owns the PrinterTarget and every record. A function
 * only reads them, or writes into them, during the call; nothing is allocated
 * by one side and freed by the other, and nothing is kept between calls.
 *
 * Threading: the library starts no threads and takes no locks. Every call
 * blocks the calling thread: a spooler read waits at least 100 ms for the
 * printer's reply, a network call can take several seconds (1 s echo test,
 * 5 s per send or receive wait) and up to 20 s more in its closing handshake.
 * Two things are process-wide:
 *   - the spooler channel keeps the job identifier of the document it
 *     started last in one variable; a reading call that gets no answer
 *     cancels the job that variable names;
 *   - the echo test before every network call holds the echo module "ICMP.DLL"
 *     and its three entry points in process-wide variables until it ends.
 * So calls must not overlap within one process: two overlapping spooler
 * calls could cancel each other's job, and two overlapping network calls
 * would load and unload the echo module under each other. Call the library
 * from one thread, one call at a time (the programs use their user-interface
 * thread).
 *
 * Limits: a spooler printer's name may have 2 to 65535 characters, but a
 * reading call (DllGetPrinterStatus, DllGetPrinterParam) on the spooler takes
 * at most 244. It fetches the printer's reply from the printer data value
 * "GetDevRes," + name + ",", whose name is formatted into a 256-byte buffer:
 * 10 + 244 + 1 characters and the terminating NUL fill it exactly. A longer
 * name is refused with TG_ERR_TARGET before the spooler is called.
 *
 * System error value: every function takes, as its last argument, a pointer
 * to a signed 32-bit integer. It is set to 0 right after the null-pointer
 * checks, and then to the error number (an errno value) of the first system
 * call that fails; later failures in the same call do not overwrite it.
 * Failures that are not system-call failures leave it unchanged, so it may be
 * 0 next to a negative result.
 */
#pragma once

#include <stdint.h>

#if defined(TGLINK_BUILDING_LIBRARY)
#define TGLINK_API __attribute__((visibility("default")))
#else
#define TGLINK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define TGLINK_VERSION_MAJOR 1
#define TGLINK_VERSION_MINOR 0

/* ---- Return codes, the same for all six functions ---------------------- */

#define TG_OK 0                    /* success */
#define TG_ERR_TARGET (-10)        /* the PrinterTarget is not valid */
#define TG_ERR_STATUS_ANSWER (-20) /* no valid status answer through the spooler */
#define TG_ERR_PARAM_ANSWER (-30)  /* no parameter answer through the spooler, or its first word is 0 */
#define TG_ERR_SPOOLER (-700)      /* a spooler call failed */
#define TG_ERR_NO_BIDI (-701)      /* the spooler printer has no bidirectional support (reading functions) */
#define TG_ERR_NETWORK (-800)      /* any failure of the network channel */
#define TG_ERR_NULL_POINTER (-900) /* a pointer argument is null */

/* ---- Which printer, and how to reach it --------------------------------- */

#define TG_CONNECTION_SPOOLER 0 /* a printer installed in the print spooler */
#define TG_CONNECTION_NETWORK 1 /* a printer on the network, reached over TCP */

typedef struct PrinterTarget {
    /* TG_CONNECTION_SPOOLER or TG_CONNECTION_NETWORK; anything else is refused. */
    int32_t connectionKind;
    /* Spooler: characters of printerName without the NUL, 2 to 65535. */
    uint32_t printerNameLength;
    /* Spooler: the installed printer's name, NUL-terminated, not null.
     * Network: not looked at, may be null. */
    const char* printerName;
    /* Network: IPv4 address a.b.c.d with ipAddress[0] = a; neither
     * 0.0.0.0 nor 255.255.255.255. Spooler: not looked at. */
    uint8_t ipAddress[4];
    /* Network: TCP port, at most 65535 (0 passes the check). */
    uint32_t port;
} PrinterTarget;

/* ---- The three settings records ----------------------------------------- */
/* Each record is a caller-owned array of signed 32-bit integers. A choice
 * setting holds the 0-based index of the chosen option. */

#define TG_PARAM_COUNT 29
#define TG_ADJUST_COUNT 8
#define TG_ADDRESS_COUNT 6

/* PrinterParam: DIP switches 1 to 10 (read only), then 19 operating parameters. */
enum PrinterParamElement {
    TG_dipSwitch1 = 0,
    TG_dipSwitch2,
    TG_dipSwitch3,
    TG_dipSwitch4,
    TG_dipSwitch5,
    TG_dipSwitch6,
    TG_dipSwitch7,
    TG_dipSwitch8,
    TG_dipSwitch9,
    TG_dipSwitch10,
    TG_wireBreakErrorAtPowerOn = 10, /* 0 yes, 1 no */
    TG_paperCheckAtPowerOn,          /* 0 yes, 1 no */
    TG_errorBuzzer,                  /* 0 on, 1 off */
    TG_cutterMode,                   /* 0 full cut, 1 partial cut */
    TG_autoTopAlignment,             /* 0 enabled, 1 disabled */
    TG_autoCutReturnTime,            /* 0 unlimited, 1 8 s, 2 15 s */
    TG_thinPaperMode,                /* 0 disabled, 1 enabled */
    TG_blackMarkEdge,                /* 0 upper edge, 1 lower edge */
    TG_zeroSlash,                    /* 0 no, 1 yes */
    TG_startupState,                 /* 0 online, 1 offline */
    TG_feedSwitchPrint,              /* 0 off, 1 on */
    TG_autoCutFeed,                  /* 0 enabled, 1 disabled */
    TG_parallelAckWidth,             /* 0 0.5 us, 1 8 us */
    TG_inputPrime,                   /* 0 disabled, 1 enabled */
    TG_autoStatusSend,               /* 0 disabled, 1 enabled, 2 command first */
    TG_backFeedSpeed,                /* 0 4 ips, 1 2 ips, 2 3 ips */
    TG_coverCloseStopPosition,       /* 0 keep, 1 clear */
    TG_printDirection,               /* 0 command first, 1 normal, 2 turned 180 deg */
    TG_mirrorPrint                   /* 0 command first, 1 normal, 2 mirrored */
};

/* PrinterAdjust: density steps, then positions in 0.1 mm. */
enum PrinterAdjustElement {
    TG_thermalDensity = 0, /* signed 8 bit on the wire */
    TG_transferDensity,    /* signed 8 bit on the wire */
    TG_feedAdjust,         /* the rest: signed 16 bit on the wire */
    TG_cutPositionAdjust,
    TG_autoCutFeedAdjust,
    TG_returnPositionAdjust,
    TG_standbyPositionAdjust,
    TG_xPositionAdjust
};

/* PrinterAddress: the first three elements hold 4 address bytes each in
 * memory order (byte 0 = a of a.b.c.d). */
enum PrinterAddressElement {
    TG_ipAddress = 0,
    TG_subnetMask,
    TG_gateway,
    TG_dhcpBootp, /* 0 enabled, non-zero disabled */
    TG_rarp,      /* 0 enabled, non-zero disabled */
    TG_port       /* only the low 16 bits are used */
};

/* ---- The six functions --------------------------------------------------- */

/* Reads the printer's status number into *status. On failure *status is not
 * written. Returns 0, -10, -20, -700, -701, -800 or -900. */
TGLINK_API int32_t DllGetPrinterStatus(const PrinterTarget* target, int32_t* status, int32_t* systemError);

/* Reads all settings. After the target is validated the three records are
 * zero-filled; on 0 they hold the printer's answer and *systemError is 0.
 * Returns 0, -10, -30, -700, -701, -800 or -900. */
TGLINK_API int32_t DllGetPrinterParam(const PrinterTarget* target, int32_t param[TG_PARAM_COUNT],
                                      int32_t adjust[TG_ADJUST_COUNT], int32_t address[TG_ADDRESS_COUNT],
                                      int32_t* systemError);

/* Sends the operating parameters (elements 10 to 28). 0 means the command was
 * delivered; the printer takes the values into use after DllResetPrinter.
 * Returns 0, -10, -700, -800 or -900 (the same for the three below). */
TGLINK_API int32_t DllSetPrinterParam(const PrinterTarget* target, const int32_t param[TG_PARAM_COUNT],
                                      int32_t* systemError);

/* Sends the eight fine adjustments. */
TGLINK_API int32_t DllSetPrinterAdjust(const PrinterTarget* target, const int32_t adjust[TG_ADJUST_COUNT],
                                       int32_t* systemError);

/* Sends the network address settings. */
TGLINK_API int32_t DllSetPrinterAdd(const PrinterTarget* target, const int32_t address[TG_ADDRESS_COUNT],
                                    int32_t* systemError);

/* Resets the printer, which takes the values sent before into use. */
TGLINK_API int32_t DllResetPrinter(const PrinterTarget* target, int32_t* systemError);

/* Pointer types for binding the functions at run time. */
typedef int32_t (*DllGetPrinterStatusFn)(const PrinterTarget*, int32_t*, int32_t*);
typedef int32_t (*DllGetPrinterParamFn)(const PrinterTarget*, int32_t*, int32_t*, int32_t*, int32_t*);
typedef int32_t (*DllSetPrinterParamFn)(const PrinterTarget*, const int32_t*, int32_t*);
typedef int32_t (*DllSetPrinterAdjustFn)(const PrinterTarget*, const int32_t*, int32_t*);
typedef int32_t (*DllSetPrinterAddFn)(const PrinterTarget*, const int32_t*, int32_t*);
typedef int32_t (*DllResetPrinterFn)(const PrinterTarget*, int32_t*);

#ifdef __cplusplus
}
#endif
