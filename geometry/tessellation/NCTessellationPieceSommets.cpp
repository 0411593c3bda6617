// Boundary vertices of sewn segments: a segment and its partner get the same vertices
// (identifiers and 3-D points), each with the (u, v) and normal of its own surface, and
// segments meeting at a corner share the corner's vertex.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/NCTessellationPiece.h"
#include "geometry/tessellation/SommetsCoin.h"

namespace {

// The normal of S at the point, moved a little inside the segment on a knot line of full
// multiplicity (its normal there belongs to neither side).
NCVecteur3D NormaleSegment(NCSurface* s, NCContourSegment* m, int j)
{
    // Stays default-constructed when s is null, so the caller gets a vector that was never
    // computed.
    NCVecteur3D point, normale;
    if (!s) return normale;
    const NCCourbePoint* k = m->Point(j);
    float u = k->uv.x, v = k->uv.y;
    const int bits = s->IsSurRaccord(u, v);
    if (bits) {
        const NCCourbePoint* suivant = j < m->m_nDernier ? m->Point(j + 1) : nullptr;
        const NCCourbePoint* precedent = j > m->m_nPremier ? m->Point(j - 1) : nullptr;
        // Only the two ends are moved. An interior point lying on a knot line is evaluated where
        // it is.
        if (j == m->m_nPremier && suivant) {
            // A step of one thousandth towards the neighbour, in the flagged parameter only: u = 2
            // with the next point at 5 gives 2.003.
            if (bits & 1) u += 0.001f * (suivant->uv.x - u);
            if (bits & 2) v += 0.001f * (suivant->uv.y - v);
        } else if (j == m->m_nDernier && precedent) {
            if (bits & 1) u -= 0.001f * (u - precedent->uv.x);
            if (bits & 2) v -= 0.001f * (v - precedent->uv.y);
        }
    }
    s->CalculePoint(u, v, point, &normale);
    return normale;
}

} // namespace

