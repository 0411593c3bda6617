// The geometric tests between objects placed by pairs of frames: object sets element by
// element, collision objects piece by piece, pieces facet by facet, facets by their spheres
// and then exactly. Each level rejects by boxes first. Boxes are compared in the coordinates
// of the object or piece whose facets are walked, so only the few boxes of the other side are
// mapped, and never the many of the walked side.
#include <algorithm>
#include <cmath>

#include "scene/collision/IntersectionTriangles.h"
#include "scene/collision/NCCollision.h"
#include "geometry/mesh/NCFacetteCollision.h"
#include "scene/sets/NCObjetSet.h"

namespace {

const float TOLERANCE_FACETTES = 0.1f;
// A separation along an axis that rounding cannot undo: a hundred times the float error of the
// dot products compared, well above the 1e-6 under which the exact test takes a point to lie on
// a plane.
const float MARGE_RELATIVE = 1e-4f;
const float MARGE_ABSOLUE = 1e-5f;

float Norme1(const NCVecteur3D& v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); }

// The largest coordinate sum of the points: with a normal's, what bounds the rounding of the
// dot products.
float Etendue(const NCVecteur3D* p, int k)
{
    float m = 0.0f;
    for (int i = 0; i < k; ++i) m = std::max(m, Norme1(p[i]));
    return m;
}

float Marge(const NCVecteur3D& axe, float etendue)
{
    return MARGE_RELATIVE * Norme1(axe) * (etendue + 1.0f) + MARGE_ABSOLUE;
}

// True when the points lie all beyond the interval [bas, haut] of the axis by more than the
// margin: the triangles they make and those within the interval cannot meet.
bool AuDela(const NCVecteur3D& axe, const NCVecteur3D* p, int k, float bas, float haut, float marge)
{
    float lo = axe.ProduitScalaire(p[0]), hi = lo;
    for (int i = 1; i < k; ++i) {
        const float v = axe.ProduitScalaire(p[i]);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return lo > haut + marge || hi < bas - marge;
}

// The box of a box seen through one or two frames.
NCBoite3D BoiteVue(const NCBoite3D& b, const NCRepere3D& r0, const NCRepere3D& r1, bool deux)
{
    return deux ? b.TransformeDeux(r0, r1) : b.Transforme(r1);
}

void AjoutePoints(NCBoite3D& b, const NCVecteur3D* p, int n)
{
    for (int i = 0; i < n; ++i) b.Ajoute(p[i]);
}

// True when one of the axes of Q's box, as it stands at the end of the step, separates P's box
// widened by w from everything Q's box covers during the step (the hull of its corners at both
// ends): then no facet of P, shifted by up to w, meets a triangle of Q.
bool SepareParAxesQ(const NCBoite3D& boiteP, float w, const NCBoite3D& boiteQ, const NCRepere3D& debut,
                    const NCRepere3D& fin, bool mouvement)
{
    NCVecteur3D coins[16];
    int n = 0;
    for (int k = 0; k < 8; ++k) {
        const NCVecteur3D q((k & 1) ? boiteQ.m_Max.x : boiteQ.m_Min.x, (k & 2) ? boiteQ.m_Max.y : boiteQ.m_Min.y,
                            (k & 4) ? boiteQ.m_Max.z : boiteQ.m_Min.z);
        coins[n++] = fin.TransformePoint(q);
        if (mouvement) coins[n++] = debut.TransformePoint(q);
    }
    const NCVecteur3D centre = (boiteP.m_Min + boiteP.m_Max) * 0.5f;
    const NCVecteur3D demi = (boiteP.m_Max - boiteP.m_Min) * 0.5f + NCVecteur3D(w, w, w);
    const float etendue = std::max(Etendue(coins, n), Norme1(centre) + Norme1(demi));
    for (int a = 0; a < 3; ++a) {
        const NCVecteur3D u =
            fin.TourneVecteur(NCVecteur3D(a == 0 ? 1.0f : 0.0f, a == 1 ? 1.0f : 0.0f, a == 2 ? 1.0f : 0.0f));
        const float c = u.ProduitScalaire(centre);
        const float r = std::fabs(u.x) * demi.x + std::fabs(u.y) * demi.y + std::fabs(u.z) * demi.z;
        if (AuDela(u, coins, n, c - r, c + r, Marge(u, etendue))) return true;
    }
    return false;
}

} // namespace

