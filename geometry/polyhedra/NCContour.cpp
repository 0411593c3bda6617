/*
 * Describes the contour around a vertex, a patch or a hole, cuts it into triangles and puts these
 * in the mesh. The contour is itself the list of its edges, beside a closed loop of vertices (the
 * first repeated at the end), the facets inside, a normal and a prism. A builder such as
 * ConstruitEtoile or ConstruitBord fills these, Triangule clips the loop into triangles, and
 * Remplace or Bouche writes them into the polyhedron, bins them and links them with their
 * surroundings. The normal must be set before any clipping. Creating an entity may move the
 * tables, so pointers held across it are found again by number.
 */
#include "geometry/polyhedra/NCContour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCPolyedre.h"

namespace NCPolyTool {

namespace {

using Boucle = std::vector<NCSommet*>;

constexpr float Pi = 3.1415927f;
constexpr float DeuxPi = 6.2831855f;

// True when the triangles (p, q, a) and (p, q, b) lie on the same side of their common
// side pq and one of them lies within tol of the other's plane: the second folds back
// onto the first instead of leaving it.
bool ReplieSur(const NCVecteur3D& p, const NCVecteur3D& q, const NCVecteur3D& a, const NCVecteur3D& b, float tol)
{
    NCVecteur3D d = q - p;
    const float longueur = d.Norme();
    // A side of no length has no direction to measure against, so nothing is said to fold.
    if (longueur <= 0.0f) return false;
    d *= 1.0f / longueur;
    // What is left of each third corner once its part along pq is removed: two vectors across the
    // side, whose angle is the angle between the triangles.
    const NCVecteur3D ua = (a - p) - d * (a - p).ProduitScalaire(d);
    const NCVecteur3D ub = (b - p) - d * (b - p).ProduitScalaire(d);
    const float na = ua.Norme();
    const float nb = ub.Norme();
    if (na <= 0.0f || nb <= 0.0f) return false;
    const float cosinus = ua.ProduitScalaire(ub) / (na * nb);
    // Null or negative means the triangles open at a right angle or more, so the second one leaves
    // the first.
    if (cosinus <= 0.0f) return false;
    const float sinus = std::sqrt(std::max(0.0f, 1.0f - cosinus * cosinus));
    // The sine times the larger distance is how far the farther corner lies from the other
    // triangle's plane. Corners 1 and 2 away from pq at an angle of 1 degree give 0.0175 x 2 =
    // 0.035: a fold for tol 0.05, none for tol 0.02. The max above keeps rounding from giving the
    // root a negative value.
    return sinus * std::max(na, nb) < tol;
}

// True when a triangle of the fill, across one of the hole's border edges, folds back
// onto the facet already there: the loop then bounds a sheet, not a hole, and closing
// it would put a second skin flat on the first.
bool RemplissageReplie(const std::vector<NCFacette>& triangles, const NCListeS<NCArete*>& bords, float tol)
{
    for (const NCFacette& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            // Side k is the one facing corner k, between corners k + 1 and k + 2; SurchargeAretes,
            // Remplace and Bouche pair sides and corners by the same rule.
            const NCSommet* p = t.sommets[(k + 1) % 3];
            const NCSommet* q = t.sommets[(k + 2) % 3];
            const NCSommet* o = t.sommets[k];
            if (!p || !q || !o) continue;
            for (const NCNoeudListeS<NCArete*>* n = bords.GetPremier(); n; n = n->Suivant()) {
                const NCArete* e = n->valeur;
                if (!e || !e->APourSommet(p) || !e->APourSommet(q)) continue;
                for (const NCFacette* f : e->facettes) {
                    if (!f || !f->actif) continue;
                    const NCSommet* autre = NCFacette::SommetOppose(*f, e);
                    if (autre && ReplieSur(*p, *q, *o, *autre, tol)) return true;
                }
            }
        }
    }
    return false;
}

// The active facets with v as a corner.
std::vector<NCFacette*> FacettesAutour(NCSommet* v)
{
    NCListeS<NCFacette*> liste;
    v->FacettesIncidentes(liste);
    std::vector<NCFacette*> facettes;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) facettes.push_back(n->valeur);
    return facettes;
}

// True when a refill by the triangles would give some edge more than two facets: the
// facets it keeps (not about to be deleted, those of the edges being deleted aside)
// plus the triangles that use its two ends. Such a refill would leave the mesh
// non-manifold. Otherwise connus (when given) holds what the grid answered for each side with
// two ends, an edge about to be deleted counted as unknown: the grid gives the same answers for
// the others once those edges are deleted, as nothing is added meanwhile.
bool SurchargeAretes(NCPolyedre& polyedre, const std::vector<NCFacette>& triangles,
                     const std::vector<NCArete*>& supprimees, const std::vector<NCFacette*>& remplacees,
                     std::vector<NCContour::CoteConnu>* connus)
{
    if (connus) connus->clear();
    struct Cote {
        const NCSommet* a;
        const NCSommet* b;
        int usages;
    };
    // The sides of the triangles, each once whatever its direction, with the number of triangles
    // that use it.
    std::vector<Cote> cotes;
    for (const NCFacette& t : triangles)
        for (int k = 0; k < 3; ++k) {
            const NCSommet* a = t.sommets[(k + 1) % 3];
            const NCSommet* b = t.sommets[(k + 2) % 3];
            auto c = std::find_if(cotes.begin(), cotes.end(),
                                  [&](const Cote& x) { return (x.a == a && x.b == b) || (x.a == b && x.b == a); });
            if (c == cotes.end())
                cotes.push_back({a, b, 1});
            else
                ++c->usages;
        }
    for (const Cote& c : cotes) {
        // Three triangles on one side are too many whatever the mesh already holds there.
        if (c.usages > 2) return true;
        if (!c.a || !c.b) continue;
        const NCArete* x = NCArete::Trouve(c.a, c.b, polyedre.grille);
        const bool supprimee = x && std::find(supprimees.begin(), supprimees.end(), x) != supprimees.end();
        if (connus && !supprimee) connus->push_back({c.a, c.b, x != nullptr});
        // An edge that is absent, inactive or about to go keeps no facet, so its side has only the
        // triangles, at most two by the test above.
        if (!x || !x->actif || supprimee) continue;
        int gardees = 0;
        for (const NCFacette* f : x->facettes)
            if (f && f->actif && std::find(remplacees.begin(), remplacees.end(), f) == remplacees.end()) ++gardees;
        // A border edge that keeps one outer facet and gains one triangle has 2 and passes. A
        // diagonal between two vertices already joined by an edge with two kept facets would have
        // 2 + 2 = 4, and the refill is refused.
        if (gardees + c.usages > 2) return true;
    }
    return false;
}

Boucle VersVecteur(const NCListeS<NCSommet*>& liste)
{
    Boucle b;
    b.reserve(liste.GetNombre());
    for (NCNoeudListeS<NCSommet*>* n = liste.GetPremier(); n; n = n->Suivant()) b.push_back(n->valeur);
    return b;
}

void VersListe(const Boucle& b, NCListeS<NCSommet*>& liste)
{
    liste.Vide();
    for (NCSommet* s : b) *liste.AjouteElement() = s;
}

// The first place only: in a closed loop the first vertex gives 0, not the place of its closing
// copy. An absent vertex gives -1, which VoisinElement turns into null.
int Indice(const Boucle& b, const NCSommet* v)
{
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] == v) return int(i);
    return -1;
}

// The loop neighbours of element i: the first vertex's are elements n - 2 and 1.
NCSommet* VoisinElement(const Boucle& b, int i, bool avant)
{
    // A loop of n elements has n - 1 distinct vertices, the last element being the first again. In
    // A B C D A, the vertex before A is element 3, D, and the one after D is element 4, A; the
    // closing copy itself is followed by element 1, B.
    const int n = int(b.size());
    if (n == 0 || i < 0) return nullptr;
    if (n <= 2) return b[0];
    // Two distinct vertices, as in A B A: each is the other's neighbour on both sides.
    if (n == 3) return (i == 0 || i == 2) ? b[1] : b[0];
    if (avant) return i == 0 ? b[size_t(n - 2)] : b[size_t(i - 1)];
    return i == n - 1 ? b[1] : b[size_t(i + 1)];
}

NCSommet* Avant(const Boucle& b, const NCSommet* v) { return VoisinElement(b, Indice(b, v), true); }
NCSommet* Apres(const Boucle& b, const NCSommet* v) { return VoisinElement(b, Indice(b, v), false); }

// Each vertex's first place in the loop, where Indice finds it: a walk over a loop that does
// not change reaches the neighbours of all its vertices in n steps instead of n².
class PlacesBoucle {
public:
    // Holds the loop by reference: an instance is good only until the loop is cut. try_emplace
    // keeps the first place of a vertex, so the closing copy does not replace it.
    explicit PlacesBoucle(const Boucle& b) : m_b(b)
    {
        m_places.reserve(b.size());
        for (size_t i = 0; i < b.size(); ++i) m_places.try_emplace(b[i], int(i));
    }
    NCSommet* Avant(const NCSommet* v) const { return VoisinElement(m_b, Place(v), true); }
    NCSommet* Apres(const NCSommet* v) const { return VoisinElement(m_b, Place(v), false); }

private:
    int Place(const NCSommet* v) const
    {
        const auto p = m_places.find(v);
        return p == m_places.end() ? -1 : p->second;
    }
    const Boucle& m_b;
    std::unordered_map<const NCSommet*, int> m_places;
};

// Removes every occurrence of v and closes the loop again.
void Retire(Boucle& b, const NCSommet* v)
{
    // Taking A out of A B C D A leaves B C D, closed again as B C D B; taking C out leaves A B D
    // A, which is still closed.
    b.erase(std::remove(b.begin(), b.end(), v), b.end());
    if (!b.empty() && b.front() != b.back()) b.push_back(b.front());
}

