/* kernel32: the base system.  Sections follow the library's areas; each
   area's declarations stay in its own section. */
#ifndef VORQ_WINBASE_H
#define VORQ_WINBASE_H

#include <windef.h>
#include <winerror.h>

/* Declares the base system calls together with the structures, flags and callback types that pass
   through them. Many text calls come in pairs, A for CHAR strings and W for WCHAR strings. Failure
   usually shows in the return value, with the reason left for GetLastError, so that must be read
   before another call replaces it. Kernel objects are held as HANDLE values, which go to the wait
   calls and finally to CloseHandle. Several structures start with their own size, which the caller
   fills in before the call. */
VORQ_BEGIN_DECLS

/* ---- common constants ---- */
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
#define INVALID_FILE_SIZE ((DWORD)0xffffffff)
#define INVALID_SET_FILE_POINTER ((DWORD)-1)
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define INFINITE 0xffffffff

typedef struct _SECURITY_ATTRIBUTES {
    /* The caller sets this to sizeof(SECURITY_ATTRIBUTES). */
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    /* TRUE lets child processes inherit the new handle. Passing a null structure pointer to a
       create call gives a handle that is not inherited. */
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

/* One structure serves one pending operation. It must stay in place, unmoved and not reused, until
   that operation completes, because the system writes its status there. */
typedef struct _OVERLAPPED {
    ULONG_PTR Internal;
    ULONG_PTR InternalHigh;
    union {
        /* The two halves form a 64-bit file position: for byte 0x100000010, Offset is 0x10 and
           OffsetHigh is 1. The pair shares storage with Pointer, so only one view is meaningful at
           a time. */
        struct { DWORD Offset; DWORD OffsetHigh; };
        PVOID Pointer;
    };
    HANDLE hEvent;
} OVERLAPPED, *LPOVERLAPPED;

typedef struct _SYSTEMTIME {
    WORD wYear;
    /* Months count from 1 for January, unlike tm_mon in the C library, which counts from 0. */
    WORD wMonth;
    /* Days of the week count from 0 for Sunday. SystemTimeToFileTime ignores this field, so it
       need not be filled in for that conversion. */
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
} SYSTEMTIME, *PSYSTEMTIME, *LPSYSTEMTIME;

/* The returned DWORD becomes the thread's exit code. */
typedef DWORD (WINAPI *PTHREAD_START_ROUTINE)(LPVOID);
typedef PTHREAD_START_ROUTINE LPTHREAD_START_ROUTINE;
/* There is no return value because a fiber is expected to switch away; returning from the routine
   ends the thread that runs it. */
typedef void (WINAPI *PFIBER_START_ROUTINE)(LPVOID);
typedef PFIBER_START_ROUTINE LPFIBER_START_ROUTINE;
/* A queued APC runs only while its thread is in an alertable wait, such as SleepEx or
   WaitForSingleObjectEx with TRUE as the last argument. */
typedef void (CALLBACK *PAPCFUNC)(ULONG_PTR);
/* The two DWORD arguments are the low and high halves of the time at which the timer was
   signalled. */
typedef void (CALLBACK *PTIMERAPCROUTINE)(LPVOID, DWORD, DWORD);
typedef void (CALLBACK *LPOVERLAPPED_COMPLETION_ROUTINE)(DWORD, DWORD, LPOVERLAPPED);
typedef DWORD (CALLBACK *LPPROGRESS_ROUTINE)(LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER,
                                             LARGE_INTEGER, DWORD, DWORD, HANDLE, HANDLE, LPVOID);
typedef EXCEPTION_RECORD *LPEXCEPTION_RECORD;
typedef EXCEPTION_POINTERS *LPEXCEPTION_POINTERS;
typedef PCONTEXT LPCONTEXT;
/* The LONG result decides what happens next: run the handler, continue the search, or resume at
   the point of the exception. */
typedef LONG (CALLBACK *PTOP_LEVEL_EXCEPTION_FILTER)(PEXCEPTION_POINTERS);
typedef PTOP_LEVEL_EXCEPTION_FILTER LPTOP_LEVEL_EXCEPTION_FILTER;

/* ---- last error ---- */
WINBASEAPI DWORD WINAPI GetLastError(void);
/* The value is kept per thread, so one thread's failure does not disturb what another reads. Clear
   it to 0 before a call whose return value alone cannot tell failure from a valid result. */
WINBASEAPI void WINAPI SetLastError(DWORD);
/* Replaces the whole set of SEM_ flags and returns the previous one. To add a flag, combine it
   with the old value, and restore that value afterwards. */
WINBASEAPI UINT WINAPI SetErrorMode(UINT);
#define SEM_FAILCRITICALERRORS 0x0001
#define SEM_NOGPFAULTERRORBOX 0x0002
#define SEM_NOALIGNMENTFAULTEXCEPT 0x0004
#define SEM_NOOPENFILEERRORBOX 0x8000

/* ---- interlocked operations ---- */
WINBASEAPI LONG WINAPI InterlockedIncrement(LONG volatile *);
/* Returns the value after the change. The caller that gets 0 from a reference count is therefore
   the one that dropped the last reference. */
WINBASEAPI LONG WINAPI InterlockedDecrement(LONG volatile *);
WINBASEAPI LONG WINAPI InterlockedExchange(LONG volatile *, LONG);
/* Returns the value before the addition: with 5 stored, adding 1 returns 5, where
   InterlockedIncrement would return 6. Both leave 6 behind. */
WINBASEAPI LONG WINAPI InterlockedExchangeAdd(LONG volatile *, LONG);
/* The new value comes before the comparand. The store happens only if the target equals the
   comparand, and the old value is returned, so success means the result equals the comparand. */
WINBASEAPI LONG WINAPI InterlockedCompareExchange(LONG volatile *, LONG, LONG);
WINBASEAPI PVOID WINAPI InterlockedCompareExchangePointer(PVOID volatile *, PVOID, PVOID);
WINBASEAPI PVOID WINAPI InterlockedExchangePointer(PVOID volatile *, PVOID);

/* ---- thread-local storage ---- */
#define TLS_OUT_OF_INDEXES ((DWORD)0xffffffff)
#define TLS_MINIMUM_AVAILABLE 64
/* Index 0 is valid, so test the result against TLS_OUT_OF_INDEXES and not against zero. One index
   is shared by the process, while each thread has its own value in it. */
WINBASEAPI DWORD WINAPI TlsAlloc(void);
WINBASEAPI BOOL WINAPI TlsFree(DWORD);
/* A null result may be a stored null or a slot not yet set. The last error tells it from a
   failure, because success also resets that to ERROR_SUCCESS. */
WINBASEAPI LPVOID WINAPI TlsGetValue(DWORD);
WINBASEAPI BOOL WINAPI TlsSetValue(DWORD, LPVOID);

/* ---- heaps ---- */
#define HEAP_NO_SERIALIZE 0x00000001
#define HEAP_GROWABLE 0x00000002
#define HEAP_GENERATE_EXCEPTIONS 0x00000004
#define HEAP_ZERO_MEMORY 0x00000008
#define HEAP_REALLOC_IN_PLACE_ONLY 0x00000010
#define HEAP_TAIL_CHECKING_ENABLED 0x00000020
#define HEAP_FREE_CHECKING_ENABLED 0x00000040
#define HEAP_DISABLE_COALESCE_ON_FREE 0x00000080
#define HEAP_CREATE_ENABLE_EXECUTE 0x00040000

typedef struct _PROCESS_HEAP_ENTRY {
    /* Set to null before the first HeapWalk call; after that, each call advances from the entry
       left here by the previous one. */
    LPVOID lpData;
    DWORD cbData;
    BYTE cbOverhead;
    BYTE iRegionIndex;
    /* Holds the PROCESS_HEAP_ flags, which also choose the union member: Region is valid with
       PROCESS_HEAP_REGION, Block with both the busy and the moveable flag. */
    WORD wFlags;
    union {
        struct { HANDLE hMem; DWORD dwReserved[3]; } Block;
        struct { DWORD dwCommittedSize; DWORD dwUnCommittedSize; LPVOID lpFirstBlock; LPVOID lpLastBlock; } Region;
    };
} PROCESS_HEAP_ENTRY, *PPROCESS_HEAP_ENTRY, *LPPROCESS_HEAP_ENTRY;
#define PROCESS_HEAP_REGION 0x0001
#define PROCESS_HEAP_UNCOMMITTED_RANGE 0x0002
#define PROCESS_HEAP_ENTRY_BUSY 0x0004
#define PROCESS_HEAP_ENTRY_MOVEABLE 0x0010
#define PROCESS_HEAP_ENTRY_DDESHARE 0x0020

WINBASEAPI HANDLE WINAPI GetProcessHeap(void);
WINBASEAPI LPVOID WINAPI HeapAlloc(HANDLE, DWORD, SIZE_T);
/* The block may move, so old pointers into it become stale. On failure the result is null and the
   old block is still allocated; keep its pointer until the result has been checked, or the block
   leaks. */
WINBASEAPI LPVOID WINAPI HeapReAlloc(HANDLE, DWORD, LPVOID, SIZE_T);
/* The heap must be the one the block was allocated from. */
WINBASEAPI BOOL WINAPI HeapFree(HANDLE, DWORD, LPVOID);
/* Failure is (SIZE_T)-1, not 0, since a block of zero bytes is valid. */
WINBASEAPI SIZE_T WINAPI HeapSize(HANDLE, DWORD, LPCVOID);
WINBASEAPI HANDLE WINAPI HeapCreate(DWORD, SIZE_T, SIZE_T);
/* Releases every block in the heap at once, so pointers into it must not be used afterwards. The
   process heap is not to be destroyed this way. */
WINBASEAPI BOOL WINAPI HeapDestroy(HANDLE);
WINBASEAPI BOOL WINAPI HeapValidate(HANDLE, DWORD, LPCVOID);

typedef struct _MEMORYSTATUS {
    DWORD dwLength;
    DWORD dwMemoryLoad;
    SIZE_T dwTotalPhys;
    SIZE_T dwAvailPhys;
    SIZE_T dwTotalPageFile;
    SIZE_T dwAvailPageFile;
    SIZE_T dwTotalVirtual;
    SIZE_T dwAvailVirtual;
} MEMORYSTATUS, *LPMEMORYSTATUS;

/* ---- global and local memory ---- */
#define GMEM_FIXED 0x0000
/* A moveable allocation yields a handle that must be locked to get an address, whereas a fixed one
   yields the address itself. */
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
/* Tells a reallocation to change the attributes of the block, in which case the size argument is
   ignored. */
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_NOTIFY 0x4000
#define GMEM_LOWER GMEM_NOT_BANKED
#define GMEM_INVALID_HANDLE 0x8000
/* Shares 0x4000 with GMEM_NOTIFY. This one is read from the result of GlobalFlags, the other is
   passed to an allocation, so the direction tells them apart. */
#define GMEM_DISCARDED 0x4000
/* Masks the lock count out of a GlobalFlags result: 0x0102 & 0x00ff gives 2 locks, leaving 0x0100
   as GMEM_DISCARDABLE. */
#define GMEM_LOCKCOUNT 0x00ff
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_NOCOMPACT 0x0010
#define LMEM_NODISCARD 0x0020
#define LMEM_ZEROINIT 0x0040
#define LMEM_MODIFY 0x0080
/* Differs from GMEM_DISCARDABLE, which is 0x0100, so the LMEM_ and GMEM_ sets are not
   interchangeable here. */
#define LMEM_DISCARDABLE 0x0F00
#define LMEM_DISCARDED 0x4000
#define LMEM_INVALID_HANDLE 0x8000
#define LMEM_LOCKCOUNT 0x00FF
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

/* ---- virtual memory ---- */

/* ---- atoms ---- */
#define MAXINTATOM 0xc000
/* Puts a 16-bit number where a string pointer is expected. The WORD cast keeps the upper bits
   zero, which is how the atom calls recognise a number; such a value must not be dereferenced. */
#define MAKEINTATOM(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define INVALID_ATOM ((ATOM)0)
/* Adding a string that is already present returns the same atom and raises its count, so each add
   needs its own GlobalDeleteAtom. */
WINBASEAPI ATOM WINAPI GlobalAddAtomA(LPCSTR);
WINBASEAPI ATOM WINAPI GlobalAddAtomW(LPCWSTR);
WINBASEAPI ATOM WINAPI GlobalFindAtomA(LPCSTR);
WINBASEAPI ATOM WINAPI GlobalFindAtomW(LPCWSTR);
WINBASEAPI UINT WINAPI GlobalGetAtomNameA(ATOM, LPSTR, int);
WINBASEAPI UINT WINAPI GlobalGetAtomNameW(ATOM, LPWSTR, int);
/* Returns 0 on success and the atom itself on failure, the reverse of the add and find calls. */
WINBASEAPI ATOM WINAPI GlobalDeleteAtom(ATOM);
WINBASEAPI ATOM WINAPI AddAtomA(LPCSTR);
WINBASEAPI ATOM WINAPI AddAtomW(LPCWSTR);
WINBASEAPI ATOM WINAPI FindAtomA(LPCSTR);
WINBASEAPI ATOM WINAPI FindAtomW(LPCWSTR);
WINBASEAPI UINT WINAPI GetAtomNameA(ATOM, LPSTR, int);
WINBASEAPI UINT WINAPI GetAtomNameW(ATOM, LPWSTR, int);
WINBASEAPI ATOM WINAPI DeleteAtom(ATOM);

/* ---- strings ---- */
WINBASEAPI int WINAPI lstrlenA(LPCSTR);
WINBASEAPI int WINAPI lstrlenW(LPCWSTR);
WINBASEAPI LPSTR WINAPI lstrcpyA(LPSTR, LPCSTR);
WINBASEAPI LPWSTR WINAPI lstrcpyW(LPWSTR, LPCWSTR);
/* The count includes the terminator: copying "abcdef" with a count of 4 stores "abc" and a null.
   lstrcpyA takes no count, so there the destination must already be large enough. */
WINBASEAPI LPSTR WINAPI lstrcpynA(LPSTR, LPCSTR, int);
WINBASEAPI LPWSTR WINAPI lstrcpynW(LPWSTR, LPCWSTR, int);
WINBASEAPI LPSTR WINAPI lstrcatA(LPSTR, LPCSTR);
WINBASEAPI LPWSTR WINAPI lstrcatW(LPWSTR, LPCWSTR);
WINBASEAPI int WINAPI lstrcmpA(LPCSTR, LPCSTR);
WINBASEAPI int WINAPI lstrcmpW(LPCWSTR, LPCWSTR);
/* The order follows the user's locale, not byte values, so it does not suit data sorted with
   strcmp. */
WINBASEAPI int WINAPI lstrcmpiA(LPCSTR, LPCSTR);
WINBASEAPI int WINAPI lstrcmpiW(LPCWSTR, LPCWSTR);
/* The plain names map to the CHAR versions whatever the UNICODE setting, so code with WCHAR
   strings has to name the W function itself. */
#define lstrlen lstrlenA
#define lstrcpy lstrcpyA
#define lstrcpyn lstrcpynA
#define lstrcat lstrcatA
#define lstrcmp lstrcmpA
#define lstrcmpi lstrcmpiA

/* ---- modules ---- */
WINBASEAPI HMODULE WINAPI LoadLibraryA(LPCSTR);
WINBASEAPI HMODULE WINAPI LoadLibraryW(LPCWSTR);
WINBASEAPI HMODULE WINAPI LoadLibraryExA(LPCSTR, HANDLE, DWORD);
WINBASEAPI HMODULE WINAPI LoadLibraryExW(LPCWSTR, HANDLE, DWORD);
/* Each successful load needs one matching call; the module is unloaded when its count reaches
   zero, and function addresses taken from it then become invalid. */
WINBASEAPI BOOL WINAPI FreeLibrary(HMODULE);
/* Adds no reference, so the result must not be passed to FreeLibrary. A null name gives the module
   of the program itself. */
WINBASEAPI HMODULE WINAPI GetModuleHandleA(LPCSTR);
WINBASEAPI HMODULE WINAPI GetModuleHandleW(LPCWSTR);
/* Export names are CHAR strings, hence no W form. An ordinal can be given instead of a name, in
   the low word with the high word zero. */
WINBASEAPI FARPROC WINAPI GetProcAddress(HMODULE, LPCSTR);
WINBASEAPI DWORD WINAPI GetModuleFileNameA(HMODULE, LPSTR, DWORD);
WINBASEAPI DWORD WINAPI GetModuleFileNameW(HMODULE, LPWSTR, DWORD);
#define DONT_RESOLVE_DLL_REFERENCES 0x00000001
/* Maps the file for reading resources without running its entry point, so the handle does not
   serve for calling its functions. */
#define LOAD_LIBRARY_AS_DATAFILE 0x00000002
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
/* True for values up to 0xffff, the range the MAKEINTRESOURCE macros produce. Test this before
   treating a resource name as a string. */
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)

