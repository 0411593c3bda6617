/*
 * Maps each vertex of one cell to the places its edges and facets hold in the cell's lists, so
 * that a search by vertex need not scan those lists. Construit files the edges and facets in one
 * pass; vertices are filed later, at the first DeposeSommets or AjouteSommet. What is stored is
 * list positions, read back through the links, so the index holds only while those positions keep
 * their meaning. When an entity changes vertices, it has to be filed again with its former ones
 * before it can be retired by its current ones.
 */
#include "geometry/polyhedra/NCIndexCellule.h"

#include <algorithm>
#include <type_traits>

#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

NCIndexCellule::Positions::Positions(Positions&& autre) noexcept
    : m_nombre(autre.m_nombre), m_capacite(autre.m_capacite), m_tas(autre.m_tas)
{
    // Values held inside the object have to be copied, while a heap block just changes hands. The
    // source then goes back to its empty inline state, so the block is given back once.
    if (!m_tas) std::copy(autre.m_place, autre.m_place + m_nombre, m_place);
    autre.m_tas = nullptr;
    autre.m_nombre = 0;
    autre.m_capacite = Place;
}

void NCIndexCellule::Positions::Agrandit(AreneTampons* arene)
{
    const uint32_t capacite = 2 * m_capacite;
    uint32_t* tas = static_cast<uint32_t*>(AreneTampons::Prend(arene, capacite * sizeof(uint32_t)));
    std::copy(begin(), end(), tas);
    // The old block goes back under its old size, so this comes after the copy and before
    // m_capacite changes.
    if (m_tas) AreneTampons::Rend(arene, m_tas, m_capacite * sizeof(uint32_t));
    m_tas = tas;
    m_capacite = capacite;
}

void NCIndexCellule::Positions::Libere(AreneTampons* arene)
{
    if (m_tas) AreneTampons::Rend(arene, m_tas, m_capacite * sizeof(uint32_t));
    m_tas = nullptr;
    m_nombre = 0;
    m_capacite = Place;
}

void NCIndexCellule::Positions::Insere(uint32_t position, AreneTampons* arene)
{
    if (m_nombre == m_capacite) Agrandit(arene);
    uint32_t* p = begin();
    uint32_t* fin = p + m_nombre;
    // Keeps the positions ascending: 7 put into 2, 5, 9 moves 9 up one place and gives 2, 5, 7, 9.
    uint32_t* ici = std::upper_bound(p, fin, position);
    std::copy_backward(ici, fin, fin + 1);
    *ici = position;
    ++m_nombre;
}

void NCIndexCellule::Positions::Efface(size_t rang)
{
    uint32_t* p = begin();
    std::copy(p + rang + 1, p + m_nombre, p + rang);
    --m_nombre;
}

template <class V>
NCIndexCellule::ParSommet<V>::~ParSommet()
{
    // Positions blocks come from the table's arena, which the values do not know, so the table
    // gives them back itself.
    if constexpr (std::is_same_v<V, Positions>) {
        for (Positions& p : m_valeurs) p.Libere(Arene());
        m_nul.Libere(Arene());
    }
}

template <class V>
V* NCIndexCellule::ParSommet<V>::Trouve(const NCSommet* v)
{
    // A null key marks a free case, so the null vertex cannot be hashed and has its own value.
    if (!v) return m_avecNul ? &m_nul : nullptr;
    if (m_cases.empty()) return nullptr;
    const size_t masque = m_cases.size() - 1;
    // Linear probing: a free case proves the key absent, so at least one must remain for the
    // search to end. The mask needs a power of two as the size.
    for (size_t i = Premiere(v);; i = (i + 1) & masque) {
        const Case& c = m_cases[i];
        if (c.cle == v) return &m_valeurs[c.rang];
        if (!c.cle) return nullptr;
    }
}

template <class V>
void NCIndexCellule::ParSommet<V>::Prevoit(size_t n)
{
    // Keeps n keys plus one within three quarters of the cases: 11 keys fit in 16 (48 against 48),
    // 12 need 32 (52 is more than 48).
    size_t cases = 16;
    while (3 * cases < 4 * n + 4) cases *= 2;
    if (cases > m_cases.size()) Agrandit(cases);
    m_valeurs.reserve(n);
}