template <class T>
int NumeroMin(const NCListeS<T*>& liste)
{
    NCNoeudListeS<T*>* n = liste.GetPremier();
    if (!n) return 0;
    // An empty list gives 0, which callers cannot tell from an entity numbered 0.
    int m = n->valeur ? n->valeur->numero : 0;
    for (; n; n = n->Suivant())
        if (n->valeur) m = std::min(m, n->valeur->numero);
    return m;
}

// Takes down the numbers of a list before the tables may move; a null entry becomes -1, which
// DepuisNumeros turns back into null.
template <class T>
void Numeros(const NCListeS<T*>& liste, std::vector<int>& numeros)
{
    numeros.clear();
    for (NCNoeudListeS<T*>* n = liste.GetPremier(); n; n = n->Suivant())
        numeros.push_back(n->valeur ? n->valeur->numero : -1);
}

template <class T>
void DepuisNumeros(NCListeS<T*>& liste, const std::vector<int>& numeros, NCTableEntites<T>& table)
{
    liste.NCListeS<T*>::Vide(); // the list itself, not the whole contour
    // A number is a position in the table, so the new address follows from it; one outside the
    // table gives null instead of a stray pointer.
    for (int k : numeros)
        *liste.AjouteElement() = (k >= 0 && UINT(k) < table.GetNombre()) ? &table.GetElements()[k] : nullptr;
}

// Sets the corners alone: the normal is computed when the triangle is kept.
NCFacette Triangle(NCSommet* a, NCSommet* b, NCSommet* c)
{
    NCFacette t;
    t.sommets[0] = a;
    t.sommets[1] = b;
    t.sommets[2] = c;
    return t;
}

float Angle(const NCVecteur3D& u, const NCVecteur3D& v)
{
    NCAngle a;
    a.AngleEntre(u, v);
    return a;
}

// At most one active facet of v lies outside the star's facets: a walk of v's cells that
// stops at the second such facet, where a list of them all would set apart each facet of a
// vertex of high valence.
bool UneFacetteHorsEtoile(const NCSommet& v, const NCListeS<NCFacette*>& etoile)
{
    struct Compte {
        const NCListeS<NCFacette*>& etoile;
        const NCFacette* premiere = nullptr;
        int nombre = 0;
    } compte{etoile};
    // Returns true to stop the walk. A facet stands in the list of each cell it touches, so the
    // first one found may come again and must not count twice; the second distinct one already
    // ends the walk, so remembering one is enough.
    auto deuxieme = [](void* contexte, NCFacette* f) {
        Compte& c = *static_cast<Compte*>(contexte);
        if (!f->actif || f == c.premiere || ContientElement(c.etoile, f)) return false;
        c.premiere = f;
        return ++c.nombre > 1;
    };
    for (CelluleEntite n = v.boites.GetPremier(); n; n = n->Suivant())
        if (n->valeur->FacettesDeJusqua(&v, deuxieme, &compte)) return false;
    return true;
}

// UneFacetteHorsEtoile for the vertices of a loop being cut, each worked out once: neither
// the facets nor the star change meanwhile, and every sweep asks again.
class AncresBoucle {
public:
    AncresBoucle(const Boucle& b, const NCListeS<NCFacette*>& etoile) : m_etoile(etoile)
    {
        // Pairs of a vertex and its answer: -1 not asked yet, 0 no, 1 yes. Sorting allows a binary
        // search and brings the closing copy next to the first vertex, where unique drops it.
        m_sommets.reserve(b.size());
        for (const NCSommet* v : b) m_sommets.push_back({v, -1});
        std::sort(m_sommets.begin(), m_sommets.end());
        m_sommets.erase(std::unique(m_sommets.begin(), m_sommets.end()), m_sommets.end());
    }
    bool UneHorsEtoile(const NCSommet& v)
    {
        // The key carries -1, the lowest answer, so lower_bound lands on the vertex's entry
        // whatever answer it holds by now.
        auto i = std::lower_bound(m_sommets.begin(), m_sommets.end(), std::pair<const NCSommet*, int>(&v, -1));
        // A vertex that was not in the loop at the start is worked out each time, without being
        // kept.
        if (i == m_sommets.end() || i->first != &v) return UneFacetteHorsEtoile(v, m_etoile);
        if (i->second < 0) i->second = UneFacetteHorsEtoile(v, m_etoile) ? 1 : 0;
        return i->second == 1;
    }

private:
    const NCListeS<NCFacette*>& m_etoile;
    std::vector<std::pair<const NCSommet*, int>> m_sommets;
};

} // namespace

// Gives the first place of v; indice is left as it was when v is absent.
bool IndiceDansListe(const NCListeS<NCSommet*>& liste, const NCSommet* v, int& indice)
{
    int i = 0;
    for (NCNoeudListeS<NCSommet*>* n = liste.GetPremier(); n; n = n->Suivant(), ++i)
        if (n->valeur == v) {
            indice = i;
            return true;
        }
    return false;
}

// The qualified call empties the contour's own edges, where a plain one would call this method
// again without end. The normal is not reset: it stays until one of the normal methods or a
// builder sets it.
void NCContour::Vide()
{
    NCListeS<NCArete*>::Vide();
    sommets.Vide();
    facettes.Vide();
    prisme.Vide();
    centre = nullptr;
    centreSurFrontiere = 0;
}

// Copies the loop at each call, so it suits a single question rather than a walk. Null when v is
// not in the loop.
NCSommet* NCContour::SommetPrecedent(const NCListeS<NCSommet*>& boucle, const NCSommet* v)
{
    const Boucle b = VersVecteur(boucle);
    return Avant(b, v);
}

NCSommet* NCContour::SommetSuivant(const NCListeS<NCSommet*>& boucle, const NCSommet* v)
{
    const Boucle b = VersVecteur(boucle);
    return Apres(b, v);
}

int NCContour::NumeroMinSommets() const { return NumeroMin(sommets); }
int NCContour::NumeroMinAretes() const { return NumeroMin(static_cast<const NCListeS<NCArete*>&>(*this)); }
int NCContour::NumeroMinFacettes() const { return NumeroMin(facettes); }

// Collects the facets around v and, as contour, their edges that do not touch v; when v has an
// edge of type 2, its edges of that type join the contour, which then passes through v. A vertex
// inside the mesh with 6 facets gives 6 edges; one with 3 facets between two edges of type 2 gives
// 3 + 2 = 5. False when v has no edge or no facet, or when the edges do not chain into a loop.
bool NCContour::ConstruitEtoile(NCSommet* v)
{
    Vide();
    centre = v;
    if (!v) return false;
    NCListeS<NCArete*> incidentes;
    if (v->AretesIncidentes(incidentes) == 0 || v->FacettesIncidentes(facettes) == 0) return false;
    // The flag must be settled before the next loop, which reads it to decide which edges of v
    // count.
    for (NCNoeudListeS<NCArete*>* n = incidentes.GetPremier(); n; n = n->Suivant())
        if (n->valeur->type == 2) centreSurFrontiere = 1;
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant()) {
        for (NCArete* a : n->valeur->aretes) {
            if (!a) continue;
            if (!a->APourSommet(v) || (a->type == 2 && centreSurFrontiere)) AjouteUnique<NCArete*>(*this, a);
        }
    }
    return Chaine();
}

// Puts the edges end to end into a closed loop, then lists the facets in the order of the edges
// they hold. False for fewer than three edges, a chain that breaks off or one that meets itself;
// the vertex loop may then be partly filled.
bool NCContour::Chaine()
{
    const int m = int(GetNombre());
    if (m < 3) return false;
    sommets.Vide();
    // The vectors take their room once: a star is built for every edge the contraction looks at.
    std::vector<NCArete*> aretes;
    aretes.reserve(size_t(m));
    for (NCNoeudListeS<NCArete*>* n = GetPremier(); n; n = n->Suivant()) aretes.push_back(n->valeur);

    std::vector<NCArete*> chaine;
    chaine.reserve(size_t(m));
    chaine.push_back(aretes[0]);
    Boucle b;
    b.reserve(size_t(m) + 1);
    // The walk leaves edge 0 by its second end, so the way that edge is stored sets the sense of
    // the loop.
    b.push_back(aretes[0]->sommets[0]);
    b.push_back(aretes[0]->sommets[1]);
    *sommets.AjouteElement() = b[0];
    *sommets.AjouteElement() = b[1];
    int i = 0;
    int sansProgres = 0;
    bool ferme = false;
    while (!ferme) {
        // Goes round edges 1 to m - 1 and skips edge 0, which is already in the chain.
        i = i + 1 < m ? i + 1 : 1;
        NCArete* e = aretes[size_t(i)];
        NCSommet* t = b.back();
        NCSommet* w = nullptr;
        if (e->sommets[0] == t)
            w = e->sommets[1];
        else if (e->sommets[1] == t)
            w = e->sommets[0];
        if (!w) {
            // More than m edges in a row that do not touch the end of the chain mean that none
            // continues it.
            if (++sansProgres > m) return false;
            continue;
        }
        if (std::find(chaine.begin(), chaine.end(), e) == chaine.end()) chaine.push_back(e);
        // Back at the first vertex, the loop closes. Any other vertex met before means a pinched
        // contour, or a dead end from which the walk came back along its last edge.
        if (w == b.front()) {
            ferme = true;
        } else if (std::find(b.begin(), b.end(), w) != b.end()) {
            return false;
        } else {
            sansProgres = 0;
        }
        b.push_back(w);
        *sommets.AjouteElement() = w;
    }

    // The contour keeps the chained edges alone: any the loop closed without are dropped.
    NCListeS<NCArete*>::Vide();
    for (NCArete* e : chaine) *AjouteElement() = e;

    std::vector<NCFacette*> liste;
    liste.reserve(facettes.GetNombre());
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant()) liste.push_back(n->valeur);
    if (liste.empty()) return false;
    std::vector<NCFacette*> ordre;
    ordre.reserve(liste.size());
    // Each edge looks for its facet from the place of the last one found, as neighbours tend to
    // follow each other. A facet with two edges on the contour is listed once, and one with none
    // is left out.
    size_t debut = 0;
    for (NCArete* e : chaine) {
        for (size_t k = 0; k < liste.size(); ++k) {
            const size_t j = (debut + k) % liste.size();
            if (!liste[j]->APourArete(e)) continue;
            if (std::find(ordre.begin(), ordre.end(), liste[j]) == ordre.end()) ordre.push_back(liste[j]);
            debut = j;
            break;
        }
    }
    facettes.Vide();
    for (NCFacette* f : ordre) *facettes.AjouteElement() = f;
    // The facets are taken in pairs, each g becoming the next f, so that an orientation passes
    // along the fan from its first facet. A pair with no common edge is passed over.
    for (size_t k = 0; k + 1 < ordre.size(); ++k) {
        NCFacette* f = ordre[k];
        NCFacette* g = ordre[k + 1];
        NCArete* commune = NCFacette::AreteCommune(*f, *g);
        if (!commune) continue;
        // The place of the common edge among the three of f.
        int j = 0;
        for (int c = 0; c < 3; ++c)
            if (f->aretes[c] == commune) {
                j = c;
                break;
            }
        NCFacette::OrienteVoisine(*f, *commune, j, *g);
    }
    // Without the centre in the loop, SupprimeCentre must not take its border branch, which asks
    // for the centre's neighbours in the loop.
    if (centreSurFrontiere && std::find(b.begin(), b.end(), centre) == b.end()) centreSurFrontiere = 0;
    return true;
}

