/*
 * Raises one wall plane per loop side along a direction and classifies a candidate edge against
 * each wall. NCPrisme::Construit has to fill the wall list before the queries, which reduce the
 * walls' codes to a yes or no: AreteDansPrisme wants paired contacts at both ends, while
 * CroiseParite works from the number of contacts. Shared corners are first matched by vertex
 * address, and geometry decides only when that finds nothing. Walls keep pointers to the loop's
 * vertices, so those must outlive the prism's use.
 */
#include "geometry/polyhedra/NCPrisme.h"

#include <cmath>
#include <vector>

#include "core/geometry/TestsGeometriques.h"
#include "geometry/polyhedra/ErreursReparation.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

void NCPrismeFace::Construit(NCSommet* a, NCSommet* b, const NCVecteur3D& dir)
{
    const NCVecteur3D m = (*a + *b) * 0.5f;
    NCVecteur3D n = (*b - *a).ProduitVectoriel(dir);
    if (n.NormaliseNonNul() != 0) throw ETAPE_IMPOSSIBLE;
    // This vector runs along the wall square to dir, so projecting a and b on it drops their
    // offset along dir and both feet sit level with the midpoint. With a = (0,0,0), b = (2,0,0)
    // and dir = (0,0,1), n is (0,-1,0) and t is (1,0,0).
    const NCVecteur3D t = dir.ProduitVectoriel(n);
    Set(m, n);
    NCLin travers;
    travers.Set(m, t);
    NCVecteur3D pied;
    travers.Projete(*a, pied);
    cote1.Set(pied, dir);
    sommet1 = a;
    travers.Projete(*b, pied);
    cote2.Set(pied, dir);
    sommet2 = b;
}

int NCPrismeFace::ClasseArete(const NCArete& arete, float a) const
{
    const NCSommet* s1 = arete.sommets[0];
    const NCSommet* s2 = arete.sommets[1];
    if (!s1 || !s2) return 0;
    // Has to precede the single-vertex tests, which would otherwise report the base side as 2.
    if (arete.APourSommet(sommet1) && arete.APourSommet(sommet2)) return 4;
    if (s1 == sommet1 || s1 == sommet2) return 2;
    if (s2 == sommet1 || s2 == sommet2) return 3;

    const NCVecteur3D u = arete.Direction();
    NCLin ligne;
    ligne.Set(*s1, u);
    NCVecteur3D p;
    const int r = Intersection(ligne, p);
    if (r == 1 || r == 2) {
        const float c = std::fabs(u.ProduitScalaire(m_Normale));
        // For a unit u the tolerance widens as the edge flattens against the wall, where p slides
        // far for a small error: a when perpendicular, 5.5a at c = 0.5, close to 10a when nearly
        // parallel.
        const float tol = (c + (1.0f - c) * 10.0f) * a;
        if (DistancePointSegment(p, *s1, *s2, 1) > tol) return 0;
        int code = 0;
        if (Distance(p, *s1) < tol) {
            code = 2;
            p = *s1;
        } else if (Distance(p, *s2) < tol) {
            code = 3;
            p = *s2;
        }
        for (const NCLin* cote : {&cote1, &cote2}) {
            NCVecteur3D projete;
            cote->Projete(p, projete);
            // An edge end on the wall counts as contact only near a side line; elsewhere p goes on
            // to the crossing test.
            if (Distance(p, projete) < tol) {
                if (code != 0) return code;
                return Distance(p, *s1) < Distance(p, *s2) ? 2 : 3;
            }
        }
        const NCVecteur3D w1 = cote1.m_Point - p;
        const NCVecteur3D w2 = cote2.m_Point - p;
        // The vectors to the feet oppose each other when p lies between them: level with the feet,
        // 0.5 from one and 1.5 from the other gives -0.75, hence 1.
        return w1.ProduitScalaire(w2) < -1e-4f ? 1 : 0;
    }

    if (std::fabs((*s1 - m_Point).ProduitScalaire(m_Normale)) > a) return 0;
    int codes[2];
    NCVecteur3D points[2][2];
    const NCLin* cotes[2] = {&cote1, &cote2};
    for (int j = 0; j < 2; ++j)
        codes[j] = IntersecteSegments(cotes[j]->m_Point, cotes[j]->m_Point + cotes[j]->m_Direction, *s1, *s2, points[j],
                                      0, 1, 1e-4f);
    auto pres = [&](const NCSommet* s, int j) {
        return Distance(*s, points[j][0]) < a || Distance(*s, points[j][1]) < a;
    };
    for (int j = 0; j < 2; ++j) {
        const int autre = 1 - j;
        if (codes[j] == 4) return 4;
        if (codes[j] != 2 && codes[j] != 3) continue;
        if (pres(s1, j)) {
            if (codes[autre] == 0) return 2;
            return pres(s1, autre) ? 4 : 2;
        }
        if (pres(s2, j)) {
            if (codes[autre] == 0) return 3;
            return pres(s2, autre) ? 4 : 3;
        }
    }
    return 0;
}