template <class V>
void NCIndexCellule::ParSommet<V>::Agrandit(size_t cases)
{
    // The values stay in place: only the cases, which name them by rank, are laid out again.
    std::vector<Case, Allocateur<Case>> anciennes(cases, Case{}, m_cases.get_allocator());
    anciennes.swap(m_cases);
    const size_t masque = cases - 1;
    for (const Case& c : anciennes) {
        if (!c.cle) continue;
        size_t i = Premiere(c.cle);
        while (m_cases[i].cle) i = (i + 1) & masque;
        m_cases[i] = c;
    }
}

template class NCIndexCellule::ParSommet<NCIndexCellule::Positions>;
template class NCIndexCellule::ParSommet<uint32_t>;

template <class T, class S, std::size_t N>
bool NCIndexCellule::Range(Table& t, Lien<T>& lien, T* e, const S (&sommets)[N], uint32_t position)
{
    for (size_t k = 0; k < N; ++k) {
        bool vu = false;
        for (size_t j = 0; j < k; ++j) vu = vu || sommets[j] == sommets[k];
        // A repeated vertex is filed once; a second pass would find the position just inserted and
        // report a duplicate.
        if (vu) continue;
        Positions& p = t[sommets[k]];
        for (uint32_t q : p)
            if (lien.Entree(q) == e) return false;
        // In order: an entity filed again under new vertices keeps its earlier position.
        p.Insere(position, t.Arene());
    }
    return true;
}

// The build's quicker form of Range: positions come in rising order, so appending keeps each list
// sorted. Looking under the first vertex is enough, since an entity listed twice has the same
// vertices both times.
template <class T, class S, std::size_t N>
bool NCIndexCellule::RangeEnFin(Table& t, Lien<T>& lien, const T* e, const S (&sommets)[N], uint32_t position)
{
    Positions& premier = t[sommets[0]];
    for (uint32_t q : premier)
        if (lien.Entree(q) == e) return false;
    // Done before the other vertices are looked up, as adding a key may move the values and leave
    // this reference dangling.
    premier.Ajoute(position, t.Arene());
    for (size_t k = 1; k < N; ++k) {
        bool vu = false;
        for (size_t j = 0; j < k; ++j) vu = vu || sommets[j] == sommets[k];
        if (!vu) t[sommets[k]].Ajoute(position, t.Arene());
    }
    return true;
}

template <class T, class S, std::size_t N>
int64_t NCIndexCellule::Enleve(Table& t, Lien<T>& lien, const T* e, const S (&sommets)[N])
{
    // Stays -1 when the entity is under none of the vertices given. Emptied lists keep their key,
    // so probe chains stay whole.
    int64_t trouvee = -1;
    for (size_t k = 0; k < N; ++k) {
        Positions* p = t.Trouve(sommets[k]);
        if (!p) continue;
        for (size_t j = 0; j < p->size(); ++j) {
            const uint32_t q = p->begin()[j];
            if (lien.Entree(q) != e) continue;
            trouvee = q;
            p->Efface(j);
            break;
        }
    }
    return trouvee;
}

bool NCIndexCellule::Construit(NCBox& cellule)
{
    m_lienAretes.Suit(cellule.aretes);
    m_lienFacettes.Suit(cellule.facettes);
    // Room for the distinct vertices of the entities: an edge's ends and a facet's corners
    // are mostly shared with others, but many lie outside a small cell (the irregular meshes
    // of the benchmarks have 0.39 to 0.47 distinct ends an edge, 0.56 to 0.65 corners a
    // facet); a cell with more grows its tables.
    m_aretes.Prevoit(cellule.aretes.GetNombre() / 2 + 16);
    m_facettes.Prevoit(2 * cellule.facettes.GetNombre() / 3 + 16);
    // An edge or facet listed twice ends the build (the index is given up).
    const UINT na = cellule.aretes.GetNombre();
    // Null entries are skipped but still counted, because the number filed is the place in the
    // list.
    for (uint32_t i = 0; i < na; ++i)
        if (NCArete* a = *cellule.aretes.Element(i); a && !RangeEnFin(m_aretes, m_lienAretes, a, a->sommets, i))
            return false;
    const UINT nf = cellule.facettes.GetNombre();
    for (uint32_t i = 0; i < nf; ++i)
        if (NCFacette* f = *cellule.facettes.Element(i)) {
            if (!RangeEnFin(m_facettes, m_lienFacettes, f, f->sommets, i)) return false;
            NoteCoins(f);
        }
    return true;
}

