#pragma once
// The list operations the triangulation needs beyond the generic chunked-list interface.
#include "core/containers/NCListeTabFixe.h"
#include "geometry/tessellation/NCSommetID.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Stores a copy at index count.
template <class T>
void AjouteCopie(NCListeTabFixe<T>& liste, const T& valeur)
{
    liste.SetElement(liste.GetNombre(), valeur);
}

// Stores a copy at index i; a shorter list grows to i + 1 elements.
template <class T>
void PlaceCopie(NCListeTabFixe<T>& liste, UINT i, const T& valeur)
{
    liste.SetElement(i, valeur);
}

// Removes element i, the later ones moving one place down; nothing when i is past the end.
// The chunked list cannot lower its count in place, so the kept elements are laid again
// into the emptied list (same order, same chunk size).
template <class T>
void Supprime(NCListeTabFixe<T>& liste, UINT i)
{
    const UINT n = liste.GetNombre();
    if (i >= n) return;
    NCListeTabFixe<T> reste(liste.GetTailleBloc());
    for (UINT k = 0; k < n; ++k)
        if (k != i) reste.SetElement(reste.GetNombre(), *liste.Element(k));
    liste.Vide();
    for (UINT k = 0; k + 1 < n; ++k) liste.SetElement(k, *reste.Element(k));
}

// True when an element equals the name exactly (both integers, -1 included).
inline bool Contient(NCListeTabFixe<NCSommetID>& liste, const NCSommetID& id)
{
    const UINT n = liste.GetNombre();
    for (UINT k = 0; k < n; ++k)
        if (*liste.Element(k) == id) return true;
    return false;
}

// Ascending, stable, in the order of an exchange of each element with a greater predecessor:
// a NaN compares false both ways, so it never moves and nothing crosses it. Each run between
// NaNs is therefore sorted on its own, stably, in n log n (exchanging in place was quadratic,
// and a contour of a few hundred thousand points gives as many lines).
inline void Trie(NCListeTabFixe<float>& liste)
{
    const UINT n = liste.GetNombre();
    std::vector<float> v(n);
    for (UINT k = 0; k < n; ++k) v[k] = *liste.Element(k);
    for (auto debut = v.begin(); debut != v.end();) {
        const auto fin = std::find_if(debut, v.end(), [](float x) { return std::isnan(x); });
        std::stable_sort(debut, fin);
        debut = fin == v.end() ? fin : fin + 1;
    }
    for (UINT k = 0; k < n; ++k) *liste.Element(k) = v[k];
}

// The element before / after index i, cyclically; null for an empty list.
template <class T>
T* ElementPrecedent(NCListeTabFixe<T>& liste, UINT i)
{
    const UINT n = liste.GetNombre();
    if (n == 0) return nullptr;
    return liste.Element(i == 0 || i > n ? n - 1 : i - 1);
}

template <class T>
T* ElementSuivant(NCListeTabFixe<T>& liste, UINT i)
{
    const UINT n = liste.GetNombre();
    if (n == 0) return nullptr;
    return liste.Element(i + 1 >= n ? 0 : i + 1);
}
