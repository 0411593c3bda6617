/*
 * Supplies neutral answers to the evaluation and domain queries, and shared algorithms built on
 * the virtual ones. ConstruitFilaire and Facettise ask GetBornes for the domain and
 * GetDiscretisation for the sample counts, evaluate points with CalculePoint, then write polylines
 * into the contour or polygons into a collision record. Facettise hands its grid cell by cell to
 * the static FacettiseMaille, which NCSurfaceTrimmee uses too.
 */
#include "geometry/models/surfaces/NCSurface.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/geometry/TestsGeometriques.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/mesh/NCMaillageCol.h"

NCSurface::~NCSurface()
{
    delete m_pTriangulation;
    m_pTriangulation = nullptr;
    m_Contours.Vide();
}

int NCSurface::CalculePoint(float, float, NCVecteur3D&, NCVecteur3D*) { return 0; }

void NCSurface::CalculeDerivees(float, float, NCVecteur3D&, NCVecteur3D&) {}

void NCSurface::GetBornes(float[2], float[2]) {}

void NCSurface::GetDiscretisation(unsigned int&, float&, unsigned int&, float&, float) {}

int NCSurface::GetRaccordU(float, float, float&) { return 0; }

int NCSurface::GetRaccordV(float, float, float&) { return 0; }

int NCSurface::IsSurRaccord(float, float) { return 0; }

int NCSurface::Projette(NCVecteur3D, float[2], float) { return 0; }

int NCSurface::GetFermeture() { return 0; }

// Compares the edges u[0] and u[1] at ten values of v, both ends included since i / 9 runs from 0
// to 1. One pair more than 0.001 apart is enough to answer open.
bool NCSurface::IsFermeeU()
{
    float u[2] = {0.0f, 0.0f}, v[2] = {0.0f, 0.0f};
    GetBornes(u, v);
    for (int i = 0; i < 10; ++i) {
        const float w = v[0] + (v[1] - v[0]) * float(i) / 9.0f;
        NCVecteur3D a, b;
        CalculePoint(u[0], w, a, nullptr);
        CalculePoint(u[1], w, b, nullptr);
        if (Distance(a, b) > 0.001f) return false;
    }
    return true;
}

// Same test with the roles swapped: edge v[0] against edge v[1] at ten values of u.
bool NCSurface::IsFermeeV()
{
    float u[2] = {0.0f, 0.0f}, v[2] = {0.0f, 0.0f};
    GetBornes(u, v);
    for (int i = 0; i < 10; ++i) {
        const float w = u[0] + (u[1] - u[0]) * float(i) / 9.0f;
        NCVecteur3D a, b;
        CalculePoint(w, v[0], a, nullptr);
        CalculePoint(w, v[1], b, nullptr);
        if (Distance(a, b) > 0.001f) return false;
    }
    return true;
}

void NCSurface::SetBornesUV(const float u[2], const float v[2])
{
    m_fBornesU[0] = u[0];
    m_fBornesU[1] = u[1];
    m_fBornesV[0] = v[0];
    m_fBornesV[1] = v[1];
}

void NCSurface::GetBornesU(float u[2]) const
{
    u[0] = m_fBornesU[0];
    u[1] = m_fBornesU[1];
}

void NCSurface::GetBornesV(float v[2]) const
{
    v[0] = m_fBornesV[0];
    v[1] = m_fBornesV[1];
}

bool NCSurface::BornesDefinies() const
{
    // A range of 0 to 0 counts as not set, so 0 to 2 in u with 0 to 0 in v is still undefined.
    return (m_fBornesU[0] != 0.0f || m_fBornesU[1] != 0.0f) && (m_fBornesV[0] != 0.0f || m_fBornesV[1] != 0.0f);
}

void NCSurface::GetBornesStandard(float u[2], float v[2], float u0, float u1, float v0, float v1) const
{
    // The stored ranges are taken together or not at all; a stored u range is never paired with a
    // natural v range.
    if (BornesDefinies()) {
        GetBornesU(u);
        GetBornesV(v);
        return;
    }
    u[0] = u0;
    u[1] = u1;
    v[0] = v0;
    v[1] = v1;
}

void NCSurface::CreeTriangulation()
{
    // The surface owns its triangulation, so a pointer to the earlier one kept elsewhere dangles
    // after this call.
    delete m_pTriangulation;
    m_pTriangulation = new NCTriangulation(this);
}

void NCSurface::ConstruitFilaire(NCMaillageCol* objet, float tolerance)
{
    if (!objet || !objet->GetContour()) return;
    NCListeFilPoint* contour = objet->GetContour();
    float u[2] = {0.0f, 0.0f}, v[2] = {0.0f, 0.0f};
    GetBornes(u, v);
    unsigned int nu = 0, nv = 0;
    float eu = 0.0f, ev = 0.0f;
    GetDiscretisation(nu, eu, nv, ev, tolerance);
    // Fewer than two samples cannot draw a line; two give the boundary's end points.
    if (nu < 2) nu = 2;
    if (nv < 2) nv = 2;
    // Point types: 3 opens a polyline, 4 continues it and 5 ends it, so each run has to be written
    // in that order.
    auto ajoute = [&](float pu, float pv, int type) {
        NCVecteur3D p, n;
        CalculePoint(pu, pv, p, &n);
        contour->AjouteElement()->Set(p, type);
    };
    const float pasU = (u[1] - u[0]) / float(nu - 1);
    for (float w : {v[0], v[1]}) {
        ajoute(u[0], w, 3);
        float pu = u[0];
        // Interior samples only. The end is taken from u[1] itself, so rounding summed up in pu
        // cannot move the corner. With nu = 4 the run is one 3, two 4 and one 5.
        for (unsigned int i = 1; i + 1 < nu; ++i) {
            pu += pasU;
            ajoute(pu, w, 4);
        }
        ajoute(u[1], w, 5);
    }
    for (float w : {u[0], u[1]}) {
        for (unsigned int i = 0; i < nv; ++i) {
            const float pv = v[0] + (v[1] - v[0]) * float(i) / float(nv - 1);
            ajoute(w, pv, i == 0 ? 3 : (i + 1 == nv ? 5 : 4));
        }
    }
}

