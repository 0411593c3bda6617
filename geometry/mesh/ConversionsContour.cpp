/*
 * Turns a profile that is not convex into cleaned counter-clockwise ones by passing through a
 * section contour. NormaliseProfil chains the two conversions around the contour's own Normalise,
 * on a local contour, and only reads the profile it is given. Point kinds 3, 4 and 5 carry the
 * start, middle and end of a polyline from one form to the other.
 */
#include "geometry/mesh/ConversionsContour.h"

#include <utility>

#include "core/geometry/NCVecteur2D.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "geometry/profiles/Contours2D.h"

void ContourDepuisProfil(const NCProfil<NCVecteur2D>& profil, NCListeFilPoint& contour)
{
    contour.Vide();
    const UINT n = profil.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2D& p = ElementDe(profil, i);
        contour.AjouteElement()->Set(NCVecteur3D(p.x, p.y, 0.0f), i == 0 ? 3 : (i + 1 == n ? 5 : 4));
    }
}

void ProfilsDepuisContour(NCListeFilPoint& contour, NCListeTabFixe<NCProfil<NCVecteur2D>>& profils, float tolerance)
{
    profils.Vide();
    NCProfil<NCVecteur2D>* courant = nullptr;
    for (UINT i = 0; i < contour.GetNombre(); ++i) {
        const NCFilPoint& e = *contour.Element(i);
        if (e.GetType() == 3) courant = profils.AjouteElement();
        if (!courant || !e.EstPointPropre()) continue;
        const NCVecteur3D p = e.GetPoint();
        *courant->AjouteElement() = NCVecteur2D(p.x, p.y);
        // Cleaning and turning wait for the kind-5 point: a polyline that never reaches one stays
        // in the list as read.
        if (e.GetType() != 5) continue;
        SimplifieContour2D(*courant, tolerance);
        if (!EstSensTrigo2D(*courant)) {
            const UINT n = courant->GetNombre();
            // The ends swap inwards up to n / 2: of 5 points, 0 and 4 then 1 and 3 change places,
            // and 2 stays.
            for (UINT k = 0; k < n / 2; ++k) std::swap(*courant->Element(k), *courant->Element(n - 1 - k));
        }
        courant = nullptr;
    }
}

int NormaliseProfil(const NCProfil<NCVecteur2D>& profil, NCListeTabFixe<NCProfil<NCVecteur2D>>& profils,
                    float tolerance)
{
    if (profil.GetNombre() < 3 || !EstContourConcave(profil)) return 0;
    NCListeFilPoint contour;
    ContourDepuisProfil(profil, contour);
    contour.Normalise();
    ProfilsDepuisContour(contour, profils, tolerance);
    return int(profils.GetNombre());
}
