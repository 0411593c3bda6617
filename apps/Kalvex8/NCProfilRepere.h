#pragma once
// The frame of the 2-D scene: the two axes through the scene origin with arrowheads at the
// edges of the view, their names, the optional grid with its spacing labels, and the snap of a
// point to the grid. Its settings come from the profile editor's preferences.
#include "core/geometry/NCVecteur3D.h"
#include "platform/win32/WinTypes.h"
#include "scene/objects/NCObjetGraphique.h"

namespace kalvex {

class CScene;

class NCProfilRepere : public NCObjetGraphique {
public:
    NCProfilRepere();
    ~NCProfilRepere() override;

    // Copies the spacings, the position and the two colours from the preferences again.
    void MiseAJourPreferences();
    // Draws the frame in the scene (an editor scene); nothing for another scene.
    void Dessiner(NCGL* scene) override;
    NCVecteur3D AimanteGrille(const NCVecteur3D& p) const;
    void DessineGrille(CScene& scene, const NCVecteur3D& a, const NCVecteur3D& b);
    void DessineNomsAxes(CScene& scene, const NCVecteur3D& p, const NCVecteur3D& q);

    const NCVecteur3D& GetPosition() const { return m_position; }
    float GetEspacementHorizontal() const { return m_espacementHorizontal; }
    float GetEspacementVertical() const { return m_espacementVertical; }

private:
    DWORD m_couleurAxes = 0;
    float m_espacementVertical = 5.0f;
    float m_espacementHorizontal = 5.0f;
    DWORD m_couleurGrille = 0;
    float m_taille = 0.0f;
    NCVecteur3D m_position;
};

} // namespace kalvex