void NCCollision::Triangle::Calcule()
{
    n = (p[1] - p[0]).ProduitVectoriel(p[2] - p[0]);
    d = -n.ProduitScalaire(p[0]);
    valide = n.Norme() > 1e-12f;
    centre = (p[0] + p[1] + p[2]) * (1.0f / 3.0f);
    rayon = std::max(centre.Distance(p[0]), std::max(centre.Distance(p[1]), centre.Distance(p[2])));
}

void NCCollision::Triangle::Translate(const NCVecteur3D& v)
{
    for (NCVecteur3D& q : p) q += v;
    centre += v;
    d = -n.ProduitScalaire(p[0]);
}

// ---- objects ----

bool NCCollision::TestObjets(NCObjet* x, const NCRepere3D fx[2], NCObjet* y, const NCRepere3D fy[2], bool mouvement)
{
    if (!x || !y) return false;
    auto* colX = dynamic_cast<NCObjetCol*>(x);
    auto* colY = dynamic_cast<NCObjetCol*>(y);
    auto* setX = colX ? nullptr : dynamic_cast<NCObjetSet*>(x);
    auto* setY = colY ? nullptr : dynamic_cast<NCObjetSet*>(y);
    if (colX && colY) return TestObjetsCol(colX, fx, colY, fy, mouvement);

    // The frames of a set's element: the set's frame, then the element's, under the carrier's.
    auto reperesElement = [](NCObjetSet& set, NCObjetElement& e, const NCRepere3D f[2], NCRepere3D r[2]) {
        const NCRepere3D E = set.GetPosition() * e.GetPosition();
        r[0] = f[0] * E;
        r[1] = f[1] * E;
    };
    if (setX && setY) {
        for (UINT i = 0; i < setX->GetNbElements(); ++i) {
            NCObjetElement* u = setX->GetElement(i);
            NCRepere3D ru[2];
            reperesElement(*setX, *u, fx, ru);
            for (UINT j = 0; j < setY->GetNbElements(); ++j) {
                NCObjetElement* v = setY->GetElement(j);
                NCRepere3D rv[2];
                reperesElement(*setY, *v, fy, rv);
                if (TestObjetsCol(u->GetObjetCollision(), ru, v->GetObjetCollision(), rv, mouvement)) return true;
            }
        }
        return false;
    }
    if (colX && setY) {
        for (UINT j = 0; j < setY->GetNbElements(); ++j) {
            NCObjetElement* v = setY->GetElement(j);
            NCRepere3D rv[2];
            reperesElement(*setY, *v, fy, rv);
            if (TestObjetsCol(colX, fx, v->GetObjetCollision(), rv, mouvement)) return true;
        }
        return false;
    }
    if (setX && colY) {
        for (UINT i = 0; i < setX->GetNbElements(); ++i) {
            NCObjetElement* u = setX->GetElement(i);
            NCRepere3D ru[2];
            reperesElement(*setX, *u, fx, ru);
            if (TestObjetsCol(u->GetObjetCollision(), ru, colY, fy, mouvement)) return true;
        }
    }
    return false;
}

bool NCCollision::TestObjetsCol(NCObjetCol* a, const NCRepere3D fa[2], NCObjetCol* b, const NCRepere3D fb[2],
                                bool mouvement)
{
    if (!a || !b) return false;
    const NCRepere3D ra[2] = {fa[0] * a->GetAnciennePosition(), fa[1] * a->GetPosition()};
    const NCRepere3D rb[2] = {fb[0] * b->GetAnciennePosition(), fb[1] * b->GetPosition()};
    const float t = m_pParametres ? m_fReserve : 0.0f;
    const NCBoite3D localA = a->GetBoite(false), localB = b->GetBoite(false);
    if (!localA.IsValide() || !localB.IsValide()) return false;
    // B in A's own coordinates at the end of the step (and at its start with motion), and A
    // in B's: each side's box is compared in the other's coordinates, where its pieces are.
    const NCRepere3D invA1 = ra[1].Inverse(), invA0 = mouvement ? ra[0].Inverse() : invA1;
    const NCRepere3D fin = invA1 * rb[1], debut = mouvement ? invA0 * rb[0] : fin;
    const NCBoite3D bDansA = BoiteVue(localB, debut, fin, mouvement);
    if (!bDansA.Intersecte(localA, t)) return false;
    NCListeTabFixe<NCCollisionFixe>* piecesA = a->GetListeCollisionFixe();
    NCListeTabFixe<NCCollisionFixe>* piecesB = b->GetListeCollisionFixe();
    if (!piecesA || !piecesB) return false;
    const NCRepere3D invB1 = rb[1].Inverse(), invB0 = mouvement ? rb[0].Inverse() : invB1;
    const NCBoite3D aDansB = BoiteVue(localA, invB0 * ra[0], invB1 * ra[1], mouvement);
    if (!aDansB.Intersecte(localB, t)) return false;

    std::vector<NCCollisionFixe*>& candidats = m_piecesB;
    candidats.clear();
    const UINT nb = piecesB->GetNombre();
    for (UINT j = 0; j < nb; ++j) {
        NCCollisionFixe* q = piecesB->Element(j);
        if (q->m_nNbFaces > 0 && q->GetBoite().Intersecte(aDansB, t)) candidats.push_back(q);
    }
    if (candidats.empty()) return false;
    const UINT na = piecesA->GetNombre();
    for (UINT i = 0; i < na; ++i) {
        NCCollisionFixe* p = piecesA->Element(i);
        if (p->m_nNbFaces <= 0 || !p->GetBoite().Intersecte(bDansA, t)) continue;
        for (NCCollisionFixe* q : candidats)
            if (TestPiecesRelatives(*p, *q, debut, fin, ra[1], mouvement)) return true;
    }
    return false;
}

