#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/containers/NCListeS.h"
#include "core/containers/NCTab.h"
#include "geometry/polyhedra/CellulesEntite.h"
#include "geometry/polyhedra/ListeCellule.h"
#include "geometry/polyhedra/NCTableEntites.h"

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

inline bool ContientElement(const CellulesEntite& cellules, const NCBox* cellule) { return cellules.Contient(cellule); }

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

// Removes the first occurrence from a cell list; the later entries move down one place in
// order.
template <class T>
void RetireDeListeTab(ListeCellule<T>& liste, const T& valeur)
{
    if (const int64_t p = liste.Position(valeur); p >= 0) liste.RetirePosition(UINT(p));
}

// Calls f on each entry of a cell list in order, holes (null entries) included.
template <class T, class F>
void ParcourtEntrees(const ListeCellule<T>& liste, F f)
{
    for (const T& e : liste) f(e);
}

// Calls f on each entity of a cell list in order, passing over the holes that a cell's index
// leaves (null entries); stops at the first call that returns true, and returns whether one
// did. The list must not change meanwhile.
template <class T, class F>
bool ParcourtListeTab(const ListeCellule<T>& liste, F f)
{
    for (const T& e : liste)
        if (e && f(e)) return true;
    return false;
}

// Drops the null entries of a cell list, the others keeping their order.
template <class T>
void TasseListeTab(ListeCellule<T*>& liste)
{
    liste.Tasse();
}

// A set of pointers by open addressing, for the short-lived sets of the local passes (the
// facets of a list, the edges linked so far): no node an element, one array for all, and that
// array in the set itself while it is small (no heap for the sets of one neighbourhood).
class EnsemblePointeurs {
public:
    EnsemblePointeurs() { Vide(); }
    EnsemblePointeurs(const EnsemblePointeurs&) = delete;
    EnsemblePointeurs& operator=(const EnsemblePointeurs&) = delete;
    // Empties the set, with room for about n elements before it grows.
    void Vide(size_t n = 0)
    {
        size_t taille = 16;
        while (taille < 2 * n + 2) taille *= 2;
        Prend(taille);
        m_nombre = 0;
        m_nul = false;
    }
    // True when p was not in the set yet.
    bool Insere(const void* p)
    {
        if (!p) {
            const bool nouveau = !m_nul;
            m_nul = true;
            return nouveau;
        }
        if (2 * (m_nombre + 1) > m_taille) Agrandit();
        const void*& c = Case(p);
        if (c) return false;
        c = p;
        ++m_nombre;
        return true;
    }
    bool Contient(const void* p) const { return p ? m_cases[Place(p)] != nullptr : m_nul; }

private:
    static constexpr size_t TailleEnPlace = 128;

    // Empty slots of the given count (a power of two), in place when they fit (the heap's
    // are emptied by their assignment: each slot is zeroed once).
    void Prend(size_t taille)
    {
        if (taille <= TailleEnPlace) {
            m_cases = m_enPlace;
            std::fill(m_cases, m_cases + taille, nullptr);
        } else {
            m_tas.assign(taille, nullptr);
            m_cases = m_tas.data();
        }
        m_taille = taille;
    }
    // The slot that holds p, or the empty one where it would go.
    size_t Place(const void* p) const
    {
        const size_t masque = m_taille - 1;
        size_t i = size_t((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull) >> 32) & masque;
        while (m_cases[i] && m_cases[i] != p) i = (i + 1) & masque;
        return i;
    }
    const void*& Case(const void* p) { return m_cases[Place(p)]; }
    void Agrandit()
    {
        const std::vector<const void*> anciens(m_cases, m_cases + m_taille);
        if (m_cases == m_tas.data()) {
            m_tas.assign(2 * m_taille, nullptr);
            m_cases = m_tas.data();
            m_taille *= 2;
        } else {
            Prend(2 * m_taille);
        }
        for (const void* p : anciens)
            if (p) Case(p) = p;
    }

