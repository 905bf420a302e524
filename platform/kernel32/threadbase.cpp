/* The calls on thread handles that any thread object answers, this
   process's threads and the main threads of child processes alike. */
#include "k32.h"

DWORD WINAPI ResumeThread(HANDLE h)
{
    k32::Ref<k32::ThreadBase> t = k32::handle_get<k32::ThreadBase>(h);
    DWORD previous = 0;
    if (!t)
        return (DWORD)-1;
    if (DWORD err = t->resume(&previous)) {
        SetLastError(err);
        return (DWORD)-1;
    }
    return previous;
}

DWORD WINAPI SuspendThread(HANDLE h)
{
    k32::Ref<k32::ThreadBase> t = k32::handle_get<k32::ThreadBase>(h);
    DWORD previous = 0;
    if (!t)
        return (DWORD)-1;
    if (DWORD err = t->suspend(&previous)) {
        SetLastError(err);
        return (DWORD)-1;
    }
    return previous;
}

BOOL WINAPI GetExitCodeThread(HANDLE h, LPDWORD code)
{
    k32::Ref<k32::ThreadBase> t = k32::handle_get<k32::ThreadBase>(h);
    if (!t)
        return FALSE;
    if (!code) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *code = t->exit_code();
    return TRUE;
}
