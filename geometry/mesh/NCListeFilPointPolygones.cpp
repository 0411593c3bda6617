// Section polygons: useless points, plane groups, self-crossing loops and inside tests.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCMatrice33.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/mesh/NCListeFilPoint.h"

namespace {

constexpr float TOL = NCListeFilPoint::TOLERANCE;

using Poly = std::vector<NCVecteur3D>; // a loop's points without its closing point

Poly Ouvert(std::vector<NCVecteur3D> points);
bool SurBord(const Poly& p, const NCVecteur3D& v);
bool Dedans(const Poly& p, const NCVecteur3D& v, const NCVecteur3D& normale, bool bord);
bool DansBoucle(const Poly& a, const Poly& b, const NCVecteur3D& normale);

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
    return SurBord(Ouvert(Points(*this, premier, dernier)), point);
}

bool NCListeFilPoint::PointDansBoucle(unsigned int premier, unsigned int dernier, const NCVecteur3D& point,
                                      const NCVecteur3D& normale, bool bord)
{
    return Dedans(Ouvert(Points(*this, premier, dernier)), point, normale, bord);
}

bool NCListeFilPoint::BoucleDansBoucle(unsigned int premierA, unsigned int dernierA, unsigned int premierB,
                                       unsigned int dernierB, const NCVecteur3D& normale)
{
    return DansBoucle(Points(*this, premierA, dernierA), Ouvert(Points(*this, premierB, dernierB)), normale);
}

// ---- Holes ----

namespace {

Poly Ouvert(std::vector<NCVecteur3D> points)
{
    if (points.size() > 1 && points.back().Distance(points.front()) <= TOL) points.pop_back();
    return points;
}

bool SurBord(const Poly& p, const NCVecteur3D& v)
{
    for (size_t i = 0; i < p.size(); ++i) {
        const NCVecteur3D& a = p[i];
        const NCVecteur3D& b = p[(i + 1) % p.size()];
        if (a.Distance(v) <= TOL) return true;
        const NCVecteur3D ab = b - a, av = v - a;
        if (ab.Norme() < TOL || !ab.IsColineaire(TOL, av)) continue;
        if (av.ProduitScalaire(ab) >= -TOL && (v - b).ProduitScalaire(a - b) >= -TOL) return true;
    }
    return false;
}

bool Dedans(const Poly& p, const NCVecteur3D& v, const NCVecteur3D& normale, bool bord)
{
    if (bord && SurBord(p, v)) return true;
    float somme = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const NCVecteur3D a = p[i] - v, b = p[(i + 1) % p.size()] - v;
        NCAngle angle;
        angle.AngleEntre(a, b);
        const float degres = angle.GetRadians() * 57.295776f;
        somme += a.ProduitVectoriel(b).ProduitScalaire(normale) < -TOL ? -degres : degres;
    }
    return std::fabs(std::fabs(somme) - 360.0f) < 1.0f;
}

void Boite(const Poly& p, NCVecteur3D& min, NCVecteur3D& max)
{
    min = max = p.empty() ? NCVecteur3D() : p.front();
    for (const NCVecteur3D& v : p) {
        min = NCVecteur3D(std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z));
        max = NCVecteur3D(std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z));
    }
}

// Loop a inside loop b: every point within b's box and inside b, its boundary counted.
bool DansBoucle(const Poly& a, const Poly& b, const NCVecteur3D& normale)
{
    if (b.size() < 3) return false;
    NCVecteur3D min, max;
    Boite(b, min, max);
    for (const NCVecteur3D& v : a) {
        if (v.x < min.x - TOL || v.y < min.y - TOL || v.z < min.z - TOL || v.x > max.x + TOL || v.y > max.y + TOL ||
            v.z > max.z + TOL)
            return false;
        if (!Dedans(b, v, normale, true)) return false;
    }
    return true;
}

// A crossing of the cut line with the edge (p[arete], p[arete + 1]): the point and its
// position along the line.
struct Croisement {
    size_t arete;
    NCVecteur3D point;
    float abscisse;
};

