// Material removal by the swept volumes of standard and general cutters, checked against the
// exact volumes and depths.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/zbuffer/tests/NoyauZB.h"

using namespace zbtest;

namespace {

constexpr double PI = 3.14159265358979323846;

TEST(Balayage, PlungeAndSlotOfABallRemoveTheCapAndTheSweptSegment)
{
    RunNoyau noyau;
    ZBGrilleTuiles* g = GrilleBoite(0, 0, 0, 20, 20, 10, 10.0f);
    const double avant = ZBVolumeGrille(g);
    EXPECT_NEAR(avant, 4000.0, 4000.0 * 0.002);
    Fraise bille(3.0f, 3.0f, 15.0f, 0.01f);
    const float haut[3] = {8, 10, 20}, bas[3] = {8, 10, 8}, fin[3] = {13, 10, 8};
    Deplace(bille, g, haut, bas);
    const double calotte = PI * 4.0 * (9.0 - 2.0) / 3.0; // h = 2 of a sphere of radius 3
    EXPECT_NEAR(avant - ZBVolumeGrille(g), calotte, calotte * 0.01);
    Deplace(bille, g, bas, fin);
    const double segment = 9.0 * std::acos(1.0 / 3.0) - std::sqrt(8.0);
    EXPECT_NEAR(avant - ZBVolumeGrille(g), calotte + 5.0 * segment, (calotte + 5.0 * segment) * 0.01);
}
} // namespace
