/*
 * Keeps malloc blocks for reuse and carves small pieces out of them. A block belongs to the store
 * while it is listed, and to its taker from Prend until Garde. The arena holds its blocks until
 * its destructor, so the store must outlive it. Nothing here locks.
 */
#include "geometry/polyhedra/TamponsEtapes.h"

#include <algorithm>
#include <bit>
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
    // An index equal to the size means none fits yet; the smallest fit leaves larger blocks for
    // larger requests.
    size_t meilleur = m_gardes.size();
    for (size_t i = 0; i < m_gardes.size(); ++i)
        if (m_gardes[i].octets >= demande &&
            (meilleur == m_gardes.size() || m_gardes[i].octets < m_gardes[meilleur].octets))
            meilleur = i;
    if (meilleur < m_gardes.size()) {
        const Bloc b = m_gardes[meilleur];
        m_gardes.erase(m_gardes.begin() + std::ptrdiff_t(meilleur));
        // The block's full size, not the request, so that it comes back with its real capacity.
        taille = b.octets;
        return b.adresse;
    }
    void* bloc = std::malloc(demande);
    if (!bloc) throw std::bad_alloc();
    taille = demande;
    return bloc;
}

void TamponsEtapes::Garde(void* bloc, size_t taille) { m_gardes.push_back({bloc, taille}); }

AreneTampons::~AreneTampons()
{
    for (const Bloc& b : m_blocs) m_store.Garde(b.adresse, b.octets);
}

size_t AreneTampons::Octets() const
{
    size_t n = 0;
    for (const Bloc& b : m_blocs) n += b.octets;
    return n;
}

// Rounds up to a power of two: 16 octets give class 0, 17 give 1 (32 octets), 33 give 2 (64).
size_t AreneTampons::Classe(size_t octets) { return octets <= 16 ? 0 : size_t(std::bit_width(octets - 1)) - 4; }

void* AreneTampons::Prend(size_t octets)
{
    const size_t c = Classe(octets);
    if (c >= Classes) throw std::bad_alloc();
    const size_t taille = size_t(16) << c;
    // A returned piece holds the link to the next free one in its own first octets.
    if (Libre* l = m_libres[c]) {
        m_libres[c] = l->suivant;
        m_enService += taille;
        return l;
    }
    if (taille > m_reste) {
        // The rest of the current array is given up (less than one array of this size).
        size_t octetsBloc = 0;
        void* bloc = m_store.Prend(std::max(taille, Morceau), octetsBloc);
        m_blocs.push_back({bloc, octetsBloc});
        m_suite = static_cast<char*>(bloc);
        m_reste = octetsBloc;
    }
    void* valeurs = m_suite;
    m_suite += taille;
    m_reste -= taille;
    m_enService += taille;
    return valeurs;
}

// The size must fall in the class it was taken with, or the piece joins the wrong list.
void AreneTampons::Rend(void* valeurs, size_t octets)
{
    if (!valeurs) return;
    const size_t c = Classe(octets);
    m_libres[c] = new (valeurs) Libre{m_libres[c]};
    m_enService -= size_t(16) << c;
}

} // namespace NCPolyTool
