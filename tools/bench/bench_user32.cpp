/* Speed of the window manager: SendMessage beside its floors, and two
   window walks that must cost the same per step however many windows
   there are.

       build/bin/bench_user32 send [rounds]
       build/bin/bench_user32 scale [rounds]

   send: a message sent to a window of the same thread against a direct
   call of its procedure through a pointer, and a message sent to a window
   of another thread (the round trip through that thread's queue) against
   a ping-pong of the same two threads over a mutex and a condition
   variable.  Each round (default 20) times the four; it prints ns per
   call, and as its last line
   "send: same-thread/direct <ratio> cross-thread/ping-pong <ratio>" over
   the medians of the rounds.

   scale: the create and destroy of one top-level window among 1,000 and
   among 10,000 top-level windows, and a GW_HWNDNEXT walk over 1,000 and
   over 10,000 siblings.  Each round (default 5) times the four; it prints
   the cost of one create+destroy and of one step, and as its last line
   "scale: create+destroy 10k/1k <ratio> next 10k/1k <ratio>" over the
   medians of the rounds.

   Both turn the order of their timings every round (ABBA), so that a
   drift of the machine's speed reaches every side alike. */
#include <stdio.h>
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <vector>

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

/* ns per SendMessage to the window, of count calls. */
static double time_sends(HWND hwnd, int count)
{
    LRESULT sum = 0;
    double start = now();
    for (int i = 0; i < count; i++)
        sum += SendMessageA(hwnd, msg_work, i, 0);
    double t = (now() - start) / count * 1e9;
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

    bench::Series direct{[&] { return time_direct(own); }}, same{[&] { return time_sends(own, direct_calls); }},
        cross{[] { return time_sends(worker_window, trips); }}, pong{time_ping_pong};
    for (int r = 0; r < rounds; r++) {
        bench::abba_round(r, {&direct, &same, &cross, &pong});
        printf("round %2d: direct %6.1f ns, same-thread %6.1f ns, cross-thread %7.0f ns, ping-pong %7.0f ns\n", r,
               direct.times.back(), same.times.back(), cross.times.back(), pong.times.back());
    }
    printf("send: same-thread/direct %.2f cross-thread/ping-pong %.2f\n", bench::ratio(same, direct),
           bench::ratio(cross, pong));
    PostMessageA(worker_window, WM_CLOSE, 0, 0);
    WaitForSingleObject(thread, INFINITE);
    DestroyWindow(own);
}

/* scale: windows of a class that answers everything by default. */
static const int cycles = 2000;     /* create+destroy pairs per timing */
static const int walk_steps = 200000; /* GW_HWNDNEXT steps per timing, over as many walks as that takes */

static HWND plain_window(DWORD style, HWND parent)
{
    return CreateWindowExA(0, "BenchPlain", "", style, 0, 0, 1, 1, parent, NULL, NULL, NULL);
}

/* µs per create+destroy of one top-level window among population others. */
static double time_create_destroy(int population)
{
    std::vector<HWND> others;
    for (int i = 0; i < population; i++)
        others.push_back(plain_window(WS_POPUP, NULL));
    int made = 0;
    double start = now();
    for (int i = 0; i < cycles; i++)
        made += DestroyWindow(plain_window(WS_POPUP, NULL));
    double t = (now() - start) / cycles * 1e6;
    for (HWND h : others)
        DestroyWindow(h);
    return made == cycles ? t : 0;
}

/* ns per GW_HWNDNEXT step over siblings children of one window. */
static double time_next(int siblings)
{
    HWND parent = plain_window(WS_POPUP, NULL);
    for (int i = 0; i < siblings; i++)
        plain_window(WS_CHILD, parent);
    int walks = walk_steps / siblings, steps = 0;
    double start = now();
    for (int i = 0; i < walks; i++)
        for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            steps++;
    double t = (now() - start) / steps * 1e9;
    DestroyWindow(parent);
    return steps == walks * siblings ? t : 0;
}

static void bench_scale(void)
{
    int rounds = bench::argument(5, 1, 1000);

    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "BenchPlain";
    RegisterClassA(&wc);

    bench::Series small{[] { return time_create_destroy(1000); }}, large{[] { return time_create_destroy(10000); }},
        short_walk{[] { return time_next(1000); }}, long_walk{[] { return time_next(10000); }};
    for (int r = 0; r < rounds; r++) {
        bench::abba_round(r, {&small, &large, &short_walk, &long_walk});
        printf("round %2d: create+destroy among 1k %6.2f us, among 10k %6.2f us; next over 1k %7.1f ns, over 10k %7.1f ns\n",
               r, small.times.back(), large.times.back(), short_walk.times.back(), long_walk.times.back());
    }
    printf("scale: create+destroy 10k/1k %.2f next 10k/1k %.2f\n", bench::ratio(large, small),
           bench::ratio(long_walk, short_walk));
}

const harness_test_entry test_table[] = {
    {"send", bench_send},
    {"scale", bench_scale},
    {nullptr, nullptr},
};
