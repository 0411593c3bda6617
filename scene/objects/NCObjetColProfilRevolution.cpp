// Outline of revolution of a collision object: its facets or contour lines flattened into
// the (radius, height) plane of a frame, merged, and handed to the profile's envelope.
#include <cmath>
#include <vector>

#include "core/geometry/TestsGeometriques.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/FusionneSegments.h"
#include "geometry/mesh/NCFacetteCollision.h"
#include "scene/objects/NCObjetCol.h"

namespace {

constexpr float ToleranceProfil = 0.01f;

NCVecteur2D Plan(const NCVecteur3D& p) { return NCVecteur2D(std::sqrt(p.x * p.x + p.y * p.y), p.z); }

// Adds the plane image of a-b unless it moves by the tolerance or less on both axes.
void AjouteSegment(NCListeTabFixe<NCSegment2D>& segments, const NCVecteur3D& a, const NCVecteur3D& b)
{
    const NCVecteur2D pa = Plan(a), pb = Plan(b);
    if (std::fabs(pa.x - pb.x) <= ToleranceProfil && std::fabs(pa.y - pb.y) <= ToleranceProfil) return;
    *segments.AjouteElement() = NCSegment2D(pa, pb);
}

// The facet's segments: its edges, the rays from its vertices to where it crosses the axis,
// or else each edge split at its point nearest the origin.
void SegmentsFacette(NCListeTabFixe<NCSegment2D>& segments, const std::vector<NCVecteur3D>& v)
{
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) AjouteSegment(segments, v[(i + n - 1) % n], v[i]);
    if (n >= 3) {
        NCFacetteCollision facette;
        for (UINT i = 0; i < 4 && i < n; ++i) facette.SetPoint(i, v[i]);
        NCVecteur3D h;
        if (facette.CalculeNormale() &&
            facette.IntersecteDroite(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), h, nullptr)) {
            for (const NCVecteur3D& p : v) AjouteSegment(segments, p, h);
            return;
        }
    }
    const NCVecteur3D origine(0, 0, 0);
    for (size_t j = 0; j < n; ++j) {
        const NCVecteur3D& L = v[(j + n - 1) % n];
        NCVecteur3D F;
        if (!ProjettePointSegment(origine, L, v[j], F, true)) continue;
        AjouteSegment(segments, L, F);
        AjouteSegment(segments, v[j], F);
    }
}

} // namespace

void NCObjetCol::CalculerProfilRevolution(NCProfilEvolue& profil, const NCRepere3D& repere, bool methode, bool contour)
{
    NCRepere3D inverse;
    try {
        inverse = repere.Inverse();
    } catch (int) {
        // A singular frame has no axis to turn about: no outline.
        profil.RAZ();
        return;
    }
    NCListeTabFixe<NCSegment2D> segments(100);
    NCListeTabFixe<NCSegment2D> fusionnes(100);
    const bool avecPieces = m_pPieces && m_pPieces->GetNombre() > 0;
    const bool parContour = !avecPieces || (contour && m_pContour->GetNombre() > 0);
    if (!parContour) {
        std::vector<NCVecteur3D> sommets;
        const UINT nb = m_pPieces->GetNombre();
        for (UINT p = 0; p < nb; ++p) {
            const NCCollisionFixe& piece = *m_pPieces->Element(p);
            for (const NCFacettePiece& f : piece.Facettes()) {
                if (!f.SommetsValides()) continue;
                sommets.clear();
                for (int i = 0; i < f.Nombre(); ++i) sommets.push_back(inverse.TransformePoint(f.Point(i)));
                SegmentsFacette(segments, sommets);
            }
        }
    } else {
        NCVecteur2D courant;
        const UINT nc = m_pContour->GetNombre();
        for (UINT i = 0; i < nc; ++i) {
            const NCFilPoint& f = *m_pContour->Element(i);
            const int type = f.GetType();
            if (type != 3 && type != 4 && type != 5) continue;
            const NCVecteur2D q = Plan(inverse.TransformePoint(f.GetPoint()));
            if (type != 3) *segments.AjouteElement() = NCSegment2D(courant, q, 1);
            courant = q;
        }
    }
    const UINT ns = segments.GetNombre();
    for (UINT i = 0; i < ns; ++i) {
        NCSegment2D& s = *segments.Element(i);
        if (s.m_p0.y > s.m_p1.y) std::swap(s.m_p0, s.m_p1);
    }
    FusionneSegments(segments, fusionnes);
    NCProfilEvolue travail;
    if (parContour && travail.ChaineSegments(segments)) {
        travail.Simplifie(profil, ToleranceProfil);
        return;
    }
    if (methode)
        travail.CalculeEnveloppeCreuse(fusionnes);
    else
        travail.CalculeEnveloppePleine(fusionnes);
    travail.Simplifie(profil, ToleranceProfil);
}
