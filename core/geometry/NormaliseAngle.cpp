/*
 * Shifts an angle by whole turns, first towards a reference and then into a travel range, so the
 * range has the last word when the two disagree.
 */
#include "core/geometry/NormaliseAngle.h"

#include <cmath>

#include "core/geometry/NCAngle.h"

namespace {
constexpr float kTour = 6.2831855f;
}

void NormaliseAngle(float& a, float reference, float lo, float hi)
{
    if (!std::isfinite(a) || !std::isfinite(reference)) return;
    // Whole turns at once when the angle is many turns away, so the loops below stay short.
    if (std::fabs(a - reference) > 10.0f * kTour) a = reference + std::fmod(a - reference, kTour);
    auto Ecart = [reference](float x) { return std::fabs((x - reference) * NCRadiansVersDegres); };
    while (Ecart(a) > Ecart(a + kTour)) a += kTour;
    while (Ecart(a) > Ecart(a - kTour)) a -= kTour;
    // An infinite limit switches these turns off. The upper limit is applied last, so a range
    // narrower than a turn can leave the angle below lo.
    if (std::isfinite(lo) && std::isfinite(hi)) {
        if (lo - a > 10.0f * kTour) a = lo - std::fmod(lo - a, kTour);
        if (a - hi > 10.0f * kTour) a = hi + std::fmod(a - hi, kTour);
        while (a < lo - 0.0001f) a += kTour;
        while (a > hi + 0.0001f) a -= kTour;
    }
    if (a > hi && a - hi < 0.01f) a = hi;
    if (a < lo && lo - a < 0.01f) a = lo;
}