/* ---- handles ---- */
#define HANDLE_FLAG_INHERIT 0x00000001
#define HANDLE_FLAG_PROTECT_FROM_CLOSE 0x00000002
WINBASEAPI BOOL WINAPI CloseHandle(HANDLE);
/* The order is source process, source handle, target process, then the place for the new handle.
   The new handle refers to the same object and has to be closed separately. */
WINBASEAPI BOOL WINAPI DuplicateHandle(HANDLE, HANDLE, HANDLE, LPHANDLE, DWORD, BOOL, DWORD);
WINBASEAPI BOOL WINAPI GetHandleInformation(HANDLE, LPDWORD);
/* The second argument picks the flags to change and the third gives their values: mask 1 with
   value 0 turns inheritance off and leaves HANDLE_FLAG_PROTECT_FROM_CLOSE as it was. */
WINBASEAPI BOOL WINAPI SetHandleInformation(HANDLE, DWORD, DWORD);

/* ---- waits and synchronisation ---- */
#define WAIT_OBJECT_0 ((DWORD)STATUS_WAIT_0)
#define WAIT_ABANDONED ((DWORD)STATUS_ABANDONED_WAIT_0)
/* In a wait on several handles, the result minus this base is the index of the abandoned mutex.
   The waiter owns that mutex but should check the data it guards, as the previous owner ended
   without releasing it. */
