#pragma once
// A displayable axis frame: a small set of axes at its placement frame, a constant number of
// pixels long whatever the zoom. Styles: 0 red, green and blue axes; 1 X and Y with arrowheads
// and letters; 2 a three-axis cross; 3 the turning mark (X and Z lines and a circle in the XZ
// plane); 4 X, Y and Z with arrowheads and letters; any other style draws nothing. Styles 1 to
// 4 draw in the object's first colour.
#include "core/geometry/NCRepere3D.h"
#include "scene/objects/NCObjet.h"

class NCRepere : public NCObjet {
public:
    explicit NCRepere(int taille = 80);

    void Dessiner(NCGL* scene) override;
    // The cube of twice the size about the frame's origin (the size taken as a length),
    // through the placement frame when placed; always true.
    bool GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place) override;

    const NCRepere3D& GetRepere() const { return m_repere; }
    int GetTaille() const { return m_nTaille; }
    void SetTaille(int taille) { m_nTaille = taille; }
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int style) { m_nStyle = style; }

private:
    void DessineAxes(NCGL& scene, float k);

    NCRepere3D m_repere;
    int m_nTaille;
    int m_nStyle = 0;
};
