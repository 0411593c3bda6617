#include "geometry/tessellation/NCTriangulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/profiles/NCSegment2D.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCArrete.h"
#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

bool Contient(const NCListeTabFixe<float>* liste, float x)
{
    if (!liste) return false;
    NCListeTabFixe<float>& l = const_cast<NCListeTabFixe<float>&>(*liste);
    const UINT n = l.GetNombre();
    for (UINT i = 0; i < n; ++i)
        if (*l.Element(i) == x) return true;
    return false;
}

// Both ends on one side of the box [umin, umax] x [vmin, vmax].
bool HorsBoite(const NCVecteur2D& p, const NCVecteur2D& q, float umin, float umax, float vmin, float vmax)
{
    return (p.x < umin && q.x < umin) || (p.x > umax && q.x > umax) || (p.y < vmin && q.y < vmin) ||
           (p.y > vmax && q.y > vmax);
}

// Shared walk of SegmentLibre and LienLibre: a is the segment's (u, v) start, b its end;
// idA is the name left aside at the start (none for a link).
bool BoucleLibre(const NCVecteur2D& a, const NCSommetID& idA, const NCFacetSommetBord& b,
                 NCListeTabFixe<NCFacetSommetBord>& boucle)
{
    const float umin = std::min(a.x, b.m_UV.x);
    const float umax = std::max(a.x, b.m_UV.x);
    const float vmin = std::min(a.y, b.m_UV.y);
    const float vmax = std::max(a.y, b.m_UV.y);
    const NCSegment2D s(a, b.m_UV);
    const UINT n = boucle.GetNombre();
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCFacetSommetBord& p = *boucle.Element(i);
        const NCFacetSommetBord& q = *boucle.Element(i + 1);
        if (p.m_ID.MemeSommet(idA) || q.m_ID.MemeSommet(idA)) continue;
        if (p.m_ID.MemeSommet(b.m_ID) || q.m_ID.MemeSommet(b.m_ID)) continue;
        if (HorsBoite(p.m_UV, q.m_UV, umin, umax, vmin, vmax)) continue;
        NCVecteur2D x;
        if (IntersectionSegments2D(s, NCSegment2D(p.m_UV, q.m_UV), x)) return false;
    }
    return true;
}

NCVecteur3D NormalePlate(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    NCVecteur3D ab = b - a;
    NCVecteur3D ac = c - a;
    ab.NormaliseNonNul();
    ac.NormaliseNonNul();
    NCVecteur3D n = ab.ProduitVectoriel(ac);
    n.NormaliseNonNul();
    return n;
}

void DonneNormalePlate(NCPointNormale& a, NCPointNormale& b, NCPointNormale& c)
{
    if (a.m_bNormaleValide && b.m_bNormaleValide && c.m_bNormaleValide) return;
    const NCVecteur3D n = NormalePlate(a.m_Point, b.m_Point, c.m_Point);
    a.m_Normale = n;
    b.m_Normale = n;
    c.m_Normale = n;
}

bool Degenere(const NCSommet& a, const NCSommet& b, const NCSommet& c)
{
    return a.m_ID.MemeSommet(b.m_ID) || b.m_ID.MemeSommet(c.m_ID) || a.m_ID.MemeSommet(c.m_ID);
}

void Emet(NCListeTabFixe<NCFacetTri>& liste, NCSommet& a, NCSommet& b, NCSommet& c)
{
    if (Degenere(a, b, c)) return;
    DonneNormalePlate(a.m_PN, b.m_PN, c.m_PN);
    NCFacetTri* t = liste.AjouteElement();
    NCSommet* coins[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        t->m_Sommets[i].m_ID = coins[i]->m_ID;
        t->m_Sommets[i].m_PN = coins[i]->m_PN;
    }
}

}  // namespace

bool NCTriangulation::CoinDirect(const NCPointNormale& x, const NCPointNormale& y, const NCPointNormale& z)
{
    if (!x.m_bNormaleValide) return true;
    return NormalePlate(x.m_Point, y.m_Point, z.m_Point).ProduitScalaire(x.m_Normale) > 0.0f;
}

bool NCTriangulation::TriangleAcceptable(NCSommet& a, NCSommet& b, NCSommet& c, bool force)
{
    if (Degenere(a, b, c)) return true;
    if (CoinDirect(a.m_PN, b.m_PN, c.m_PN) && CoinDirect(b.m_PN, c.m_PN, a.m_PN) && CoinDirect(c.m_PN, a.m_PN, b.m_PN))
        return true;
    if (force) AjouteTriangleInverse(a, b, c);
    return false;
}

