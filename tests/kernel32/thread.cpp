/* Threads: creation and exit codes, thread-local storage, suspend and
   resume counts, termination, rights of restricted thread handles,
   priorities and priority boost, thread times and processor affinity. */
#include <windows.h>

#include "harness.h"

// Small thread functions with known exit codes are started by the tests, which drive them through
// kernel32 calls and check return values, wait results and exit codes. entry_thread first looks up
// four functions by name, and the tests leave out the parts whose pointer stayed null. For access
// rights, a second handle lacking certain rights is opened by thread id and must be refused, while
// the full handle still works. The priority and processor tests act on the calling thread itself.
#define NUM_THREADS 4

/* All of THREAD_ALL_ACCESS but the rights named. */
#define ACCESS_NO_SUSPEND_RESUME 0x1f03fd
// Bit 0x0001, THREAD_TERMINATE, is cleared: 0x1f03ff less 1.
#define ACCESS_NO_TERMINATE 0x1f03fe
// Two bits are cleared, 0x20 for THREAD_SET_INFORMATION and 0x40 for THREAD_QUERY_INFORMATION, so
// both setting and reading must fail on one handle.
#define ACCESS_NO_SET_QUERY 0x1f039f
// Only 0x40, THREAD_QUERY_INFORMATION, is cleared.
#define ACCESS_NO_QUERY 0x1f03bf

typedef BOOL(WINAPI *GetThreadPriorityBoost_t)(HANDLE, PBOOL);
typedef HANDLE(WINAPI *OpenThread_t)(DWORD, BOOL, DWORD);
typedef DWORD(WINAPI *SetThreadIdealProcessor_t)(HANDLE, DWORD);
typedef BOOL(WINAPI *SetThreadPriorityBoost_t)(HANDLE, BOOL);

// These four stay null until entry_thread fills them, and a null one means the system does not
// export the function. Test before calling.
static GetThreadPriorityBoost_t pGetThreadPriorityBoost;
static OpenThread_t pOpenThread;
static SetThreadIdealProcessor_t pSetThreadIdealProcessor;
static SetThreadPriorityBoost_t pSetThreadPriorityBoost;

// One slot number shared by all workers. test_CreateThread_basic allocates it before it starts
// them and frees it after waiting for them; the value behind it is separate in each thread.
static DWORD tls_test_index;

// What one worker gets. Only index is its own; events and ids point to arrays shared by all
// workers, which live on the stack of test_CreateThread_basic and so must outlast the threads.
struct tls_worker_param {
    int index;
    HANDLE *events;
    // Volatile because the workers spin on these entries while other threads write them.
    volatile DWORD *ids;
};

// Stores a value in the shared slot, waits until all workers have done the same, and only then
// reads its own back. If the slot were common to all threads, the last writer's value would show
// up in the others.
static DWORD WINAPI tls_worker(LPVOID arg)
{
    tls_worker_param *param = (tls_worker_param *)arg;
    int i;

    param->ids[param->index] = GetCurrentThreadId();
    // One is added so that worker 0 does not store 0, which is also what a slot never set reads
    // as.
    ok(TlsSetValue(tls_test_index, (LPVOID)(INT_PTR)(param->index + 1)) != 0, "TlsSetValue failed\n");
    SetEvent(param->events[param->index]);
    // Each worker waits for all four events, which works only because they are manual-reset: an
    // auto-reset event would be used up by the first wait it satisfied.
    WaitForMultipleObjects(NUM_THREADS, param->events, TRUE, INFINITE);
    // Zero marks an id not yet written. Each id is stored before its event is set, so this loop
    // normally ends at once.
    for (i = 0; i < NUM_THREADS; i++)
        while (param->ids[i] == 0)
            ;
    ok(TlsGetValue(tls_test_index) == (LPVOID)(INT_PTR)(param->index + 1), "TlsGetValue failed\n");
    // The exit codes run from 4 to 7, for example 6 for worker 2, so the creator can tell the
    // workers apart.
    ExitThread(NUM_THREADS + param->index);
}

static DWORD WINAPI exit_99_thread(LPVOID arg)
{
    ExitThread(99);
}

// Reaches its exit code only after another thread has resumed it, so 99 cannot appear while it is
// suspended.
static DWORD WINAPI self_suspend_thread(LPVOID arg)
{
    SuspendThread(GetCurrentThread());
    ExitThread(99);
}

