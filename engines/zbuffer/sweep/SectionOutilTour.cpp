/*
 * Places a tool profile in the stock's frame and folds it about the stock's Z axis into a signed
 * radius against axial offset. The folded section is the base of both 2-D results: the stepped
 * line is cut from it before the section is itself turned counter-clockwise, so each gets its own
 * orientation pass. The 3-D contour instead starts from the unplaced profile and takes only its
 * scale from the line, so it depends on the line having been asked for.
 */
#include "engines/zbuffer/sweep/SectionOutilTour.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCVecteur2D.h"
#include "geometry/profiles/Contours2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/NCProfilEvolue3D.h"
#include "tools/model/NCOutilTournage.h"

namespace {

// No tolerance: an angle counts as present as soon as its value in degrees differs from zero.
bool NonNul(float radians) { return radians * NCRadiansVersDegres != 0.0f; }

// Swaps points in place from both ends inwards; with five points, 0 and 4 then 1 and 3 change
// places and 2 stays. An empty line is left alone.
void Renverse(NCProfil<NCVecteur2D>& ligne)
{
    const UINT n = ligne.GetNombre();
    for (UINT i = 0; i < n / 2; ++i) std::swap(*ligne.Element(i), *ligne.Element(n - 1 - i));
}

} // namespace

void CalculeSectionOutil(const NCProfilEvolue& profil, const NCRepere3D& F, float tolerance, NCProfilEvolue& section,
                         const NCOutil& outil, std::unique_ptr<NCProfil<NCVecteur2D>>* ligne,
                         NCListeTabFixe<NCVecteur3D>* contour)
{
    // Null for any other kind of tool, which still gets its section and line but an empty contour.
    const auto* tournage = dynamic_cast<const NCOutilTournage*>(&outil);
    std::unique_ptr<NCProfil<NCVecteur2D>> P(profil.Discretise(tolerance));

    // The holder's coupling angles: the X rotation first, then the Z rotation.
    NCRepere3D H;
    if (tournage && (NonNul(tournage->GetCaptoX()) || NonNul(tournage->GetCaptoZ()))) {
        NCRepere3D rz, rx;
        rz.SetRotationAxe(2, tournage->GetCaptoX());
        rx.SetRotationAxe(0, tournage->GetCaptoZ());
        H = rz * rx;
    }

    NCProfilEvolue3D A;
    for (UINT i = 0; P && i < P->GetNombre(); ++i) {
        const NCVecteur2D& p = *P->Element(i);
        A.AjoutePoint(NCVecteur3D(p.x, 0.0f, p.y), 1);
    }
    // A copy is placed, because A must stay in the tool's own frame for the contour built at the
    // end.
    NCProfilEvolue3D B(A);
    B.Transforme(F);
    const NCVecteur3D O = F.GetOrigine();
    const float c = std::sqrt(O.x * O.x + O.y * O.y);
    std::unique_ptr<NCProfil<NCVecteur3D>> Q(B.Discretise(tolerance));

    section.Vide();
    const NCVecteur3D Z(0.0f, 0.0f, 1.0f);
    NCVecteur3D h = (F.GetAxeY() * -1.0f).ProduitVectoriel(Z);
    if (h.Normalise() == 0) {
        // The radial direction of the first point off the axis decides which side is positive.
        NCVecteur3D u = Z.ProduitVectoriel(h);
        bool trouve = false;
        for (UINT i = 0; i < Q->GetNombre() && !trouve; ++i) {
            // The product with Z vanishes for a point on the axis, which has no radial direction,
            // so the search moves on to the next one.
            NCVecteur3D n = Q->Element(i)->ProduitVectoriel(Z);
            if (n.Normalise() != 0) continue;
            u = Z.ProduitVectoriel(n);
            trouve = true;
        }
        if (!trouve) u = NCVecteur3D(1.0f, 0.0f, 0.0f);
        for (UINT i = 0; i < Q->GetNombre(); ++i) {
            const NCVecteur3D& q = *Q->Element(i);
            // Points up to 0.01 behind the dividing plane still count as positive, so rounding
            // does not flip them across the axis. With u = (1, 0, 0), c = 10 and O.z = 2, the
            // point (-3, 4, 7) gets r = -5 and is stored as (5, -15).
            const float signe = u.ProduitScalaire(q) >= -0.01f ? 1.0f : -1.0f;
            const float r = signe * std::sqrt(q.x * q.x + q.y * q.y);
            section.AjouteElement(NCVecteur2DEvolue(NCVecteur2D(q.z - O.z, r - c), 1));
        }
    }

    bool polyligne = false;
    if (ligne) {
        ligne->reset(section.Discretise(outil.GetTolerance()));
        SimplifieContour2D(**ligne, 1e-4f);
        if ((*ligne)->GetNombre() > 1 && !EstSensTrigo2D(**ligne)) Renverse(**ligne);
        polyligne = true;
    }
    if (section.GetNombre() > 0 && !section.IsSensTrigo(tolerance)) section.Inverse();

    // Without a line the contour is left as it was, not emptied.
    if (!polyligne || !contour) return;
    contour->Vide();
    if (!tournage ||
        !(NonNul(tournage->GetDepouille()) || NonNul(tournage->GetCaptoX()) || NonNul(tournage->GetCaptoZ())))
        return;
    // The insert's outline shrunk towards its centre by the clearance over its thickness.
    const float epaisseur = tournage->IsVueInverse() ? -tournage->GetEpaisseur() : tournage->GetEpaisseur();
    // A reversed view makes the thickness negative, which for a positive clearance makes d
    // negative too, so the outline grows instead of shrinking.
    const float d = std::tan(tournage->GetDepouille()) * epaisseur;
    NCVecteur2D m(0.0f, 0.0f), M(0.0f, 0.0f);
    const NCProfil<NCVecteur2D>& L = **ligne;
    for (UINT i = 0; i < L.GetNombre(); ++i) {
        const NCVecteur2D& p = *const_cast<NCProfil<NCVecteur2D>&>(L).Element(i);
        m.x = std::min(m.x, p.x);
        m.y = std::min(m.y, p.y);
        M.x = std::max(M.x, p.x);
        M.y = std::max(M.y, p.y);
    }
    const NCVecteur2D k((m.x + M.x) * 0.5f, (m.y + M.y) * 0.5f);
    float s = 0.1f;
    for (UINT i = 0; i < L.GetNombre(); ++i) {
        const NCVecteur2D& p = *const_cast<NCProfil<NCVecteur2D>&>(L).Element(i);
        const float l = std::hypot(p.x - k.x, p.y - k.y);
        // The largest ratio wins, never below 0.1. With d = 0.5, distances 10 and 2 give 0.95 and
        // 0.75, so s = 0.95; with d = -0.5 the nearer point decides, with 1.25. A point at the
        // centre is skipped to avoid dividing by zero.
        if (l > 0.0f && (l - d) / l > s) s = (l - d) / l;
    }
    std::unique_ptr<NCProfil<NCVecteur3D>> R(A.Discretise(tolerance));
    NCVecteur3D bmin(1e8f, 1e8f, 1e8f), bmax(-1e8f, -1e8f, -1e8f);
    for (UINT i = 0; i < R->GetNombre(); ++i) {
        const NCVecteur3D& p = *R->Element(i);
        bmin = NCVecteur3D(std::min(bmin.x, p.x), std::min(bmin.y, p.y), std::min(bmin.z, p.z));
        bmax = NCVecteur3D(std::max(bmax.x, p.x), std::max(bmax.y, p.y), std::max(bmax.z, p.z));
    }
    const NCVecteur3D g = (bmin + bmax) * 0.5f;
    const NCRepere3D HF = H * F;
    for (UINT i = 0; i < R->GetNombre(); ++i) {
        // Scaling is about the box centre g and in the profile's plane only; Y takes the thickness
        // as a shift, unscaled.
        NCVecteur3D v = *R->Element(i) - g;
        v.x *= s;
        v.z *= s;
        v.y += epaisseur;
        v = HF.TourneVecteur(v + g);
        contour->SetElement(contour->GetNombre(), v);
    }
}
