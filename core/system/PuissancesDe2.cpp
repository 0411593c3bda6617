/*
 * Halves n until a fraction appears or 1 is reached: 12 gives 6, 3, 1.5.
 */
#include "core/system/PuissancesDe2.h"

#include <cmath>

bool EstPuissanceDe2(unsigned int n, unsigned int& e)
{
    e = 0;
    if (n < 2) return false;
    double b = n / 2.0;
    for (;;) {
        if (b - std::floor(b) > 1e-5) return false;
        ++e;
        if (b + 1e-5 < 2) return true;
        b /= 2;
    }
}