// Chooses a leader among G and its partners, decides which of its points receive a vertex, and
// derives the partner's vertices in the same loop, so both lists have equal length and matching
// identifiers. The tolerance a bounds the thinning and is handed to the polyline projection.
void NCTessellationPiece::PlaceSommetsSegment(NCSurface* S, NCContour* C, NCContourSegment* G, float a)
{
    if (!G) return;
    NCContourSegment* M = G;
    // Moves only to a partner with strictly more points, so on a tie G leads; the denser side sets
    // the vertices of both.
    for (int garde = 0; garde < 4 && M->m_pPartenaire && M->m_pPartenaire != M &&
                        M->m_pPartenaire->GetNombrePoints() > M->GetNombrePoints();
         ++garde)
        M = M->m_pPartenaire;
    // The S and C received belong to G. Once another segment leads they must be replaced, or its
    // (u, v) would be evaluated on the wrong surface.
    if (M != G) {
        C = M->m_pContour;
        S = C ? C->m_pSurface : nullptr;
    }
    if (!C) C = M->m_pContour;
    if (!S && C) S = C->m_pSurface;
    // A segment made its own partner (a closing patch) has no follower.
    NCContourSegment* F = M->m_pPartenaire != M ? M->m_pPartenaire : nullptr;
    const bool oppose = M->m_nOrientation != 0;

    M->m_SommetsBord.Vide();
    const UINT nF = F ? UINT(std::max(1, F->GetNombrePoints())) : 1u;
    NCListeTabFixe<NCVecteur3D> normalesF(nF);
    NCListeTabFixe<NCVecteur2D> parametresF(nF);
    NCListeTabFixe<float> longueursF(nF);
    float tF0 = 0.0f, tF1 = 0.0f;
    NCSurface* SF = nullptr;
    if (F) {
        F->m_SommetsBord.Vide();
        SF = F->m_pContour ? F->m_pContour->m_pSurface : nullptr;
        // Parameter of the follower at the leader's start: its last point when the two run in
        // opposite directions.
        tF0 = oppose ? F->m_pDernier->t : F->m_pPremier->t;
        tF1 = oppose ? F->m_pPremier->t : F->m_pDernier->t;
        // The follower is read in the leader's direction. With points 3 to 6 and opposite
        // directions the visit is 6, 5, 4, 3, and n points yield n - 1 lengths.
        const int pas = oppose ? -1 : 1;
        const int debut = oppose ? F->m_nDernier : F->m_nPremier;
        const int nb = F->GetNombrePoints();
        for (int c = 0; c < nb; ++c) {
            const NCCourbePoint* k = F->Point(debut + c * pas);
            if (c > 0) *longueursF.AjouteElement() = Distance(F->Point(debut + (c - 1) * pas)->p, k->p);
            NCVecteur3D p, n;
            if (SF) SF->CalculePoint(k->uv.x, k->uv.y, p, &n);
            *normalesF.AjouteElement() = n;
            *parametresF.AjouteElement() = NCVecteur2D(k->uv.x, k->uv.y);
        }
    }
    // Either test suffices: 50 against 50.4 passes both (0.4 is under 1% and under 1.0), while 500
    // against 502 is remapped because the gap exceeds 1.0.
    const bool remappe = F && (std::fabs(M->m_fLongueur - F->m_fLongueur) > 0.01f * M->m_fLongueur ||
                               std::fabs(M->m_fLongueur - F->m_fLongueur) > 1.0f);

    NCListeTabFixe<NCContourSegment*> visites(10);
    const NCFacetSommetBord* v0 = ChercheSommetCoin(visites, M, 1);
    visites.Vide();
    const NCFacetSommetBord* v1 = ChercheSommetCoin(visites, M, 2);
    const NCVecteur3D pM0 = M->PointPremier();
    const NCVecteur3D pM1 = M->PointDernier();
    const int idDebut = v0 ? v0->m_ID.m_nId1 : NouvelIdentifiant();
    const NCVecteur3D pointDebut = v0 ? v0->m_PN.m_Point : pM0;
    // Gap between the shared corner vertex and this segment's own end; it is spread over the
    // interior points below.
    const NCVecteur3D decalageDebut = v0 ? v0->m_PN.m_Point - pM0 : NCVecteur3D();
    const int idFin = v1 ? v1->m_ID.m_nId1 : NouvelIdentifiant();
    const NCVecteur3D pointFin = v1 ? v1->m_PN.m_Point : pM1;
    const NCVecteur3D decalageFin = v1 ? v1->m_PN.m_Point - pM1 : NCVecteur3D();

    const float tM0 = M->m_pPremier->t, tM1 = M->m_pDernier->t;
    const int premier = M->m_nPremier, dernier = M->m_nDernier;
    // Arc length at every point of the leader.
    std::vector<float> abscisses(size_t(dernier - premier + 1), 0.0f);
    // The last entry is the stored length, not the sum of chords.
    for (int j = premier + 1; j <= dernier; ++j)
        abscisses[size_t(j - premier)] =
            j < dernier ? abscisses[size_t(j - premier - 1)] + Distance(M->Point(j - 1)->p, M->Point(j)->p)
                        : M->m_fLongueur;
    // The points that receive a vertex. Thinning keeps a point only where the chord from the
    // last kept point would stray more than a from the points between: the point before
    // the one that strays is kept, so that no chord of the boundary leaves the tolerance.
    std::vector<int> gardes{premier};
    if (m_bAllegement) {
        int k = premier;
        // Starts two places on, since a chord between adjacent points has nothing between them to
        // test.
        for (int j = premier + 2; j <= dernier; ++j) {
            const NCVecteur3D pk = M->Point(k)->p;
            NCVecteur3D d = M->Point(j)->p - pk;
            d.NormaliseNonNul();
            bool depasse = false;
            // With d of unit length, the cross product's norm is the distance from the point to
            // the chord's line. For (0,0), (1,0), (2,0), (3,1) and a = 0.1, the chord to the
            // fourth point misses the second by about 0.32, so the third is kept.
            for (int i = k + 1; i < j && !depasse; ++i) depasse = d.ProduitVectoriel(M->Point(i)->p - pk).Norme() > a;
            if (!depasse) continue;
            k = j - 1;
            gardes.push_back(k);
        }
    } else {
        for (int j = premier + 1; j < dernier; ++j) gardes.push_back(j);
    }
    // A segment of a single point must not receive its vertex twice.
    if (dernier > premier) gardes.push_back(dernier);
    for (const int j : gardes) {
        const float A = abscisses[size_t(j - premier)];
        float r = 0.0f;
        if (j == dernier)
            r = 1.0f;
        else if (j > premier && M->m_fLongueur > 0.0f)
            r = A / M->m_fLongueur;
        const NCCourbePoint* K = M->Point(j);
        NCFacetSommetBord s;
        s.m_ID.m_nId1 = j == premier ? idDebut : (j == dernier ? idFin : NouvelIdentifiant());
        s.m_ID.m_nId2 = -1;
        s.m_nFlags = 0;
        s.m_fT = j == premier ? tM0 : (j == dernier ? tM1 : tM0 + (tM1 - tM0) * r);
        s.m_UV = NCVecteur2D(K->uv.x, K->uv.y);
        s.m_nTravail = -1;
        // Interior points absorb the corner offsets in proportion to arc length: a start offset of
        // 0.04 with none at the end moves the point at r = 0.25 by 0.03. Without this the boundary
        // would jump beside the corner.
        if (j == premier)
            s.m_PN.m_Point = pointDebut;
        else if (j == dernier)
            s.m_PN.m_Point = pointFin;
        else
            s.m_PN.m_Point = K->p + decalageFin * r + decalageDebut * (1.0f - r);
        s.m_PN.m_bNormaleValide = 1;
        s.m_PN.m_Normale = NormaleSegment(S, M, j);
        *M->m_SommetsBord.AjouteElement() = s;

        if (F) {
            // The copy carries over the identifier and the 3-D point; t, the normal and (u, v) are
            // then replaced by the follower's own.
            NCFacetSommetBord f = s;
            f.m_fT = j == premier ? tF0 : (j == dernier ? tF1 : tF0 + (tF1 - tF0) * r);
            float u = 0.0f, v = 0.0f;
            NCVecteur3D n;
            // The same fraction of each length is matched, not the same distance: at r = 0.5 a
            // follower 10.05 long is read at 5.025.
            PointAbscisse(r * F->m_fLongueur, normalesF, parametresF, longueursF, n, u, v);
            f.m_PN.m_Normale = n;
            f.m_UV = NCVecteur2D(u, v);
            // When the lengths disagree, equal fractions may no longer face each other, so (u, v)
            // is sought from the 3-D point itself, on the polyline first and on the surface if
            // that fails. The normal keeps its interpolated value.
            if (remappe && j > premier && j < dernier) {
                float t = 0.0f, uv[2] = {u, v};
                if (!F->m_pContour->ProjettePolyligne(F->m_nPremier, F->m_nDernier, f.m_PN.m_Point, &t, uv, a) && SF)
                    SF->Projette(f.m_PN.m_Point, uv, 0.0f);
                f.m_UV = NCVecteur2D(uv[0], uv[1]);
            }
            *F->m_SommetsBord.AjouteElement() = f;
        }
    }
    // The vertices were appended in the leader's order; reversing them makes the list follow the
    // follower's own direction. With 5 vertices, 0 swaps with 4 and 1 with 3, and the middle one
    // stays.
    if (F && oppose) {
        const UINT n = F->m_SommetsBord.GetNombre();
        for (UINT i = 0; i < n / 2; ++i) {
            // Must be a copy, as the next statement overwrites that element.
            const NCFacetSommetBord x = *F->m_SommetsBord.Element(i);
            F->m_SommetsBord.SetElement(i, *F->m_SommetsBord.Element(n - 1 - i));
            F->m_SommetsBord.SetElement(n - 1 - i, x);
        }
    }
    M->m_bSommetsPlaces = 1;
    if (F) F->m_bSommetsPlaces = 1;
}