// Sleeps for 99 seconds, far longer than the 5-second waits of test_TerminateThread, so that it is
// still running when it is terminated. Its own exit code of 0 differs from the 99 the terminator
// passes.
static DWORD WINAPI signal_and_sleep_thread(LPVOID arg)
{
    HANDLE event = (HANDLE)arg;
    if (event)
        SetEvent(event);
    Sleep(99000);
    ExitThread(0);
}

// Runs all workers at the same time, since none can pass its wait until every one has started. It
// then checks exit codes, that the ids are distinct, and that the id each worker saw is the one
// CreateThread reported.
static void test_CreateThread_basic(void)
{
    HANDLE threads[NUM_THREADS], events[NUM_THREADS];
    DWORD created_ids[NUM_THREADS];
    volatile DWORD stored_ids[NUM_THREADS];
    tls_worker_param params[NUM_THREADS];
    DWORD main_id, code;
    int i, j, error;

    main_id = GetCurrentThreadId();
    tls_test_index = TlsAlloc();
    ok(tls_test_index != TLS_OUT_OF_INDEXES, "TlsAlloc failed\n");
    // All events and parameters must exist before the first thread starts, because each worker
    // waits on the whole event array.
    for (i = 0; i < NUM_THREADS; i++) {
        stored_ids[i] = 0;
        // Manual-reset and initially unset.
        events[i] = CreateEventA(NULL, TRUE, FALSE, NULL);
        params[i].index = i;
        params[i].events = events;
        params[i].ids = stored_ids;
    }
    for (i = 0; i < NUM_THREADS; i++) {
        threads[i] = CreateThread(NULL, 0, tls_worker, &params[i], 0, &created_ids[i]);
        ok(threads[i] != NULL, "Create Thread failed\n");
    }
    for (i = 0; i < NUM_THREADS; i++) {
        DWORD r = WaitForSingleObject(threads[i], 5000);
        ok(r == WAIT_OBJECT_0, "Thread did not complete within timelimit\n");
        // A worker that hangs is ended with the same code it would have returned. Left running, it
        // would go on using arrays on this stack.
        if (r != WAIT_OBJECT_0)
            TerminateThread(threads[i], i + NUM_THREADS);
        ok(GetExitCodeThread(threads[i], &code), "Could not retrieve ext code\n");
        ok(code == (DWORD)(i + NUM_THREADS), "Thread returned an incorrect exit code\n");
    }
    for (i = 0; i < NUM_THREADS; i++) {
        error = 0;
        // Comparing only with later entries covers each pair once.
        for (j = i + 1; j < NUM_THREADS; j++)
            if (stored_ids[i] == stored_ids[j])
                error = 1;
        ok(!error && stored_ids[i] == created_ids[i] && stored_ids[i] != main_id,
           "Thread did not execute successfully\n");
        ok(CloseHandle(threads[i]) != 0, "CloseHandle failed\n");
    }
    ok(TlsFree(tls_test_index) != 0, "TlsFree failed\n");
}

// Follows the suspend count, given that both calls return the count before the change. Creation
// sets it to 1; SuspendThread returns 1 and makes it 2; the first ResumeThread returns 2 and
// leaves 1, so the thread must still not run; the second returns 1, leaves 0 and lets it go.
static void test_CreateThread_suspended(void)
{
    HANDLE thread;
    DWORD id;

    thread = CreateThread(NULL, 0, exit_99_thread, NULL, CREATE_SUSPENDED, &id);
    ok(thread != NULL, "Create Thread failed\n");
    ok(SuspendThread(thread) == 1, "Thread did not start suspended\n");
    ok(ResumeThread(thread) == 2, "Resume thread returned an invalid value\n");
    ok(WaitForSingleObject(thread, 1000) == WAIT_TIMEOUT,
       "ResumeThread should not have actually started the thread\n");
    ok(ResumeThread(thread) == 1, "Resume thread returned an invalid value\n");
    // ok hands back the condition it checked, so the thread is terminated only if the wait failed.
    if (!ok(WaitForSingleObject(thread, 1000) == WAIT_OBJECT_0, "Thread did not resume\n"))
        TerminateThread(thread, 1);
    ok(CloseHandle(thread) != 0, "CloseHandle failed\n");
}

