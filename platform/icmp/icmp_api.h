// SPDX-License-Identifier: Apache-2.0
/*
 * icmp_api.h - the entry points of the ICMP echo module, shaped like the
 * system ICMP library of Windows: open a handle, send one echo request and
 * wait for its reply, close the handle.
 *
 * The module is a shared library loaded at run time by the name "ICMP.DLL"
 * (see the library loader) and looked up by the entry point names below.
 */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* An open echo handle; ICMP_INVALID_HANDLE when opening failed. */
typedef void* IcmpHandle;
#define ICMP_INVALID_HANDLE ((IcmpHandle)(intptr_t)-1)

/* An IPv4 address with its bytes in network order in memory (a.b.c.d). */
typedef uint32_t IpAddr;

/* Reply status values. */
#define IP_SUCCESS 0u
#define IP_DEST_NET_UNREACHABLE 11002u
#define IP_DEST_HOST_UNREACHABLE 11003u
#define IP_DEST_PROT_UNREACHABLE 11004u
#define IP_DEST_PORT_UNREACHABLE 11005u
#define IP_TTL_EXPIRED_TRANSIT 11013u

typedef struct IpOptionInformation {
    uint8_t Ttl;         /* time-to-live of the request */
    uint8_t Tos;         /* not used by the module */
    uint8_t Flags;       /* not used by the module */
    uint8_t OptionsSize; /* not used by the module */
    uint8_t* OptionsData;
} IpOptionInformation;

typedef struct IcmpEchoReply {
    IpAddr Address;         /* who answered */
    uint32_t Status;        /* IP_SUCCESS or one of the IP_ values above */
    uint32_t RoundTripTime; /* milliseconds */
    uint16_t DataSize;      /* echoed data bytes at Data */
    uint16_t Reserved;
    void* Data;                  /* inside the reply buffer, after this record */
    IpOptionInformation Options; /* Ttl of the reply */
} IcmpEchoReply;

/* Opens a handle for echo requests. */
typedef IcmpHandle (*IcmpCreateFileFn)(void);

/* Sends one echo request with `requestSize` data bytes to `destination` and
 * waits up to `timeoutMs` for its reply. The reply buffer must hold one
 * IcmpEchoReply plus the request data. Returns the number of replies stored
 * (1), or 0 with errno set: ETIMEDOUT when no reply came in time, EINVAL for
 * bad arguments, or the error number of the failing socket call. */
typedef uint32_t (*IcmpSendEchoFn)(IcmpHandle handle, IpAddr destination, const void* requestData,
                                   uint16_t requestSize, const IpOptionInformation* requestOptions,
                                   void* replyBuffer, uint32_t replySize, uint32_t timeoutMs);

/* Closes a handle; returns non-zero on success. */
typedef int (*IcmpCloseHandleFn)(IcmpHandle handle);

#ifdef __cplusplus
}
#endif
