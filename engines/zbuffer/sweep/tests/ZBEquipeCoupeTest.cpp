// The cut team: every part of a call runs once and is done when the call returns, whichever
// thread claims it, and a thread asleep since its last job wakes for the next call.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"

namespace {

TEST(EquipeCoupe, EveryPartRunsOnceAndIsDoneWhenTheCallReturns)
{
    // Calls of changing sizes back to back (the threads still spinning) and after pauses
    // (the threads asleep); each part writes its slot in plain memory after some work, which
    // the caller reads once the call returns.
    struct Cas {
        int parts;
        int appels;
        std::chrono::microseconds pause;
    };
    const Cas cas[] = {{2, 2000, {}}, {8, 2000, {}}, {16, 500, {}}, {3, 40, std::chrono::microseconds(300)}};
    std::vector<int> ecrits(16, 0);
    std::vector<std::atomic<int>> fois(16);
    // (Made last, so that its threads are joined before what its parts write goes.)
    ZBEquipeCoupe equipe;
    for (const Cas& c : cas)
        for (int appel = 0; appel < c.appels; ++appel) {
            // Sizes alternate so that a part beyond the call's count would show.
            const int n = appel % 2 ? c.parts : std::max(2, c.parts / 2);
            for (auto& f : fois) f.store(0);
            std::fill(ecrits.begin(), ecrits.end(), 0);
            equipe.Execute(n, [&](int part) {
                fois[size_t(part)].fetch_add(1, std::memory_order_relaxed);
                volatile int somme = 0;
                for (int i = 0; i < 200 * (part + 1); ++i) somme = somme + i;
                ecrits[size_t(part)] = appel + 1;
            });
            for (int part = 0; part < 16; ++part) {
                ASSERT_EQ(fois[size_t(part)].load(), part < n ? 1 : 0) << "part " << part << " of " << n;
                ASSERT_EQ(ecrits[size_t(part)], part < n ? appel + 1 : 0) << "part " << part << " of " << n;
            }
            if (c.pause.count()) std::this_thread::sleep_for(c.pause);
        }
}

TEST(EquipeCoupe, ASleepingThreadWakesForTheNextCall)
{
    // Part 0 waits for part 1, which only another thread can run while part 0 has not
    // returned: a call whose wake-up is lost would wait out the limit.
    ZBEquipeCoupe equipe;
    for (int appel = 0; appel < 20; ++appel) {
        // Longer than the threads spin after a job: they are asleep when the call comes.
        std::this_thread::sleep_for(ZBEquipeCoupe::ATTENTE_ACTIVE * 20);
        std::atomic<bool> vu{false};
        bool attendu = false;
        equipe.Execute(2, [&](int part) {
            if (part == 1) {
                vu.store(true);
                return;
            }
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!vu.load() && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
            attendu = vu.load();
        });
        ASSERT_TRUE(attendu) << "call " << appel;
    }
}

} // namespace