void NCContour::NormaleDesFacettes()
{
    // The stored normals are added as they are, without regard to the facets' areas.
    normale = NCVecteur3D(0, 0, 0);
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant())
        normale = normale + n->valeur->normale;
    normale.NormaliseNonNul();
}

// Adds up the corner normals of the loop, each made a unit vector so that long sides weigh no more
// than short ones, and each turned towards positive z. In a flat loop at z = 0, a convex corner
// gives (0, 0, 1) and a reflex one (0, 0, -1), yet both add (0, 0, 1): neither the shape nor the
// sense of the loop cancels the sum.
void NCContour::NormaleDuContour()
{
    normale = NCVecteur3D(0, 0, 0);
    const Boucle b = VersVecteur(sommets);
    for (size_t i = 0; i < b.size(); ++i) {
        const NCSommet* p = VoisinElement(b, int(i), true);
        const NCSommet* s = VoisinElement(b, int(i), false);
        if (!b[i] || !p || !s) continue;
        NCVecteur3D c = (*b[i] - *p).ProduitVectoriel(*s - *b[i]);
        c.NormaliseNonNul();
        if (c.z > 0.0f)
            normale = normale + c;
        else
            normale = normale - c;
    }
    normale.NormaliseNonNul();
}

// Without an argument the contour's own loop is used. The prism is raised along normale, which
// must be set before.
void NCContour::ConstruitPrisme(NCListeS<NCSommet*>* boucle) { prisme.Construit(boucle ? *boucle : sommets, normale); }

bool NCContour::FacetteDansPrisme(const NCFacette& f, float tol) const
{
    for (const NCArete* a : f.aretes) {
        // Edges of the contour itself are passed over: they lie on the prism's faces and say
        // nothing about the facet's inside.
        if (!a || ContientElement(static_cast<const NCListeS<NCArete*>&>(*this), const_cast<NCArete*>(a))) continue;
        if (prisme.AreteDansPrisme(*a, tol)) return true;
    }
    return false;
}

// Gathers the cells of the contour's facets, each once, and returns their number.
int NCContour::BoitesDesFacettes(std::vector<NCBox*>& boites) const
{
    boites.clear();
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant())
        for (CelluleEntite c = n->valeur->boites.GetPremier(); c; c = c->Suivant())
            if (std::find(boites.begin(), boites.end(), c->valeur) == boites.end()) boites.push_back(c->valeur);
    return int(boites.size());
}

template <class Creation>
auto NCContour::NouvelleEntite(NCPolyedre& polyedre, bool* deplace, bool plein, Creation creation)
{
    // A creation in a full table may move all three tables, so the members' pointers are first
    // written down as numbers. This work is skipped when plein is false, as it would be wasted on
    // each creation that finds room.
    int numeroCentre = -1;
    std::vector<int> nSommets, nAretes, nFacettes;
    if (plein) {
        numeroCentre = centre ? centre->numero : -1;
        Numeros(sommets, nSommets);
        Numeros(static_cast<const NCListeS<NCArete*>&>(*this), nAretes);
        Numeros(facettes, nFacettes);
    }
    bool bouge = false;
    auto* nouvelle = creation(bouge);
    if (bouge && plein) {
        NCTableEntites<NCSommet>& ts = *polyedre.tabSommets;
        // The contour's own pointers are set right here; a caller that holds others must do the
        // same for them when deplace comes back true.
        centre = (numeroCentre >= 0 && UINT(numeroCentre) < ts.GetNombre()) ? &ts.GetElements()[numeroCentre] : nullptr;
        DepuisNumeros(sommets, nSommets, ts);
        DepuisNumeros(static_cast<NCListeS<NCArete*>&>(*this), nAretes, *polyedre.tabAretes);
        DepuisNumeros(facettes, nFacettes, *polyedre.tabFacettes);
    }
    if (deplace) *deplace = bouge;
    return nouvelle;
}

NCArete* NCContour::NouvelleArete(NCPolyedre& polyedre, bool* deplace)
{
    // A full table is the one case in which the members are saved: a move at another time would
    // leave the contour on old addresses.
    const bool plein = polyedre.tabAretes->GetNombre() >= polyedre.tabAretes->Capacite();
    return NouvelleEntite(polyedre, deplace, plein, [&](bool& bouge) { return polyedre.NouvelleArete(bouge); });
}

NCFacette* NCContour::NouvelleFacette(NCPolyedre& polyedre, bool* deplace)
{
    const bool plein = polyedre.tabFacettes->GetNombre() >= polyedre.tabFacettes->Capacite();
    return NouvelleEntite(polyedre, deplace, plein, [&](bool& bouge) { return polyedre.NouvelleFacette(bouge); });
}

// Ear clipping.

namespace {

bool EstOreilleAvecPoint(const NCVecteur3D& normaleContour, const NCFacette& tri, const NCSommet* point,
                         const Boucle& b, float taille)
{
    const NCVecteur3D& A = *tri.sommets[0];
    const NCVecteur3D& B = *tri.sommets[1];
    const NCVecteur3D& C = *tri.sommets[2];
    NCVecteur3D N = normaleContour;
    NCVecteur3D n = (C - A).ProduitVectoriel(B - A);
    n.Normalise();
    // The contour's normal is turned to agree with the triangle's own, so that the side vectors
    // below point into the triangle whichever way its corners run.
    if (N.ProduitScalaire(n) < -1e-5f) N = -N;
    const float t = std::min(0.01f * taille, 1e-5f);
    // A vector in the plane, across side AB and towards C. With A (0,0,0), B (1,0,0), C (0,1,0), N
    // is (0,0,-1) and e1 is (0,1,0).
    const NCVecteur3D e1 = (B - A).ProduitVectoriel(N);
    if (point) {
        const float w = e1.ProduitScalaire(C - A);
        const float u = e1.ProduitScalaire(*point - A);
        // Refuses a triangle whose third corner and reference point lie clearly on opposite sides
        // of AB. A value within t of zero counts as on the line and passes.
        if (t < std::fabs(w) && t < std::fabs(u) && ((w > 0.0f) != (u > 0.0f))) return false;
    }
    const NCVecteur3D e2 = (C - B).ProduitVectoriel(N);
    const NCVecteur3D e3 = (A - C).ProduitVectoriel(N);
    for (const NCSommet* d : b) {
        // The corners themselves are on the sides by nature and must not count as vertices inside.
        if (!d || d == tri.sommets[0] || d == tri.sommets[1] || d == tri.sommets[2]) continue;
        float s1 = e1.ProduitScalaire(*d - A);
        float s2 = e2.ProduitScalaire(*d - B);
        float s3 = e3.ProduitScalaire(*d - C);
        // A vertex on a side, or within t of it, is counted as inside, so it blocks the ear too.
        if (std::fabs(s1) < t) s1 = t;
        if (std::fabs(s2) < t) s2 = t;
        if (std::fabs(s3) < t) s3 = t;
        // All three positive means inside. With the corners given above, (0.25, 0.25, 0) gives
        // 0.25, 0.5 and 0.25: cutting the triangle off would cover that vertex.
        if (s1 > 0.0f && s2 > 0.0f && s3 > 0.0f) return false;
    }
    return true;
}

} // namespace

bool NCContour::EstOreilleAvecPoint(const NCFacette& triangle, const NCSommet* point, const NCListeS<NCSommet*>& boucle,
                                    float taille) const
{
    return NCPolyTool::EstOreilleAvecPoint(normale, triangle, point, VersVecteur(boucle), taille);
}

bool NCContour::EstOreilleDansPrisme(const NCFacette& triangle, NCListeS<NCSommet*>& boucle, float taille)
{
    // A loop of n elements has n - 1 sides and the prism one face a side. Another count means that
    // the loop was cut since the prism was made, so it is raised again.
    if (boucle.GetNombre() != prisme.faces.GetNombre() + 1) ConstruitPrisme(&boucle);
    const Boucle b = VersVecteur(boucle);
    for (int k = 0; k < 3; ++k) {
        NCSommet* p = triangle.sommets[k];
        NCSommet* q = triangle.sommets[(k + 1) % 3];
        bool cote = false;
        // A side of the loop, in either direction, needs no test: only the diagonals the cut would
        // create must stay within the prism.
        for (size_t i = 0; i + 1 < b.size() && !cote; ++i)
            cote = (b[i] == p && b[i + 1] == q) || (b[i] == q && b[i + 1] == p);
        if (cote) continue;
        // A temporary edge that carries nothing but its two ends, for the prism's test.
        NCArete diagonale;
        diagonale.sommets[0] = p;
        diagonale.sommets[1] = q;
        if (!prisme.AreteDansPrisme(diagonale, 0.1f * taille)) return false;
    }
    return true;
}

