/*
 * Copies, extends and fills the flags of the axis registers. Writing past the count goes through
 * Pose, which makes room first. The two comparisons differ in what they keep: MarqueDifferences
 * rewrites each flag it visits, AjouteDifferences only adds to those already set.
 */
#include "machine/state/NCMachineFlag.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "machine/state/CopieRegistres.h"
#include "machine/state/NCMachinePosition.h"

NCMachineFlag& NCMachineFlag::operator=(const NCMachineFlag& autre)
{
    if (&autre != this) CopieRegistres<bool>(*this, autre, autre.GetNombre());
    return *this;
}

void NCMachineFlag::Pose(UINT i, bool v)
{
    if (!GetElements()) Dimensionne(GetTaillePreset() ? GetTaillePreset() : 1);
    if (i >= Capacite()) {
        const UINT pas = GetPas() ? GetPas() : 100;
        // Adds whole steps until i fits, then reallocates once: capacity 5, step 5 and i = 12 give
        // 15.
        UINT capacite = Capacite();
        while (capacite <= i) capacite += pas;
        Redimensionne(capacite);
    }
    *Acces(i) = v;
}

void NCMachineFlag::MarqueDifferences(const NCMachinePosition& a, NCMachinePosition& b, float tol)
{
    for (UINT i = 0; i < a.GetNombre(); ++i) {
        const float d = std::fabs(a.GetElements()[i] - *b.Element(i));
        // Written as a negation so that a NaN difference, for which each comparison is false, sets
        // the flag.
        Set(i, !(d <= tol));
    }
}

void NCMachineFlag::AjouteDifferences(const NCMachinePosition& a, const NCMachinePosition& b, float tol)
{
    // Bounded by the capacity, so Set may raise the count here but does not need to reallocate.
    const UINT fin = std::min(Capacite(), std::min(a.GetNombre(), b.GetNombre()));
    const float* x = a.GetElements();
    const float* y = b.GetElements();
    for (UINT i = 0; i < fin; ++i)
        if (std::fabs(x[i] - y[i]) > tol) Set(i, true);
}