#define WAIT_ABANDONED_0 ((DWORD)STATUS_ABANDONED_WAIT_0)
#define WAIT_IO_COMPLETION ((DWORD)STATUS_USER_APC)
#define WAIT_FAILED ((DWORD)0xffffffff)
/* Bounds the index in a wait result: WAIT_OBJECT_0 plus 0 to 63 stays below the abandoned range,
   so the two can be told apart. */
#define MAXIMUM_WAIT_OBJECTS 64
/* Exit code of a thread or process that still runs. One that ends with this very value looks
   alive, so a wait is the reliable test. */
#define STILL_ACTIVE ((DWORD)STATUS_PENDING)

typedef RTL_CRITICAL_SECTION CRITICAL_SECTION, *PCRITICAL_SECTION, *LPCRITICAL_SECTION;
typedef RTL_CRITICAL_SECTION_DEBUG CRITICAL_SECTION_DEBUG, *PCRITICAL_SECTION_DEBUG, *LPCRITICAL_SECTION_DEBUG;

WINBASEAPI DWORD WINAPI WaitForSingleObject(HANDLE, DWORD);
WINBASEAPI DWORD WINAPI WaitForSingleObjectEx(HANDLE, DWORD, BOOL);
/* With TRUE the wait ends when all handles are signalled, with FALSE when one is. If several are
   signalled in the FALSE case, the lowest index is reported, so place urgent handles first. */