// The crossings of the line through o along d (across it: g) with the loop's edges, sorted
// along the line. An edge crosses when its ends lie on either side, a vertex on the line
// counted with the side below, so that a line through a vertex is counted once per passage.
std::vector<Croisement> Croisements(const Poly& p, const NCVecteur3D& o, const NCVecteur3D& d, const NCVecteur3D& g)
{
    std::vector<Croisement> c;
    for (size_t i = 0; i < p.size(); ++i) {
        const NCVecteur3D& a = p[i];
        const NCVecteur3D& b = p[(i + 1) % p.size()];
        const float ga = (a - o).ProduitScalaire(g), gb = (b - o).ProduitScalaire(g);
        if ((ga > 0.0f) == (gb > 0.0f)) continue;
        const NCVecteur3D x = a + (b - a) * (ga / (ga - gb));
        c.push_back({i, x, (x - o).ProduitScalaire(d)});
    }
    std::sort(c.begin(), c.end(), [](const Croisement& a, const Croisement& b) { return a.abscisse < b.abscisse; });
    return c;
}

void AjouteSiDistinct(Poly& p, const NCVecteur3D& v)
{
    if (p.empty() || p.back().Distance(v) > TOL) p.push_back(v);
}

// The loop divided by the chord between two of its crossings: the chain from the first
// crossing through the points after its edge to the second crossing, and the chain from the
// second crossing round to the first.
void SepareParCorde(const Poly& p, const Croisement& c1, const Croisement& c2, Poly& a, Poly& b)
{
    const Croisement& u = c1.arete <= c2.arete ? c1 : c2;
    const Croisement& w = c1.arete <= c2.arete ? c2 : c1;
    a.clear();
    b.clear();
    AjouteSiDistinct(a, u.point);
    for (size_t k = u.arete + 1; k <= w.arete; ++k) AjouteSiDistinct(a, p[k]);
    AjouteSiDistinct(a, w.point);
    AjouteSiDistinct(b, w.point);
    for (size_t k = w.arete + 1; k < p.size() + u.arete + 1; ++k) AjouteSiDistinct(b, p[k % p.size()]);
    AjouteSiDistinct(b, u.point);
}

// The side of a chain across the line: the sign of its points' mean offset along g.
bool AuDessus(const Poly& chaine, const NCVecteur3D& o, const NCVecteur3D& g)
{
    float s = 0.0f;
    for (const NCVecteur3D& v : chaine) s += (v - o).ProduitScalaire(g);
    return s > 0.0f;
}

// A chain from one end of the cut to the other, then back along the cut line through the
// halves of the holes on its side, each walked from the end nearer the chain's end.
Poly Ferme(Poly chaine, const NCVecteur3D& d, std::vector<std::pair<float, Poly>> moities)
{
    const float fin = chaine.back().ProduitScalaire(d);
    const float debut = chaine.front().ProduitScalaire(d);
    const bool descend = fin > debut;
    std::sort(moities.begin(), moities.end(),
              [descend](const auto& a, const auto& b) { return descend ? a.first > b.first : a.first < b.first; });
    for (auto& [position, moitie] : moities) {
        const bool aLEnvers = (moitie.front().ProduitScalaire(d) < moitie.back().ProduitScalaire(d)) == descend;
        if (aLEnvers) std::reverse(moitie.begin(), moitie.end());
        for (const NCVecteur3D& v : moitie) AjouteSiDistinct(chaine, v);
    }
    if (chaine.size() > 1 && chaine.back().Distance(chaine.front()) <= TOL) chaine.pop_back();
    return chaine;
}

