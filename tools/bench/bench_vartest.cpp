/* Speed of the vartest sweeps, outside the test command: checks per second
   of the harness alone, of the VarXor sweep with its checks, and of the
   same calls without checks; and the cost of a passing check beside the
   floors it is held to.

       build/bin/bench_vartest harness [millions]   passing checks only
       build/bin/bench_vartest floor [millions]     check against increments
       build/bin/bench_vartest sweep [flag sets]    VarXor sweep with checks
       build/bin/bench_vartest layer [flag sets]    the same calls, unchecked

   The flag-set count (1 to 16, default 16) selects how many of the sweep's
   flag combinations run; 16 is the test's full sweep of 268,042,384 calls.

   floor runs rounds of (a) a relaxed atomic increment, (b) a thread-local
   increment and (c) one passing check, in turn, so that a drift of the
   machine's speed reaches all three alike; it prints ns per iteration of
   each round and, as its last line, "floor: c/a <ratio> c/b <ratio>" over
   the medians of the rounds (default 20 million iterations each). */
#include <stdio.h>
#include <string.h>
#include <windows.h>
#include <ole2.h>

#include <vector>

#include "bench.h"
#include "harness.h"

using bench::argument;
using bench::now;

static const VARTYPE flag_combos[16] = {0x0000, 0x1000, 0x2000, 0x4000, 0x8000, 0x3000, 0x5000, 0x9000,
                                        0x7000, 0xB000, 0xD000, 0xF000, 0x6000, 0xA000, 0xE000, 0xC000};

static void report(const char *what, double calls, double seconds)
{
    printf("%s: %.0f in %.2f s, %.1f million per second\n", what, calls, seconds, calls / seconds / 1e6);
}

static void bench_harness(void)
{
    long n = argument(100, 1, 10000) * 1000000L;
    double start = now();
    for (long i = 0; i < n; i++)
        ok(i >= 0, "never printed %ld\n", i);
    report("harness checks", (double)n, now() - start);
}

enum { floor_rounds = 7 };

static long atomic_count;
static thread_local volatile long local_count;

static double floor_atomic(long n)
{
    double start = now();
    for (long i = 0; i < n; i++)
        __atomic_fetch_add(&atomic_count, 1, __ATOMIC_RELAXED);
    return now() - start;
}

static double floor_local(long n)
{
    double start = now();
    for (long i = 0; i < n; i++)
        local_count = local_count + 1;
    return now() - start;
}

static double floor_check(long n)
{
    double start = now();
    for (long i = 0; i < n; i++)
        ok(i >= 0, "never printed %ld\n", i);
    return now() - start;
}

static void bench_floor(void)
{
    long n = argument(20, 1, 10000) * 1000000L;
    std::vector<double> atomic, local, check;
    for (int r = 0; r < floor_rounds; r++) {
        atomic.push_back(floor_atomic(n) / n * 1e9);
        local.push_back(floor_local(n) / n * 1e9);
        check.push_back(floor_check(n) / n * 1e9);
        printf("round %d: ns per iteration: (a) atomic %.2f (b) thread-local %.2f (c) check %.2f\n", r + 1,
               atomic[r], local[r], check[r]);
    }
    double a = bench::median(atomic), b = bench::median(local), c = bench::median(check);
    printf("floor: c/a %.2f c/b %.2f\n", c / a, c / b);
    /* The ratio line stays last: the summary line is not printed. */
    harness_exit(0);
}

/* The VarXor sweep of the vartest test, with or without its checks. */
static void xor_sweep(bool checked)
{
    int sets = argument(16, 1, 16);
    VARIANT left, right, result;
    double calls = 0, start = now();
    for (int f = 0; f < sets; f++) {
        VARTYPE flags = flag_combos[f];
        for (VARTYPE l = 0; l <= VT_TYPEMASK; l++) {
            if (l == VT_BSTR || l == VT_DISPATCH || l == VT_UNKNOWN)
                continue;
            for (VARTYPE r = 0; r <= VT_TYPEMASK; r++) {
                if (r == VT_BSTR || r == VT_DISPATCH || r == VT_UNKNOWN)
                    continue;
                memset(&left, 0, sizeof left);
                memset(&right, 0, sizeof right);
                result.vt = VT_EMPTY;
                left.vt = l | flags;
                right.vt = r | flags;
                HRESULT hres = VarXor(&left, &right, &result);
                if (checked)
                    ok(hres == S_OK || hres == DISP_E_TYPEMISMATCH || hres == DISP_E_BADVARTYPE,
                       "VarXor: %d|0x%X, %d|0x%X: got 0x%lX\n", l, flags, r, flags, hres);
                calls++;
            }
        }
    }
    report(checked ? "VarXor calls with checks" : "VarXor calls without checks", calls, now() - start);
}

static void bench_sweep(void) { xor_sweep(true); }
static void bench_layer(void) { xor_sweep(false); }

const harness_test_entry test_table[] = {
    {"floor", bench_floor},
    {"harness", bench_harness},
    {"layer", bench_layer},
    {"sweep", bench_sweep},
    {nullptr, nullptr},
};
