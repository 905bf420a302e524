/* netapi32: user accounts. */
#ifndef VORQ_LMACCESS_H
#define VORQ_LMACCESS_H

#include <lmcons.h>

VORQ_BEGIN_DECLS

typedef struct _USER_INFO_0 {
    LPWSTR usri0_name;
} USER_INFO_0, *PUSER_INFO_0, *LPUSER_INFO_0;

typedef struct _USER_INFO_10 {
    LPWSTR usri10_name;
    LPWSTR usri10_comment;
    LPWSTR usri10_usr_comment;
    LPWSTR usri10_full_name;
} USER_INFO_10, *PUSER_INFO_10, *LPUSER_INFO_10;

typedef struct _NET_DISPLAY_USER {
    LPWSTR usri1_name;
    LPWSTR usri1_comment;
    DWORD usri1_flags;
    LPWSTR usri1_full_name;
    DWORD usri1_user_id;
    DWORD usri1_next_index;
} NET_DISPLAY_USER, *PNET_DISPLAY_USER;

/* Account flags (usri1_flags and the like). */
#define UF_SCRIPT 0x0001
#define UF_ACCOUNTDISABLE 0x0002
#define UF_HOMEDIR_REQUIRED 0x0008
#define UF_LOCKOUT 0x0010
#define UF_PASSWD_NOTREQD 0x0020
#define UF_PASSWD_CANT_CHANGE 0x0040
#define UF_TEMP_DUPLICATE_ACCOUNT 0x0100
#define UF_NORMAL_ACCOUNT 0x0200
#define UF_INTERDOMAIN_TRUST_ACCOUNT 0x0800
#define UF_WORKSTATION_TRUST_ACCOUNT 0x1000
#define UF_SERVER_TRUST_ACCOUNT 0x2000
#define UF_DONT_EXPIRE_PASSWD 0x10000

NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetUserGetInfo(LPCWSTR, LPCWSTR, DWORD, LPBYTE *);
NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetQueryDisplayInformation(LPCWSTR, DWORD, DWORD, DWORD, DWORD,
                                                                          LPDWORD, PVOID *);

VORQ_END_DECLS

#endif
