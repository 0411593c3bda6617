#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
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

} // namespace
} // namespace NCPolyTool
