#pragma once
// The contour list of a collision object: contour points in chunks of 50, with an optional
// array of one fade opacity a point that the drawing reads.
#include "core/containers/NCListeTabFixe.h"
#include "geometry/mesh/NCFilPoint.h"

class NCListeFilPoint : public NCListeTabFixe<NCFilPoint> {
public:
    NCListeFilPoint();
    NCListeFilPoint(const NCListeFilPoint& autre);
    NCListeFilPoint& operator=(const NCListeFilPoint& autre);
    ~NCListeFilPoint() override;

    void Vide() override;

    // Appends a copy of every point of the other list.
    void Ajoute(NCListeFilPoint& autre);
    // The indices where closed loops start (kind-3 points), then the count closing the last.
    void DebutsBoucles(NCListeTabFixe<unsigned int>& debuts);
    // The indices of the colour changes (kind-1 points), in order.
    void MarquesCouleur(NCListeTabFixe<unsigned int>& marques);
    // Unit normal of the loop between two indices (Newell's sum); false when it cannot be
    // computed.
    bool CalculeNormale(unsigned int debut, unsigned int fin, NCVecteur3D& normale);

    // Fade opacities: one float a point, or none.
    float* GetOpacites() const { return m_pOpacites; }
    unsigned int GetNombreOpacites() const { return m_nOpacites; }
    // Replaces the opacities by n values of 1.
    float* AlloueOpacites(unsigned int n);
    // The fade reset: frees the opacities.
    void LibereOpacites();
    // Depth fade of the contour lines: one opacity a polyline point (kinds 3, 4 and 5, in
    // the order the wire drawing counts them), from how far the point, through the model-view
    // frame, lies in front of the reference point in eye coordinates, for the view extent.
    // No polyline point: no table.
    void CalculeTransparence(const NCRepere3D& modeleVue, const NCVecteur3D& referenceOeil, float etendue);

private:
    float* m_pOpacites = nullptr;
    unsigned int m_nOpacites = 0;
};

// Depth-fade opacity of a point d in front of the reference, for the view extent g, bounded
// by limite: 1 up to g, falling to 0 at 3 g, never below 0.05.
float OpaciteFondu(float d, float g, float limite);
