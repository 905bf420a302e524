/* netapi32: the workstation: its user and its network transports. */
#ifndef VORQ_LMWKSTA_H
#define VORQ_LMWKSTA_H

#include <lmcons.h>

VORQ_BEGIN_DECLS

typedef struct _WKSTA_USER_INFO_0 {
    LMSTR wkui0_username;
} WKSTA_USER_INFO_0, *PWKSTA_USER_INFO_0, *LPWKSTA_USER_INFO_0;

typedef struct _WKSTA_USER_INFO_1 {
    LMSTR wkui1_username;
    LMSTR wkui1_logon_domain;
    LMSTR wkui1_oth_domains;
    LMSTR wkui1_logon_server;
} WKSTA_USER_INFO_1, *PWKSTA_USER_INFO_1, *LPWKSTA_USER_INFO_1;

typedef struct _WKSTA_USER_INFO_1101 {
    LMSTR wkui1101_oth_domains;
} WKSTA_USER_INFO_1101, *PWKSTA_USER_INFO_1101, *LPWKSTA_USER_INFO_1101;

typedef struct _WKSTA_TRANSPORT_INFO_0 {
    DWORD wkti0_quality_of_service;
    DWORD wkti0_number_of_vcs;
    LMSTR wkti0_transport_name;
    LMSTR wkti0_transport_address;
    BOOL wkti0_wan_ish;
} WKSTA_TRANSPORT_INFO_0, *PWKSTA_TRANSPORT_INFO_0, *LPWKSTA_TRANSPORT_INFO_0;

NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetWkstaUserGetInfo(LMSTR, DWORD, LPBYTE *);
NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetWkstaTransportEnum(LMSTR, DWORD, LPBYTE *, DWORD, LPDWORD, LPDWORD,
                                                                     LPDWORD);

VORQ_END_DECLS

#endif