WINBASEAPI DWORD WINAPI WaitForMultipleObjects(DWORD, const HANDLE *, BOOL, DWORD);
WINBASEAPI DWORD WINAPI WaitForMultipleObjectsEx(DWORD, const HANDLE *, BOOL, DWORD, BOOL);
/* Zero gives up the rest of the time slice, and INFINITE never returns. */
WINBASEAPI void WINAPI Sleep(DWORD);
WINBASEAPI DWORD WINAPI SleepEx(DWORD, BOOL);
/* The two BOOL arguments are manual reset, then initial state. Failure gives null, not
   INVALID_HANDLE_VALUE. If the name already exists, the existing event is opened, both BOOLs are
   ignored and the last error is ERROR_ALREADY_EXISTS. */
WINBASEAPI HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES, BOOL, BOOL, LPCSTR);
WINBASEAPI HANDLE WINAPI CreateEventW(LPSECURITY_ATTRIBUTES, BOOL, BOOL, LPCWSTR);
WINBASEAPI HANDLE WINAPI OpenEventA(DWORD, BOOL, LPCSTR);
WINBASEAPI HANDLE WINAPI OpenEventW(DWORD, BOOL, LPCWSTR);
/* An auto-reset event releases one waiter and resets itself; a manual-reset event stays signalled
   until ResetEvent. */
WINBASEAPI BOOL WINAPI SetEvent(HANDLE);
WINBASEAPI BOOL WINAPI ResetEvent(HANDLE);

/* ---- processes and start-up ---- */
#define DEBUG_PROCESS 0x00000001
#define DEBUG_ONLY_THIS_PROCESS 0x00000002
/* The first thread does not run until ResumeThread is called on it. */
#define CREATE_SUSPENDED 0x00000004
#define DETACHED_PROCESS 0x00000008
#define CREATE_NEW_CONSOLE 0x00000010
#define NORMAL_PRIORITY_CLASS 0x00000020
#define IDLE_PRIORITY_CLASS 0x00000040
#define HIGH_PRIORITY_CLASS 0x00000080
#define REALTIME_PRIORITY_CLASS 0x00000100
#define CREATE_NEW_PROCESS_GROUP 0x00000200
/* Must be given when the environment block passed to process creation holds WCHAR strings, since
   the block is otherwise read as CHAR. */
#define CREATE_UNICODE_ENVIRONMENT 0x00000400
#define CREATE_SEPARATE_WOW_VDM 0x00000800
#define CREATE_SHARED_WOW_VDM 0x00001000
#define CREATE_DEFAULT_ERROR_MODE 0x04000000
#define CREATE_NO_WINDOW 0x08000000
#define PROFILE_USER 0x10000000
#define PROFILE_KERNEL 0x20000000
#define PROFILE_SERVER 0x40000000

#define STARTF_USESHOWWINDOW 0x00000001
#define STARTF_USESIZE 0x00000002
#define STARTF_USEPOSITION 0x00000004
#define STARTF_USECOUNTCHARS 0x00000008
#define STARTF_USEFILLATTRIBUTE 0x00000010
#define STARTF_RUNFULLSCREEN 0x00000020
#define STARTF_FORCEONFEEDBACK 0x00000040
#define STARTF_FORCEOFFFEEDBACK 0x00000080
#define STARTF_USESTDHANDLES 0x00000100
#define STARTF_USEHOTKEY 0x00000200

