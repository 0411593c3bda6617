#pragma once
// Drawing of one mesh piece in immediate-mode OpenGL, in the piece's coordinates: filled
// facets (one colour, a colour a facet, textures), facets with fade opacities, facet edges
// and the shadow volume. The piece's data lives below the scene (geometry/mesh); this view
// on it draws and keeps nothing of its own.
#include "core/colours/NCCouleurBase.h"
#include "geometry/mesh/NCCollisionFixe.h"

class NCGL;
class NCListeFilPoint;

// The blend state saved around a translucent drawing (blend enabled, depth function, blend
// factors, depth writes); kept by the caller, not process-wide.
struct NCEtatTransparence {
    bool melange = false;
    int fonctionProfondeur = 0;
    int source = 0;
    int destination = 0;
    bool ecritureProfondeur = true;
};
NCEtatTransparence SauveEtatTransparence();
void RestaureEtatTransparence(const NCEtatTransparence& etat);
// Saves the blend state, then blends by source alpha without depth writes (translucent lines).
NCEtatTransparence SauveEtActiveFondu();

class NCCollisionFixeDessin {
public:
    explicit NCCollisionFixeDessin(NCCollisionFixe& piece) : m_piece(piece) {}

    void Dessine(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille);
    void DessineTransparent(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille);
    void DessineAretes(NCGL* scene, NCCouleurBase couleur, float opacite);
    void DessineAretesSurligne(NCGL* scene, NCCouleurBase couleur);
    // The piece's shadow volume for the scene's shadow light into the stencil buffer (the
    // scene has set up the stencil pass): every facet extruded 2 x the shadow length away
    // from the light.
    void DessineOmbre(NCGL* scene);
    void ActiveTexture(const NCCouleurBase& couleur, float facteur);
    void TexCoord(const NCCouleurBase& couleur, int sommet);
    void DesactiveTexture(const NCCouleurBase& couleur);

private:
    // Texture prologue of the filled drawings; true when the facets are textured.
    bool PrepareTexture(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille);
    // Texture coordinate, normal (when facet vertex indice has one) and point p of a filled facet.
    void EmetSommetFacette(const NCCouleurBase& couleur, bool texture, int indice, int p);

    NCCollisionFixe& m_piece;
};

// The contour's fade opacities (NCListeFilPoint::CalculeTransparence) with the current GL
// model-view matrix and the scene's reference point and extent.
void CalculeTransparence(NCListeFilPoint& contour, NCGL* scene);
