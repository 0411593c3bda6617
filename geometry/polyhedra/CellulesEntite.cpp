/*
 * Adds to and copies an entity's list of grid cells, which lives in the entity's own words until a
 * fifth cell comes. That one moves the numbers to a heap block, whose address takes their place,
 * and later additions go to the block. Each list owns its block, so a copy gets another.
 */
#include "geometry/polyhedra/CellulesEntite.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "geometry/polyhedra/NCBox.h"

namespace NCPolyTool {

namespace {

// A heap block with room for the given count of entries, its count 0 and every entry 0.
void* NouveauTas(size_t entete, UINT capacite)
{
    const size_t taille = entete + size_t(capacite) * sizeof(uint32_t);
    void* t = std::malloc(taille);
    if (!t) throw std::bad_alloc();
    std::memset(t, 0, taille);
    return t;
}

} // namespace

void CellulesEntite::Ajoute(NCBox* cellule)
{
    const uint32_t numero = cellule->NumeroCellule();
    if (m_mots[0] != MarqueTas)
        for (UINT i = 0; i < EnPlace; ++i)
            if (!m_mots[i]) {
                m_mots[i] = numero;
                return;
            }
    AjouteAuTas(numero);
}

void CellulesEntite::AjouteAuTas(uint32_t numero)
{
    Tas* t = LeTas();
    if (!t || t->nombre == t->capacite) {
        // Room goes from 4 to 8 on the fifth cell. The new block is obtained before anything
        // changes, so a bad_alloc leaves the list intact; the entries are copied before LibereTas
        // and PoseTas destroy their source.
        const UINT nombre = t ? t->nombre : EnPlace;
        Tas* neuf = static_cast<Tas*>(NouveauTas(sizeof(Tas), 2 * nombre));
        neuf->capacite = 2 * nombre;
        neuf->nombre = nombre;
        std::memcpy(neuf->Entrees(), t ? t->Entrees() : m_mots, nombre * sizeof(uint32_t));
        if (t) LibereTas(t);
        PoseTas(neuf);
        t = neuf;
    }
    t->Entrees()[t->nombre++] = numero;
}

void CellulesEntite::LibereTas(Tas* t) { std::free(t); }

// Overwrites the words without freeing a block: operator= calls Vide first.
void CellulesEntite::Copie(const CellulesEntite& autre)
{
    const Tas* t = autre.LeTas();
    if (!t) {
        std::memcpy(m_mots, autre.m_mots, sizeof m_mots);
        return;
    }
    Tas* copie = static_cast<Tas*>(NouveauTas(sizeof(Tas), t->nombre));
    copie->capacite = t->nombre;
    copie->nombre = t->nombre;
    std::memcpy(copie->Entrees(), t->Entrees(), t->nombre * sizeof(uint32_t));
    PoseTas(copie);
}

} // namespace NCPolyTool
