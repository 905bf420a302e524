/* urlmon: the URL moniker's binding information. */
#ifndef VORQ_URLMON_H
#define VORQ_URLMON_H

#include <objidl.h>

/* Describes one bind request: dwBindVerb takes a BINDVERB value, szCustomVerb matters only with
   BINDVERB_CUSTOM, and stgmedData holds the data to send, with its byte count in cbstgmedData. */
typedef struct _tagBINDINFO {
    ULONG cbSize;
    LPWSTR szExtraInfo;
    STGMEDIUM stgmedData;
    DWORD grfBindInfoF;
    DWORD dwBindVerb;
    LPWSTR szCustomVerb;
    DWORD cbstgmedData;
    DWORD dwOptions;
    DWORD dwOptionsFlags;
    DWORD dwCodePage;
    SECURITY_ATTRIBUTES securityAttributes;
    IID iid;
    IUnknown *pUnk;
    DWORD dwReserved;
} BINDINFO;

typedef enum {
    BINDVERB_GET = 0,
    BINDVERB_POST = 1,
    BINDVERB_PUT = 2,
    BINDVERB_CUSTOM = 3
} BINDVERB;

#endif