void NCTriangulation::AjouteTriangle(NCSommet& a, NCSommet& b, NCSommet& c)
{
    Emet(m_pTriangles->m_Triangles, a, b, c);
}

void NCTriangulation::AjouteTriangleInverse(NCSommet& a, NCSommet& b, NCSommet& c)
{
    Emet(m_pTriangles->m_TrianglesInverses, a, b, c);
}

void NCTriangulation::AjouteTriangleGrille(int a, int b, int c, NCPointNormale& pa, NCPointNormale& pb,
                                                  NCPointNormale& pc)
{
    if (a == b || b == c || a == c) return;
    DonneNormalePlate(pa, pb, pc);
    NCFacetTri* t = m_pTriangles->m_Triangles.AjouteElement();
    const int numeros[3] = {a, b, c};
    const NCPointNormale* points[3] = {&pa, &pb, &pc};
    for (int i = 0; i < 3; ++i) {
        t->m_Sommets[i].m_ID = NCSommetID(-1, numeros[i]);
        t->m_Sommets[i].m_PN = *points[i];
    }
}

void NCTriangulation::AjouteQuadrangle(int a, int b, int c, int d, NCPointNormale& pa, NCPointNormale& pb,
                                              NCPointNormale& pc, NCPointNormale& pd)
{
    if (a == b) {
        AjouteTriangleGrille(a, c, d, pa, pc, pd);
    } else if (b == c) {
        AjouteTriangleGrille(a, b, d, pa, pb, pd);
    } else if (c == d) {
        AjouteTriangleGrille(a, b, d, pa, pb, pc);
    } else if (a == d) {
        AjouteTriangleGrille(b, c, d, pb, pc, pd);
    } else {
        AjouteTriangleGrille(a, b, c, pa, pb, pc);
        AjouteTriangleGrille(a, c, d, pa, pc, pd);
    }
}

NCTriangulation::NCTriangulation(NCSurface* surface)
    : m_pSurface(surface), m_pTriangles(new NCFacetTriListes)
{
}

NCTriangulation::~NCTriangulation() { delete m_pTriangles; }

void NCTriangulation::Libere()
{
    m_pTriangles->Vide();
    m_Boite.RAZ();
    m_pValeursU = m_pValeursV = m_pNoeudsU = m_pNoeudsV = nullptr;
    m_nCompteurSommets = -1;
}

bool NCTriangulation::IsNoeudU(float u) const { return Contient(m_pNoeudsU, u); }

bool NCTriangulation::IsNoeudV(float v) const { return Contient(m_pNoeudsV, v); }

void NCTriangulation::ExtremesContours(int n, NCListeTabFixe<NCFacetSommetBord>* const* contours,
                                              float (*plagesU)[2], float (*plagesV)[2], NCBoite3D* boites,
                                              NCFacetSommetBord** minU, NCFacetSommetBord** maxU,
                                              NCFacetSommetBord** minV, NCFacetSommetBord** maxV)
{
    for (int i = 0; i < n; ++i) {
        boites[i].RAZ();
        plagesU[i][0] = 1000000.0f;
        plagesU[i][1] = -1000000.0f;
        plagesV[i][0] = 1000000.0f;
        plagesV[i][1] = -1000000.0f;
        if (!contours[i]) continue;
        NCListeTabFixe<NCFacetSommetBord>& c = *contours[i];
        const UINT nombre = c.GetNombre();
        for (UINT k = 0; k < nombre; ++k) {
            NCFacetSommetBord* p = c.Element(k);
            if (p->m_UV.x < plagesU[i][0]) {
                plagesU[i][0] = p->m_UV.x;
                minU[i] = p;
            }
            if (p->m_UV.x > plagesU[i][1]) {
                plagesU[i][1] = p->m_UV.x;
                maxU[i] = p;
            }
            if (p->m_UV.y < plagesV[i][0]) {
                plagesV[i][0] = p->m_UV.y;
                minV[i] = p;
            }
            if (p->m_UV.y > plagesV[i][1]) {
                plagesV[i][1] = p->m_UV.y;
                maxV[i] = p;
            }
            boites[i].Ajoute(p->m_PN.m_Point);
        }
    }
}

