#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"

namespace NCPolyTool {
namespace {

// Whatever the count and the cap, the ranges cover [0, n) once, in consecutive non-empty pieces,
// no more of them than the cap allows; small counts stay on the calling thread.
TEST(CalculParallele, RangesCoverEveryIndexOnceWithinTheCap)
{
    struct Cas {
        UINT n;
        int filsMax;
    };
    const Cas cas[] = {{0, 4}, {1, 4}, {16384, 16}, {16385, 16}, {100000, 1}, {100000, 3}, {(1u << 20) + 7, 16}};
    for (const Cas& c : cas) {
        std::mutex garde;
        std::vector<std::pair<UINT, UINT>> tranches;
        std::vector<std::atomic<int>> vues(c.n);
        PourTranches(
            c.n,
            [&](UINT debut, UINT fin) {
                for (UINT i = debut; i < fin; ++i) ++vues[i];
                const std::lock_guard<std::mutex> verrou(garde);
                tranches.emplace_back(debut, fin);
            },
            c.filsMax);
        std::sort(tranches.begin(), tranches.end());
        ASSERT_FALSE(tranches.empty()) << c.n;
        EXPECT_LE(int(tranches.size()), std::max(1, c.filsMax)) << c.n;
        if (c.n <= 16384) {
            EXPECT_EQ(tranches.size(), 1u) << c.n;
        }
        EXPECT_EQ(tranches.front().first, 0u) << c.n;
        EXPECT_EQ(tranches.back().second, c.n) << c.n;
        for (size_t k = 1; k < tranches.size(); ++k) {
            EXPECT_EQ(tranches[k].first, tranches[k - 1].second) << c.n;
            EXPECT_LT(tranches[k].first, tranches[k].second) << c.n;
        }
        EXPECT_TRUE(std::all_of(vues.begin(), vues.end(), [](const std::atomic<int>& v) { return v == 1; })) << c.n;
    }
    EXPECT_GE(NombreFilsCalculLarge(), NombreFilsCalcul());
    EXPECT_LE(NombreFilsCalcul(), 8);
}

// The pieces cover [0, n) once, each of the given size but the last, on no more threads than
// the cap and the pieces allow; a single piece runs on the calling thread.
TEST(CalculParallele, PiecesCoverEveryIndexOnceOnFewThreads)
{
    struct Cas {
        UINT n, morceau;
        int filsMax;
    };
    const Cas cas[] = {{0, 8, 4}, {5, 8, 4}, {8, 8, 4}, {9, 8, 4}, {1000, 1, 3}, {1000, 0, 2}, {100003, 64, 16}};
    for (const Cas& c : cas) {
        std::mutex garde;
        std::vector<std::pair<UINT, UINT>> pieces;
        std::vector<std::thread::id> fils;
        std::vector<std::atomic<int>> vues(c.n);
        PourMorceaux(
            c.n, c.morceau,
            [&](UINT debut, UINT fin) {
                for (UINT i = debut; i < fin; ++i) ++vues[i];
                const std::lock_guard<std::mutex> verrou(garde);
                pieces.emplace_back(debut, fin);
                if (std::find(fils.begin(), fils.end(), std::this_thread::get_id()) == fils.end())
                    fils.push_back(std::this_thread::get_id());
            },
            c.filsMax);
        const UINT taille = std::max(c.morceau, UINT(1));
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces.size(), size_t((c.n + taille - 1) / taille)) << c.n;
        for (size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_EQ(pieces[k].first, UINT(k) * taille) << c.n;
            EXPECT_EQ(pieces[k].second, std::min(c.n, pieces[k].first + taille)) << c.n;
        }
        EXPECT_LE(int(fils.size()), std::max(1, std::min(c.filsMax, int(pieces.size())))) << c.n;
        if (pieces.size() == 1) {
            EXPECT_EQ(fils.front(), std::this_thread::get_id()) << c.n;
        }
        EXPECT_TRUE(std::all_of(vues.begin(), vues.end(), [](const std::atomic<int>& v) { return v == 1; })) << c.n;
    }
}

// The kept threads run each rank of a call once, none on the calling thread, and the same
// threads serve the next call; while they are lent, a call made from inside a part is refused
// (nothing run) and the helpers start threads of their own for it. Calls from several threads at
// once each cover their indices once.
TEST(CalculParallele, KeptThreadsServeSuccessiveCallsAndNestedOnesStartTheirOwn)
{
    std::vector<std::thread::id> premiers(4), seconds(4);
    std::atomic<int> refusees{0}, imbriquees{0};
    auto note = [&](std::vector<std::thread::id>& fils) {
        auto part = [&](int k) {
            fils[size_t(k)] = std::this_thread::get_id();
            auto rien = [&](int) { ++imbriquees; };
            if (!SurFilsGardes(2, rien)) ++refusees;
        };
        return SurFilsGardes(4, part);
    };
    ASSERT_TRUE(note(premiers));
    ASSERT_TRUE(note(seconds));
    EXPECT_EQ(seconds, premiers);
    EXPECT_EQ(std::find(premiers.begin(), premiers.end(), std::this_thread::get_id()), premiers.end());
    std::vector<std::thread::id> distincts = premiers;
    std::sort(distincts.begin(), distincts.end());
    EXPECT_EQ(std::unique(distincts.begin(), distincts.end()), distincts.end());
    EXPECT_EQ(refusees, 8);
    EXPECT_EQ(imbriquees, 0);

    constexpr UINT n = 100000;
    std::vector<std::atomic<int>> vues(4 * n);
    PourParts(4, [&](int k) {
        PourTranches(
            n,
            [&](UINT debut, UINT fin) {
                for (UINT i = debut; i < fin; ++i) ++vues[size_t(k) * n + i];
            },
            4);
    });
    EXPECT_TRUE(std::all_of(vues.begin(), vues.end(), [](const std::atomic<int>& v) { return v == 1; }));

    std::vector<std::atomic<int>> comptes(3 * n);
    std::vector<std::thread> appelants;
    for (int a = 0; a < 3; ++a)
        appelants.emplace_back([&, a] {
            for (int tour = 0; tour < 20; ++tour)
                PourMorceaux(
                    n, 4096,
                    [&](UINT debut, UINT fin) {
                        for (UINT i = debut; i < fin; ++i) ++comptes[size_t(a) * n + i];
                    },
                    4);
        });
    for (std::thread& t : appelants) t.join();
    EXPECT_TRUE(std::all_of(comptes.begin(), comptes.end(), [](const std::atomic<int>& v) { return v == 20; }));
}

// A child made by fork after the threads were kept has none of them: its calls still run every
// part (on threads of their own) instead of waiting for ever for threads that are not there.
TEST(CalculParallele, AChildMadeByForkRunsItsCallsWithoutTheKeptThreads)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread sanitizer starts no thread after a fork of a process with threads";
#endif
    auto rien = [](int) {};
    ASSERT_TRUE(SurFilsGardes(3, rien));
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        alarm(20);
        std::atomic<int> parts{0};
        PourParts(3, [&](int) { ++parts; });
        _exit(parts == 3 && !SurFilsGardes(3, rien) ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "child status " << statut;
}

} // namespace
} // namespace NCPolyTool