// Cuts a copy of the loop into triangles, one fewer than its distinct vertices less one: 6
// vertices (7 elements) give 4. On success boucle is left empty when the loop had at least three
// distinct vertices; on failure it receives the part that could not be cut, and triangles stays
// empty. With avecPoint the ears are tested against the centre, otherwise against the prism.
bool NCContour::Triangule(NCListeS<NCSommet*>& boucle, NCListeS<NCFacette>& triangles, float taille, bool avecPoint,
                          bool modeMaillage)
{
    triangles.Vide();
    Boucle b = VersVecteur(boucle);
    std::vector<NCFacette> travail;
    NCListeS<NCSommet*> listeBoucle;

    // The loop as a list for the prism's test, made again only after a cut has changed it.
    bool listeAJour = false;
    // Tests the ear against the loop as it stands now, shortened by the cuts already made.
    auto oreille = [&](const NCFacette& tri, bool parPoint, const NCSommet* point) {
        if (parPoint) return NCPolyTool::EstOreilleAvecPoint(normale, tri, point, b, taille);
        if (!listeAJour) VersListe(b, listeBoucle);
        listeAJour = true;
        return EstOreilleDansPrisme(tri, listeBoucle, taille);
    };
    // Keeps the triangle and takes its middle corner out of the loop; the list copy is then out of
    // date.
    auto coupe = [&](NCFacette tri, NCSommet* milieu) {
        tri.CalculeNormale();
        travail.push_back(tri);
        Retire(b, milieu);
        listeAJour = false;
    };

    // First phase: ears next to the anchors the caller's criterion picks.
    std::optional<AncresBoucle> ancres;
    std::vector<NCSommet*> precedent1, precedent2;
    bool premier = true;
    bool ajoute = false;
    // Each sweep that changes nothing ends the phase; one that clips shortens the loop.
    for (size_t balayage = 0; balayage <= 2 * b.size() + 2; ++balayage) {
        // l1 and l2 hold the anchors of this sweep, the vertices that stay while their neighbours
        // are clipped into triangles ending on them.
        std::vector<NCSommet*> l1, l2;
        const size_t n = b.size();
        // Four elements are a single triangle, which the second phase takes.
        if (n > 4) {
            const PlacesBoucle places(b);
            for (size_t i = 0; i + 1 < n; ++i) {
                NCSommet* v = b[i];
                // The mark means anchor: the clipping below cuts only where the two vertices
                // beside the anchor are unmarked.
                v->marque = 0;
                if (modeMaillage) {
                    // Made once, from the loop before any cut. Where facettes is empty, as in
                    // Bouche and RetrianguleChaine, each active facet of a vertex counts as
                    // outside the star.
                    if (!ancres) ancres.emplace(b, facettes);
                    if (ancres->UneHorsEtoile(*v)) {
                        v->marque = 1;
                        l1.push_back(v);
                        continue;
                    }
                }
                NCSommet* p = places.Avant(v);
                NCSommet* s = places.Apres(v);
                // A corner on a nearly straight line is an anchor too: cutting it off would give
                // an almost flat triangle.
                if (IsPresDeDroite(*p, *v, *s, 1e-4f)) {
                    v->marque = 1;
                    l2.push_back(v);
                }
                if (!modeMaillage) {
                    NCVecteur3D u = *p - *v;
                    NCVecteur3D w = *s - *v;
                    u.Normalise();
                    w.Normalise();
                    NCAngle angle;
                    angle.AngleOriente(u, w, normale);
                    // Brought into [0, 2 pi): -pi/2 becomes 3 pi/2, about 4.71, which is over half
                    // a turn, so such a vertex is no anchor by this test.
                    float a = angle;
                    while (a < 0.0f) a += DeuxPi;
                    while (a >= DeuxPi) a -= DeuxPi;
                    if (a < Pi) {
                        v->marque = 1;
                        l2.push_back(v);
                    }
                }
            }
        }
        if (l1.empty() && l2.empty()) break;
        // The same anchors and no cut since the last sweep: another one would repeat the same
        // refusals.
        if (!premier && !ajoute && l1 == precedent1 && l2 == precedent2) break;
        precedent1 = l1;
        precedent2 = l2;
        premier = false;
        ajoute = false;
        if (n < 5) continue;
        // The first pass serves l1, the second l2, which waits until the first has cut what it
        // can.
        for (int passe = 0; passe < 2; ++passe) {
            if (passe == 1 && b.size() <= 4) break;
            std::vector<NCSommet*> copie = passe == 0 ? l1 : l2;
            size_t idx = 0;
            // A loop of fewer than three vertices has no ear left to clip.
            while (idx < copie.size() && b.size() >= 4) {
                NCSommet* v = copie[idx];
                // Looked up in the loop anew each time: the places recorded for the sweep no
                // longer hold after a cut.
                NCSommet* p = Avant(b, v);
                NCSommet* q = Apres(b, v);
                NCSommet* pp = p ? Avant(b, p) : nullptr;
                NCSommet* qq = q ? Apres(b, q) : nullptr;
                const bool avecP = p && pp && !p->marque && !pp->marque;
                const bool avecQ = q && qq && !q->marque && !qq->marque;
                // The angle at the neighbour that would be cut off, between the anchor and the
                // vertex beyond.
                const float ap = avecP ? Angle(*v - *p, *pp - *p) : 0.0f;
                const float aq = avecQ ? Angle(*v - *q, *qq - *q) : 0.0f;
                if (!avecP && !avecQ) {
                    ++idx;
                    continue;
                }
                // The sharper neighbour goes first: 0.8 at p against 1.2 at q cuts p. Equal angles
                // cut q.
                const bool coteP = avecP && (!avecQ || std::fabs(aq) > std::fabs(ap));
                const NCFacette tri = coteP ? Triangle(pp, p, v) : Triangle(v, q, qq);
                if (!oreille(tri, avecPoint, centre)) {
                    ++idx;
                    continue;
                }
                coupe(tri, coteP ? p : q);
                ajoute = true;
                // An anchor may stand twice in l2, once as nearly straight and once by its angle,
                // so each occurrence is removed.
                copie.erase(std::remove(copie.begin(), copie.end(), v), copie.end());
                // Steps back by one, as the cut may have given the anchor before it new
                // neighbours.
                idx = idx <= 1 ? 0 : idx - 1;
            }
        }
    }

    // Second phase: the sharpest acceptable corner, first against the prism, then
    // with the loop's first vertex as reference.
    int essai = 0;
    // The corners refused since the last cut.
    std::unordered_set<const NCSommet*> essayes;
    while (b.size() > 3) {
        // Three distinct vertices are left: they are the last triangle, taken without an ear test,
        // and the loop is used up.
        if (b.size() == 4) {
            NCFacette tri = Triangle(b[0], b[1], b[2]);
            tri.CalculeNormale();
            travail.push_back(tri);
            b.clear();
            break;
        }
        NCSommet* choisi = nullptr;
        // Just over 2 pi, so that any angle up to a full turn is below it.
        float meilleur = 6.3006387f;
        const PlacesBoucle places(b);
        for (NCSommet* v : b) {
            if (essayes.contains(v)) continue;
            const float a = std::fabs(Angle(*places.Avant(v) - *v, *places.Apres(v) - *v));
            if (a < meilleur) {
                meilleur = a;
                choisi = v;
            }
        }
        // Every corner was tried (the closing copy is the first vertex: the tried
        // list can never reach the element count).
        if (!choisi) {
            // The first time all corners are refused, they are tried again with b[0] as reference
            // point instead of the prism; this then holds for the rest of the phase. With
            // avecPoint both rounds use the centre. The second time, the cutting fails.
            if (essai == 0) {
                essai = 1;
                essayes.clear();
                continue;
            }
            boucle.Vide();
            VersListe(b, boucle);
            return false;
        }
        const NCFacette tri = Triangle(Avant(b, choisi), choisi, Apres(b, choisi));
        const bool accepte = avecPoint ? oreille(tri, true, centre)
                                       : (essai == 0 ? oreille(tri, false, nullptr) : oreille(tri, true, b[0]));
        if (accepte) {
            coupe(tri, choisi);
            // A cut changes angles and obstacles, so corners refused before get another chance.
            essayes.clear();
        } else {
            essayes.insert(choisi);
        }
    }
    VersListe(b, boucle);
    for (const NCFacette& f : travail) *triangles.AjouteElement() = f;
    return true;
}

// Vertex removal.

void DecoupeBoucle(const NCListeS<NCSommet*>& boucle, const NCListeS<NCArete>& cordes,
                   NCListeS<NCListeS<NCSommet*>>& boucles)
{
    // Starts from the whole loop, and each chord splits one of the pieces made so far: two chords
    // give at most three loops.
    std::vector<Boucle> sorties{VersVecteur(boucle)};
    for (NCNoeudListeS<NCArete>* c = cordes.GetPremier(); c; c = c->Suivant()) {
        NCSommet* a = c->valeur.sommets[0];
        NCSommet* b = c->valeur.sommets[1];
        size_t choisie = sorties.size();
        for (size_t k = 0; k < sorties.size() && choisie == sorties.size(); ++k) {
            const int i = Indice(sorties[k], a);
            const int j = Indice(sorties[k], b);
            // Only a piece that holds both ends, at places more than one apart, can be cut by the
            // chord.
            if (i >= 0 && j >= 0 && std::abs(i - j) > 1) choisie = k;
        }
        // A chord that fits no piece ends the cutting, and those after it are not used.
        if (choisie == sorties.size()) break;
        Boucle x = sorties[choisie];
        if (!x.empty() && x.front() == x.back()) x.pop_back(); // the cycle of distinct vertices
        const size_t n = x.size();
        const size_t ia = size_t(Indice(x, a));
        const size_t ib = size_t(Indice(x, b));
        // Both pieces run the same way as the loop and share the chord. A B C D E A cut by B-D
        // gives B C D B and D E A B D.
        Boucle premiere{a};
        for (size_t k = (ia + 1) % n; k != ib; k = (k + 1) % n) premiere.push_back(x[k]);
        premiere.push_back(b);
        premiere.push_back(a);
        Boucle seconde{b};
        for (size_t k = (ib + 1) % n; k != ia; k = (k + 1) % n) seconde.push_back(x[k]);
        seconde.push_back(a);
        seconde.push_back(b);
        sorties[choisie] = premiere;
        sorties.push_back(seconde);
    }
    boucles.Vide();
    for (const Boucle& b : sorties) VersListe(b, *boucles.AjouteElement());
}