void NCTriangulation::PointsProchesExterieur(int n, NCListeTabFixe<NCFacetSommetBord>* const* contours,
                                                    NCFacetSommetBord* const* minU, NCFacetSommetBord* const* maxU,
                                                    NCFacetSommetBord* const* minV, NCFacetSommetBord* const* maxV,
                                                    NCFacetSommetBord** procheMinU, NCFacetSommetBord** procheMaxU,
                                                    NCFacetSommetBord** procheMinV, NCFacetSommetBord** procheMaxV)
{
    if (n <= 1 || !contours[0]) return;
    NCListeTabFixe<NCFacetSommetBord>& exterieur = *contours[0];
    const UINT nombre = exterieur.GetNombre();
    // axe 0 compares u, 1 compares v; sens -1 keeps the points at or below the extreme.
    auto plusProche = [&](const NCFacetSommetBord* extreme, int axe, int sens) -> NCFacetSommetBord* {
        if (!extreme) return nullptr;
        NCFacetSommetBord* choisi = nullptr;
        float meilleur = 1000000.0f;
        const float e = axe == 0 ? extreme->m_UV.x : extreme->m_UV.y;
        for (UINT k = 0; k < nombre; ++k) {
            NCFacetSommetBord* q = exterieur.Element(k);
            const float c = axe == 0 ? q->m_UV.x : q->m_UV.y;
            if (sens < 0 ? !(c <= e) : !(c >= e)) continue;
            const float d = q->m_PN.m_Point.Distance(extreme->m_PN.m_Point);
            if (d < meilleur) {
                meilleur = d;
                choisi = q;
            }
        }
        return choisi;
    };
    for (int i = 1; i < n; ++i) {
        procheMinU[i] = plusProche(minU[i], 0, -1);
        procheMaxU[i] = plusProche(maxU[i], 0, 1);
        procheMinV[i] = plusProche(minV[i], 1, -1);
        procheMaxV[i] = plusProche(maxV[i], 1, 1);
    }
}

bool NCTriangulation::DiagonaleLibre(NCListeTabFixe<NCSommet>& polygone, const NCSommet& r, const NCSommet& c)
{
    const UINT n = polygone.GetNombre();
    if (n == 0) return true;
    const float umin = std::min(r.m_UV.x, c.m_UV.x);
    const float umax = std::max(r.m_UV.x, c.m_UV.x);
    const float vmin = std::min(r.m_UV.y, c.m_UV.y);
    const float vmax = std::max(r.m_UV.y, c.m_UV.y);
    const NCSegment2D s(r.m_UV, c.m_UV);
    for (UINT i = 0; i < n; ++i) {
        const NCSommet& a = *polygone.Element(i);
        const NCSommet& b = *polygone.Element(i + 1 < n ? i + 1 : 0);
        if (a.m_ID.MemeSommet(r.m_ID) || a.m_ID.MemeSommet(c.m_ID)) continue;
        if (b.m_ID.MemeSommet(a.m_ID) || b.m_ID.MemeSommet(r.m_ID) || b.m_ID.MemeSommet(c.m_ID)) continue;
        if (HorsBoite(a.m_UV, b.m_UV, umin, umax, vmin, vmax)) continue;
        NCVecteur2D x;
        if (IntersectionSegments2D(s, NCSegment2D(a.m_UV, b.m_UV), x)) return false;
    }
    return true;
}

bool NCTriangulation::SegmentLibre(const NCFacetSommetBord& a, const NCFacetSommetBord& b, int n,
                                          NCListeTabFixe<NCFacetSommetBord>* const* boucles,
                                          const float (*plagesU)[2], const float (*plagesV)[2])
{
    const float umin = std::min(a.m_UV.x, b.m_UV.x);
    const float umax = std::max(a.m_UV.x, b.m_UV.x);
    const float vmin = std::min(a.m_UV.y, b.m_UV.y);
    const float vmax = std::max(a.m_UV.y, b.m_UV.y);
    for (int i = 0; i < n; ++i) {
        if (!boucles[i]) continue;
        if (umin > plagesU[i][1] || umax < plagesU[i][0] || vmin > plagesV[i][1] || vmax < plagesV[i][0]) continue;
        if (!BoucleLibre(a.m_UV, a.m_ID, b, *boucles[i])) return false;
    }
    return true;
}

bool NCTriangulation::LienLibre(const NCVecteur2D& a, const NCFacetSommetBord& b, int n,
                                       NCListeTabFixe<NCFacetSommetBord>* const* boucles)
{
    for (int i = 0; i < n; ++i)
        if (boucles[i] && !BoucleLibre(a, NCSommetID(), b, *boucles[i])) return false;
    return true;
}

int NCTriangulation::RaffineArete(const NCSommet& a, const NCSommet& b, NCListeTabFixe<NCVecteur2D>* sortie)
{
    return RaffineSegment({a.m_PN.m_Point, a.m_UV}, {b.m_PN.m_Point, b.m_UV}, sortie);
}

