/* CBT hooks of every thread, set and unhooked by one thread while three
   others make and destroy windows, so that hooks are unhooked while other
   threads are calling them or going on from them: the process lives and
   every call answers.  Runs three seconds, or as many as its argument
   says. */
#include <stdlib.h>
#include <windows.h>

#include "harness.h"

static volatile LONG stop;
static volatile LONG calls;

static LRESULT CALLBACK cbt_hook(int code, WPARAM wp, LPARAM lp)
{
    InterlockedIncrement(&calls);
    return CallNextHookEx(NULL, code, wp, lp);
}

static DWORD WINAPI make_windows(LPVOID)
{
    int bad = 0, rounds = 0;
    while (!stop) {
        HWND w = CreateWindowExA(0, "Static", "raced", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        if (!w || !DestroyWindow(w))
            bad++;
        rounds++;
    }
    ok(bad == 0 && rounds > 0, "%d of %d windows went wrong\n", bad, rounds);
    return 0;
}

void entry_hookrace(void)
{
    char **argv;
    int seconds = harness_get_args(&argv) > 2 ? atoi(argv[2]) : 3;
    HANDLE threads[3];
    for (HANDLE &t : threads)
        t = CreateThread(NULL, 0, make_windows, NULL, 0, NULL);

    HINSTANCE module = GetModuleHandleA(NULL);
    DWORD end = GetTickCount() + seconds * 1000;
    int bad = 0, rounds = 0;
    while (GetTickCount() < end) {
        HHOOK a = SetWindowsHookExA(WH_CBT, cbt_hook, module, 0);
        HHOOK b = SetWindowsHookExW(WH_CBT, cbt_hook, module, 0);
        if (!a || !b || !UnhookWindowsHookEx(a) || !UnhookWindowsHookEx(b))
            bad++;
        rounds++;
    }
    stop = 1;
    ok(WaitForMultipleObjects(3, threads, TRUE, 30000) == WAIT_OBJECT_0, "the window threads did not end\n");
    ok(bad == 0, "%d of %d hook rounds went wrong\n", bad, rounds);
    ok(calls > 0, "no hook was called\n");
    for (HANDLE t : threads)
        CloseHandle(t);
}
