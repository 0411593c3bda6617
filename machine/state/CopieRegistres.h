#pragma once
// The copy of the per-register tables of a machine (positions, flags): storage is reused
// when large enough, else reallocated like the source's (its preset size and step, 100 for a
// step of 0); then n values are copied and the count becomes n.
#include <cstring>

#include "core/containers/NCTab.h"

template <class T>
void CopieRegistres(NCTab<T>& cible, const NCTab<T>& source, UINT n)
{
    if (!cible.GetElements() || cible.Capacite() < source.Capacite()) {
        cible.Vide();
        cible.SetPas(source.GetPas() ? source.GetPas() : 100);
        UINT taille = source.GetTaillePreset();
        if (taille < source.Capacite()) taille = source.Capacite();
        if (taille) cible.Dimensionne(taille);
    }
    if (n) std::memcpy(cible.GetElements(), source.GetElements(), n * sizeof(T));
    cible.RAZ();
    if (n) cible.Acces(n - 1);
}