void NCSurface::Facettise(NCMaillageCol* objet, float tolerance, int mode)
{
    if (!objet) return;
    NCCollisionConstruct* collecteur = objet->AjouterCollisionConstruct();
    if (!collecteur) return;
    unsigned int nu = 0, nv = 0;
    float eu = 0.0f, ev = 0.0f;
    GetDiscretisation(nu, eu, nv, ev, tolerance);
    float u[2] = {0.0f, 0.0f}, v[2] = {0.0f, 0.0f};
    GetBornes(u, v);
    if (nu < 2 || nv < 2) return;
    std::vector<NCVecteur3D> grille;
    try {
        // Sample (i, j) sits at i * nv + j. A failed allocation ends the call without facets.
        grille.resize(size_t(nu) * nv);
    } catch (...) {
        return;
    }
    for (unsigned int i = 0; i < nu; ++i) {
        const float pu = u[0] + (u[1] - u[0]) * float(i) / float(nu - 1);
        for (unsigned int j = 0; j < nv; ++j) {
            const float pv = v[0] + (v[1] - v[0]) * float(j) / float(nv - 1);
            CalculePoint(pu, pv, grille[size_t(i) * nv + j], nullptr);
        }
    }
    for (unsigned int i = 1; i < nu; ++i)
        for (unsigned int j = 1; j < nv; ++j)
            FacettiseMaille(collecteur, grille[size_t(i - 1) * nv + j - 1], grille[size_t(i - 1) * nv + j],
                            grille[size_t(i) * nv + j], &grille[size_t(i) * nv + j - 1], tolerance, mode);
}

namespace {

// A squared distance below 1e-6 means closer than 0.001.
bool Confondus(const NCVecteur3D& a, const NCVecteur3D& b)
{
    const NCVecteur3D d = a - b;
    return d.ProduitScalaire(d) < 1e-6f;
}

void AjoutePolygone(NCCollisionConstruct* collecteur, int n, const NCVecteur3D* sommets)
{
    // The normal comes from the first three vertices, so their order decides which way the facet
    // faces.
    collecteur->AjouteFacette(n, sommets, NormalePlan(sommets[0], sommets[1], sommets[2]));
}

} // namespace

void NCSurface::FacettiseMaille(NCCollisionConstruct* collecteur, const NCVecteur3D& a, const NCVecteur3D& b,
                                const NCVecteur3D& c, const NCVecteur3D* d, float tolerance, int mode)
{
    if (!collecteur) return;
    // A fourth corner that is missing, or lies on a or c, leaves triangle a, b, c. This comes
    // ahead of the mode tests, so collapsed cells give a triangle in every mode.
    if (!d || Confondus(*d, a) || Confondus(*d, c)) {
        const NCVecteur3D t[3] = {a, b, c};
        AjoutePolygone(collecteur, 3, t);
        return;
    }
    if (Confondus(b, a) || Confondus(c, b)) {
        const NCVecteur3D t[3] = {a, c, *d};
        AjoutePolygone(collecteur, 3, t);
        return;
    }
    if (mode == 0) {
        const NCVecteur3D q[4] = {a, b, c, *d};
        AjoutePolygone(collecteur, 4, q);
        return;
    }
    if (mode != 1) return;
    NCVecteur3D n = (a - *d).ProduitVectoriel(c - *d);
    // With a, c and d in line the normal is zero and cannot be scaled to unit length.
    if (n.x == 0.0f && n.y == 0.0f && n.z == 0.0f) return;
    n.NormaliseNonNul();
    const float ecart = std::fabs(n.ProduitScalaire(b - *d));
    // The distance of b from the plane through a, c and d sets the strip count: 0.25 with a
    // tolerance of 0.1 gives q = 2.5 and three strips. A tolerance of zero or less sets q to 1e9,
    // which, like other values above 10000, falls back to one strip.
    const float q = tolerance > 0.0f ? ecart / tolerance : 1e9f;
    int k = q > 10000.0f ? 1 : int(std::floor(q)) + 1;
    if (k > 10000) k = 1;
    for (int s = 0; s < k; ++s) {
        const float r0 = float(s) / float(k);
        const float r1 = float(s + 1) / float(k);
        // Strips run between edges d-a and c-b; the order d, a, b, c keeps the turning sense of a,
        // b, c, d.
        const NCVecteur3D bande[4] = {*d + (a - *d) * r0, *d + (a - *d) * r1, c + (b - c) * r1, c + (b - c) * r0};
        AjoutePolygone(collecteur, 4, bande);
    }
}