int NCTriangulation::SubdiviseSegment(NCExtremiteSegment a, NCExtremiteSegment b,
                                             NCListeTabFixe<NCVecteur2D>* sortie)
{
    return Subdivise(a, b, sortie, 0);
}

int NCTriangulation::Subdivise(const NCExtremiteSegment& a, const NCExtremiteSegment& b,
                                      NCListeTabFixe<NCVecteur2D>* sortie, int profondeur)
{
    if (!sortie) return 0;
    sortie->Vide();
    if (!m_pSurface || profondeur >= PROFONDEUR_MAX_SUBDIVISION) return 0;
    NCExtremiteSegment m;
    m.m_UV.Set((a.m_UV.x + b.m_UV.x) * 0.5f, (a.m_UV.y + b.m_UV.y) * 0.5f);
    NCVecteur3D n;
    m_pSurface->CalculePoint(m.m_UV.x, m.m_UV.y, m.m_Point, &n);
    n.NormaliseNonNul();
    const NCVecteur3D milieu = (a.m_Point + b.m_Point) * 0.5f;
    const float l = (b.m_Point - a.m_Point).Norme();
    const float d = (milieu - m.m_Point).Norme();
    // Also refuses a non-finite evaluation.
    if (!(d <= l * 0.33333334f)) return 0;
    if (std::fabs((m.m_Point - milieu).ProduitScalaire(n)) <= m_fTolerance) return 0;
    NCListeTabFixe<NCVecteur2D> gauche(10), droite(10);
    const int ng = Subdivise(a, m, &gauche, profondeur + 1);
    const int nd = Subdivise(m, b, &droite, profondeur + 1);
    for (int i = 0; i < ng; ++i) AjouteCopie(*sortie, *gauche.Element(UINT(i)));
    AjouteCopie(*sortie, m.m_UV);
    for (int i = 0; i < nd; ++i) AjouteCopie(*sortie, *droite.Element(UINT(i)));
    return ng + 1 + nd;
}

int NCTriangulation::RaffineSegment(NCExtremiteSegment a, NCExtremiteSegment b,
                                           NCListeTabFixe<NCVecteur2D>* sortie)
{
    if (!sortie) return 0;
    sortie->Vide();
    if (!m_pSurface) return 0;
    NCListeTabFixe<NCVecteur2D> croisements(10);
    float k = 0.0f;
    // Each knot found lies strictly above the previous one, so the walks end.
    for (float x = a.m_UV.x; m_pSurface->GetRaccordU(x, b.m_UV.x, k) && k > x; x = k)
        AjouteCopie(croisements,
                    NCVecteur2D(k, a.m_UV.y + (k - a.m_UV.x) * (b.m_UV.y - a.m_UV.y) / (b.m_UV.x - a.m_UV.x)));
    for (float x = a.m_UV.y; m_pSurface->GetRaccordV(x, b.m_UV.y, k) && k > x; x = k)
        AjouteCopie(croisements,
                    NCVecteur2D(a.m_UV.x + (k - a.m_UV.y) * (b.m_UV.x - a.m_UV.x) / (b.m_UV.y - a.m_UV.y), k));
    const UINT c = croisements.GetNombre();
    if (c == 0) return SubdiviseSegment(a, b, sortie);

    // Along the segment, by its dominant direction, with the exchange sort of the float lists.
    const float du = b.m_UV.x - a.m_UV.x;
    const float dv = b.m_UV.y - a.m_UV.y;
    const bool parV = std::fabs(dv) >= std::fabs(du);
    const bool croissant = parV ? dv > 0.0f : du > 0.0f;
    auto avant = [&](const NCVecteur2D& p, const NCVecteur2D& q) {
        const float x = parV ? p.y : p.x;
        const float y = parV ? q.y : q.x;
        return croissant ? x > y : x < y;
    };
    UINT i = 1;
    while (i < c) {
        NCVecteur2D* p = croisements.Element(i - 1);
        NCVecteur2D* q = croisements.Element(i);
        if (avant(*p, *q)) {
            const NCVecteur2D t = *p;
            *p = *q;
            *q = t;
            if (i > 1) --i;
        } else {
            ++i;
        }
    }
    AjouteCopie(croisements, b.m_UV);

    int total = 0;
    NCExtremiteSegment courant = a;
    NCListeTabFixe<NCVecteur2D> morceau(10);
    for (UINT j = 0; j <= c; ++j) {
        NCExtremiteSegment suivant;
        suivant.m_UV = *croisements.Element(j);
        NCVecteur3D n;
        m_pSurface->CalculePoint(suivant.m_UV.x, suivant.m_UV.y, suivant.m_Point, &n);
        const int r = SubdiviseSegment(courant, suivant, &morceau);
        for (int m = 0; m < r; ++m) AjouteCopie(*sortie, *morceau.Element(UINT(m)));
        total += r;
        if (j < c) {
            AjouteCopie(*sortie, suivant.m_UV);
            ++total;
        }
        courant = suivant;
    }
    return total;
}