typedef struct _STARTUPINFOA {
    /* Size of this structure, set by the caller. */
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    /* STARTF_ bits say which other members count. Without STARTF_USESHOWWINDOW, for instance,
       wShowWindow is ignored, whatever it holds. */
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    BYTE *lpReserved2;
    /* The three handles are used only with STARTF_USESTDHANDLES, and they must be inheritable for
       the child to use them. */
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFOA, *LPSTARTUPINFOA;

/* Same members in the same order as STARTUPINFOA; only the string pointers differ in character
   type. */
typedef struct _STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    BYTE *lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFOW, *LPSTARTUPINFOW;

/* The caller owns both handles and closes each one; closing them does not end the process or the
   thread. The ids may be reused once the objects are gone. */
typedef struct _PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
} PROCESS_INFORMATION, *PPROCESS_INFORMATION, *LPPROCESS_INFORMATION;

/* These are selectors for GetStdHandle, not handles. The cast turns -10 into 0xfffffff6. */
#define STD_INPUT_HANDLE ((DWORD)-10)
#define STD_OUTPUT_HANDLE ((DWORD)-11)
#define STD_ERROR_HANDLE ((DWORD)-12)

WINBASEAPI DECLSPEC_NORETURN void WINAPI ExitProcess(UINT);
/* Returns a pseudo handle that means the calling process wherever it is used. It needs no closing,
   and DuplicateHandle makes a real handle for others. */
WINBASEAPI HANDLE WINAPI GetCurrentProcess(void);
WINBASEAPI DWORD WINAPI GetCurrentProcessId(void);
/* The string belongs to the process and must not be freed. */
WINBASEAPI LPSTR WINAPI GetCommandLineA(void);
WINBASEAPI LPWSTR WINAPI GetCommandLineW(void);
/* Failure is INVALID_HANDLE_VALUE, while null means that the process has no such standard handle,
   so both need a check. */
WINBASEAPI HANDLE WINAPI GetStdHandle(DWORD);
WINBASEAPI BOOL WINAPI SetStdHandle(DWORD, HANDLE);

/* ---- threads ---- */
WINBASEAPI HANDLE WINAPI GetCurrentThread(void);
WINBASEAPI DWORD WINAPI GetCurrentThreadId(void);

/* ---- environment ---- */
WINBASEAPI LPSTR WINAPI GetEnvironmentStringsA(void);
/* The block is a run of null-terminated strings that ends with an empty one. Release it with the
   free call of the same suffix. */
WINBASEAPI LPWSTR WINAPI GetEnvironmentStringsW(void);
WINBASEAPI BOOL WINAPI FreeEnvironmentStringsA(LPSTR);
WINBASEAPI BOOL WINAPI FreeEnvironmentStringsW(LPWSTR);
/* Returns the length without the terminator on success, but the size including it when the buffer
   is too small. For the value "abc", a buffer of 4 returns 3 and a buffer of 2 returns 4. */
WINBASEAPI DWORD WINAPI GetEnvironmentVariableA(LPCSTR, LPSTR, DWORD);
WINBASEAPI DWORD WINAPI GetEnvironmentVariableW(LPCWSTR, LPWSTR, DWORD);
/* A null value removes the variable; an empty string does not have that meaning. */
WINBASEAPI BOOL WINAPI SetEnvironmentVariableA(LPCSTR, LPCSTR);
WINBASEAPI BOOL WINAPI SetEnvironmentVariableW(LPCWSTR, LPCWSTR);
/* The returned count includes the terminator, unlike a successful GetEnvironmentVariableA. */
WINBASEAPI DWORD WINAPI ExpandEnvironmentStringsA(LPCSTR, LPSTR, DWORD);
WINBASEAPI DWORD WINAPI ExpandEnvironmentStringsW(LPCWSTR, LPWSTR, DWORD);
#define GetEnvironmentStrings GetEnvironmentStringsA

/* ---- files ---- */
#define CREATE_NEW 1
/* Discards the contents of an existing file, whereas OPEN_ALWAYS keeps them and TRUNCATE_EXISTING
   fails if there is no file. */
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
/* The FILE_FLAG_ bits occupy the top byte so that they can be combined with file attributes in the
   same argument. */
#define FILE_FLAG_WRITE_THROUGH 0x80000000
#define FILE_FLAG_OVERLAPPED 0x40000000
#define FILE_FLAG_NO_BUFFERING 0x20000000
#define FILE_FLAG_RANDOM_ACCESS 0x10000000
#define FILE_FLAG_SEQUENTIAL_SCAN 0x08000000
#define FILE_FLAG_DELETE_ON_CLOSE 0x04000000
#define FILE_FLAG_BACKUP_SEMANTICS 0x02000000
#define FILE_FLAG_POSIX_SEMANTICS 0x01000000
#define FILE_TYPE_UNKNOWN 0x0000
#define FILE_TYPE_DISK 0x0001
#define FILE_TYPE_CHAR 0x0002
#define FILE_TYPE_PIPE 0x0003
#define FILE_TYPE_REMOTE 0x8000
#define OF_READ 0x00000000
#define OF_WRITE 0x00000001
#define OF_READWRITE 0x00000002
#define OF_SHARE_COMPAT 0x00000000
#define OF_SHARE_EXCLUSIVE 0x00000010
#define OF_SHARE_DENY_WRITE 0x00000020
/* The sharing modes are values of one field, not separate bits: 0x30 contains both 0x10 and 0x20.
   Compare the masked field as a whole instead of testing a bit. */
