/* What the benchmarks share: the clock, their one number argument, and
   rounds of timings whose medians give the ratios they print. */
#pragma once

#include <stdlib.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "harness.h"

namespace bench {

/* Seconds on the performance counter. */
inline double now()
{
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return (double)t.QuadPart / (double)f.QuadPart;
}

/* The number after the test name on the command line, kept within
   [low, high]; fallback when there is none. */
inline int argument(int fallback, int low, int high)
{
    char **argv;
    int argc = harness_get_args(&argv);
    int n = argc > 2 ? atoi(argv[2]) : fallback;
    return n < low ? low : n > high ? high : n;
}

/* The middle value; of an even count, the mean of the two in the middle. */
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/* One side of a comparison: what times it, and its time of each round. */
struct Series {
    std::function<double()> time;
    std::vector<double> times;
};

/* The ratio of two series' medians: what the benchmarks print last. */
inline double ratio(const Series &a, const Series &b) { return median(a.times) / median(b.times); }

/* Times each series once, in the order given on even rounds and backwards
   on odd ones (ABBA), so that a drift of the machine's speed reaches every
   side alike. */
inline void abba_round(int round, std::initializer_list<Series *> series)
{
    std::vector<Series *> order(series);
    if (round % 2)
        std::reverse(order.begin(), order.end());
    for (Series *s : order)
        s->times.push_back(s->time());
}

} // namespace bench
