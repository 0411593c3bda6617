#pragma once
// The list operations the triangulation needs beyond the generic chunked-list interface.
#include "core/containers/NCListeTabFixe.h"
#include "geometry/tessellation/NCSommetID.h"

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

// Ascending, stable: exchanges an element with a greater predecessor and steps back.
inline void Trie(NCListeTabFixe<float>& liste)
{
    const UINT n = liste.GetNombre();
    UINT i = 1;
    while (i < n) {
        float* a = liste.Element(i - 1);
        float* b = liste.Element(i);
        if (*a > *b) {
            const float t = *a;
            *a = *b;
            *b = t;
            if (i > 1) --i;
        } else {
            ++i;
        }
    }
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
