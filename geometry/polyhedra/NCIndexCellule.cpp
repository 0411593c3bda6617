#include "geometry/polyhedra/NCIndexCellule.h"

#include <algorithm>

#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

template <class T>
void NCIndexCellule::Blocs<T>::Suit(NCListeTabFixe<T*>& l)
{
    const NCListeBlocs<T*>& chaine = l.GetBlocs();
    if (liste != &l || chaine.nombre < elements.size()) {
        liste = &l;
        taille = l.GetTailleBloc();
        elements.clear();
    }
    if (elements.size() == chaine.nombre) return;
    // The chunks missing here are the last ones of the chain.
    const NCBlocListe<T*>* b = chaine.dernier;
    for (size_t k = chaine.nombre; k > elements.size() + 1; --k) b = b->precedent;
    for (; b; b = b->suivant) elements.push_back(b->elements);
}

template <class T, std::size_t N>
bool NCIndexCellule::Range(Table& t, Blocs<T>& blocs, T* e, NCSommet* const (&sommets)[N], uint32_t position)
{
    for (size_t k = 0; k < N; ++k) {
        bool vu = false;
        for (size_t j = 0; j < k; ++j) vu = vu || sommets[j] == sommets[k];
        if (vu) continue;
        Positions& p = t[sommets[k]];
        for (uint32_t q : p)
            if (blocs.Entree(q) == e) return false;
        // In order: an entity filed again under new vertices keeps its earlier position.
        p.insert(std::upper_bound(p.begin(), p.end(), position), position);
    }
    return true;
}

template <class T, std::size_t N>
int64_t NCIndexCellule::Enleve(Table& t, Blocs<T>& blocs, const T* e, NCSommet* const (&sommets)[N])
{
    int64_t trouvee = -1;
    for (size_t k = 0; k < N; ++k) {
        const auto i = t.find(sommets[k]);
        if (i == t.end()) continue;
        Positions& p = i->second;
        for (size_t j = 0; j < p.size(); ++j) {
            if (blocs.Entree(p[j]) != e) continue;
            trouvee = p[j];
            p.erase(p.begin() + std::ptrdiff_t(j));
            break;
        }
    }
    return trouvee;
}

bool NCIndexCellule::Construit(NCBox& cellule)
{
    m_blocsSommets.Suit(cellule.sommets);
    m_blocsAretes.Suit(cellule.aretes);
    m_blocsFacettes.Suit(cellule.facettes);
    bool seuls = true;
    uint32_t i = 0;
    ParcourtEntrees(cellule.sommets, [&](NCSommet* s) {
        if (s) seuls = m_sommets.emplace(s, i).second && seuls;
        ++i;
    });
    i = 0;
    ParcourtEntrees(cellule.aretes, [&](NCArete* a) {
        if (a) seuls = Range(m_aretes, m_blocsAretes, a, a->sommets, i) && seuls;
        ++i;
    });
    i = 0;
    ParcourtEntrees(cellule.facettes, [&](NCFacette* f) {
        if (f) seuls = Range(m_facettes, m_blocsFacettes, f, f->sommets, i) && seuls;
        ++i;
    });
    return seuls;
}

bool NCIndexCellule::AjouteSommet(NCBox& cellule, NCSommet* s)
{
    m_blocsSommets.Suit(cellule.sommets);
    return m_sommets.emplace(s, cellule.sommets.GetNombre() - 1).second;
}

bool NCIndexCellule::AjouteArete(NCBox& cellule, NCArete* a)
{
    m_blocsAretes.Suit(cellule.aretes);
    return Range(m_aretes, m_blocsAretes, a, a->sommets, cellule.aretes.GetNombre() - 1);
}

bool NCIndexCellule::AjouteFacette(NCBox& cellule, NCFacette* f)
{
    m_blocsFacettes.Suit(cellule.facettes);
    return Range(m_facettes, m_blocsFacettes, f, f->sommets, cellule.facettes.GetNombre() - 1);
}

int64_t NCIndexCellule::RetireSommet(const NCSommet* s)
{
    const auto i = m_sommets.find(s);
    if (i == m_sommets.end()) return -1;
    const int64_t p = i->second;
    m_sommets.erase(i);
    return p;
}

bool NCIndexCellule::RecleArete(const NCArete* a, NCSommet* const (&anciens)[2])
{
    const int64_t p = Enleve(m_aretes, m_blocsAretes, a, anciens);
    if (p < 0) return false;
    Range(m_aretes, m_blocsAretes, const_cast<NCArete*>(a), a->sommets, uint32_t(p));
    return true;
}

bool NCIndexCellule::RecleFacette(const NCFacette* f, NCSommet* const (&anciens)[3])
{
    const int64_t p = Enleve(m_facettes, m_blocsFacettes, f, anciens);
    if (p < 0) return false;
    Range(m_facettes, m_blocsFacettes, const_cast<NCFacette*>(f), f->sommets, uint32_t(p));
    return true;
}

int64_t NCIndexCellule::RetireArete(const NCArete* a) { return Enleve(m_aretes, m_blocsAretes, a, a->sommets); }

int64_t NCIndexCellule::RetireFacette(const NCFacette* f) { return Enleve(m_facettes, m_blocsFacettes, f, f->sommets); }

} // namespace NCPolyTool