// The thread suspends itself, and the test has to find that out from outside, check that a handle
// without the right cannot change the count, and then resume the thread to its normal end.
static void test_SuspendThread(void)
{
    HANDLE thread, restricted;
    DWORD id, code, result;
    int i;

    thread = CreateThread(NULL, 0, self_suspend_thread, NULL, 0, &id);
    ok(thread != NULL, "Create Thread failed\n");

    /* Poll until the thread has stopped itself: a count of 1 that is not
       ours. */
    result = 0;
    for (i = 0; result == 0 && i < 100; i++) {
        result = SuspendThread(thread);
        // Undoes the suspension just made. Without this the probe would itself hold the thread and
        // the count would no longer show whether the thread had stopped on its own.
        ResumeThread(thread);
        if (result == 0) {
            Sleep(50);
            i++;
        }
    }
    ok(result == 1, "SuspendThread did not work\n");

    if (pOpenThread) {
        restricted = pOpenThread(ACCESS_NO_SUSPEND_RESUME, FALSE, id);
        ok(restricted != NULL, "OpenThread returned an invalid handle\n");
        if (restricted) {
            ok(SuspendThread(restricted) == (DWORD)-1, "SuspendThread did not obey access restrictions\n");
            ok(ResumeThread(restricted) == (DWORD)-1, "ResumeThread did not obey access restrictions\n");
            ok(CloseHandle(restricted) != 0, "CloseHandle Failed\n");
        }
    }

    ok(GetExitCodeThread(thread, &code) != 0 && code == STILL_ACTIVE, "Thread did not really suspend\n");
    // The count must still be exactly 1: the probes above cancelled out and the refused calls
    // changed nothing.
    ok(ResumeThread(thread) == 1, "Resume thread returned an invalid value\n");
    if (!ok(WaitForSingleObject(thread, 1000) == WAIT_OBJECT_0, "Thread did not resume\n"))
        TerminateThread(thread, 1);

    // The thread has ended by now, and an ended thread cannot be suspended. Either of two error
    // codes is accepted for that.
    result = SuspendThread(thread);
    ok(result == (DWORD)-1, "wrong return code: %d\n", (int)result);
    ok(GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_NO_MORE_ITEMS,
       "unexpected error code: %ld\n", GetLastError());
    ok(CloseHandle(thread) != 0, "CloseHandle Failed\n");
}

static void test_TerminateThread(void)
{
    HANDLE thread, restricted, event;
    DWORD id, code;

    event = CreateEventA(NULL, TRUE, FALSE, NULL);
    thread = CreateThread(NULL, 0, signal_and_sleep_thread, event, 0, &id);
    ok(thread != NULL, "Create Thread failed\n");
    // Once the event is set the thread is known to be running, so the termination hits a live
    // thread and not one still starting.
    ok(WaitForSingleObject(event, 5000) == WAIT_OBJECT_0, "TerminateThread didn't work\n");

    if (pOpenThread) {
        restricted = pOpenThread(ACCESS_NO_TERMINATE, FALSE, id);
        ok(restricted != NULL, "OpenThread returned an invalid handle\n");
        if (restricted) {
            ok(TerminateThread(restricted, 99) == 0, "TerminateThread did not obey access restrictions\n");
            ok(CloseHandle(restricted) != 0, "CloseHandle Failed\n");
        }
    }

    ok(TerminateThread(thread, 99) != 0, "TerminateThread failed\n");
    // TerminateThread only begins the termination and may return before the thread is gone.
    // Reading the exit code without this wait could still give STILL_ACTIVE.
    ok(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0, "TerminateThread didn't work\n");
    GetExitCodeThread(thread, &code);
    ok(code != STILL_ACTIVE, "TerminateThread should not leave the thread 'STILL_ACTIVE'\n");
    ok(code == 99, "TerminateThread returned invalid exit code\n");
    ok(CloseHandle(thread) != 0, "Error Closing thread handle\n");
}