// Cuts the loop with its holes along the line parallel to x through the centre of the
// lowest hole: two pieces round the holes the line meets; false when the line does not
// divide the loop round that hole.
bool CoupeTrous(const Poly& exterieure, const std::vector<const Poly*>& trous, const NCVecteur3D& x,
                const NCVecteur3D& y, Poly& piece1, Poly& piece2, std::vector<const Poly*>& utilises)
{
    const Poly* bas = nullptr;
    float cle = 0.0f;
    NCVecteur3D origine;
    for (const Poly* t : trous) {
        NCVecteur3D min, max;
        Boite(*t, min, max);
        const NCVecteur3D centre = (min + max) * 0.5f;
        const float k = centre.ProduitScalaire(y);
        if (!bas || k < cle) {
            bas = t;
            cle = k;
            origine = centre;
        }
    }
    if (!bas) return false;
    const std::vector<Croisement> bord = Croisements(exterieure, origine, x, y);
    const std::vector<Croisement> premier = Croisements(*bas, origine, x, y);
    if (premier.size() < 2) return false;
    // The pair of the outer loop's crossings round the lowest hole.
    size_t paire = bord.size();
    for (size_t i = 0; i + 1 < bord.size(); i += 2)
        if (bord[i].abscisse < premier.front().abscisse && bord[i + 1].abscisse > premier.back().abscisse) paire = i;
    if (paire == bord.size()) return false;
    const float gauche = bord[paire].abscisse, droite = bord[paire + 1].abscisse;
    Poly a, b;
    SepareParCorde(exterieure, bord[paire], bord[paire + 1], a, b);
    std::vector<std::pair<float, Poly>> dessus, dessous;
    utilises.clear();
    for (const Poly* t : trous) {
        const std::vector<Croisement> c = Croisements(*t, origine, x, y);
        if (c.size() < 2 || c.front().abscisse <= gauche || c.back().abscisse >= droite) continue;
        Poly m1, m2;
        SepareParCorde(*t, c.front(), c.back(), m1, m2);
        const bool m1Dessus = AuDessus(m1, origine, y);
        (m1Dessus ? dessus : dessous).emplace_back(c.front().abscisse, m1);
        (m1Dessus ? dessous : dessus).emplace_back(c.front().abscisse, m2);
        utilises.push_back(t);
    }
    const bool aDessus = AuDessus(a, origine, y);
    piece1 = Ferme(a, x, aDessus ? dessus : dessous);
    piece2 = Ferme(b, x, aDessus ? dessous : dessus);
    return piece1.size() >= 3 && piece2.size() >= 3;
}

// The loops without holes: an island's hole cut first, else the first loop that has holes.
std::vector<Poly> SansTrous(std::vector<Poly> boucles, const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z,
                            int profondeur)
{
    const size_t n = boucles.size();
    if (n < 2 || profondeur > 256) return boucles;
    std::vector<std::vector<bool>> dans(n, std::vector<bool>(n, false));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) dans[i][j] = i != j && DansBoucle(boucles[i], boucles[j], z);
    const auto trousDe = [&](size_t j) {
        std::vector<const Poly*> t;
        for (size_t i = 0; i < n; ++i)
            if (dans[i][j]) t.push_back(&boucles[i]);
        return t;
    };
    // A loop that lies in another and holds a third: the smallest of them.
    size_t ilot = n;
    float diagonale = 1e9f;
    for (size_t i = 0; i < n; ++i) {
        bool contenu = false, contient = false;
        for (size_t j = 0; j < n; ++j) {
            contenu = contenu || dans[i][j];
            contient = contient || dans[j][i];
        }
        if (!contenu || !contient) continue;
        NCVecteur3D min, max;
        Boite(boucles[i], min, max);
        if ((max - min).Norme() < diagonale) {
            diagonale = (max - min).Norme();
            ilot = i;
        }
    }
    std::vector<size_t> essais;
    if (ilot < n)
        essais.push_back(ilot);
    else
        for (size_t i = 0; i < n; ++i)
            if (!trousDe(i).empty()) essais.push_back(i);
    for (size_t i : essais) {
        Poly p1, p2;
        std::vector<const Poly*> utilises;
        if (!CoupeTrous(boucles[i], trousDe(i), x, y, p1, p2, utilises)) {
            if (i == ilot) break;
            continue;
        }
        std::vector<Poly> suite{p1, p2};
        for (size_t k = 0; k < n; ++k)
            if (k != i && std::find(utilises.begin(), utilises.end(), &boucles[k]) == utilises.end())
                suite.push_back(boucles[k]);
        return SansTrous(std::move(suite), x, y, z, profondeur + 1);
    }
    return boucles;
}

} // namespace

void NCListeFilPoint::ResoutTrous(const NCRepere3D& repere)
{
    std::vector<Poly> boucles;
    for (const auto& [premier, dernier] : Boucles(*this)) boucles.push_back(Ouvert(Points(*this, premier, dernier)));
    if (boucles.size() < 2) return;
    NCListeFilPoint resultat;
    for (const Poly& p : SansTrous(boucles, repere.GetAxeX(), repere.GetAxeY(), repere.GetAxeZ(), 0))
        AjouteBoucle(resultat, p);
    Remplace(*this, resultat);
}

// ---- Cutting into pieces along the plane's axes ----