namespace {

bool Meme(const NCSommet& a, const NCSommet& b) { return a.m_ID.MemeSommet(b.m_ID); }

int Precedent(int i, int n) { return i == 0 ? n - 1 : i - 1; }
int Suivant(int i, int n) { return i + 1 >= n ? 0 : i + 1; }

NCSommet& S(NCListeTabFixe<NCSommet>& p, int i) { return *p.Element(UINT(i)); }

int CompteDistincts(NCListeTabFixe<NCSommet>& p)
{
    const int n = int(p.GetNombre());
    int compte = 0;
    const NCSommet* dernier = nullptr;
    for (int i = 0; i < n; ++i) {
        const NCSommet& s = S(p, i);
        if (!dernier || !Meme(*dernier, s)) {
            ++compte;
            dernier = &s;
        }
    }
    return compte;
}

// The nearest vertex before (sens -1) or after (sens 1) i that is not the same vertex as i
// and, when exclure is given, does not carry those marks; -1 when the walk comes back to i.
int VoisinDistinct(NCListeTabFixe<NCSommet>& p, int i, int sens, unsigned char exclure = 0)
{
    const int n = int(p.GetNombre());
    const NCSommet& r = S(p, i);
    for (int k = sens < 0 ? Precedent(i, n) : Suivant(i, n); k != i; k = sens < 0 ? Precedent(k, n) : Suivant(k, n)) {
        const NCSommet& s = S(p, k);
        if (!Meme(s, r) && !(s.m_nMarques & exclure)) return k;
    }
    return -1;
}

bool AreteConnue(NCListeTabFixe<NCArrete>& aretes, const NCSommetID& a, const NCSommetID& b)
{
    const UINT n = aretes.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCArrete& e = *aretes.Element(i);
        if ((e.m_Debut.MemeSommet(a) && e.m_Fin.MemeSommet(b)) || (e.m_Debut.MemeSommet(b) && e.m_Fin.MemeSommet(a)))
            return true;
    }
    return false;
}

void AjouteArete(NCListeTabFixe<NCArrete>& aretes, const NCSommetID& a, const NCSommetID& b)
{
    NCArrete* e = aretes.AjouteElement();
    e->m_Debut = a;
    e->m_Fin = b;
}

// The vertices inserted in order at position pos (the end when pos is past it).
void Insere(NCListeTabFixe<NCSommet>& p, int pos, const std::vector<NCSommet>& sommets)
{
    const int n = int(p.GetNombre());
    if (pos > n) pos = n;
    NCListeTabFixe<NCSommet> copie(p.GetTailleBloc());
    for (int i = 0; i < pos; ++i) AjouteCopie(copie, S(p, i));
    for (const NCSommet& s : sommets) AjouteCopie(copie, s);
    for (int i = pos; i < n; ++i) AjouteCopie(copie, S(p, i));
    p.Vide();
    const UINT m = copie.GetNombre();
    for (UINT i = 0; i < m; ++i) AjouteCopie(p, *copie.Element(i));
}

}  // namespace

bool NCTriangulation::TriangleDegenere(const NCSommet& q, const NCSommet& z, const NCSommet& h, float tolerance)
{
    const float a = q.m_PN.m_Point.Distance(z.m_PN.m_Point);
    const float b = q.m_PN.m_Point.Distance(h.m_PN.m_Point);
    const float c = z.m_PN.m_Point.Distance(h.m_PN.m_Point);
    if (std::min(a, std::min(b, c)) < tolerance) return true;
    return c >= a && c >= b && a + b < c + tolerance;
}

int NCTriangulation::RetireSommet(NCListeTabFixe<NCSommet>& p, int i)
{
    int n = int(p.GetNombre());
    if (i < 0 || i >= n) return n;
    const NCSommet retire = S(p, i);
    Supprime(p, UINT(i));
    n = int(p.GetNombre());
    int pos = i >= n ? 0 : i;
    while (n > 0 && Meme(S(p, pos), retire)) {
        Supprime(p, UINT(pos));
        n = int(p.GetNombre());
        if (pos >= n) pos = 0;
    }
    pos = (i >= 1 && i - 1 < n) ? i - 1 : n - 1;
    while (n > 0 && Meme(S(p, pos), retire)) {
        Supprime(p, UINT(pos));
        n = int(p.GetNombre());
        pos = pos == 0 ? n - 1 : pos - 1;
        if (pos >= n) pos = n - 1;
    }
    return n;
}