    const void** m_cases = nullptr;
    size_t m_taille = 0;
    size_t m_nombre = 0;
    bool m_nul = false;
    std::vector<const void*> m_tas;
    const void* m_enPlace[TailleEnPlace];
};

// A set of small non-negative integers (the numbers of a table's entries) as a bitset with a
// summary word for every 64 of its words: inserting and erasing touch two words, and the first
// element from a number on skips 4096 absent numbers a word.
class EnsembleNumeros {
public:
    // True when n was not in the set yet.
    bool Insere(int n)
    {
        const size_t m = size_t(n) >> 6;
        if (m >= m_mots.size()) {
            m_mots.resize(std::max(m + 1, 2 * m_mots.size()), 0);
            m_resume.resize((m_mots.size() + 63) >> 6, 0);
        }
        const uint64_t bit = uint64_t(1) << (n & 63);
        if (m_mots[m] & bit) return false;
        m_mots[m] |= bit;
        m_resume[m >> 6] |= uint64_t(1) << (m & 63);
        return true;
    }
    void Retire(int n)
    {
        const size_t m = size_t(n) >> 6;
        if (m >= m_mots.size()) return;
        m_mots[m] &= ~(uint64_t(1) << (n & 63));
        if (!m_mots[m]) m_resume[m >> 6] &= ~(uint64_t(1) << (m & 63));
    }
    bool Contient(int n) const
    {
        const size_t m = size_t(n) >> 6;
        return m < m_mots.size() && (m_mots[m] >> (n & 63) & 1);
    }
    // The smallest element from debut to fin (both included), -1 when there is none.
    int Premier(int debut, int fin) const
    {
        if (debut > fin || debut < 0) return -1;
        size_t m = size_t(debut) >> 6;
        if (m >= m_mots.size()) return -1;
        uint64_t mot = m_mots[m] & (~uint64_t(0) << (debut & 63));
        if (!mot) {
            // The next non-empty word after m, through the summary.
            const size_t dernier = std::min(size_t(fin) >> 6, m_mots.size() - 1);
            if (++m > dernier) return -1;
            size_t r = m >> 6;
            uint64_t resume = m_resume[r] & (~uint64_t(0) << (m & 63));
            while (!resume) {
                if (++r > dernier >> 6) return -1;
                resume = m_resume[r];
            }
            m = (r << 6) + size_t(__builtin_ctzll(resume));
            if (m > dernier) return -1;
            mot = m_mots[m];
        }
        const int n = int((m << 6) + size_t(__builtin_ctzll(mot)));
        return n <= fin ? n : -1;
    }

private:
    std::vector<uint64_t> m_mots;
    std::vector<uint64_t> m_resume;
};

// Appends the values to the list in their order, each once (repeats dropped, as AjouteUnique
// would drop them): a search of the values kept so far when they are few, of a set of them
// when many, so that the neighbourhood of a vertex of high valence costs what it holds.
template <class T>
void AjouteSansDoublons(NCListeS<T*>& liste, const std::vector<T*>& valeurs)
{
    const size_t n = valeurs.size();
    if (n <= 32) {
        for (size_t i = 0; i < n; ++i) {
            bool vu = false;
            for (size_t j = 0; j < i && !vu; ++j) vu = valeurs[j] == valeurs[i];
            if (!vu) *liste.AjouteElement() = valeurs[i];
        }
        return;
    }
    EnsemblePointeurs vus;
    vus.Vide(n);
    for (T* v : valeurs)
        if (vus.Insere(v)) *liste.AjouteElement() = v;
}

// The entity of the new table that takes the place of an old one: the one at the old
// entity's number. A pointer to a deleted entity whose place is now held by an active
// one (compaction) becomes null, as does a number outside the new table.
template <class T>
T* RecaleEntite(T* ancien, NCTableEntites<T>& table)
{
    if (!ancien) return nullptr;
    const int n = ancien->numero;
    if (n < 0 || UINT(n) >= table.GetNombre()) return nullptr;
    T* nouveau = table.Element(UINT(n));
    if (!ancien->actif && nouveau->actif) return nullptr;
    return nouveau;
}

} // namespace NCPolyTool
