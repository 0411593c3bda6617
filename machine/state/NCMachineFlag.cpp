#include "machine/state/NCMachineFlag.h"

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
        Set(i, !(d <= tol));
    }
}

void NCMachineFlag::AjouteDifferences(NCMachinePosition& a, NCMachinePosition& b, float tol)
{
    for (UINT i = 0; i < Capacite(); ++i) {
        if (i >= a.GetNombre() || i >= b.GetNombre()) break;
        if (std::fabs(a.GetElements()[i] - b.GetElements()[i]) > tol) Set(i, true);
    }
}
