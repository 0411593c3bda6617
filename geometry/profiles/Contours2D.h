#pragma once
// Closed two-dimensional contours (point lists whose last point repeats the first, or sections):
// clean-up, orientation, convexity, mean, and the conversions to and from profiles of revolution.
#include "geometry/profiles/NCProfil.h"
#include "geometry/profiles/NCProfil2D.h"

class NCProfilEvolue;

void SimplifieContour2D(NCProfil<NCVecteur2D>& contour, float tolerance);
void SimplifieContour2D(NCProfil2D& section, float tolerance);
bool EstSensTrigo2D(const NCProfil<NCVecteur2D>& contour);
bool EstSensTrigo2D(const NCProfil2D& section);
bool EstContourConcave(const NCProfil<NCVecteur2D>& contour);
NCVecteur2D BarycentreContour2D(const NCProfil<NCVecteur2D>& contour);
NCVecteur2D BarycentreContour2D(const NCProfil2D& section);

// Destination emptied, then the x, y of every source element appended in order; the source is
// any profile whose elements start with x and y (the coloured outlines of the tools).
template <class T>
void ExtraitPoints2D(const NCProfil<T>& source, NCProfil<NCVecteur2D>& destination)
{
    destination.RAZ();
    const UINT n = source.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const T& e = ElementDe<T>(source, i);
        *destination.AjouteElement() = NCVecteur2D(e.x, e.y);
    }
}

void ContourDepuisProfil(const NCProfilEvolue& profil, NCProfil2D& section);
void ProfilDepuisContour(const NCProfil2D& section, NCProfilEvolue& profil, int flagCoupant);
void DiscretiseProfil(const NCProfilEvolue& profil, NCProfil<NCVecteur2D>& contour, float tolerance);
void PointsVersProfil(const NCProfil2D& section, NCProfilEvolue& profil, int flagCoupant);
