/* Two threads make and destroy windows at once: every handle is unique,
   each window belongs to its thread, and nothing is left. */
#include <windows.h>

#include <set>
#include <vector>

#include "harness.h"

// Each worker thread makes and destroys pairs of windows and notes their handles, then keeps one
// window alive while the main thread tries to destroy it. Two events per worker order that
// exchange. The main thread reads the lists of handles after waiting for both workers to end, so
// the vectors have no lock.
static const int rounds = 3000;

struct Worker {
    std::vector<HWND> made;
    HWND keep;        /* one window left alive for the other thread to try */
    // Set by the worker once keep is filled in; the main thread must not read keep before that.
    HANDLE ready;
    HANDLE done_trying;
};

static DWORD WINAPI work(LPVOID arg)
{
    Worker *w = (Worker *)arg;
    char name[16];
    int bad = 0;
    for (int i = 0; i < rounds; i++) {
        HWND top = CreateWindowExA(0, "Static", "top", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        HWND child = CreateWindowExA(0, "Button", "child", WS_CHILD, 0, 0, 5, 5, top, (HMENU)(ULONG_PTR)i, NULL, NULL);
        // For a child the menu argument is its identifier, so GWL_ID must give back i; 6 is the
        // length of "Button".
        if (!top || !child || GetClassNameA(child, name, sizeof name) != 6 || GetWindowLongA(child, GWL_ID) != i)
            bad++;
        w->made.push_back(top);
        w->made.push_back(child);
        // Only top is destroyed by call; the child must go with it.
        if (!DestroyWindow(top) || IsWindow(top) || IsWindow(child))
            bad++;
    }
    ok(bad == 0, "%d rounds went wrong\n", bad);
    // This handle is not added to made, so it does not enter the count of distinct handles.
    w->keep = CreateWindowExA(0, "Static", "kept", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    SetEvent(w->ready);
    // The window must outlive the main thread's attempt, and would vanish if this thread ended
    // earlier.
    WaitForSingleObject(w->done_trying, INFINITE);
    ok(DestroyWindow(w->keep), "the owning thread could not destroy its window\n");
    return 0;
}

void entry_threads(void)
{
    Worker workers[2] = {};
    HANDLE threads[2];
    for (Worker &w : workers) {
        w.ready = CreateEventA(NULL, TRUE, FALSE, NULL);
        w.done_trying = CreateEventA(NULL, TRUE, FALSE, NULL);
    }
    for (int i = 0; i < 2; i++) {
        DWORD id;
        threads[i] = CreateThread(NULL, 0, work, &workers[i], 0, &id);
        ok(threads[i] != NULL, "CreateThread\n");
    }
    /* Another thread's window is not this thread's to destroy. */
    for (Worker &w : workers) {
        WaitForSingleObject(w.ready, INFINITE);
        SetLastError(0);
        ok(!DestroyWindow(w.keep) && GetLastError() == ERROR_ACCESS_DENIED,
           "destroyed another thread's window: %lu\n", GetLastError());
        ok(IsWindow(w.keep), "another thread's window is gone\n");
        SetEvent(w.done_trying);
    }
    ok(WaitForMultipleObjects(2, threads, TRUE, 60000) == WAIT_OBJECT_0, "threads did not end\n");

    std::set<HWND> all;
    for (Worker &w : workers)
        all.insert(w.made.begin(), w.made.end());
    // The set drops duplicates, so a handle used twice lowers the size: 2 workers with 3000 rounds
    // of 2 windows make 12000.
    ok(all.size() == 4u * rounds, "%u distinct handles of %u\n", (unsigned)all.size(), 4u * rounds);
    int live = 0;
    for (HWND h : all)
        live += IsWindow(h) ? 1 : 0;
    ok(live == 0, "%d windows left\n", live);
}