namespace {

bool Distincts(const NCVecteur3D& a, const NCVecteur3D& b) { return a.Distance(b) > TOL; }

// The edge from p[i] to the next distinct point walking by pas (+1 or -1) runs exactly along d.
bool AreteSelon(const Poly& p, size_t i, int pas, const NCVecteur3D& d)
{
    const size_t n = p.size();
    for (size_t k = 1; k < n; ++k) {
        const NCVecteur3D& q = p[(i + n + size_t(pas) * k) % n];
        if (!Distincts(q, p[i])) continue;
        NCVecteur3D u = q - p[i];
        u.Normalise();
        return std::fabs(u.ProduitScalaire(d) - d.Norme()) <= TOL;
    }
    return false;
}

// The vertex qualifies when the first point off its level along d, walking forward then
// backward, lies ahead of it; the walking direction is returned in pas (0: a peak).
int Voisin(const Poly& p, size_t v, const NCVecteur3D& d)
{
    const size_t n = p.size();
    for (int pas : {1, -1}) {
        for (size_t k = 1; k < n; ++k) {
            const NCVecteur3D ecart = p[(v + n + size_t(pas) * k) % n] - p[v];
            const float avance = ecart.ProduitScalaire(d);
            if (std::fabs(avance) <= TOL) continue;
            if (avance > 0.0f) return pas;
            break;
        }
    }
    return 0;
}

// From p[v] walking by pas along edges that run exactly along d, the vertex e is reached.
bool SuitDirection(const Poly& p, size_t v, int pas, const NCVecteur3D& d, size_t e)
{
    const size_t n = p.size();
    size_t i = v;
    for (size_t k = 0; k < n && AreteSelon(p, i, pas, d); ++k) {
        i = (i + n + size_t(pas)) % n;
        if (i == e) return true;
    }
    return false;
}

// Cuts the loop along the ray from its first vertex that can send one across its inside in
// direction d; the two pieces each cut again. False when no vertex can.
bool DecoupeBoucle(const Poly& p, const NCVecteur3D& d, const NCVecteur3D& normale, std::vector<Poly>& morceaux,
                   int profondeur)
{
    const size_t n = p.size();
    if (n <= 3 || profondeur > 64) return false;
    const NCVecteur3D g = normale.ProduitVectoriel(d);
    for (size_t v = 0; v < n; ++v) {
        const int pas = Voisin(p, v, d);
        if (pas == 0 || AreteSelon(p, v, pas, d)) continue;
        // The nearest crossing ahead of the vertex, the edges walked from it.
        float plusPres = 1e9f;
        size_t arete = n;
        NCVecteur3D x;
        for (size_t k = 0; k < n; ++k) {
            const size_t i = pas > 0 ? (v + k) % n : (v + n - 1 - k) % n;
            const NCVecteur3D &a = p[i], &b = p[(i + 1) % n];
            if (!Distincts(a, b)) continue;
            const float ga = (a - p[v]).ProduitScalaire(g), gb = (b - p[v]).ProduitScalaire(g);
            if ((ga > TOL && gb > TOL) || (ga < -TOL && gb < -TOL) || std::fabs(ga - gb) <= 1e-9f) continue;
            const float t = std::clamp(ga / (ga - gb), 0.0f, 1.0f);
            const NCVecteur3D c = a + (b - a) * t;
            const float avance = (c - p[v]).ProduitScalaire(d);
            if (avance <= TOL || avance >= plusPres) continue;
            plusPres = avance;
            arete = i;
            x = c;
        }
        if (arete == n) continue;
        // A ray that runs along the loop's own boundary cuts nothing: its end reached along
        // edges that run exactly along d (either way round from the vertex), or its middle
        // on the boundary, would leave a piece of no area.
        const size_t e1 = arete, e2 = (arete + 1) % n;
        bool leLongDuBord = false;
        for (size_t e : {e1, e2})
            if (!Distincts(x, p[e]) && (SuitDirection(p, v, pas, d, e) || SuitDirection(p, v, -pas, d, e)))
                leLongDuBord = true;
        const NCVecteur3D milieu = (p[v] + x) * 0.5f;
        if (leLongDuBord || SurBord(p, milieu) || !Dedans(p, milieu, normale, false)) continue;
        Poly premier{p[v]}, second{p[v], x};
        for (size_t k = (v + 1) % n; k != e2; k = (k + 1) % n) AjouteSiDistinct(premier, p[k]);
        AjouteSiDistinct(premier, x);
        if (Distincts(x, p[e2])) AjouteSiDistinct(second, p[e2]);
        for (size_t k = (e2 + 1) % n; k != v; k = (k + 1) % n) AjouteSiDistinct(second, p[k]);
        for (Poly* morceau : {&premier, &second}) {
            if (morceau->size() > 1 && !Distincts(morceau->back(), morceau->front())) morceau->pop_back();
            if (morceau->size() < 3) continue;
            std::vector<Poly> sous;
            if (DecoupeBoucle(*morceau, d, normale, sous, profondeur + 1))
                morceaux.insert(morceaux.end(), sous.begin(), sous.end());
            else
                morceaux.push_back(*morceau);
        }
        return true;
    }
    return false;
}

// True when some loop was cut.
bool DecoupeSelon(std::vector<Poly>& boucles, const NCVecteur3D& d, const NCVecteur3D& normale)
{
    std::vector<Poly> resultat;
    bool coupe = false;
    for (const Poly& p : boucles) {
        std::vector<Poly> morceaux;
        if (DecoupeBoucle(p, d, normale, morceaux, 0)) {
            resultat.insert(resultat.end(), morceaux.begin(), morceaux.end());
            coupe = true;
        } else {
            resultat.push_back(p);
        }
    }
    boucles = std::move(resultat);
    return coupe;
}

std::vector<Poly> PolysDe(NCListeFilPoint& contour)
{
    std::vector<Poly> boucles;
    for (const auto& [premier, dernier] : Boucles(contour))
        boucles.push_back(Ouvert(Points(contour, premier, dernier)));
    return boucles;
}

void Ecrit(NCListeFilPoint& contour, const std::vector<Poly>& boucles)
{
    NCListeFilPoint resultat;
    for (const Poly& p : boucles) AjouteBoucle(resultat, p);
    Remplace(contour, resultat);
}

} // namespace

