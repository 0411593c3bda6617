#pragma once
// The grid cells that list a mesh entity. Most entities lie in one or two cells (over nine in
// ten of a repaired mesh's facets and edges): up to four are held in the entity itself, and only
// a longer list takes a block of the heap. A cell is held by its number (NCBox::NumeroCellule,
// 4 bytes where a pointer takes 8), which the registry of cells turns back into the cell: every
// vertex, edge and facet holds one list, 16 bytes where three pointers took 24. A walk goes from
// an entry to the next (GetPremier, Suivant) as along a linked list, without a count to carry.
#include <cstdint>
#include <cstring>

#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

class NCBox;

// The registry of cells by number: blocks of 65,536 cells' pointers, each made once and never
// moved, so that a number reads its cell without a lock (the number reaches the reader after the
// cell's entry was written, through the cell or the list that holds it).
namespace RegistreCellules {
constexpr unsigned BitsBloc = 16;
constexpr uint32_t MasqueBloc = (uint32_t(1) << BitsBloc) - 1;
inline NCBox** blocs[uint32_t(1) << (32 - BitsBloc)] = {};
// The cell of a number given by NCBox::NumeroCellule (null for 0).
inline NCBox* Cellule(uint32_t numero) { return numero ? blocs[numero >> BitsBloc][numero & MasqueBloc] : nullptr; }
} // namespace RegistreCellules

// A place in an entity's list of cells: the cell (valeur) and the way to the next. Read as a
// pointer to an entry was (n->valeur, n->Suivant(), null after the last).
class CelluleEntite {
public:
    NCBox* valeur = nullptr;

    CelluleEntite() = default;
    CelluleEntite(const uint32_t* ici, const uint32_t* fin)
        : valeur(RegistreCellules::Cellule(*ici)), m_ici(ici), m_fin(fin)
    {
    }
    explicit operator bool() const { return valeur != nullptr; }
    const CelluleEntite* operator->() const { return this; }
    // The next entry; null after the last.
    CelluleEntite Suivant() const
    {
        const uint32_t* suivant = m_ici + 1;
        return suivant < m_fin && *suivant ? CelluleEntite(suivant, m_fin) : CelluleEntite();
    }

private:
    const uint32_t* m_ici = nullptr;
    const uint32_t* m_fin = nullptr;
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
    CelluleEntite GetPremier() const
    {
        if (const Tas* t = LeTas())
            return t->nombre ? CelluleEntite(t->Entrees(), t->Entrees() + t->nombre) : CelluleEntite();
        return m_mots[0] ? CelluleEntite(m_mots, m_mots + EnPlace) : CelluleEntite();
    }
    UINT GetNombre() const
    {
        if (const Tas* t = LeTas()) return t->nombre;
        UINT n = 0;
        for (UINT i = 0; i < EnPlace; ++i) n += UINT(m_mots[i] != 0);
        return n;
    }
    bool Contient(const NCBox* cellule) const
    {
        for (CelluleEntite e = GetPremier(); e; e = e.Suivant())
            if (e.valeur == cellule) return true;
        return false;
    }
    // Appends a cell (never null).
    void Ajoute(NCBox* cellule);
    // Empties the list (the cells keep the entity in theirs).
    void Vide()
    {
        if (Tas* t = LeTas()) LibereTas(t);
        for (uint32_t& m : m_mots) m = 0;
    }

private:
    static constexpr UINT EnPlace = 4;
    // The first word of a list that went to the heap; its block's address is in the last two.
    static constexpr uint32_t MarqueTas = ~uint32_t(0);
    // A list longer than EnPlace: its count and room, followed by room entries.
    struct Tas {
        UINT nombre;
        UINT capacite;
        uint32_t* Entrees() { return reinterpret_cast<uint32_t*>(this + 1); }
        const uint32_t* Entrees() const { return reinterpret_cast<const uint32_t*>(this + 1); }
    };

    Tas* LeTas() const
    {
        if (m_mots[0] != MarqueTas) return nullptr;
        Tas* t;
        std::memcpy(&t, &m_mots[2], sizeof t);
        return t;
    }
    void PoseTas(Tas* t)
    {
        m_mots[0] = MarqueTas;
        m_mots[1] = 0;
        std::memcpy(&m_mots[2], &t, sizeof t);
    }
    void AjouteAuTas(uint32_t numero);
    static void LibereTas(Tas* t);
    void Copie(const CellulesEntite& autre);

    // In place: up to EnPlace cell numbers, 0 after the last; else MarqueTas and the block.
    alignas(8) uint32_t m_mots[EnPlace] = {0, 0, 0, 0};
};
static_assert(sizeof(CellulesEntite) == 16);

} // namespace NCPolyTool