void NCPrisme::Construit(const NCListeS<NCSommet*>& sommets, const NCVecteur3D& dir)
{
    // A list of zero or one vertex leaves no walls; A, B, C, A gives three. A throw keeps the
    // walls already added, plus one whose vertices are still null.
    faces.Vide();
    direction = dir;
    // Walked node to node: reaching each by its index would make a loop of n vertices cost n².
    for (auto* n = sommets.GetPremier(); n && n->Suivant(); n = n->Suivant())
        faces.AjouteElement()->Construit(n->valeur, n->Suivant()->valeur, direction);
}

bool NCPrisme::AreteDansPrisme(const NCArete& arete, float tol) const
{
    if (!arete.sommets[0] || !arete.sommets[1]) return false;
    const NCVecteur3D u = arete.Direction();
    std::vector<const NCPrismeFace*> a;
    std::vector<const NCPrismeFace*> b;
    for (NCNoeudListeS<NCPrismeFace>* n = faces.GetPremier(); n; n = n->Suivant()) {
        const int c = n->valeur.ClasseArete(arete, tol);
        if (c == 1) return false;
        if (c == 2) a.push_back(&n->valeur);
        if (c == 3) b.push_back(&n->valeur);
    }
    // Consecutive walls share a loop vertex, so an edge joining two non-adjacent corners gets 2
    // from one pair and 3 from another. Code 4 enters neither list, so a loop side comes up short
    // and is refused.
    if (a.size() != 2 || b.size() != 2) return false;
    if (u.ProduitScalaire(a[1]->m_Normale) > 0.0f && !(u.ProduitScalaire(b[0]->m_Normale) > 0.0f)) return false;
    if (u.ProduitScalaire(a[0]->m_Normale) > 0.0f && !(u.ProduitScalaire(b[1]->m_Normale) > 0.0f)) return false;
    return true;
}

bool NCPrisme::ContientPoint(const NCSommet& s) const
{
    for (NCNoeudListeS<NCPrismeFace>* n = faces.GetPremier(); n; n = n->Suivant()) {
        const NCPrismeFace& f = n->valeur;
        // A wall ending at s has s in its plane, where rounding could give either sign.
        if (f.sommet1 == &s || f.sommet2 == &s || !f.sommet1) continue;
        NCVecteur3D w = s - *f.sommet1;
        w.Normalise();
        if (w.ProduitScalaire(f.m_Normale) < 0.0f) return false;
    }
    return true;
}

bool NCPrisme::CroiseParite(const NCArete& arete, float tol) const
{
    if (faces.GetNombre() == 0) return true;
    int contacts = 0;
    for (NCNoeudListeS<NCPrismeFace>* n = faces.GetPremier(); n; n = n->Suivant()) {
        const int c = n->valeur.ClasseArete(arete, tol);
        if (c == 1 || c == 4) return true;
        if (c == 2 || c == 3) ++contacts;
    }
    if (contacts == 2) return false;
    if (contacts < 2) return true;
    // Integer division pairs the contacts: 3 gives true, 4 and 5 false, 6 true.
    return (contacts / 2) % 2 == 1;
}

} // namespace NCPolyTool
