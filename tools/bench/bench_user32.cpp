/* Speed of SendMessage beside its floors: a message sent to a window of
   the same thread against a direct call of its procedure through a
   pointer, and a message sent to a window of another thread (the round
   trip through that thread's queue) against a ping-pong of the same two
   threads over a mutex and a condition variable.

       build/bin/bench_user32 send [rounds]

   Each round (default 20) times the four in an order that turns every
   round (ABBA), so that a drift of the machine's speed reaches both sides
   alike; it prints ns per call, and as its last line
   "send: same-thread/direct <ratio> cross-thread/ping-pong <ratio>" over
   the medians of the rounds. */
#include <stdio.h>
#include <windows.h>

#include <condition_variable>
#include <mutex>

#include "bench.h"
#include "harness.h"

using bench::now;

static const int direct_calls = 2000000;
static const int trips = 20000;
static const UINT msg_work = WM_APP + 1;     /* what each call asks of the procedure */
static const UINT msg_serve = WM_APP + 2;    /* posted: the worker serves a ping-pong */

/* The ping-pong: one side sets the ball, the other sends it back. */
static std::mutex ball_lock;
static std::condition_variable to_worker, to_main;
static int ball; /* 1: at the worker, 2: back at the main thread */

static void serve(int count)
{
    for (int i = 0; i < count; i++) {
        std::unique_lock<std::mutex> l(ball_lock);
        to_worker.wait(l, [] { return ball == 1; });
        ball = 2;
        l.unlock();
        to_main.notify_one();
    }
}

static HWND worker_window;

static LRESULT CALLBACK bench_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == msg_work)
        return wp + 1;
    if (msg == msg_serve) {
        serve((int)wp);
        return 0;
    }
    if (msg == WM_DESTROY && hwnd == worker_window)
        PostQuitMessage(0);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static DWORD WINAPI worker(LPVOID ready)
{
    worker_window = CreateWindowExA(0, "BenchClass", "worker", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    SetEvent((HANDLE)ready);
    MSG m;
    while (GetMessageA(&m, NULL, 0, 0) > 0)
        DispatchMessageA(&m);
    return 0;
}

static double time_direct(HWND hwnd)
{
    WNDPROC volatile proc = bench_proc;
    LRESULT sum = 0;
    double start = now();
    for (int i = 0; i < direct_calls; i++)
        sum += proc(hwnd, msg_work, i, 0);
    double t = (now() - start) / direct_calls * 1e9;
    return sum ? t : 0;
}

static double time_same_thread(HWND hwnd)
{
    LRESULT sum = 0;
    double start = now();
    for (int i = 0; i < direct_calls; i++)
        sum += SendMessageA(hwnd, msg_work, i, 0);
    double t = (now() - start) / direct_calls * 1e9;
    return sum ? t : 0;
}

static double time_cross_thread(void)
{
    LRESULT sum = 0;
    double start = now();
    for (int i = 0; i < trips; i++)
        sum += SendMessageA(worker_window, msg_work, i, 0);
    double t = (now() - start) / trips * 1e9;
    return sum ? t : 0;
}

static double time_ping_pong(void)
{
    PostMessageA(worker_window, msg_serve, trips, 0);
    double start = now();
    for (int i = 0; i < trips; i++) {
        {
            std::lock_guard<std::mutex> l(ball_lock);
            ball = 1;
        }
        to_worker.notify_one();
        std::unique_lock<std::mutex> l(ball_lock);
        to_main.wait(l, [] { return ball == 2; });
    }
    return (now() - start) / trips * 1e9;
}

static void bench_send(void)
{
    int rounds = bench::argument(20, 1, 10000);

    WNDCLASSA wc = {};
    wc.lpfnWndProc = bench_proc;
    wc.lpszClassName = "BenchClass";
    RegisterClassA(&wc);
    HWND own = CreateWindowExA(0, "BenchClass", "own", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    HANDLE ready = CreateEventA(NULL, TRUE, FALSE, NULL);
    DWORD id;
    HANDLE thread = CreateThread(NULL, 0, worker, ready, 0, &id);
    WaitForSingleObject(ready, INFINITE);
    if (!own || !worker_window) {
        printf("send: cannot make the benchmark's windows\n");
        return;
    }

    bench::Series direct{[&] { return time_direct(own); }}, same{[&] { return time_same_thread(own); }},
        cross{time_cross_thread}, pong{time_ping_pong};
    for (int r = 0; r < rounds; r++) {
        bench::abba_round(r, {&direct, &same, &cross, &pong});
        printf("round %2d: direct %6.1f ns, same-thread %6.1f ns, cross-thread %7.0f ns, ping-pong %7.0f ns\n", r,
               direct.times.back(), same.times.back(), cross.times.back(), pong.times.back());
    }
    printf("send: same-thread/direct %.2f cross-thread/ping-pong %.2f\n",
           bench::median(same.times) / bench::median(direct.times),
           bench::median(cross.times) / bench::median(pong.times));
    PostMessageA(worker_window, WM_CLOSE, 0, 0);
    WaitForSingleObject(thread, INFINITE);
    DestroyWindow(own);
}

const harness_test_entry test_table[] = {
    {"send", bench_send},
    {nullptr, nullptr},
};
