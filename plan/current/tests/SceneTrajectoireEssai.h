#pragma once
// Test scene that shows one toolpath object from its box, lines three pixels wide and
// lighting off.
#include <GL/glew.h>

#include "core/colours/NCPaletteCouleur.h"
#include "core/geometry/NCBoite3D.h"
#include "core/preferences/NCPreferenceLib.h"
#include "plan/current/NCObjetColTrajectoire.h"
#include "scene/gl/NCGL.h"

class SceneTrajectoire : public NCGL {
public:
    SceneTrajectoire(NCObjetColTrajectoire& t, float marge) : m_t(t), m_fMarge(marge) {}
    bool IsCentreRotation() const override { return false; }
    bool IsRepereCoinAffiche() const override { return false; }
    void DessineScene() override
    {
        glDisable(GL_LIGHTING);
        glLineWidth(3.0f);
        m_t.Dessiner(this);
    }
    bool GetBoite(NCVecteur3D& a, NCVecteur3D& b, int) override
    {
        m_t.CalculerBoite();
        const NCBoite3D boite = m_t.GetBoite(false);
        const NCVecteur3D marge(m_fMarge, m_fMarge, m_fMarge);
        a = boite.GetMin() - marge;
        b = boite.GetMax() + marge;
        return true;
    }

private:
    NCObjetColTrajectoire& m_t;
    float m_fMarge;
};

// Rapid moves pure red and feed moves pure green in the current preferences' palette while
// it lives; the entries are given back afterwards.
class PaletteRougeVert {
public:
    PaletteRougeVert()
        : m_palette(*PreferencesCourantes->GetPalette()), m_rapide(m_palette.GetCouleur(9)),
          m_travail(m_palette.GetCouleur(10))
    {
        m_palette.SetCouleurRGB(9, 0x0000FF);
        m_palette.SetCouleurRGB(10, 0x00FF00);
    }
    ~PaletteRougeVert()
    {
        m_palette.SetCouleur(9, m_rapide);
        m_palette.SetCouleur(10, m_travail);
    }

private:
    NCPaletteCouleur& m_palette;
    NCCouleurBase m_rapide, m_travail;
};
