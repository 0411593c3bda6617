#pragma once
// Test helper: the kit's own picture of its session seen from above, x to the right and y
// up, four pixels a millimetre over [0, largeur] x [0, hauteur] millimetres, in an
// off-screen context; empty without off-screen OpenGL.
#include <GL/glew.h>

#include <array>
#include <vector>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/kit/LiKit.h"
#include "platform/win32/WinTypes.h"

namespace essai {

class ImageKit {
public:
    using RGB = std::array<int, 3>;

    ImageKit(int largeur, int hauteur) : m_largeur(largeur), m_hauteur(hauteur) {}
    std::vector<BYTE> Rend(LiKit& kit)
    {
        std::vector<BYTE> rgba;
        if (!m_contexte.IsCree() && !m_contexte.Cree(4 * m_largeur, 4 * m_hauteur)) return rgba;
        m_contexte.RendCourant();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, m_largeur, 0, m_hauteur, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        kit.LiExecute(LI_EXECUTE_REN_MU_POLYGONS);
        m_contexte.LitPixels(rgba);
        return rgba;
    }
    // The pixel over a point of the top view.
    RGB Pixel(const std::vector<BYTE>& rgba, double x, double y) const
    {
        const size_t i = 4 * (size_t(4 * m_hauteur - 1 - int(y * 4)) * size_t(4 * m_largeur) + size_t(x * 4));
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

private:
    int m_largeur, m_hauteur;
    NCContexteGLHorsEcran m_contexte;
};

} // namespace essai