#define OF_SHARE_DENY_READ 0x00000030
#define OF_SHARE_DENY_NONE 0x00000040
#define OF_PARSE 0x00000100
#define OF_DELETE 0x00000200
#define OF_VERIFY 0x00000400
#define OF_CANCEL 0x00000800
#define OF_CREATE 0x00001000
#define OF_PROMPT 0x00002000
#define OF_EXIST 0x00004000
#define OF_REOPEN 0x00008000
#define OFS_MAXPATHNAME 128
#define LOCKFILE_FAIL_IMMEDIATELY 0x00000001
#define LOCKFILE_EXCLUSIVE_LOCK 0x00000002
#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002
#define MOVEFILE_DELAY_UNTIL_REBOOT 0x00000004
#define MOVEFILE_WRITE_THROUGH 0x00000008

typedef struct _OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    WORD Reserved1;
    WORD Reserved2;
    BYTE szPathName[OFS_MAXPATHNAME];
} OFSTRUCT, *POFSTRUCT, *LPOFSTRUCT;

typedef struct _BY_HANDLE_FILE_INFORMATION {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    /* The volume serial number together with both halves of the file index identifies a file,
       which lets two open handles be compared. */
    DWORD dwVolumeSerialNumber;
    /* The full size is nFileSizeHigh * 0x100000000 + nFileSizeLow: high 1 and low 5 mean
       4294967301 bytes. */
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD nNumberOfLinks;
    DWORD nFileIndexHigh;
    DWORD nFileIndexLow;
} BY_HANDLE_FILE_INFORMATION, *PBY_HANDLE_FILE_INFORMATION, *LPBY_HANDLE_FILE_INFORMATION;

typedef struct _WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
} WIN32_FILE_ATTRIBUTE_DATA, *LPWIN32_FILE_ATTRIBUTE_DATA;

typedef struct _WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    /* Holds the name alone, without the directory that was searched, so the caller must join the
       two before opening the file. */
    CHAR cFileName[MAX_PATH];
    /* Room for the short 8.3 name: 8 + 1 + 3 characters and a terminator need 13. It is empty when
       the file has no separate short name. */
    CHAR cAlternateFileName[14];
} WIN32_FIND_DATAA, *PWIN32_FIND_DATAA, *LPWIN32_FIND_DATAA;

typedef struct _WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
} WIN32_FIND_DATAW, *PWIN32_FIND_DATAW, *LPWIN32_FIND_DATAW;

typedef enum _GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel } GET_FILEEX_INFO_LEVELS;

typedef struct _WIN32_STREAM_ID {
    DWORD dwStreamId;
    DWORD dwStreamAttributes;
    LARGE_INTEGER Size;
    DWORD dwStreamNameSize;
    /* First element of a name that runs on past the structure. dwStreamNameSize counts it in
       bytes, not characters, and the fixed header ends at the offset of this member, not at
       sizeof. */
    WCHAR cStreamName[1];
} WIN32_STREAM_ID, *LPWIN32_STREAM_ID;

/* At the end of a file a synchronous read succeeds with a count of zero, so check the count as
   well as the result. The count pointer may be null only when an OVERLAPPED is given. */
WINBASEAPI BOOL WINAPI ReadFile(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED);
WINBASEAPI BOOL WINAPI WriteFile(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);

/* ---- directories and paths ---- */
WINBASEAPI DWORD WINAPI GetCurrentDirectoryA(DWORD, LPSTR);
WINBASEAPI DWORD WINAPI GetCurrentDirectoryW(DWORD, LPWSTR);
/* Takes the buffer first and its size second, the opposite of GetCurrentDirectoryA. */
WINBASEAPI UINT WINAPI GetWindowsDirectoryA(LPSTR, UINT);
WINBASEAPI UINT WINAPI GetWindowsDirectoryW(LPWSTR, UINT);
WINBASEAPI UINT WINAPI GetSystemDirectoryA(LPSTR, UINT);
WINBASEAPI UINT WINAPI GetSystemDirectoryW(LPWSTR, UINT);
/* The last argument receives a pointer into the caller's buffer at the file name part, so it is
   valid only as long as that buffer. */
WINBASEAPI DWORD WINAPI GetFullPathNameA(LPCSTR, DWORD, LPSTR, LPSTR *);
WINBASEAPI DWORD WINAPI GetFullPathNameW(LPCWSTR, DWORD, LPWSTR, LPWSTR *);
WINBASEAPI BOOL WINAPI SetCurrentDirectoryA(LPCSTR);
WINBASEAPI BOOL WINAPI SetCurrentDirectoryW(LPCWSTR);
WINBASEAPI DWORD WINAPI GetTempPathA(DWORD, LPSTR);
WINBASEAPI DWORD WINAPI GetTempPathW(DWORD, LPWSTR);
/* With a number of zero it finds an unused name and creates an empty file, which the caller must
   delete. The buffer should hold MAX_PATH characters. */
WINBASEAPI UINT WINAPI GetTempFileNameA(LPCSTR, LPCSTR, UINT, LPSTR);
WINBASEAPI UINT WINAPI GetTempFileNameW(LPCWSTR, LPCWSTR, UINT, LPWSTR);

/* ---- pipes and mailslots ---- */

/* ---- profiles ---- */

/* ---- time ---- */
typedef struct _TIME_ZONE_INFORMATION {
    /* Minutes to add to local time to reach UTC. With Bias 300 and DaylightBias -60, summer time
       uses 240, so 08:00 local is 12:00 UTC. */
    LONG Bias;
    WCHAR StandardName[32];
    /* With wYear 0 the date is a yearly rule: wDay then counts occurrences of wDayOfWeek in the
       month, and 5 means the last. */
    SYSTEMTIME StandardDate;
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;
} TIME_ZONE_INFORMATION, *PTIME_ZONE_INFORMATION, *LPTIME_ZONE_INFORMATION;
#define TIME_ZONE_ID_INVALID ((DWORD)0xFFFFFFFF)
#define TIME_ZONE_ID_UNKNOWN 0
#define TIME_ZONE_ID_STANDARD 1
#define TIME_ZONE_ID_DAYLIGHT 2

