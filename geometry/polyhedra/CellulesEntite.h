#pragma once
// The grid cells that list a mesh entity. Most entities lie in one or two cells (over nine in
// ten of a repaired mesh's facets and edges): those are held in the entity itself, and only a
// longer list takes a block of the heap. The entries end at a null one, so that a walk goes
// from an entry to the next (GetPremier, Suivant) as along a linked list, without a count to
// carry.
#include <cstdint>

#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

class NCBox;

struct CelluleEntite {
    NCBox* valeur = nullptr;
    // The next entry; null after the last.
    const CelluleEntite* Suivant() const { return this[1].valeur ? this + 1 : nullptr; }
};

class CellulesEntite {
public:
    CellulesEntite() = default;
    CellulesEntite(const CellulesEntite& autre) { Copie(autre); }
    CellulesEntite& operator=(const CellulesEntite& autre)
    {
        if (this != &autre) {
            Vide();
            Copie(autre);
        }
        return *this;
    }
    ~CellulesEntite() { Vide(); }

    // The first entry, null when the list is empty.
    const CelluleEntite* GetPremier() const
    {
        const CelluleEntite* e = Entrees();
        return e->valeur ? e : nullptr;
    }
    UINT GetNombre() const
    {
        if (const Tas* t = LeTas()) return t->nombre;
        UINT n = 0;
        for (UINT i = 0; i < EnPlace; ++i) n += UINT(m_places[i].valeur != nullptr);
        return n;
    }
    bool Contient(const NCBox* cellule) const
    {
        for (const CelluleEntite* e = GetPremier(); e; e = e->Suivant())
            if (e->valeur == cellule) return true;
        return false;
    }
    // Appends a cell (never null: a null entry ends the list).
    void Ajoute(NCBox* cellule)
    {
        if (!LeTas())
            for (UINT i = 0; i < EnPlace; ++i)
                if (!m_places[i].valeur) {
                    m_places[i].valeur = cellule;
                    return;
                }
        AjouteAuTas(cellule);
    }
    // Empties the list (the cells keep the entity in theirs).
    void Vide()
    {
        if (Tas* t = LeTas()) LibereTas(t);
        for (CelluleEntite& e : m_places) e.valeur = nullptr;
    }

private:
    static constexpr UINT EnPlace = 2;
    // A list longer than EnPlace: its count and room, followed by room + 1 entries (the last
    // one null after the list).
    struct Tas {
        UINT nombre;
        UINT capacite;
        CelluleEntite* Entrees() { return reinterpret_cast<CelluleEntite*>(this + 1); }
        const CelluleEntite* Entrees() const { return reinterpret_cast<const CelluleEntite*>(this + 1); }
    };
    static_assert(sizeof(Tas) % alignof(CelluleEntite) == 0);

    // The entry after the places in the entity ends their list (null) or holds the heap block
    // that took the list over.
    Tas* LeTas() const { return reinterpret_cast<Tas*>(m_places[EnPlace].valeur); }
    const CelluleEntite* Entrees() const
    {
        if (Tas* t = LeTas()) return t->Entrees();
        return m_places;
    }
    void AjouteAuTas(NCBox* cellule);
    static void LibereTas(Tas* t);
    void Copie(const CellulesEntite& autre);

    CelluleEntite m_places[EnPlace + 1];
};
// Three pointers: every vertex, edge and facet holds one list.
static_assert(sizeof(CellulesEntite) == 3 * sizeof(void*));

} // namespace NCPolyTool
