#pragma once
// The processor time of every thread of the benchmark's process so far, in seconds: the
// measure of a run that a loaded machine disturbs less than real time.
#include <sys/resource.h>

namespace bench {

inline double Processeur()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

} // namespace bench