void NCListeFilPoint::Decoupe(const NCRepere3D& repere)
{
    std::vector<Poly> boucles = PolysDe(*this);
    if (boucles.empty()) return;
    NCVecteur3D min, max, a, b;
    Boite(boucles.front(), min, max);
    for (const Poly& p : boucles) {
        Boite(p, a, b);
        min = NCVecteur3D(std::min(min.x, a.x), std::min(min.y, a.y), std::min(min.z, a.z));
        max = NCVecteur3D(std::max(max.x, b.x), std::max(max.y, b.y), std::max(max.z, b.z));
    }
    const NCVecteur3D x = repere.GetAxeX(), y = repere.GetAxeY(), z = repere.GetAxeZ(), diagonale = max - min;
    const bool haut = std::fabs(diagonale.ProduitScalaire(y)) >= std::fabs(diagonale.ProduitScalaire(x));
    const std::array<NCVecteur3D, 4> directions =
        haut ? std::array<NCVecteur3D, 4>{x, y, -x, -y} : std::array<NCVecteur3D, 4>{y, x, -y, -x};
    // The four directions in turn; again while a piece made by a later direction can still be
    // cut by an earlier one, so that every piece ends convex.
    for (int tour = 0; tour < 8; ++tour) {
        bool coupe = false;
        for (const NCVecteur3D& d : directions) coupe = DecoupeSelon(boucles, d, z) || coupe;
        if (!coupe) break;
    }
    Ecrit(*this, boucles);
}

void NCListeFilPoint::Normalise()
{
    if (GetNombre() == 0) return;
    Simplifie();
    NCListeTabFixe<unsigned int> debuts(100);
    GroupesPlans(debuts);
    NCListeFilPoint resultat;
    for (UINT g = 0; g + 1 < debuts.GetNombre(); ++g) {
        NCListeFilPoint groupe;
        for (UINT i = *debuts.Element(g); i < *debuts.Element(g + 1); ++i) *groupe.AjouteElement() = *Element(i);
        if (!groupe.EstSimple()) groupe.SepareCroisements();
        NCVecteur3D normale(0, 0, 1);
        const std::vector<std::pair<UINT, UINT>> boucles = Boucles(groupe);
        if (!boucles.empty()) groupe.CalculeNormale(boucles.front().first, boucles.front().second + 1, normale);
        NCRepere3D repere;
        repere.SetRotation(NCMatrice33(normale));
        groupe.ResoutTrous(repere);
        groupe.Decoupe(repere);
        resultat.Ajoute(groupe);
    }
    Remplace(*this, resultat);
    LibereOpacites();
}