NCSommet NCTriangulation::NouveauSommet(const NCVecteur2D& uv, unsigned char marques)
{
    NCSommet s;
    s.m_ID = NCSommetID(-1, NouveauNumeroSommet());
    s.m_UV = uv;
    if (m_pSurface) m_pSurface->CalculePoint(uv.x, uv.y, s.m_PN.m_Point, &s.m_PN.m_Normale);
    s.m_PN.m_Normale.NormaliseNonNul();
    s.m_PN.m_bNormaleValide = 1;
    s.m_fAngle = 180.0f;
    s.m_nMarques = marques;
    s.m_bRejete = 0;
    return s;
}

int NCTriangulation::ChercheDiagonale(NCListeTabFixe<NCSommet>& p, int i, int mode)
{
    const int n = int(p.GetNombre());
    if (i < 0 || i >= n) return -1;
    int k0 = i + n / 2;
    if (k0 >= n) k0 -= n;
    const int ip = VoisinDistinct(p, i, -1, NCSommet::MARQUE_INSERE);
    const int in = VoisinDistinct(p, i, 1, NCSommet::MARQUE_INSERE);
    if (ip < 0 || in < 0) return -1;
    const NCSommet& r = S(p, i);
    const NCSommet& pp = S(p, ip);
    const NCSommet& nn = S(p, in);
    float meilleure = 100000.0f;
    int choix = -1;
    int k = k0;
    // k0, k0 + 1, k0 - 1, k0 + 2, k0 - 2 ...: every place is reached within 2n steps.
    for (int pas = 1; pas <= 2 * n + 2; ++pas) {
        if (k == ip || k == in) return choix;
        if (k != i) {
            const NCSommet& c = S(p, k);
            const bool admissible = !(c.m_nMarques & NCSommet::MARQUE_PINCEMENT) &&
                                    TourneAGauche(c.m_UV, r.m_UV, nn.m_UV) && TourneAGauche(pp.m_UV, r.m_UV, c.m_UV) &&
                                    DiagonaleLibre(p, r, c);
            if (admissible) {
                const int kp = VoisinDistinct(p, k, -1);
                const int kn = VoisinDistinct(p, k, 1);
                if (kp < 0 || kn < 0) return -1;
                if (!TourneAGauche(r.m_UV, c.m_UV, S(p, kn).m_UV) || !TourneAGauche(S(p, kp).m_UV, c.m_UV, r.m_UV))
                    return -1;
                const bool partage =
                    mode == 2 || std::fabs(r.m_fAngle - (AngleOriente(pp.m_PN, r.m_PN, c.m_PN) +
                                                         AngleOriente(c.m_PN, r.m_PN, nn.m_PN))) <= 10.0f;
                const float d = r.m_PN.m_Point.Distance(c.m_PN.m_Point);
                if (partage && d < meilleure) {
                    meilleure = d;
                    choix = k;
                }
            }
        }
        k += (pas % 2) ? pas : -pas;
        k %= n;
        if (k < 0) k += n;
    }
    return choix;
}

bool NCTriangulation::TriangulePolygone(NCListeTabFixe<NCSommet>& p, int mode) { return Triangule(p, mode, 0); }

bool NCTriangulation::Triangule(NCListeTabFixe<NCSommet>& p, int mode, int profondeur)
{
    const int n = int(p.GetNombre());
    const int distincts = CompteDistincts(p);
    for (int i = 0; i < n; ++i) S(p, i).m_nMarques &= UINT8_C(0x7f);
    if (distincts <= 3) return TriangleFinal(p);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Meme(S(p, i), S(p, j))) {
                S(p, i).m_nMarques |= NCSommet::MARQUE_PINCEMENT;
                S(p, j).m_nMarques |= NCSommet::MARQUE_PINCEMENT;
            }

    for (int i = 0; i < n; ++i) {
        NCSommet& r = S(p, i);
        r.m_bRejete = 0;
        if (IsNoeudU(r.m_UV.x) || IsNoeudV(r.m_UV.y)) {
            r.m_PN.m_bNormaleValide = 0;
            mode = 2;
        }
        const int ip = VoisinDistinct(p, i, -1);
        const int in = VoisinDistinct(p, i, 1);
        if (ip < 0 || in < 0) continue;
        r.m_fAngle = AngleSommet(S(p, ip), r, S(p, in), mode);
        if (r.m_fAngle < 180.0f || (r.m_nMarques & NCSommet::MARQUE_PINCEMENT)) continue;
        if (profondeur >= PROFONDEUR_MAX_DECOUPE) continue;
        const int j = ChercheDiagonale(p, i, mode);
        if (j < 0) continue;
        if (i == 0) {
            bool inseres = true;
            for (int k = j + 1; k < n; ++k)
                if (!(S(p, k).m_nMarques & NCSommet::MARQUE_INSERE)) inseres = false;
            if (inseres) continue;
        }
        return Decoupe(p, i, j, mode, profondeur);
    }
    return CoupeOreilles(p, mode);
}

