#include "engines/kit/NCObjetLw.h"

NCObjetLw::NCObjetLw() = default;

NCObjetLw::~NCObjetLw() = default;

void NCObjetLw::Dessiner(NCGL* scene)
{
    Verrouille();
    NCObjetGraphique::Dessiner(scene);
    Deverrouille();
}

bool NCObjetLw::IsKitDisponible() { return false; }

void* NCObjetLw::ConstruitCorps(NCObjetCol* source, float, int, int)
{
    if (!source || source->EstVide() || !IsKitDisponible()) return nullptr;
    return m_pCorps;
}

void* NCObjetLw::ConstruitApproximation(NCObjetCol* source, float)
{
    if (!source || source->EstVide() || !IsKitDisponible()) return nullptr;
    return m_pCorps;
}