// Changes the priority of the thread that runs the tests, so it expects normal priority on entry
// and sets it again before the boost checks.
static void test_thread_priority(void)
{
    HANDLE current = GetCurrentThread(), restricted;
    DWORD code;
    BOOL disabled;
    int i, rc;

    ok(GetThreadPriority(current) == THREAD_PRIORITY_NORMAL, "GetThreadPriority Failed\n");

    if (pOpenThread) {
        // GetCurrentThread gives a pseudo handle with full access, so a handle with fewer rights
        // has to be opened through the thread id.
        restricted = pOpenThread(ACCESS_NO_SET_QUERY, FALSE, GetCurrentThreadId());
        ok(restricted != NULL, "OpenThread returned an invalid handle\n");
        if (restricted) {
            ok(SetThreadPriority(restricted, THREAD_PRIORITY_ABOVE_NORMAL) == 0,
               "SetThreadPriority did not obey access restrictions\n");
            ok(GetThreadPriority(restricted) == THREAD_PRIORITY_ERROR_RETURN,
               "GetThreadPriority did not obey access restrictions\n");
            if (pSetThreadPriorityBoost)
                ok(pSetThreadPriorityBoost(restricted, TRUE) == 0,
                   "SetThreadPriorityBoost did not obey access restrictions\n");
            if (pGetThreadPriorityBoost)
                ok(pGetThreadPriorityBoost(restricted, &disabled) == 0,
                   "GetThreadPriorityBoost did not obey access restrictions\n");
            ok(GetExitCodeThread(restricted, &code) == 0, "GetExitCodeThread did not obey access restrictions\n");
            ok(CloseHandle(restricted) != 0, "Error Closing thread handle\n");
        }
    }

    // Covers the five values from -2 to 2. THREAD_PRIORITY_IDLE (-15) and
    // THREAD_PRIORITY_TIME_CRITICAL (15) lie outside this range and are tried separately below.
    for (i = THREAD_PRIORITY_LOWEST; i <= THREAD_PRIORITY_HIGHEST; i++) {
        ok(SetThreadPriority(current, i) != 0, "SetThreadPriority Failed for priority: %d\n", i);
        ok(GetThreadPriority(current) == i, "GetThreadPriority Failed for priority: %d\n", i);
    }
    ok(SetThreadPriority(current, THREAD_PRIORITY_TIME_CRITICAL) != 0, "SetThreadPriority Failed\n");
    ok(GetThreadPriority(current) == THREAD_PRIORITY_TIME_CRITICAL, "GetThreadPriority Failed\n");
    ok(SetThreadPriority(current, THREAD_PRIORITY_IDLE) != 0, "SetThreadPriority Failed\n");
    ok(GetThreadPriority(current) == THREAD_PRIORITY_IDLE, "GetThreadPriority Failed\n");
    ok(SetThreadPriority(current, THREAD_PRIORITY_NORMAL) != 0, "SetThreadPriority Failed\n");

    if (pGetThreadPriorityBoost && pSetThreadPriorityBoost) {
        todo_vorq {
            SetLastError(ERROR_SUCCESS);
            rc = pGetThreadPriorityBoost(current, &disabled);
            if (rc != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) {
                ok(rc != 0, "error=%ld\n", GetLastError());
                // The argument means "disable the boost", so TRUE must read back as disabled == 1
                // and FALSE as 0.
                rc = pSetThreadPriorityBoost(current, TRUE);
                ok(rc != 0, "error=%ld\n", GetLastError());
                rc = pGetThreadPriorityBoost(current, &disabled);
                ok(rc != 0 && disabled == 1, "rc=%d error=%ld disabled=%d\n", rc, GetLastError(), disabled);
                // Also leaves the boost enabled for the code that runs afterwards.
                rc = pSetThreadPriorityBoost(current, FALSE);
                ok(rc != 0, "error=%ld\n", GetLastError());
                rc = pGetThreadPriorityBoost(current, &disabled);
                ok(rc != 0 && disabled == 0, "rc=%d error=%ld disabled=%d\n", rc, GetLastError(), disabled);
            }
        }
    }
}