bool NCTriangulation::Decoupe(NCListeTabFixe<NCSommet>& p, int i, int j, int mode, int profondeur)
{
    const int n = int(p.GetNombre());
    NCListeTabFixe<NCSommet> premier(50), second(50);
    AjouteCopie(premier, S(p, i));
    for (int k = Suivant(i, n);; k = Suivant(k, n)) {
        AjouteCopie(premier, S(p, k));
        if (k == j) break;
    }
    AjouteCopie(second, S(p, j));
    for (int k = Suivant(j, n);; k = Suivant(k, n)) {
        AjouteCopie(second, S(p, k));
        if (k == i) break;
    }
    if (m_bRaffinement) {
        NCListeTabFixe<NCVecteur2D> points(10);
        const int b = RaffineArete(S(p, i), S(p, j), &points);
        std::vector<NCSommet> nouveaux;
        for (int k = 0; k < b; ++k) nouveaux.push_back(NouveauSommet(*points.Element(UINT(k)), NCSommet::MARQUE_INSERE));
        for (int k = b - 1; k >= 0; --k) AjouteCopie(premier, nouveaux[size_t(k)]);
        for (int k = 0; k < b; ++k) AjouteCopie(second, nouveaux[size_t(k)]);
    }
    const bool a = Triangule(premier, mode, profondeur + 1);
    const bool c = Triangule(second, mode, profondeur + 1);
    return a && c;
}