// Deletes the facets lying within the contour without belonging to it: their three corners are on
// the loop, and an edge of theirs off the contour runs inside the prism. The surviving neighbours
// need new links, so they are returned in voisines. That list may also hold facets deleted later
// in the walk, so its users look at actif.
int NCContour::SupprimeFacettesInterieures(NCListeS<NCFacette*>& voisines, float taille)
{
    voisines.Vide();
    const float t = 0.1f * taille;
    // Needs the contour's normal and its loop as they stand now.
    ConstruitPrisme();
    std::vector<NCBox*> cellules;
    BoitesDesFacettes(cellules);
    for (NCBox* cellule : cellules) {
        // Deleting a facet takes it out of the list being walked (or leaves a hole there
        // while the grid keeps an index): the index stays.
        for (UINT i = 0; i < cellule->facettes.GetNombre();) {
            NCFacette* g = *cellule->facettes.Element(i);
            const bool interieure =
                g && !ContientElement(facettes, g) && ContientElement(sommets, static_cast<NCSommet*>(g->sommets[0])) &&
                ContientElement(sommets, static_cast<NCSommet*>(g->sommets[1])) &&
                ContientElement(sommets, static_cast<NCSommet*>(g->sommets[2])) && FacetteDansPrisme(*g, t);
            if (!interieure) {
                // Only a facet that stays moves the index on. After a deletion, place i holds
                // either the next facet or a hole, and a null entry is stepped over here.
                ++i;
                continue;
            }
            // The links are read before the facet is deleted.
            for (NCFacette* v : g->voisines)
                if (v) AjouteUnique(voisines, v);
            g->Supprime();
        }
    }
    return int(voisines.GetNombre());
}

namespace {

// Expects an edge that touches centre: for any other it gives the edge's first vertex.
NCSommet* Loin(const NCArete* e, const NCSommet* centre)
{
    return e->sommets[0] == centre ? e->sommets[1] : e->sommets[0];
}

// With Resout, does for a vector what Numeros and DepuisNumeros do for a list.
template <class T>
std::vector<int> NumerosDe(const std::vector<T*>& v)
{
    std::vector<int> n;
    for (T* e : v) n.push_back(e ? e->numero : -1);
    return n;
}

template <class T>
void Resout(std::vector<T*>& v, const std::vector<int>& numeros, NCTableEntites<T>& table)
{
    // The numbers must come from the same vector, unchanged since: they are matched place by
    // place.
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = (numeros[i] >= 0 && UINT(numeros[i]) < table.GetNombre()) ? &table.GetElements()[numeros[i]] : nullptr;
}

template <class T>
std::vector<T*> Vecteur(const NCListeS<T*>& l)
{
    std::vector<T*> v;
    for (NCNoeudListeS<T*>* n = l.GetPremier(); n; n = n->Suivant()) v.push_back(n->valeur);
    return v;
}

} // namespace

// Takes the centre out and fills the loop around it with new triangles. L is the loop to fill, S
// the contour edges that stay, R the edges to delete and F the facets outside that need new links.
// On false the centre, its edges and the facets of its star are still in place.
bool NCContour::SupprimeCentre(NCPolyedre& polyedre, float taille, bool avecPoint, bool supprimeInterieures)
{
    if (!centre) return false;
    NCListeS<NCArete*> listeE, listeB;
    centre->AretesIncidentes(listeE);
    centre->AretesFrontiereIncidentes(listeB);
    std::vector<NCArete*> R, S;
    Boucle L;
    std::vector<NCFacette*> F;

    // A centre on the border is itself in the loop. Its two neighbours there are joined by a
    // chord, which becomes the new border once the centre is gone.
    if (centreSurFrontiere) {
        NCSommet* p = SommetPrecedent(centre);
        NCSommet* q = SommetSuivant(centre);
        if (!p || !q) return false;
        NCArete* corde = NCArete::Trouve(p, q, polyedre.grille);
        if (!corde) {
            // The numbers are taken first, as the creations below may move the tables.
            const int np = p->numero;
            const int nq = q->numero;
            bool bouge = false;
            corde = NouvelleArete(polyedre, &bouge);
            const int nCorde = corde->numero;
            // As many edges as the centre has are created and switched off again, so that a growth
            // of the tables they cause falls here, where the pointers are found again just below.
            std::vector<NCArete*> reserve;
            for (UINT i = 0; i < listeE.GetNombre(); ++i) {
                bool b = false;
                std::vector<int> nReserve = NumerosDe(reserve);
                NCArete* e = NouvelleArete(polyedre, &b);
                if (b) Resout(reserve, nReserve, *polyedre.tabAretes);
                // A move at any of the creations counts, not just at the last one.
                bouge = bouge || b;
                reserve.push_back(e);
            }
            for (NCArete* e : reserve) e->Desactive();
            // The chord, its ends and the edge lists are fetched afresh; NouvelleArete has already
            // set right the members of the contour.
            if (bouge) {
                p = &polyedre.tabSommets->GetElements()[np];
                q = &polyedre.tabSommets->GetElements()[nq];
                corde = &polyedre.tabAretes->GetElements()[nCorde];
                centre->AretesIncidentes(listeE);
                centre->AretesFrontiereIncidentes(listeB);
            }
            corde->sommets[0] = p;
            corde->sommets[1] = q;
            corde->facettes[0] = corde->facettes[1] = nullptr;
            corde->actif = 1;
            polyedre.NoteChangement();
            // The later lookups of an edge by its ends go through the grid: out of it, the chord
            // would be made a second time.
            polyedre.grille.AjouteArete(corde);
        }
        int auCentre = 0;
        for (NCNoeudListeS<NCArete*>* n = GetPremier(); n; n = n->Suivant()) {
            NCArete* e = n->valeur;
            // The contour's two edges at the centre are deleted, and the chord takes the place of
            // the first in S. A contour p-c, c-q, q-x, x-p leaves S as chord, q-x, x-p.
            if (e->APourSommet(centre) && auCentre < 2) {
                R.push_back(e);
                if (auCentre == 0) S.push_back(corde);
                ++auCentre;
            } else {
                S.push_back(e);
            }
        }
        L = VersVecteur(sommets);
        // Removing the centre makes p and q neighbours in the loop, which is the chord.
        Retire(L, centre);
        if (L.empty()) return false;
        // The inner edges of the centre go as well; its other edges of type 2 are left alone.
        for (NCNoeudListeS<NCArete*>* n = listeE.GetPremier(); n; n = n->Suivant())
            if (n->valeur->type != 2 && std::find(R.begin(), R.end(), n->valeur) == R.end()) R.push_back(n->valeur);
    } else {
        if (supprimeInterieures) {
            NCListeS<NCFacette*> voisines;
            SupprimeFacettesInterieures(voisines, taille);
            F = Vecteur(voisines);
        }
        L = VersVecteur(sommets);
        S = Vecteur(static_cast<const NCListeS<NCArete*>&>(*this));
        R = Vecteur(listeE);
    }
    // The active facets across the contour lose a neighbour and will need their links worked out
    // again.
    for (NCArete* e : S)
        for (NCFacette* f : e->facettes)
            if (f && f->actif && !ContientElement(facettes, f) && std::find(F.begin(), F.end(), f) == F.end())
                F.push_back(f);
    // Fewer than three distinct vertices bound no triangle.
    if (L.size() <= 3) return false;

    // A sharp feature line through the centre: the refill is split along a chord
    // joining the far ends of its edges.
    NCListeS<NCArete> cordes;
    // With three edges at the centre the loop is a single triangle, and there is nothing to split.
    if (listeE.GetNombre() > 3 && std::find(L.begin(), L.end(), centre) == L.end()) {
        std::vector<NCArete*> vives;
        std::vector<float> angles;
        for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant()) {
            for (NCArete* e : n->valeur->aretes) {
                // Takes each edge at the centre once, passing over those of the contour and those
                // without two facets, which have no angle between facets.
                if (!e || std::find(S.begin(), S.end(), e) != S.end() ||
                    std::find(vives.begin(), vives.end(), e) != vives.end() || !e->APourSommet(centre) ||
                    !e->facettes[0] || !e->facettes[1])
                    continue;
                float a = 0.0f;
                NCFacette::AngleDiedre(a, *e->facettes[0], *e->facettes[1]);
                a = std::fabs(a);
                // The factor turns radians into degrees, the unit of angleVif: 0.5 becomes 28.6.
                if (a * 57.295776f > polyedre.angleVif) {
                    vives.push_back(e);
                    angles.push_back(a);
                }
            }
        }
        NCArete corde;
        // A single sharp edge is carried on by the edge most in line with it: the one whose
        // direction has the largest cosine with it, in either sense, so 0.9 wins over 0.3.
        if (vives.size() == 1) {
            const NCArete* k = vives[0];
            NCArete* m = nullptr;
            float meilleur = -1.0f;
            for (NCNoeudListeS<NCArete*>* n = listeE.GetPremier(); n; n = n->Suivant()) {
                if (n->valeur == k) continue;
                const float d = std::fabs(n->valeur->Direction().ProduitScalaire(k->Direction()));
                if (d > meilleur) {
                    meilleur = d;
                    m = n->valeur;
                }
            }
            if (m) {
                corde.sommets[0] = Loin(k, centre);
                corde.sommets[1] = Loin(m, centre);
                *cordes.AjouteElement() = corde;
            }
        } else if (vives.size() == 2) {
            corde.sommets[0] = Loin(vives[0], centre);
            corde.sommets[1] = Loin(vives[1], centre);
            *cordes.AjouteElement() = corde;
        } else if (vives.size() > 2) {
            // With more than two sharp edges, the two with the largest angles make the line:
            // angles 0.8, 1.5 and 1.1 pick the second and the third.
            size_t k1 = 0;
            for (size_t i = 1; i < vives.size(); ++i)
                if (angles[i] > angles[k1]) k1 = i;
            // Starts at another edge than k1, so that the two can never be the same.
            size_t k2 = k1 == 0 ? 1 : 0;
            for (size_t i = 0; i < vives.size(); ++i)
                if (i != k1 && angles[i] > angles[k2]) k2 = i;
            corde.sommets[0] = Loin(vives[k1], centre);
            corde.sommets[1] = Loin(vives[k2], centre);
            *cordes.AjouteElement() = corde;
        }
    }

    std::vector<NCFacette> T;
    // Adds the triangles of one loop to T, or nothing when that loop cannot be cut.
    auto triangule = [&](const Boucle& boucle) {
        NCListeS<NCSommet*> l;
        VersListe(boucle, l);
        NCListeS<NCFacette> t;
        if (!Triangule(l, t, taille, avecPoint, true)) return false;
        for (NCNoeudListeS<NCFacette>* n = t.GetPremier(); n; n = n->Suivant()) T.push_back(n->valeur);
        return true;
    };
    // The split is a preference: when a piece cannot be cut, the triangles of the others are
    // dropped and the whole loop is tried.
    bool fait = false;
    if (cordes.GetNombre() > 0) {
        NCListeS<NCSommet*> l;
        VersListe(L, l);
        NCListeS<NCListeS<NCSommet*>> morceaux;
        DecoupeBoucle(l, cordes, morceaux);
        fait = true;
        for (NCNoeudListeS<NCListeS<NCSommet*>>* n = morceaux.GetPremier(); n && fait; n = n->Suivant())
            fait = triangule(VersVecteur(n->valeur));
        if (!fait) T.clear();
    }
    if (!fait && !triangule(L)) return false;
    std::vector<CoteConnu> cotes;
    // The last refusal, made while the star's edges and facets are all still there. The answers
    // about the sides go on to Remplace, which saves asking the grid twice.
    if (SurchargeAretes(polyedre, T, R, FacettesAutour(centre), &cotes)) return false;

    // Replacement: the deleted facets and edges take the new ones.
    for (NCArete* e : R) e->Supprime();
    NCListeS<NCFacette*> autour;
    centre->FacettesIncidentes(autour);
    // Copied before any deletion, as deleting changes what is found around the centre. A star of 5
    // facets inside the mesh leaves a loop of 5 vertices and needs 3 triangles, so D has slots
    // enough and two stay deleted.
    std::vector<NCFacette*> D = Vecteur(autour);
    for (NCFacette* f : D) f->Supprime();
    // More than two border edges at the centre mean that another border still passes through it,
    // so the vertex stays.
    if (listeB.GetNombre() <= 2) centre->Supprime();
    Remplace(polyedre, T, D, R, nullptr, F, taille, true, &cotes);
    return true;
}