/* ---- serial ports ---- */
typedef struct _DCB {
    DWORD DCBlength;
    DWORD BaudRate;
    unsigned fBinary : 1;
    unsigned fParity : 1;
    unsigned fOutxCtsFlow : 1;
    unsigned fOutxDsrFlow : 1;
    unsigned fDtrControl : 2;
    unsigned fDsrSensitivity : 1;
    unsigned fTXContinueOnXoff : 1;
    unsigned fOutX : 1;
    unsigned fInX : 1;
    unsigned fErrorChar : 1;
    unsigned fNull : 1;
    unsigned fRtsControl : 2;
    unsigned fAbortOnError : 1;
    /* Pads the bit fields to 32: the ones before it use 15 bits, so any change in width has to be
       balanced here. */
    unsigned fDummy2 : 17;
    WORD wReserved;
    WORD XonLim;
    WORD XoffLim;
    BYTE ByteSize;
    BYTE Parity;
    BYTE StopBits;
    char XonChar;
    char XoffChar;
    char ErrorChar;
    char EofChar;
    char EvtChar;
    WORD wReserved1;
} DCB, *LPDCB;

typedef struct _COMMCONFIG {
    DWORD dwSize;
    WORD wVersion;
    WORD wReserved;
    DCB dcb;
    DWORD dwProviderSubType;
    /* Offset in bytes from the start of the structure to the provider data, which may run on past
       the one declared element. */
    DWORD dwProviderOffset;
    DWORD dwProviderSize;
    WCHAR wcProviderData[1];
} COMMCONFIG, *LPCOMMCONFIG;

typedef struct _COMMPROP {
    WORD wPacketLength;
    WORD wPacketVersion;
    DWORD dwServiceMask;
    DWORD dwReserved1;
    DWORD dwMaxTxQueue;
    DWORD dwMaxRxQueue;
    DWORD dwMaxBaud;
    DWORD dwProvSubType;
    DWORD dwProvCapabilities;
    DWORD dwSettableParams;
    DWORD dwSettableBaud;
    WORD wSettableData;
    WORD wSettableStopParity;
    DWORD dwCurrentTxQueue;
    DWORD dwCurrentRxQueue;
    DWORD dwProvSpec1;
    DWORD dwProvSpec2;
    WCHAR wcProvChar[1];
} COMMPROP, *LPCOMMPROP;

typedef struct _COMMTIMEOUTS {
    DWORD ReadIntervalTimeout;
    /* Milliseconds per byte requested, added to the constant: multiplier 2 and constant 100 allow
       a 50-byte read 200 ms. If both are zero, no total limit applies. */
    DWORD ReadTotalTimeoutMultiplier;
    DWORD ReadTotalTimeoutConstant;
    DWORD WriteTotalTimeoutMultiplier;
    DWORD WriteTotalTimeoutConstant;
} COMMTIMEOUTS, *LPCOMMTIMEOUTS;

typedef struct _COMSTAT {
    DWORD fCtsHold : 1;
    DWORD fDsrHold : 1;
    DWORD fRlsdHold : 1;
    DWORD fXoffHold : 1;
    DWORD fXoffSent : 1;
    DWORD fEof : 1;
    DWORD fTxim : 1;
    /* Completes the 7 status bits to 32, so that cbInQue starts on the next DWORD. */
    DWORD fReserved : 25;
    DWORD cbInQue;
    DWORD cbOutQue;
} COMSTAT, *LPCOMSTAT;

/* ---- debugging ---- */
#define EXCEPTION_DEBUG_EVENT 1
#define CREATE_THREAD_DEBUG_EVENT 2
#define CREATE_PROCESS_DEBUG_EVENT 3
#define EXIT_THREAD_DEBUG_EVENT 4
#define EXIT_PROCESS_DEBUG_EVENT 5
#define LOAD_DLL_DEBUG_EVENT 6
#define UNLOAD_DLL_DEBUG_EVENT 7
#define OUTPUT_DEBUG_STRING_EVENT 8
#define RIP_EVENT 9
#define DBG_CONTINUE ((DWORD)0x00010002)
#define DBG_EXCEPTION_NOT_HANDLED ((DWORD)0x80010001)

typedef struct _EXCEPTION_DEBUG_INFO {
    EXCEPTION_RECORD ExceptionRecord;
    /* Nonzero when the debugger sees the exception before the program's own handlers, zero when
       they have declined it. */
    DWORD dwFirstChance;
} EXCEPTION_DEBUG_INFO, *LPEXCEPTION_DEBUG_INFO;

typedef struct _CREATE_THREAD_DEBUG_INFO {
    HANDLE hThread;
    LPVOID lpThreadLocalBase;
    LPTHREAD_START_ROUTINE lpStartAddress;
} CREATE_THREAD_DEBUG_INFO, *LPCREATE_THREAD_DEBUG_INFO;

typedef struct _CREATE_PROCESS_DEBUG_INFO {
    HANDLE hFile;
    HANDLE hProcess;
    HANDLE hThread;
    LPVOID lpBaseOfImage;
    DWORD dwDebugInfoFileOffset;
    DWORD nDebugInfoSize;
    LPVOID lpThreadLocalBase;
    LPTHREAD_START_ROUTINE lpStartAddress;
    LPVOID lpImageName;
    WORD fUnicode;
} CREATE_PROCESS_DEBUG_INFO, *LPCREATE_PROCESS_DEBUG_INFO;

