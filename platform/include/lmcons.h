/* netapi32: the common types and limits of the network management
   functions. */
#ifndef VORQ_LMCONS_H
#define VORQ_LMCONS_H

#include <windef.h>

#define NET_API_FUNCTION WINAPI
/* Declarations of netapi32's exports. */
#define NETAPI_EXPORT DECLSPEC_EXPORT

typedef DWORD NET_API_STATUS;
typedef NET_API_STATUS API_RET_TYPE;
typedef LPWSTR LMSTR;
typedef LPCWSTR LMCSTR;

#define CNLEN 15
#define LM20_CNLEN 15
#define UNLEN 256
#define LM20_UNLEN 20
#define GNLEN UNLEN
#define PWLEN 256
#define DNLEN CNLEN
#define MAXCOMMENTSZ 256

/* A caller that takes whatever size the answer needs. */
#define MAX_PREFERRED_LENGTH ((DWORD)-1)

#endif