// The replacement shared by the refills: the i-th deleted facet takes the i-th
// triangle, the pending edges of the corner pairs take the deleted edges, then the
// new entities are binned and linked with the facets around them.
void NCContour::Remplace(NCPolyedre& polyedre, const std::vector<NCFacette>& T, const std::vector<NCFacette*>& D,
                         std::vector<NCArete*> R, const std::vector<NCArete*>* connues, std::vector<NCFacette*> F,
                         float taille, bool doublons, const std::vector<CoteConnu>* cotes)
{
    // Uses the answers gathered before the deletions where they cover the pair, and asks the grid
    // for the others.
    auto existe = [&](const NCSommet* a, const NCSommet* b) {
        if (cotes)
            for (const CoteConnu& c : *cotes)
                if ((c.a == a && c.b == b) || (c.a == b && c.b == a)) return c.existe;
        return NCArete::Trouve(a, b, polyedre.grille) != nullptr;
    };
    std::vector<NCFacette*> N;
    // Pairs triangles with deleted facets one by one; triangles beyond the size of D are not
    // written, so callers see to it that there are enough.
    for (size_t i = 0; i < T.size() && i < D.size(); ++i) {
        NCFacette* f = D[i];
        // The old edges are noted as modified while the facet still names them, before the copy
        // overwrites its sides.
        for (NCArete* a : f->aretes)
            if (a) NoteEntiteModifiee(a);
        // The number is the facet's place in the table and must outlive the copy of the whole
        // triangle over it.
        const int numero = f->numero;
        *f = T[i];
        f->numero = numero;
        f->actif = 1;
        polyedre.NoteChangement();
        f->boites.Vide();
        // The sides are cleared so that the new links are worked out from the corners, not from
        // what the slot held.
        for (int k = 0; k < 3; ++k) {
            f->aretes[k] = nullptr;
            f->voisines[k] = nullptr;
        }
        N.push_back(f);
    }
    // The sides that have no edge yet, each once whatever its direction, as two new triangles
    // share a diagonal. A side counts as having one when it is in connues or, without that list,
    // when existe says so.
    std::vector<std::pair<NCSommet*, NCSommet*>> enAttente;
    for (NCFacette* f : N) {
        for (int k = 0; k < 3; ++k) {
            NCSommet* a = f->sommets[(k + 1) % 3];
            NCSommet* b = f->sommets[(k + 2) % 3];
            if (connues ? std::any_of(connues->begin(), connues->end(),
                                      [&](const NCArete* e) { return e && e->APourSommet(a) && e->APourSommet(b); })
                        : existe(a, b))
                continue;
            bool deja = false;
            for (const auto& e : enAttente)
                deja = deja || (e.first == a && e.second == b) || (e.first == b && e.second == a);
            if (!deja) enAttente.emplace_back(a, b);
        }
    }
    std::vector<NCArete*> nouvelles;
    for (size_t i = 0; i < enAttente.size(); ++i) {
        NCArete* e = nullptr;
        // Deleted edges are used up before new ones are made: 5 waiting sides with 3 edges in R
        // reuse 3 and create 2.
        if (i < R.size()) {
            e = R[i];
            // Resetting the edge must not lose its place in the table.
            const int numero = e->numero;
            e->Reinitialise();
            e->numero = numero;
        } else {
            // Vertices and edges are held by number across a move of the tables.
            std::vector<int> nN = NumerosDe(N), nF = NumerosDe(F), nA = NumerosDe(nouvelles);
            // The waiting pairs are held by the numbers of their ends for the same reason.
            std::vector<int> nS1, nS2;
            for (auto& p : enAttente) {
                nS1.push_back(p.first->numero);
                nS2.push_back(p.second->numero);
            }
            bool bouge = false;
            e = NouvelleArete(polyedre, &bouge);
            if (bouge) {
                Resout(N, nN, *polyedre.tabFacettes);
                Resout(F, nF, *polyedre.tabFacettes);
                Resout(nouvelles, nA, *polyedre.tabAretes);
                for (size_t k = 0; k < enAttente.size(); ++k) {
                    enAttente[k].first = &polyedre.tabSommets->GetElements()[nS1[k]];
                    enAttente[k].second = &polyedre.tabSommets->GetElements()[nS2[k]];
                }
                // R still holds addresses from before the move. It is used up by now, and emptying
                // it keeps the following sides on the creation path.
                R.clear();
            }
        }
        e->actif = 1;
        polyedre.NoteChangement();
        e->sommets[0] = enAttente[i].first;
        e->sommets[1] = enAttente[i].second;
        nouvelles.push_back(e);
    }
    // The order counts: the edges enter the grid, then the new facets are linked, then these are
    // binned, since a facet's cells are worked out from those of its edges.
    for (NCArete* e : nouvelles) polyedre.grille.AjouteArete(e);
    NCListeS<NCFacette*> listeN;
    for (NCFacette* f : N) *listeN.AjouteElement() = f;
    polyedre.RecalculeVoisinsLocaux(listeN);
    for (NCFacette* f : N) polyedre.grille.AjouteFacette(f);
    NCListeS<NCFacette*> listeF;
    // A facet outside may have been deleted since it was noted, and only the active ones are
    // linked again.
    for (NCFacette* f : F)
        if (f && f->actif) *listeF.AjouteElement() = f;
    polyedre.RecalculeVoisinsLocaux(listeF);
    // The contour now describes the refill, not the facets it replaced.
    facettes = listeN;
    if (doublons) polyedre.SupprimeFacettesDoublonsListe(listeN, taille);
}

// Patch refill.

