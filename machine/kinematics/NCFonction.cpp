/*
 * Finds a zero of a function between two points where its sign differs, mixing Newton steps with
 * bisection. The two ends and the midpoint are tested first; then each pass moves x, evaluates f
 * there and replaces the bracket end of the same sign.
 */
#include "machine/kinematics/NCFonction.h"

#include <cmath>

bool RacineNewton(const std::function<float(float)>& f, const std::function<float(float)>& derivee, float x1, float x2,
                  float precision, float& racine)
{
    const float f1 = f(x1);
    const float f2 = f(x2);
    if ((f1 > 0.0f && f2 > 0.0f) || (f1 < 0.0f && f2 < 0.0f)) return false;
    if (f1 == 0.0f) {
        racine = x1;
        return true;
    }
    if (f2 == 0.0f) {
        racine = x2;
        return true;
    }
    // xl keeps the negative end and xh the positive one, so xl may be greater than xh; the update
    // closing the loop relies on it.
    float xl = f1 < 0.0f ? x1 : x2;
    float xh = f1 < 0.0f ? x2 : x1;
    float x = 0.5f * (x1 + x2);
    float pasPrecedent = std::fabs(x2 - x1);
    float pas = pasPrecedent;
    float fx = f(x);
    float dfx = derivee(x);
    if (fx == 0.0f) {
        racine = x;
        return true;
    }
    for (int i = 0; i < 100; ++i) {
        // Bisection where a Newton step would leave the bracket or would not halve the error;
        // either stops once the step no longer moves x.
        bool immobile = false;
        // Tested without dividing, so a zero slope leads to bisection. For x * x - 2 on 0..2, x =
        // 1 gives fx = -1 and dfx = 2: the Newton step is taken and x becomes 1.5.
        if (((x - xh) * dfx - fx) * ((x - xl) * dfx - fx) > 0.0f ||
            std::fabs(2.0f * fx) > std::fabs(pasPrecedent * dfx)) {
            pasPrecedent = pas;
            pas = 0.5f * (xh - xl);
            x = xl + pas;
            immobile = x == xl;
        } else {
            const float avant = x;
            pasPrecedent = pas;
            pas = fx / dfx;
            x -= pas;
            immobile = x == avant;
        }
        if (!std::isfinite(x)) return false;
        if (immobile || std::fabs(pas) < precision) {
            racine = x;
            return true;
        }
        fx = f(x);
        dfx = derivee(x);
        if (fx == 0.0f) {
            racine = x;
            return true;
        }
        if (fx < 0.0f)
            xl = x;
        else
            xh = x;
    }
    return false;
}