void NCIndexCellule::NoteCoins(const NCFacette* f)
{
    // Two equalities are enough to show that all three corners share one code. The flag is only
    // ever raised here, even if the facet later changes or leaves.
    if (f->sommets[0].Code() == f->sommets[1].Code() && f->sommets[1].Code() == f->sommets[2].Code())
        m_facetteDUnSommet = true;
}

bool NCIndexCellule::DeposeSommets(NCBox& cellule)
{
    m_lienSommets.Suit(cellule.sommets);
    if (m_sommetsDeposes) return true;
    m_sommetsDeposes = true;
    m_sommets.Prevoit(cellule.sommets.GetNombre());
    bool seuls = true;
    uint32_t i = 0;
    ParcourtEntrees(cellule.sommets, [&](NCSommet* s) {
        // Depose stands first so that vertices after a duplicate are still filed.
        if (s) seuls = Depose(s, i) && seuls;
        ++i;
    });
    return seuls;
}

bool NCIndexCellule::AjouteSommet(NCBox& cellule, NCSommet* s)
{
    // Not filed yet: the list as it stands, the new entry included, is.
    if (!m_sommetsDeposes) return DeposeSommets(cellule);
    m_lienSommets.Suit(cellule.sommets);
    // The caller has already appended the vertex, so its position is the last one.
    return Depose(s, cellule.sommets.GetNombre() - 1);
}

bool NCIndexCellule::Depose(const NCSommet* s, uint32_t position)
{
    uint32_t& p = m_sommets[s];
    if (p != 0) return false;
    // Stored plus one, so that 0, the value of a new key, means not filed: position 0 is kept as
    // 1.
    p = position + 1;
    return true;
}

bool NCIndexCellule::AjouteArete(NCBox& cellule, NCArete* a)
{
    m_lienAretes.Suit(cellule.aretes);
    return Range(m_aretes, m_lienAretes, a, a->sommets, cellule.aretes.GetNombre() - 1);
}

bool NCIndexCellule::AjouteFacette(NCBox& cellule, NCFacette* f)
{
    m_lienFacettes.Suit(cellule.facettes);
    NoteCoins(f);
    return Range(m_facettes, m_lienFacettes, f, f->sommets, cellule.facettes.GetNombre() - 1);
}

int64_t NCIndexCellule::RetireSommet(const NCSommet* s)
{
    uint32_t* p = m_sommets.Trouve(s);
    if (!p || *p == 0) return -1;
    const int64_t position = int64_t(*p) - 1;
    *p = 0;
    return position;
}

// Called once the edge has its new vertices, with the former ones in anciens. It keeps its list
// position, and false means it was not filed under them.
bool NCIndexCellule::RecleArete(const NCArete* a, NCSommet* const (&anciens)[2])
{
    const int64_t p = Enleve(m_aretes, m_lienAretes, a, anciens);
    if (p < 0) return false;
    Range(m_aretes, m_lienAretes, const_cast<NCArete*>(a), a->sommets, uint32_t(p));
    return true;
}

bool NCIndexCellule::RecleFacette(const NCFacette* f, NCSommet* const (&anciens)[3])
{
    const int64_t p = Enleve(m_facettes, m_lienFacettes, f, anciens);
    if (p < 0) return false;
    NoteCoins(f);
    Range(m_facettes, m_lienFacettes, const_cast<NCFacette*>(f), f->sommets, uint32_t(p));
    return true;
}

// Searches under the current vertices, so an edge whose ends changed must go through RecleArete
// first. Returns the freed list position, or -1.
int64_t NCIndexCellule::RetireArete(const NCArete* a) { return Enleve(m_aretes, m_lienAretes, a, a->sommets); }

int64_t NCIndexCellule::RetireFacette(const NCFacette* f) { return Enleve(m_facettes, m_lienFacettes, f, f->sommets); }

} // namespace NCPolyTool