bool NCContour::ConstruitBord(NCFacette* f1, NCFacette* f2, NCSommet* v, float taille)
{
    // Makes a patch of f1, f2, the facets around v and those in the cells of v that contain it
    // within taille, then walks along its outline to fill the edges and the loop. False when no
    // vertex lies on the patch's frame or when the walk does not come back to its start; the
    // members may then be partly filled.
    Vide();
    centre = v;
    if (!f1 || !v) return false;
    AjouteUnique(facettes, f1);
    if (f2) AjouteUnique(facettes, f2);
    NCListeS<NCFacette*> autour;
    v->FacettesIncidentes(autour);
    for (NCNoeudListeS<NCFacette*>* n = autour.GetPremier(); n; n = n->Suivant()) AjouteUnique(facettes, n->valeur);
    for (CelluleEntite c = v->boites.GetPremier(); c; c = c->Suivant()) {
        const UINT nb = c->valeur->facettes.GetNombre();
        for (UINT i = 0; i < nb; ++i) {
            NCFacette* g = *c->valeur->facettes.Element(i);
            if (g && g->actif && !ContientElement(facettes, g) && g->ContientPoint(*v, taille))
                *facettes.AjouteElement() = g;
        }
    }
    normale = f1->normale;

    Boucle U;
    // Reversed extremes that the first vertex replaces.
    NCVecteur3D mini(1e8f, 1e8f, 1e8f), maxi(-1e8f, -1e8f, -1e8f);
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant())
        for (NCSommet* s : n->valeur->sommets) {
            if (!s || std::find(U.begin(), U.end(), s) != U.end()) continue;
            U.push_back(s);
            mini = NCVecteur3D(std::min(mini.x, s->x), std::min(mini.y, s->y), std::min(mini.z, s->z));
            maxi = NCVecteur3D(std::max(maxi.x, s->x), std::max(maxi.y, s->y), std::max(maxi.z, s->z));
        }
    // Serves only as a frame around the patch: a vertex on its faces is an extreme one, hence on
    // the outline, which makes it a sound place to start.
    NCBox cadre;
    cadre.SetBoite(mini, maxi);
    NCSommet* a = nullptr;
    NCVecteur3D d;
    for (NCSommet* s : U)
        if (cadre.SurBord(*s, taille, &d)) {
            a = s;
            break;
        }
    if (!a) return false;
    *sommets.AjouteElement() = a;
    // Across both the normal and the direction SurBord gave: the way the outline should leave the
    // first vertex.
    NCVecteur3D e = normale.ProduitVectoriel(d);
    e.Normalise();

    // An edge at an outline vertex may belong to facets outside the patch, and the walk must not
    // follow it.
    auto dansPatch = [&](const NCArete* arete) {
        for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant())
            if (n->valeur->APourArete(arete)) return true;
        return false;
    };
    // The edge's direction as seen leaving the given vertex, whichever way the edge is stored.
    auto sortante = [](const NCArete* arete, const NCSommet* depuis) {
        NCVecteur3D u = arete->Direction();
        return arete->sommets[0] == depuis ? u : -u;
    };
    std::vector<NCArete*> utilisees;
    NCListeS<NCArete*> incidentes;
    a->AretesIncidentes(incidentes);
    NCArete* prise = nullptr;
    float meilleur = 6.3006387f;
    for (NCNoeudListeS<NCArete*>* n = incidentes.GetPremier(); n; n = n->Suivant()) {
        if (!dansPatch(n->valeur)) continue;
        NCAngle angle;
        // The first edge is the one closest to the direction e.
        angle.AngleEntre(sortante(n->valeur, a), e);
        if (float(angle) < meilleur) {
            meilleur = angle;
            prise = n->valeur;
        }
    }
    if (!prise) return false;
    // Each step uses an edge of the patch once: the walk ends within their count.
    NCSommet* w = a;
    while (prise) {
        *AjouteElement() = prise;
        utilisees.push_back(prise);
        // The direction just walked becomes the reference for the next choice: among the unused
        // edges of the patch at w, the least angle turned about the normal keeps the walk on one
        // side of the patch.
        e = sortante(prise, w);
        w = prise->sommets[0] == w ? prise->sommets[1] : prise->sommets[0];
        if (w == a) break;
        *sommets.AjouteElement() = w;
        w->AretesIncidentes(incidentes);
        prise = nullptr;
        meilleur = 6.3006387f;
        for (NCNoeudListeS<NCArete*>* n = incidentes.GetPremier(); n; n = n->Suivant()) {
            NCArete* c = n->valeur;
            if (std::find(utilisees.begin(), utilisees.end(), c) != utilisees.end() || !dansPatch(c)) continue;
            NCAngle angle;
            angle.AngleOriente(e, sortante(c, w), normale);
            if (float(angle) < meilleur) {
                meilleur = angle;
                prise = c;
            }
        }
    }
    // The walk ran out of edges before reaching its start: there is no closed outline.
    if (w != a) return false;
    *sommets.AjouteElement() = a;
    return true;
}

bool NCContour::Remplit(NCPolyedre& polyedre, float taille)
{
    NCListeS<NCFacette*> voisines;
    // Runs while the contour still describes the patch; the neighbours found here are linked again
    // at the end.
    SupprimeFacettesInterieures(voisines, taille);
    std::vector<NCFacette*> F = Vecteur(voisines);
    Boucle L = VersVecteur(sommets);
    std::vector<NCArete*> S = Vecteur(static_cast<const NCListeS<NCArete*>&>(*this));
    // Only a closed loop is cut, into no more triangles than the patch holds.
    if (L.size() <= 3 || L.front() != L.back()) return false;
    // Triangule uses up the loop it is given, so it gets a copy.
    NCListeS<NCSommet*> travail;
    VersListe(L, travail);
    NCListeS<NCFacette> triangles;
    if (!Triangule(travail, triangles, taille, false, true)) return false;
    std::vector<NCFacette> T;
    for (NCNoeudListeS<NCFacette>* n = triangles.GetPremier(); n; n = n->Suivant()) T.push_back(n->valeur);
    std::vector<NCFacette*> D = Vecteur(facettes);
    // Remplace writes into the slots of the deleted facets only, so triangles beyond their number
    // would be lost and leave a hole.
    if (T.size() > D.size()) return false;

    std::vector<NCArete*> I;
    Boucle V;
    for (NCFacette* f : D)
        for (NCArete* e : f->aretes)
            if (e && std::find(S.begin(), S.end(), e) == S.end() && std::find(I.begin(), I.end(), e) == I.end())
                I.push_back(e);
    // An inner edge still held by a facet outside the patch means the boundary walk did
    // not enclose the patch: deleting that edge would cut the facet's links.
    for (const NCArete* e : I)
        for (const NCFacette* f : e->facettes)
            if (f && f->actif && std::find(D.begin(), D.end(), f) == D.end()) return false;
    if (SurchargeAretes(polyedre, T, I, D, nullptr)) return false;
    for (NCArete* e : I)
        for (NCSommet* s : e->sommets)
            if (s && std::find(L.begin(), L.end(), s) == L.end() && std::find(V.begin(), V.end(), s) == V.end())
                V.push_back(s);
    // The vertices go last, once the facets and edges that use them are deleted.
    for (NCFacette* f : D) f->Supprime();
    for (NCArete* e : I) e->Supprime();
    for (NCSommet* s : V) s->Supprime();
    // A neighbour noted while clearing the inside may belong to the patch and be deleted by now.
    F.erase(std::remove_if(F.begin(), F.end(), [&](const NCFacette* f) { return !f->actif; }), F.end());
    Remplace(polyedre, T, D, I, &S, F, taille, false);
    return true;
}

// Crack re-fanning.

bool NCContour::RetrianguleEntre(NCListeS<NCArete*>& aretes, NCSommet* a, NCSommet* b, NCPolyedre& polyedre,
                                 float taille)
{
    // Looks for the edge that joins a and b directly; without it there is nothing to fan against.
    NCArete* longue = nullptr;
    for (NCNoeudListeS<NCArete*>* n = aretes.GetPremier(); n && !longue; n = n->Suivant())
        if (n->valeur && n->valeur->APourSommet(a) && n->valeur->APourSommet(b)) longue = n->valeur;
    if (!longue) return false;
    // A copy, so that the caller's list keeps the long edge.
    NCListeS<NCArete*> chaine = aretes;
    RetireOccurrences(chaine, longue);
    return RetrianguleChaine(chaine, longue, polyedre, taille);
}

