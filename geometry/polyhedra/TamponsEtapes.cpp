#include "geometry/polyhedra/TamponsEtapes.h"

#include <cstdlib>
#include <new>

namespace NCPolyTool {

void TamponsEtapes::Vide()
{
    for (const Bloc& b : m_gardes) std::free(b.adresse);
    m_gardes.clear();
}

size_t TamponsEtapes::OctetsGardes() const
{
    size_t n = 0;
    for (const Bloc& b : m_gardes) n += b.octets;
    return n;
}

void* TamponsEtapes::Prend(size_t octets, size_t& taille)
{
    const size_t demande = octets ? octets : 1;
    size_t meilleur = m_gardes.size();
    for (size_t i = 0; i < m_gardes.size(); ++i)
        if (m_gardes[i].octets >= demande &&
            (meilleur == m_gardes.size() || m_gardes[i].octets < m_gardes[meilleur].octets))
            meilleur = i;
    if (meilleur < m_gardes.size()) {
        const Bloc b = m_gardes[meilleur];
        m_gardes.erase(m_gardes.begin() + std::ptrdiff_t(meilleur));
        taille = b.octets;
        return b.adresse;
    }
    void* bloc = std::malloc(demande);
    if (!bloc) throw std::bad_alloc();
    taille = demande;
    return bloc;
}

void TamponsEtapes::Garde(void* bloc, size_t taille) { m_gardes.push_back({bloc, taille}); }

} // namespace NCPolyTool
