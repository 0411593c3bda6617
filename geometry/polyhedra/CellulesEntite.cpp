#include "geometry/polyhedra/CellulesEntite.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace NCPolyTool {

namespace {

// A heap block with room for the given count of entries, its count 0 and every entry null.
void* NouveauTas(size_t entete, UINT capacite)
{
    const size_t taille = entete + (size_t(capacite) + 1) * sizeof(CelluleEntite);
    void* t = std::malloc(taille);
    if (!t) throw std::bad_alloc();
    std::memset(t, 0, taille);
    return t;
}

} // namespace

void CellulesEntite::AjouteAuTas(NCBox* cellule)
{
    Tas* t = LeTas();
    if (!t || t->nombre == t->capacite) {
        const UINT nombre = t ? t->nombre : EnPlace;
        Tas* neuf = static_cast<Tas*>(NouveauTas(sizeof(Tas), 2 * nombre + 2));
        neuf->capacite = 2 * nombre + 2;
        neuf->nombre = nombre;
        std::memcpy(neuf->Entrees(), t ? t->Entrees() : m_places, nombre * sizeof(CelluleEntite));
        if (t) LibereTas(t);
        for (UINT i = 0; i < EnPlace; ++i) m_places[i].valeur = nullptr;
        m_places[EnPlace].valeur = reinterpret_cast<NCBox*>(neuf);
        t = neuf;
    }
    t->Entrees()[t->nombre++].valeur = cellule;
}

void CellulesEntite::LibereTas(Tas* t) { std::free(t); }

void CellulesEntite::Copie(const CellulesEntite& autre)
{
    const Tas* t = autre.LeTas();
    if (!t) {
        for (UINT i = 0; i <= EnPlace; ++i) m_places[i] = autre.m_places[i];
        return;
    }
    Tas* copie = static_cast<Tas*>(NouveauTas(sizeof(Tas), t->nombre));
    copie->capacite = t->nombre;
    copie->nombre = t->nombre;
    std::memcpy(copie->Entrees(), t->Entrees(), t->nombre * sizeof(CelluleEntite));
    m_places[EnPlace].valeur = reinterpret_cast<NCBox*>(copie);
}

} // namespace NCPolyTool