// Replaces a chain of edges from A to B by the single edge longue that joins the same ends. The
// facets around the chain's inner vertices go, and triangles reaching up to the long edge take
// their slots. False when the edges do not form one path from A to B through all of them, when the
// loop cannot be cut or when it needs more triangles than there are facets.
bool NCContour::RetrianguleChaine(NCListeS<NCArete*>& chaine, NCArete* longue, NCPolyedre& polyedre, float taille)
{
    if (!longue || !longue->sommets[0] || !longue->sommets[1]) return false;
    NCSommet* A = longue->sommets[0];
    NCSommet* B = longue->sommets[1];
    std::vector<NCArete*> K = Vecteur(chaine);
    std::vector<NCArete*> H;
    Boucle I;
    // Each step takes an edge of K not yet walked: the walk ends within |K| steps.
    NCSommet* w = A;
    size_t position = 0;
    while (H.size() < K.size()) {
        NCArete* suivante = nullptr;
        for (size_t k = 0; k < K.size() && !suivante; ++k) {
            // The search starts just after the last edge taken, so a chain already in order finds
            // each next edge at once.
            const size_t j = (position + k) % K.size();
            NCArete* e = K[j];
            if (e && e != longue && e->APourSommet(w) && std::find(H.begin(), H.end(), e) == H.end()) {
                suivante = e;
                position = j + 1;
            }
        }
        if (!suivante) return false;
        H.push_back(suivante);
        w = suivante->sommets[0] == w ? suivante->sommets[1] : suivante->sommets[0];
        // Reaching B with edges left over means that they are not all on one path.
        if (w == B && H.size() < K.size()) return false;
        if (w != A && w != B && std::find(I.begin(), I.end(), w) == I.end()) I.push_back(w);
    }
    if (w != B) return false;

    std::vector<NCFacette*> P;
    NCListeS<NCFacette*> autour;
    for (NCSommet* v : I) {
        v->FacettesIncidentes(autour);
        for (NCNoeudListeS<NCFacette*>* n = autour.GetPremier(); n; n = n->Suivant())
            if (std::find(P.begin(), P.end(), n->valeur) == P.end()) P.push_back(n->valeur);
    }
    // The loop follows the far side of the chain's facets from A towards B, then comes back over
    // the long edge. For a chain A-v-B with facets A v o1, v o1 o2 and v B o2, it is o1 o2 B A o1:
    // two triangles for three facets.
    Boucle L;
    for (NCArete* q : H)
        for (NCFacette* f : P) {
            if (!f->APourArete(q)) continue;
            NCSommet* oppose = NCFacette::SommetOppose(*f, q);
            if (oppose && std::find(L.begin(), L.end(), oppose) == L.end()) L.push_back(oppose);
        }
    L.push_back(B);
    L.push_back(A);
    L.push_back(L.front());

    // The contour is built afresh around the new loop: the long edge, then the edges of P that
    // join two vertices in a row on it.
    Vide();
    *AjouteElement() = longue;
    for (size_t i = 0; i + 1 < L.size(); ++i)
        for (NCFacette* f : P)
            for (NCArete* e : f->aretes)
                if (e && e->APourSommet(L[i]) && e->APourSommet(L[i + 1])) AjouteUnique<NCArete*>(*this, e);
    centreSurFrontiere = 0;
    VersListe(L, sommets);
    // A becomes the centre because Triangule, called below with avecPoint, takes the centre as
    // reference point.
    centre = A;
    // Computed from the loop just stored, so it must follow it.
    NormaleDuContour();

    NCListeS<NCSommet*> travail = sommets;
    NCListeS<NCFacette> triangles;
    if (!Triangule(travail, triangles, taille, true, true)) return false;
    std::vector<NCFacette> T;
    for (NCNoeudListeS<NCFacette>* n = triangles.GetPremier(); n; n = n->Suivant()) T.push_back(n->valeur);
    if (T.size() > P.size()) return false;

    std::vector<NCArete*> S = Vecteur(static_cast<const NCListeS<NCArete*>&>(*this));
    std::vector<NCArete*> libres;
    for (NCFacette* f : P) {
        for (NCArete* e : f->aretes) {
            if (!e) continue;
            const bool duContour = std::find(S.begin(), S.end(), e) != S.end();
            const bool deLaChaine = e != longue && std::find(H.begin(), H.end(), e) != H.end();
            // Edges off the contour and the edges of the chain are deleted, each once, and kept as
            // slots for the new edges.
            if ((!duContour || deLaChaine) && std::find(libres.begin(), libres.end(), e) == libres.end()) {
                libres.push_back(e);
                e->Supprime();
            }
        }
        for (NCSommet* v : f->sommets) {
            if (!v || !v->actif) continue;
            // Vertices off the loop go, and so do the chain's inner ones even where the loop
            // passes through them; A and B always stay.
            const bool horsBoucle = std::find(L.begin(), L.end(), v) == L.end();
            const bool interieur = v != A && v != B && std::find(I.begin(), I.end(), v) != I.end();
            if (horsBoucle || interieur) v->Supprime();
        }
    }
    for (NCFacette* f : P) f->Supprime();
    // A chain edge may also have been on the contour: deleted now, it must not pass for a known
    // edge.
    S.erase(std::remove_if(S.begin(), S.end(), [](const NCArete* e) { return !e->actif; }), S.end());
    Remplace(polyedre, T, P, libres, &S, {}, taille, true);
    return true;
}

// Hole closing.

bool NCContour::Bouche(NCPolyedre& polyedre, NCListeS<NCSommet*>& boucle, NCListeS<NCArete*>& bords, float taille)
{
    // Fills a hole bounded by the loop and its border edges. The refusals all come before the
    // first change to the mesh, which is untouched on false.
    Vide();
    sommets = boucle;
    NormaleDuContour();
    Boucle b = VersVecteur(sommets);
    if (b.size() <= 3) return false;
    // A vertex met twice means a pinched loop, which is not one hole. The first vertex is counted
    // apart, as the closing copy is its second occurrence.
    for (size_t i = 1; i + 1 < b.size(); ++i)
        if (std::count(b.begin(), b.end(), b[i]) != 1) return false;
    if (std::count(b.begin(), b.end(), b[0]) > 2) return false;

    NCListeS<NCSommet*> travail = sommets;
    NCListeS<NCFacette> triangles;
    // A loop side along the normal (a loop that folds over itself seen along the
    // normal, such as the rim of an open channel) gives no prism: that hole cannot be
    // cut in this plane, the mesh is untouched and the caller goes on with the others.
    try {
        if (!Triangule(travail, triangles, taille, false, true)) return false;
    } catch (int code) {
        // Only code 1 is taken as a refusal; any other goes on to the caller.
        if (code != 1) throw;
        return false;
    }
    std::vector<NCFacette> T;
    for (NCNoeudListeS<NCFacette>* n = triangles.GetPremier(); n; n = n->Suivant()) T.push_back(n->valeur);
    if (RemplissageReplie(T, bords, taille)) return false;

    // Room is made before any reference is taken; the links inside the tables are
    // remapped by the growth, the lists held here are found again by number.
    const int nt = int(T.size());
    // The active entities are at most the table's count: they are counted (a walk of the
    // table) only when the count leaves too little room.
    auto besoin = [&](auto* table, int ajouts, auto compte) {
        const int place = int(table->Capacite());
        if (int(table->GetNombre()) + ajouts <= place) return int(table->GetNombre()) + ajouts - place;
        return compte() + ajouts - place;
    };
    const int besoinF = besoin(polyedre.tabFacettes, nt, [&] { return polyedre.NombreFacettes(); });
    // Three edges a triangle is the upper bound, as if no side were shared or already on the
    // border.
    const int besoinA = besoin(polyedre.tabAretes, 3 * nt, [&] { return polyedre.NombreAretes(); });
    if (besoinF > 0 || besoinA > 0) {
        std::vector<NCSommet*> donnee = Vecteur(boucle), propre = Vecteur(sommets);
        std::vector<NCArete*> aretes = Vecteur(bords);
        std::vector<int> nDonnee = NumerosDe(donnee), nPropre = NumerosDe(propre), nAretes = NumerosDe(aretes);
        // The corners of all the triangles in one row; the loop after the growth reads them back
        // in the same order.
        std::vector<int> nCoins;
        for (const NCFacette& t : T)
            for (NCSommet* c : t.sommets) nCoins.push_back(c ? c->numero : -1);
        polyedre.Agrandit(std::max({besoinF, besoinA, 1000}));
        NCTableEntites<NCSommet>& ts = *polyedre.tabSommets;
        Resout(donnee, nDonnee, ts);
        Resout(propre, nPropre, ts);
        Resout(aretes, nAretes, *polyedre.tabAretes);
        VersListe(donnee, boucle);
        VersListe(propre, sommets);
        // Empties the list of edges itself, as in DepuisNumeros, even when the caller's list is
        // part of a contour.
        bords.NCListeS<NCArete*>::Vide();
        for (NCArete* a : aretes) *bords.AjouteElement() = a;
        size_t k = 0;
        for (NCFacette& t : T)
            for (auto& c : t.sommets) {
                const int n = nCoins[k++];
                c = n >= 0 && UINT(n) < ts.GetNombre() ? &ts.GetElements()[n] : nullptr;
            }
    }

    std::vector<NCArete*> bordures = Vecteur(bords);
    std::vector<NCArete*> faites;
    std::vector<NCFacette*> N;
    auto joint = [](const NCArete* a, const NCSommet* p, const NCSommet* q) {
        return (a->sommets[0] == p && a->sommets[1] == q) || (a->sommets[0] == q && a->sommets[1] == p);
    };
    for (const NCFacette& t : T) {
        // Whether the tables moved is not asked: the room made above lets N and faites hold plain
        // pointers.
        NCFacette* g = NouvelleFacette(polyedre);
        N.push_back(g);
        for (int k = 0; k < 3; ++k) {
            g->sommets[k] = t.sommets[k];
            g->aretes[k] = nullptr;
            g->voisines[k] = nullptr;
        }
        g->CalculeNormale();
        for (int k = 0; k < 3; ++k) {
            NCSommet* p = g->sommets[(k + 1) % 3];
            NCSommet* q = g->sommets[(k + 2) % 3];
            NCArete* a = nullptr;
            // A side is looked for among the border edges, then among those made for earlier
            // triangles, so that two triangles share one diagonal. A loop of 5 vertices gives 3
            // triangles with 9 sides: 5 on the border and 2 diagonals used twice, so 2 new edges.
            for (NCArete* e : bordures)
                if (e && joint(e, p, q)) {
                    a = e;
                    break;
                }
            for (size_t i = 0; !a && i < faites.size(); ++i)
                if (joint(faites[i], p, q)) a = faites[i];
            if (!a) {
                a = NouvelleArete(polyedre);
                a->sommets[0] = p;
                a->sommets[1] = q;
                a->facettes[0] = a->facettes[1] = nullptr;
                faites.push_back(a);
            }
            g->aretes[k] = a;
        }
    }
    // The facets already on the border are gathered before the new ones are linked, as linking
    // changes what the border edges hold.
    std::vector<NCFacette*> F;
    for (NCArete* e : bordures)
        if (e)
            for (NCFacette* f : e->facettes)
                if (f && std::find(F.begin(), F.end(), f) == F.end()) F.push_back(f);
    // The same order as in Remplace: edges into the grid, new facets linked, then binned, and last
    // the links of the facets around the hole.
    for (NCArete* a : faites) polyedre.grille.AjouteArete(a);
    NCListeS<NCFacette*> listeN;
    for (NCFacette* f : N) *listeN.AjouteElement() = f;
    polyedre.RecalculeVoisinsLocaux(listeN);
    for (NCFacette* f : N) polyedre.grille.AjouteFacette(f);
    NCListeS<NCFacette*> listeF;
    for (NCFacette* f : F) *listeF.AjouteElement() = f;
    polyedre.RecalculeVoisinsLocaux(listeF);
    facettes = listeN;
    return true;
}

} // namespace NCPolyTool
