// Section polygons: useless points, plane groups, self-crossing loops and inside tests.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/mesh/NCListeFilPoint.h"

namespace {

constexpr float TOL = NCListeFilPoint::TOLERANCE;

// The loops of a contour as (first, last) element indices.
std::vector<std::pair<UINT, UINT>> Boucles(NCListeFilPoint& contour)
{
    NCListeTabFixe<unsigned int> debuts(100);
    contour.DebutsBoucles(debuts);
    std::vector<std::pair<UINT, UINT>> boucles;
    for (UINT i = 0; i + 1 < debuts.GetNombre(); ++i)
        boucles.emplace_back(*debuts.Element(i), *debuts.Element(i + 1) - 1);
    return boucles;
}

// The points of a loop, in order, its closing point included.
std::vector<NCVecteur3D> Points(NCListeFilPoint& contour, UINT premier, UINT dernier)
{
    std::vector<NCVecteur3D> points;
    for (UINT i = premier; i <= dernier && i < contour.GetNombre(); ++i)
        if (contour.Element(i)->EstPointPropre()) points.push_back(contour.Element(i)->GetPoint());
    return points;
}

// Appends a closed loop: kind 3, kinds 4, then the first point again as kind 5.
void AjouteBoucle(NCListeFilPoint& cible, const std::vector<NCVecteur3D>& points)
{
    if (points.empty()) return;
    for (size_t i = 0; i < points.size(); ++i) cible.AjouteElement()->Set(points[i], i == 0 ? 3 : 4);
    cible.AjouteElement()->Set(points.front(), 5);
}

// Component by component, with no tolerance.
bool Egaux(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

void Remplace(NCListeFilPoint& contour, NCListeFilPoint& resultat)
{
    contour.Vide();
    contour.Ajoute(resultat);
}

} // namespace

void NCListeFilPoint::SimplifieBoucle(unsigned int premier, unsigned int dernier, NCListeFilPoint& cible)
{
    if (premier > dernier || dernier >= GetNombre()) return;
    NCVecteur3D garde = Element(premier)->GetPoint();
    cible.AjouteElement()->Set(garde, 3);
    for (UINT i = premier + 1; i < dernier; ++i) {
        const NCVecteur3D p = Element(i)->GetPoint(), suivant = Element(i + 1)->GetPoint();
        const NCVecteur3D a = p - garde, b = suivant - garde;
        if (a.IsNul() || (a.IsColineaire(TOL, b) && a.ProduitScalaire(b) > 0.0f)) continue;
        cible.AjouteElement()->Set(p, 4);
        garde = p;
    }
    if (dernier > premier) cible.AjouteElement()->Set(Element(dernier)->GetPoint(), 5);
}

void NCListeFilPoint::Simplifie()
{
    NCListeFilPoint resultat;
    for (const auto& [premier, dernier] : Boucles(*this)) SimplifieBoucle(premier, dernier, resultat);
    Remplace(*this, resultat);
}

bool NCListeFilPoint::GroupesPlans(NCListeTabFixe<unsigned int>& debuts)
{
    debuts.Vide();
    NCVecteur3D normaleGroupe;
    bool premiere = true;
    for (const auto& [premier, dernier] : Boucles(*this)) {
        NCVecteur3D n;
        CalculeNormale(premier, dernier + 1, n);
        if (premiere || !(Egaux(n, normaleGroupe) || Egaux(n, -normaleGroupe))) {
            *debuts.AjouteElement() = premier;
            normaleGroupe = n;
            premiere = false;
        }
    }
    *debuts.AjouteElement() = GetNombre();
    return debuts.GetNombre() > 2;
}

bool NCListeFilPoint::CroisementSegment(const NCVecteur3D& p, const NCVecteur3D& q, bool sansExtremites,
                                        unsigned int premier, unsigned int dernier, NCVecteur3D& point,
                                        unsigned int& arete)
{
    if ((q - p).Norme() < TOL) return false;
    for (UINT j = premier; j < dernier && j + 1 < GetNombre(); ++j) {
        const NCVecteur3D a = Element(j)->GetPoint(), b = Element(j + 1)->GetPoint();
        if ((b - a).Norme() < TOL) continue;
        NCVecteur3D x[2];
        // Only a meeting of the two segments counts: parallel overlaps and misses do not.
        if (IntersecteSegments(p, q, a, b, x, 1, 1, TOL) != 2) continue;
        if (sansExtremites && (x[0].Distance(p) <= TOL || x[0].Distance(q) <= TOL)) continue;
        point = x[0];
        arete = j;
        return true;
    }
    return false;
}

bool NCListeFilPoint::BoucleSimple(unsigned int premier, unsigned int dernier)
{
    if (dernier < premier + 3) return true;
    NCVecteur3D x;
    unsigned int j = 0;
    for (UINT i = premier; i < dernier; ++i)
        if (CroisementSegment(Element(i)->GetPoint(), Element(i + 1)->GetPoint(), true, premier, dernier, x, j))
            return false;
    return true;
}

bool NCListeFilPoint::EstSimple()
{
    for (const auto& [premier, dernier] : Boucles(*this))
        if (!BoucleSimple(premier, dernier)) return false;
    return true;
}

void NCListeFilPoint::SepareBoucle(unsigned int premier, unsigned int dernier, NCListeFilPoint& cible)
{
    const std::vector<NCVecteur3D> p = Points(*this, premier, dernier);
    NCVecteur3D x;
    unsigned int j = 0;
    for (size_t i = 0; p.size() > 4 && i + 1 < p.size(); ++i) {
        if (!CroisementSegment(p[i], p[i + 1], true, premier, dernier, x, j)) continue;
        // Edge i meets edge e (an index into p) at x: the loop x, p[i+1] .. p[e] and the loop
        // p[0] .. p[i], x, p[e+1] .. both pass through x; each is divided again until simple.
        size_t e = size_t(j - premier);
        size_t a = i;
        if (e < a) std::swap(a, e);
        std::vector<NCVecteur3D> interieure{x}, exterieure;
        for (size_t k = a + 1; k <= e; ++k) interieure.push_back(p[k]);
        for (size_t k = 0; k <= a; ++k) exterieure.push_back(p[k]);
        exterieure.push_back(x);
        for (size_t k = e + 1; k + 1 < p.size(); ++k) exterieure.push_back(p[k]);
        for (const std::vector<NCVecteur3D>* morceau : {&interieure, &exterieure}) {
            NCListeFilPoint boucle;
            AjouteBoucle(boucle, *morceau);
            if (morceau->size() > 3 && morceau->size() < p.size() - 1)
                boucle.SepareBoucle(0, boucle.GetNombre() - 1, cible);
            else
                cible.Ajoute(boucle);
        }
        return;
    }
    for (UINT k = premier; k <= dernier; ++k) *cible.AjouteElement() = *Element(k);
}

void NCListeFilPoint::SepareCroisements()
{
    NCListeFilPoint resultat;
    for (const auto& [premier, dernier] : Boucles(*this)) {
        if (BoucleSimple(premier, dernier))
            for (UINT k = premier; k <= dernier; ++k) *resultat.AjouteElement() = *Element(k);
        else
            SepareBoucle(premier, dernier, resultat);
    }
    Remplace(*this, resultat);
}

bool NCListeFilPoint::PointSurBord(unsigned int premier, unsigned int dernier, const NCVecteur3D& point)
{
    for (UINT i = premier; i <= dernier && i < GetNombre(); ++i) {
        const NCVecteur3D a = Element(i)->GetPoint();
        if (a.Distance(point) <= TOL) return true;
        if (i == dernier) break;
        const NCVecteur3D b = Element(i + 1)->GetPoint();
        const NCVecteur3D ab = b - a, ap = point - a;
        if (ab.Norme() < TOL || !ab.IsColineaire(TOL, ap)) continue;
        if (ap.ProduitScalaire(ab) >= -TOL && (point - b).ProduitScalaire(a - b) >= -TOL) return true;
    }
    return false;
}

bool NCListeFilPoint::PointDansBoucle(unsigned int premier, unsigned int dernier, const NCVecteur3D& point,
                                      const NCVecteur3D& normale, bool bord)
{
    if (bord && PointSurBord(premier, dernier, point)) return true;
    float somme = 0.0f;
    for (UINT i = premier; i < dernier && i + 1 < GetNombre(); ++i) {
        const NCVecteur3D a = Element(i)->GetPoint() - point, b = Element(i + 1)->GetPoint() - point;
        NCAngle angle;
        angle.AngleEntre(a, b);
        const float degres = angle.GetRadians() * 57.295776f;
        somme += a.ProduitVectoriel(b).ProduitScalaire(normale) < -TOL ? -degres : degres;
    }
    return std::fabs(std::fabs(somme) - 360.0f) < 1.0f;
}

bool NCListeFilPoint::BoucleDansBoucle(unsigned int premierA, unsigned int dernierA, unsigned int premierB,
                                       unsigned int dernierB, const NCVecteur3D& normale)
{
    const std::vector<NCVecteur3D> b = Points(*this, premierB, dernierB);
    if (b.empty()) return false;
    NCVecteur3D min = b.front(), max = b.front();
    for (const NCVecteur3D& p : b) {
        min = NCVecteur3D(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = NCVecteur3D(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    }
    for (const NCVecteur3D& p : Points(*this, premierA, dernierA)) {
        if (p.x < min.x - TOL || p.y < min.y - TOL || p.z < min.z - TOL || p.x > max.x + TOL || p.y > max.y + TOL ||
            p.z > max.z + TOL)
            return false;
        if (!PointDansBoucle(premierB, dernierB, p, normale, true)) return false;
    }
    return true;
}