bool NCTriangulation::CoupeOreilles(NCListeTabFixe<NCSommet>& p, int mode)
{
    NCListeTabFixe<NCArrete> aretes(10);
    {
        const int n = int(p.GetNombre());
        for (int i = 0; i < n; ++i) {
            const NCSommet& prec = S(p, Precedent(i, n));
            if (!Meme(prec, S(p, i))) AjouteArete(aretes, prec.m_ID, S(p, i).m_ID);
        }
    }
    std::vector<std::pair<int, float>> candidats;
    for (;;) {
        const int n = int(p.GetNombre());
        if (CompteDistincts(p) <= 3) return TriangleFinal(p);
        candidats.clear();
        for (int i = 0; i < n; ++i) candidats.emplace_back(i, S(p, i).m_fAngle);
        std::stable_sort(candidats.begin(), candidats.end(),
                         [](const std::pair<int, float>& x, const std::pair<int, float>& y) { return x.second < y.second; });
        bool coupe = false;
        for (int passe = 1; passe <= 2 && !coupe; ++passe) {
            for (const std::pair<int, float>& cand : candidats) {
                const int q = cand.first;
                NCSommet& qs = S(p, q);
                if (qs.m_bRejete) continue;
                const NCSommet& a = S(p, Precedent(q, n));
                const NCSommet& c = S(p, Suivant(q, n));
                const float umin = std::min(a.m_UV.x, std::min(qs.m_UV.x, c.m_UV.x));
                const float umax = std::max(a.m_UV.x, std::max(qs.m_UV.x, c.m_UV.x));
                const float vmin = std::min(a.m_UV.y, std::min(qs.m_UV.y, c.m_UV.y));
                const float vmax = std::max(a.m_UV.y, std::max(qs.m_UV.y, c.m_UV.y));
                bool contient = false;
                for (int k = 0; k < n && !contient; ++k) {
                    const NCSommet& s = S(p, k);
                    if (Meme(s, qs) || Meme(s, a) || Meme(s, c)) continue;
                    if (s.m_UV.x < umin || s.m_UV.x > umax || s.m_UV.y < vmin || s.m_UV.y > vmax) continue;
                    contient = PointDansTriangle(s.m_UV, a.m_UV, qs.m_UV, c.m_UV);
                }
                if (contient) {
                    qs.m_bRejete = 1;
                    continue;
                }
                const int iz = VoisinDistinct(p, q, -1);
                const int ih = VoisinDistinct(p, q, 1);
                if (iz < 0 || ih < 0) continue;
                const int izp = VoisinDistinct(p, iz, -1);
                const int ihn = VoisinDistinct(p, ih, 1);
                if (izp < 0 || ihn < 0) continue;
                NCSommet& z = S(p, iz);
                NCSommet& h = S(p, ih);
                const float alphaZ = AngleSommet(S(p, izp), z, h, mode);
                const float alphaH = AngleSommet(z, h, S(p, ihn), mode);
                if (passe == 1 && (alphaZ > z.m_fAngle || alphaH > h.m_fAngle)) continue;

                NCListeTabFixe<NCVecteur2D> points(10);
                const bool simple = !m_bRaffinement || AreteConnue(aretes, z.m_ID, h.m_ID) ||
                                    TriangleDegenere(qs, z, h, m_fTolerance) || RaffineArete(z, h, &points) == 0;
                bool eventail = !simple;
                std::vector<NCSommet> o;
                if (eventail) {
                    if (!TriangleAcceptable(z, qs, h, false)) continue;
                    const int k = int(points.GetNombre());
                    for (int m = 0; m < k; ++m) o.push_back(NouveauSommet(*points.Element(UINT(m)), 0));
                    bool valide = TriangleAcceptable(z, qs, o[0], false);
                    for (int m = 1; m < k && valide; ++m) valide = TriangleAcceptable(o[size_t(m - 1)], qs, o[size_t(m)], false);
                    if (valide) valide = TriangleAcceptable(o.back(), qs, h, false);
                    if (!valide) {
                        if (passe == 1) continue;
                        eventail = false;
                    }
                }
                if (!eventail) {
                    if (passe == 1) {
                        if (!TriangleAcceptable(z, qs, h, false)) continue;
                        AjouteTriangle(z, qs, h);
                    } else if (TriangleAcceptable(z, qs, h, true)) {
                        AjouteTriangle(z, qs, h);
                    }
                    z.m_fAngle = alphaZ;
                    h.m_fAngle = alphaH;
                    z.m_bRejete = 0;
                    h.m_bRejete = 0;
                    RetireSommet(p, q);
                    coupe = true;
                    break;
                }
                // Fan of the refined diagonal Z-H around Q.
                const size_t k = o.size();
                if (mode == 3) {
                    z.m_fAngle = AngleSommet(S(p, izp), z, o[0], 3);
                    h.m_fAngle = AngleSommet(o[k - 1], h, S(p, ihn), 3);
                    for (size_t m = 0; m < k; ++m)
                        o[m].m_fAngle = AngleSommet(m == 0 ? z : o[m - 1], o[m], m + 1 == k ? h : o[m + 1], 3);
                } else {
                    z.m_fAngle = alphaZ;
                    h.m_fAngle = alphaH;
                }
                z.m_bRejete = 0;
                h.m_bRejete = 0;
                AjouteArete(aretes, z.m_ID, h.m_ID);
                for (size_t m = 0; m < k; ++m) {
                    NCSommet& debut = m == 0 ? z : o[m - 1];
                    AjouteArete(aretes, debut.m_ID, o[m].m_ID);
                    AjouteTriangle(debut, qs, o[m]);
                }
                AjouteArete(aretes, o[k - 1].m_ID, h.m_ID);
                AjouteTriangle(o[k - 1], qs, h);
                RetireSommet(p, q);
                Insere(p, q, o);
                coupe = true;
                break;
            }
        }
        if (!coupe) return Force(p);
    }
}

bool NCTriangulation::Force(NCListeTabFixe<NCSommet>& p)
{
    while (p.GetNombre() > 0) {
        const int n = int(p.GetNombre());
        int gardes[3];
        int nombre = 0;
        for (int i = 0; i < n && nombre < 3; ++i)
            if (nombre == 0 || !Meme(S(p, gardes[nombre - 1]), S(p, i))) gardes[nombre++] = i;
        if (nombre < 3) break;
        AjouteTriangleInverse(S(p, gardes[0]), S(p, gardes[1]), S(p, gardes[2]));
        RetireSommet(p, gardes[1]);
    }
    return false;
}

bool NCTriangulation::TriangleFinal(NCListeTabFixe<NCSommet>& p)
{
    const int n = int(p.GetNombre());
    int gardes[3];
    int nombre = 0;
    for (int i = 0; i < n; ++i) {
        if (nombre > 0 && Meme(S(p, gardes[nombre - 1]), S(p, i))) continue;
        if (nombre == 3) return true;
        gardes[nombre++] = i;
    }
    if (nombre == 3 && TriangleAcceptable(S(p, gardes[0]), S(p, gardes[1]), S(p, gardes[2]), true))
        AjouteTriangle(S(p, gardes[0]), S(p, gardes[1]), S(p, gardes[2]));
    return true;
}