// Uses a thread that has already ended, so that all four times, the exit time included, are final
// when they are read.
static void test_GetThreadTimes(void)
{
    HANDLE thread, restricted = NULL;
    DWORD id;
    FILETIME creation, exit, kernel, user;

    // Created suspended so that the thread cannot end before the second handle has been opened by
    // its id.
    thread = CreateThread(NULL, 0, exit_99_thread, NULL, CREATE_SUSPENDED, &id);
    ok(thread != NULL, "Create Thread failed\n");
    if (pOpenThread) {
        restricted = pOpenThread(ACCESS_NO_QUERY, FALSE, id);
        ok(restricted != NULL, "OpenThread returned an invalid handle\n");
    }
    ok(ResumeThread(thread) == 1, "Resume thread returned an invalid value\n");
    ok(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0, "ResumeThread didn't work\n");
    if (restricted) {
        ok(GetThreadTimes(restricted, &creation, &exit, &kernel, &user) == 0,
           "GetThreadTimes did not obey access restrictions\n");
        ok(CloseHandle(restricted) != 0, "CloseHandle Failed\n");
    }

    // Both halves of each time start at 99 as a mark, and a time counts as filled in when either
    // half has changed. Kernel and user time may well be 0 for so short a thread, which still
    // differs from the mark.
    creation.dwLowDateTime = 99; creation.dwHighDateTime = 99;
    exit.dwLowDateTime = 99; exit.dwHighDateTime = 99;
    kernel.dwLowDateTime = 99; kernel.dwHighDateTime = 99;
    user.dwLowDateTime = 99; user.dwHighDateTime = 99;
    BOOL rc = GetThreadTimes(thread, &creation, &exit, &kernel, &user);
    if (rc == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(rc != 0, "GetThreadTimes failed\n");
    ok(creation.dwLowDateTime != 99 || creation.dwHighDateTime != 99, "creationTime was invalid\n");
    ok(exit.dwLowDateTime != 99 || exit.dwHighDateTime != 99, "exitTime was invalid\n");
    ok(kernel.dwLowDateTime != 99 || kernel.dwHighDateTime != 99, "kernelTimewas invalid\n");
    ok(user.dwLowDateTime != 99 || user.dwHighDateTime != 99, "userTime was invalid\n");
    ok(CloseHandle(thread) != 0, "CloseHandle failed\n");
}

static void test_thread_processor(void)
{
    HANDLE current, process;
    DWORD_PTR process_mask, system_mask;
    SYSTEM_INFO info;
    DWORD result;

    GetSystemInfo(&info);
    ok(info.dwNumberOfProcessors != 0, "GetSystemInfo failed to return a valid # of processors\n");
    current = GetCurrentThread();
    ok(current != NULL, "GetCurrentThread failed\n");
    process = GetCurrentProcess();
    ok(process != NULL, "GetCurrentProcess failed\n");
    ok(GetProcessAffinityMask(process, &process_mask, &system_mask) != 0, "GetProcessAffinityMask failed\n");

    /* A thread starts with the process's mask, whatever the number of
       processors. */
    ok(SetThreadAffinityMask(current, process_mask) == process_mask, "SetThreadAffinityMask failed\n");
    // Adding 1 sets the lowest bit that was clear: a mask of 0xF becomes 0x10, a processor outside
    // the process's set. A refusal is reported as 0.
    ok(SetThreadAffinityMask(current, process_mask + 1) == 0, "SetThreadAffinityMask passed for an illegal processor\n");

    if (pSetThreadIdealProcessor) {
        todo_vorq {
            SetLastError(0);
            result = pSetThreadIdealProcessor(current, 0);
            if (GetLastError() != ERROR_CALL_NOT_IMPLEMENTED)
                ok(result != (DWORD)-1, "SetThreadIdealProcessor failed\n");
        }
        if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
            return;
        ok(pSetThreadIdealProcessor(current, 33) == (DWORD)-1,
           "SetThreadIdealProcessor succeeded with an illegal processor #\n");
        todo_vorq {
            ok(pSetThreadIdealProcessor(current, MAXIMUM_PROCESSORS) == 0,
               "SetThreadIdealProcessor returned an incorrect value\n");
        }
    }
}

// The lookups must come before the tests, which read the pointers to decide what they can check.
void entry_thread(void)
{
    HMODULE kernel32 = LoadLibraryA("kernel32");
    ok(kernel32 != NULL, "Couldn't load kernel32.dll\n");
    if (kernel32) {
        pGetThreadPriorityBoost = (GetThreadPriorityBoost_t)GetProcAddress(kernel32, "GetThreadPriorityBoost");
        pOpenThread = (OpenThread_t)GetProcAddress(kernel32, "OpenThread");
        pSetThreadIdealProcessor = (SetThreadIdealProcessor_t)GetProcAddress(kernel32, "SetThreadIdealProcessor");
        pSetThreadPriorityBoost = (SetThreadPriorityBoost_t)GetProcAddress(kernel32, "SetThreadPriorityBoost");
    }
    test_CreateThread_basic();
    test_CreateThread_suspended();
    test_SuspendThread();
    test_TerminateThread();
    test_thread_priority();
    test_GetThreadTimes();
    test_thread_processor();
}