typedef struct _EXIT_THREAD_DEBUG_INFO { DWORD dwExitCode; } EXIT_THREAD_DEBUG_INFO, *LPEXIT_THREAD_DEBUG_INFO;
typedef struct _EXIT_PROCESS_DEBUG_INFO { DWORD dwExitCode; } EXIT_PROCESS_DEBUG_INFO, *LPEXIT_PROCESS_DEBUG_INFO;

typedef struct _LOAD_DLL_DEBUG_INFO {
    HANDLE hFile;
    LPVOID lpBaseOfDll;
    DWORD dwDebugInfoFileOffset;
    DWORD nDebugInfoSize;
    LPVOID lpImageName;
    WORD fUnicode;
} LOAD_DLL_DEBUG_INFO, *LPLOAD_DLL_DEBUG_INFO;

typedef struct _UNLOAD_DLL_DEBUG_INFO { LPVOID lpBaseOfDll; } UNLOAD_DLL_DEBUG_INFO, *LPUNLOAD_DLL_DEBUG_INFO;

typedef struct _OUTPUT_DEBUG_STRING_INFO {
    /* An address in the debugged process, so the text has to be fetched with ReadProcessMemory.
       fUnicode tells its character type. */
    LPSTR lpDebugStringData;
    WORD fUnicode;
    WORD nDebugStringLength;
} OUTPUT_DEBUG_STRING_INFO, *LPOUTPUT_DEBUG_STRING_INFO;

typedef struct _RIP_INFO { DWORD dwError; DWORD dwType; } RIP_INFO, *LPRIP_INFO;

typedef struct _DEBUG_EVENT {
    /* Selects the member of u that is valid, such as LoadDll for LOAD_DLL_DEBUG_EVENT; the others
       overlay the same bytes. */
    DWORD dwDebugEventCode;
    DWORD dwProcessId;
    DWORD dwThreadId;
    union {
        EXCEPTION_DEBUG_INFO Exception;
        CREATE_THREAD_DEBUG_INFO CreateThread;
        CREATE_PROCESS_DEBUG_INFO CreateProcessInfo;
        EXIT_THREAD_DEBUG_INFO ExitThread;
        EXIT_PROCESS_DEBUG_INFO ExitProcess;
        LOAD_DLL_DEBUG_INFO LoadDll;
        UNLOAD_DLL_DEBUG_INFO UnloadDll;
        OUTPUT_DEBUG_STRING_INFO DebugString;
        RIP_INFO RipInfo;
    } u;
} DEBUG_EVENT, *LPDEBUG_EVENT;

/* ---- system information and versions ---- */
typedef struct _SYSTEM_INFO {
    union {
        DWORD dwOemId;
        /* Splits the DWORD above into two WORDs, so the architecture can be read without masking. */
        struct { WORD wProcessorArchitecture; WORD wReserved; };
    };
    DWORD dwPageSize;
    LPVOID lpMinimumApplicationAddress;
    LPVOID lpMaximumApplicationAddress;
    DWORD_PTR dwActiveProcessorMask;
    DWORD dwNumberOfProcessors;
    DWORD dwProcessorType;
    /* Reserved address ranges start on multiples of this, which can be larger than dwPageSize. */
    DWORD dwAllocationGranularity;
    WORD wProcessorLevel;
    WORD wProcessorRevision;
} SYSTEM_INFO, *LPSYSTEM_INFO;
#define PROCESSOR_ARCHITECTURE_INTEL 0
#define PROCESSOR_INTEL_386 386
#define PROCESSOR_INTEL_486 486
#define PROCESSOR_INTEL_PENTIUM 586

typedef struct _SYSTEM_POWER_STATUS {
    BYTE ACLineStatus;
    BYTE BatteryFlag;
    /* A percentage from 0 to 100, or 255 when the charge is unknown, so check for that before
       calculating with it. */
    BYTE BatteryLifePercent;
    BYTE Reserved1;
    DWORD BatteryLifeTime;
    DWORD BatteryFullLifeTime;
} SYSTEM_POWER_STATUS, *LPSYSTEM_POWER_STATUS;

typedef struct _OSVERSIONINFOA {
    /* The caller's size tells the version call which layout it was given: 148 bytes here, 156 for
       OSVERSIONINFOEXA. */
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
} OSVERSIONINFOA, *POSVERSIONINFOA, *LPOSVERSIONINFOA;

typedef struct _OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
} OSVERSIONINFOW, *POSVERSIONINFOW, *LPOSVERSIONINFOW;

/* Starts with the members of OSVERSIONINFOA in the same order, so a pointer to it can be cast for
   a call that takes the shorter type. */
typedef struct _OSVERSIONINFOEXA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
} OSVERSIONINFOEXA, *POSVERSIONINFOEXA, *LPOSVERSIONINFOEXA;

typedef struct _OSVERSIONINFOEXW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
} OSVERSIONINFOEXW, *POSVERSIONINFOEXW, *LPOSVERSIONINFOEXW;

/* A GUID in text has 32 digits, 4 hyphens and 2 braces, which with the terminator makes 39. */
#define HW_PROFILE_GUIDLEN 39
#define MAX_PROFILE_LEN 80
typedef struct tagHW_PROFILE_INFOA {
    DWORD dwDockInfo;
    CHAR szHwProfileGuid[HW_PROFILE_GUIDLEN];
    CHAR szHwProfileName[MAX_PROFILE_LEN];
} HW_PROFILE_INFOA, *LPHW_PROFILE_INFOA;

typedef struct tagHW_PROFILE_INFOW {
    DWORD dwDockInfo;
    WCHAR szHwProfileGuid[HW_PROFILE_GUIDLEN];
    WCHAR szHwProfileName[MAX_PROFILE_LEN];
} HW_PROFILE_INFOW, *LPHW_PROFILE_INFOW;

/* ---- code pages and character conversion (more in winnls.h) ---- */

VORQ_END_DECLS

#endif
