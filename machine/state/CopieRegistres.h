#pragma once
// The copy of the per-register tables of a machine (positions, flags): storage is reused
// when large enough, else reallocated like the source's (its preset size and step, 100 for a
// step of 0); then n values are copied and the count becomes n.
#include <cstring>

#include "core/containers/NCTab.h"

template <class T>
void CopieRegistres(NCTab<T>& cible, const NCTab<T>& source, UINT n)
{
    // Called for every position copied: the table's own members, without virtual calls.
    const UINT capacite = source.NCTab<T>::Capacite();
    if (!cible.GetElements() || cible.NCTab<T>::Capacite() < capacite) [[unlikely]] {
        cible.Vide();
        cible.SetPas(source.GetPas() ? source.GetPas() : 100);
        UINT taille = source.GetTaillePreset();
        if (taille < capacite) taille = capacite;
        if (taille) cible.Dimensionne(taille);
    }
    if (n) std::memcpy(cible.GetElements(), source.GetElements(), n * sizeof(T));
    cible.ImposeNombre(cible.GetElements() ? n : 0);
}