// ---- pieces ----

bool NCCollision::TestPieces(NCCollisionFixe& P, const NCRepere3D rp[2], NCCollisionFixe& Q, const NCRepere3D rq[2],
                             bool mouvement)
{
    // Q in P's coordinates at the end of the step, and at its start with motion.
    const NCRepere3D fin = rp[1].Inverse() * rq[1];
    const NCRepere3D debut = mouvement ? rp[0].Inverse() * rq[0] : fin;
    return TestPiecesRelatives(P, Q, debut, fin, rp[1], mouvement);
}

bool NCCollision::TestPiecesRelatives(NCCollisionFixe& P, NCCollisionFixe& Q, const NCRepere3D& debut,
                                      const NCRepere3D& fin, const NCRepere3D& repereP, bool mouvement)
{
    if (P.m_nNbFaces <= 0 || Q.m_nNbFaces <= 0) return false;
    const float c = m_fReserve;
    const NCBoite3D boiteP = P.GetBoite();
    if (!BoiteVue(Q.GetBoite(), debut, fin, mouvement).Intersecte(boiteP, c)) return false;
    if (SepareParAxesQ(boiteP, std::fabs(c) + TOLERANCE_FACETTES, Q.GetBoite(), debut, fin, mouvement)) return false;

    const int nbPoints = Q.GetNombrePointsReference();
    if (nbPoints <= 0 || !Q.m_pPoints) return false;
    m_pointsFin.resize(size_t(nbPoints));
    for (int k = 0; k < nbPoints; ++k) m_pointsFin[size_t(k)] = fin.TransformePoint(Q.m_pPoints[k]);
    if (mouvement) {
        m_pointsDebut.resize(size_t(nbPoints));
        for (int k = 0; k < nbPoints; ++k) m_pointsDebut[size_t(k)] = debut.TransformePoint(Q.m_pPoints[k]);
    }

    // The facets of Q near P: a facet whose points (at both ends of the step) all lie away
    // from P's box is skipped whole; the others give their fan triangles.
    size_t nbQ = 0;
    NCBoite3D boiteQ;
    const float marge = c + TOLERANCE_FACETTES;
    int premier = 0;
    for (int f = 0; f < Q.m_nNbFaces; ++f) {
        const int n = Q.m_pNbSommetsFaces[f];
        const int* indices = Q.m_pIndicesSommets + premier;
        premier += n;
        if (n < 3 || premier > Q.m_nNbIndicesSommets) continue;
        bool sain = true;
        NCBoite3D b;
        for (int k = 0; k < n && sain; ++k) {
            sain = indices[k] >= 0 && indices[k] < nbPoints;
            if (!sain) break;
            b.Ajoute(m_pointsFin[size_t(indices[k])]);
            if (mouvement) b.Ajoute(m_pointsDebut[size_t(indices[k])]);
        }
        if (!sain || !b.Intersecte(boiteP, marge)) continue;
        for (int k = 2; k < n; ++k) {
            // Filled in place: the triangles' storage serves from one test to the next.
            if (m_trianglesQ.size() <= nbQ) m_trianglesQ.emplace_back();
            TriangleQ& t = m_trianglesQ[nbQ];
            const int sommets[3] = {indices[0], indices[k - 1], indices[k]};
            for (int s = 0; s < 3; ++s) {
                t.fin.p[s] = m_pointsFin[size_t(sommets[s])];
                t.debut.p[s] = mouvement ? m_pointsDebut[size_t(sommets[s])] : NCVecteur3D();
            }
            t.fin.Calcule();
            if (!t.fin.valide) continue;
            t.boite.RAZ();
            AjoutePoints(t.boite, t.fin.p, 3);
            t.debut.valide = false;
            t.cotesFaits = false; // the sides of the swept prism, made when a facet needs them
            if (mouvement) {
                t.debut.Calcule();
                AjoutePoints(t.boite, t.debut.p, 3);
            }
            for (int s = 0; s < 3; ++s) {
                t.points[s] = t.fin.p[s];
                t.points[3 + s] = t.debut.p[s];
            }
            t.nbPoints = mouvement ? 6 : 3;
            t.bas = t.haut = t.fin.n.ProduitScalaire(t.points[0]);
            for (int s = 1; s < t.nbPoints; ++s) {
                const float v = t.fin.n.ProduitScalaire(t.points[s]);
                t.bas = std::min(t.bas, v);
                t.haut = std::max(t.haut, v);
            }
            t.etendue = Etendue(t.points, t.nbPoints);
            boiteQ.Ajoute(t.boite.m_Min);
            boiteQ.Ajoute(t.boite.m_Max);
            ++nbQ;
        }
    }
    if (nbQ == 0) return false;

    bool balaye = mouvement;
    const int nbPointsP = P.GetNombrePointsReference();
    // Where each of P's points lies against Q's box widened by the tolerance and the
    // clearance (a bit a side it lies beyond): a facet whose points all lie beyond one side
    // is far from Q's triangles, copies shifted by the clearance included.
    const float large = TOLERANCE_FACETTES + std::fabs(c);
    const NCVecteur3D bas = boiteQ.m_Min - NCVecteur3D(large, large, large);
    const NCVecteur3D haut = boiteQ.m_Max + NCVecteur3D(large, large, large);
    m_codesP.resize(size_t(std::max(0, nbPointsP)));
    for (int k = 0; k < nbPointsP; ++k) {
        const NCVecteur3D& q = P.m_pPoints[k];
        m_codesP[size_t(k)] = uint8_t((q.x < bas.x) | (q.x > haut.x) << 1 | (q.y < bas.y) << 2 | (q.y > haut.y) << 3 |
                                      (q.z < bas.z) << 4 | (q.z > haut.z) << 5);
    }
    premier = 0;
    for (int f = 0; f < P.m_nNbFaces; ++f) {
        const int n = P.m_pNbSommetsFaces[f];
        const int* indices = P.m_pIndicesSommets + premier;
        premier += n;
        if (n < 3 || premier > P.m_nNbIndicesSommets) continue;
        for (int k = 2; k < n; ++k) {
            const int sommets[3] = {indices[0], indices[k - 1], indices[k]};
            if (sommets[0] < 0 || sommets[0] >= nbPointsP || sommets[1] < 0 || sommets[1] >= nbPointsP ||
                sommets[2] < 0 || sommets[2] >= nbPointsP)
                continue;
            if (m_codesP[size_t(sommets[0])] & m_codesP[size_t(sommets[1])] & m_codesP[size_t(sommets[2])]) continue;
            Triangle& o = m_copies[2];
            for (int s = 0; s < 3; ++s) o.p[s] = P.m_pPoints[sommets[s]];
            o.Calcule();
            if (!o.valide) continue;
            // With a clearance, the two copies of the facet shifted to either side along its
            // normal are tested in place of the facet.
            const Triangle* copies = &o;
            int nbCopies = 1;
            if (c != 0.0f) {
                NCVecteur3D normale = (o.p[1] - o.p[0]).ProduitVectoriel(o.p[2] - o.p[1]);
                normale *= 1.0f / normale.Norme();
                for (int s = 0; s < 2; ++s) {
                    m_copies[s] = o;
                    m_copies[s].Translate(normale * (s == 0 ? c : -c));
                }
                copies = m_copies;
                nbCopies = 2;
            }
            NCBoite3D b;
            for (int s = 0; s < nbCopies; ++s) AjoutePoints(b, copies[s].p, 3);
            if (!b.Intersecte(boiteQ, TOLERANCE_FACETTES)) continue;
            NCVecteur3D pointsCopies[6];
            for (int s = 0; s < nbCopies; ++s)
                for (int k = 0; k < 3; ++k) pointsCopies[3 * s + k] = copies[s].p[k];
            const int nbPointsCopies = 3 * nbCopies;
            // The copies' extent along their normal.
            float basP = copies[0].n.ProduitScalaire(copies[0].p[0]), hautP = basP;
            if (nbCopies == 2) {
                const float v = copies[1].n.ProduitScalaire(copies[1].p[0]);
                basP = std::min(basP, v);
                hautP = std::max(hautP, v);
            }
            const float etendueP = Etendue(pointsCopies, nbPointsCopies);
            for (size_t iq = 0; iq < nbQ; ++iq) {
                TriangleQ& t = m_trianglesQ[iq];
                if (balaye && !t.debut.valide) balaye = false;
                // Everything the triangle covers during the step lies in its box, and between
                // its extents along its normal and along the facet's.
                if (!b.Intersecte(t.boite, 0.0f)) continue;
                const float etendue = etendueP + t.etendue;
                if (AuDela(t.fin.n, pointsCopies, nbPointsCopies, t.bas, t.haut, Marge(t.fin.n, etendue))) continue;
                if (AuDela(o.n, t.points, balaye ? 6 : 3, basP, hautP, Marge(o.n, etendue))) continue;
                if (balaye && !t.cotesFaits) {
                    CotesBalayes(t.debut, t.fin, t.cotes);
                    t.cotesFaits = true;
                }
                for (int s = 0; s < nbCopies; ++s) {
                    if (TestTriangles(copies[s], t.fin) ||
                        (balaye && TestTriangleBalaye(copies[s], t.debut, t.fin, t.cotes))) {
                        m_point1 = repereP.TransformePoint(m_point1);
                        m_point2 = repereP.TransformePoint(m_point2);
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// ---- facets ----

bool NCCollision::TestTriangles(const Triangle& a, const Triangle& b)
{
    if (a.centre.Distance(b.centre) > a.rayon + b.rayon) return false;
    if (IntersecteTrianglesPlans(a.p, a.n, a.d, b.p, b.n, b.d) <= 0) return false;
    SegmentContact(a.p, b.p, m_point1, m_point2);
    return true;
}

void NCCollision::CotesBalayes(const Triangle& g, const Triangle& m, Triangle cotes[6])
{
    for (int o = 0; o < 3; ++o) {
        const int s = (o + 1) % 3;
        Triangle* c = cotes + 2 * o;
        c[0].p[0] = g.p[o], c[0].p[1] = g.p[s], c[0].p[2] = m.p[s];
        c[1].p[0] = g.p[o], c[1].p[1] = m.p[s], c[1].p[2] = m.p[o];
        c[0].Calcule();
        c[1].Calcule();
    }
}

bool NCCollision::TestTriangleBalaye(const Triangle& t, const Triangle& g, const Triangle& m)
{
    Triangle cotes[6];
    CotesBalayes(g, m, cotes);
    return TestTriangleBalaye(t, g, m, cotes);
}

bool NCCollision::TestTriangleBalaye(const Triangle& t, const Triangle& g, const Triangle& m, const Triangle cotes[6])
{
    // The foot of the perpendicular from t's centre to the line of the two positions' centres.
    NCVecteur3D u = m.centre - g.centre;
    const float L = u.Norme();
    if (L > 0.0f)
        u *= 1.0f / L;
    else
        u = NCVecteur3D(1, 0, 0);
    const NCVecteur3D pied = g.centre + u * u.ProduitScalaire(t.centre - g.centre);
    if (pied.Distance(t.centre) > t.rayon + m.rayon) return false;
    const float h = u.ProduitScalaire(pied - g.centre);
    if (h < -m.rayon || h > L + m.rayon) return false;
    // Each side of the swept prism, as its two triangles.
    for (int k = 0; k < 6; ++k)
        if (cotes[k].valide && TestTriangles(t, cotes[k])) return true;
    return false;
}

namespace {

// The first three points of a record as a test triangle, its sphere from all its points.
NCCollision::Triangle TriangleDe(NCFacetteCollision& f)
{
    if (f.GetNombre() < 3) f.SetNombre(3);
    NCCollision::Triangle t;
    for (int s = 0; s < 3; ++s) t.p[s] = f.Point(UINT(s));
    t.Calcule();
    t.valide = true;
    t.centre = f.sphere;
    t.rayon = f.sphere.rayon;
    return t;
}

} // namespace

bool NCCollision::TestFacettes(NCFacetteCollision& f1, NCFacetteCollision& f2)
{
    return TestTriangles(TriangleDe(f1), TriangleDe(f2));
}

bool NCCollision::TestFacetteBalayee(NCFacetteCollision& t, NCFacetteCollision& g, NCFacetteCollision& m)
{
    return TestTriangleBalaye(TriangleDe(t), TriangleDe(g), TriangleDe(m));
}
