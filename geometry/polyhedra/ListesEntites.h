#pragma once

#include <vector>

#include "core/containers/NCListeS.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCTab.h"

// Small operations on the pointer lists of the mesh code: membership, unique append,
// removal. The lists are short (the entities around one vertex or in one cell).
namespace NCPolyTool {

template <class T>
bool ContientElement(const NCListeS<T>& liste, const T& valeur)
{
    for (NCNoeudListeS<T>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur == valeur) return true;
    return false;
}

// Appends the value unless the list already holds it; true when appended.
template <class T>
bool AjouteUnique(NCListeS<T>& liste, const T& valeur)
{
    if (ContientElement(liste, valeur)) return false;
    *liste.AjouteElement() = valeur;
    return true;
}

// Index of the first occurrence, -1 when absent.
template <class T>
int PositionElement(const NCListeS<T>& liste, const T& valeur)
{
    int i = 0;
    for (NCNoeudListeS<T>* n = liste.GetPremier(); n; n = n->Suivant(), ++i)
        if (n->valeur == valeur) return i;
    return -1;
}

// Removes the elements whose position the predicate accepts, keeping the order of the others.
template <class T, class Predicat>
void RetireSi(NCListeS<T>& liste, Predicat retire)
{
    std::vector<T> gardes;
    gardes.reserve(liste.GetNombre());
    int i = 0;
    bool change = false;
    for (NCNoeudListeS<T>* n = liste.GetPremier(); n; n = n->Suivant(), ++i) {
        if (retire(i, n->valeur))
            change = true;
        else
            gardes.push_back(n->valeur);
    }
    if (!change) return;
    liste.Vide();
    for (const T& v : gardes) *liste.AjouteElement() = v;
}

template <class T>
void RetireOccurrences(NCListeS<T>& liste, const T& valeur)
{
    RetireSi(liste, [&](int, const T& v) { return v == valeur; });
}

template <class T>
void RetirePosition(NCListeS<T>& liste, int position)
{
    RetireSi(liste, [&](int i, const T&) { return i == position; });
}

// Removes the first occurrence from a chunked list; the later entries move down one
// place in order.
template <class T>
void RetireDeListeTab(NCListeTabFixe<T>& liste, const T& valeur)
{
    const UINT n = liste.GetNombre();
    UINT position = n;
    for (UINT i = 0; i < n; ++i) {
        if (*liste.Element(i) == valeur) {
            position = i;
            break;
        }
    }
    if (position == n) return;
    std::vector<T> gardes;
    gardes.reserve(n - 1);
    for (UINT i = 0; i < n; ++i)
        if (i != position) gardes.push_back(*liste.Element(i));
    liste.Vide();
    for (const T& v : gardes) *liste.AjouteElement() = v;
}

// The entity of the new table that takes the place of an old one: the one at the old
// entity's number. A pointer to a deleted entity whose place is now held by an active
// one (compaction) becomes null, as does a number outside the new table.
template <class T>
T* RecaleEntite(T* ancien, NCTab<T>& table)
{
    if (!ancien) return nullptr;
    const int n = ancien->numero;
    if (n < 0 || UINT(n) >= table.GetNombre()) return nullptr;
    T* nouveau = table.Element(UINT(n));
    if (!ancien->actif && nouveau->actif) return nullptr;
    return nouveau;
}

} // namespace NCPolyTool
