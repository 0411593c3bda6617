/*
 * Draws a set of axes as plain OpenGL lines whose length on the screen does not follow the zoom.
 * Dessiner turns the size in pixels into scene units and, inside the placement frame, lets
 * DessineAxes draw the current style. GetExtremites is computed from the size alone and needs no
 * scene.
 */
#include "scene/cutplanes/NCRepere.h"

#include <GL/glew.h>

#include "core/colours/NCCouleurBase.h"
#include "core/geometry/NCBoite3D.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/DessineDansRepere.h"

namespace {

// Adds two vertices, so it must be called between glBegin(GL_LINES) and glEnd.
void Ligne(float x0, float y0, float z0, float x1, float y1, float z1)
{
    glVertex3f(x0, y0, z0);
    glVertex3f(x1, y1, z1);
}

// Axes X and Y (and Z) with arrowheads and letters, k the axis length.
void AxesFleches(float k, bool z)
{
    // With k = 90, arrowheads go back 30 and out 18, and the letters are centred at 135, beyond
    // the tips.
    const float l = k * 0.33333334f, m = 0.2f * k, kk = 1.5f * k;
    glBegin(GL_LINES);
    Ligne(0, 0, 0, k, 0, 0);
    Ligne(0, 0, 0, 0, k, 0);
    if (z) Ligne(0, 0, 0, 0, 0, k);
    Ligne(k, 0, 0, k - l, m, 0);
    Ligne(k, 0, 0, k - l, -m, 0);
    Ligne(0, k, 0, -m, k - l, 0);
    Ligne(0, k, 0, m, k - l, 0);
    if (z) {
        Ligne(0, 0, k, -m, 0, k - l);
        Ligne(0, 0, k, m, 0, k - l);
    }
    // X, Y and Z letters beyond the axes.
    Ligne(kk - m, -l, 0, kk + m, l, 0);
    Ligne(kk - m, l, 0, kk + m, -l, 0);
    Ligne(-m, kk - l, 0, m, kk + l, 0);
    // The short arm of the Y stops at the middle of the long stroke, (0, kk).
    Ligne(-m, kk + l, 0, 0, kk, 0);
    if (z) {
        // The Z is drawn in the XZ plane, unlike the other two letters, which lie in the XY plane.
        Ligne(-m, 0, kk + l, m, 0, kk + l);
        Ligne(m, 0, kk + l, -m, 0, kk - l);
        Ligne(-m, 0, kk - l, m, 0, kk - l);
    }
    glEnd();
}

} // namespace

NCRepere::NCRepere(int taille) : m_nTaille(taille)
{
    SetConserveEchelle(true);
    SetPosition(m_repere);
}

void NCRepere::DessineAxes(NCGL& scene, float k)
{
    switch (m_nStyle) {
    case 0: {
        const NCCouleurBase couleurs[3] = {NCCouleurBase(255, 0, 0), NCCouleurBase(0, 255, 0),
                                           NCCouleurBase(0, 0, 255)};
        for (int a = 0; a < 3; ++a) {
            // The colour is changed outside glBegin and glEnd, between which OpenGL permits few
            // calls; hence a separate pair for each axis.
            scene.SetCouleur(couleurs[a]);
            glBegin(GL_LINES);
            Ligne(0, 0, 0, a == 0 ? k : 0, a == 1 ? k : 0, a == 2 ? k : 0);
            glEnd();
        }
        return;
    }
    case 1:
    case 4:
        scene.SetCouleur(GetCouleur(0).GetCouleurBase());
        AxesFleches(k, m_nStyle == 4);
        return;
    case 2:
        scene.SetCouleur(GetCouleur(0).GetCouleurBase());
        glBegin(GL_LINES);
        Ligne(-k, 0, 0, k, 0, 0);
        Ligne(0, -k, 0, 0, k, 0);
        Ligne(0, 0, -k, 0, 0, k);
        glEnd();
        return;
    case 3: {
        scene.SetCouleur(GetCouleur(0).GetCouleurBase());
        glBegin(GL_LINES);
        Ligne(-k, 0, 0, k, 0, 0);
        Ligne(0, 0, -k, 0, 0, k);
        glEnd();
        // 0.707 is the cosine of 45 degrees, so the circle is an octagon; its first point is
        // repeated as the ninth to close the strip.
        const float c = 0.707f * k;
        const float cercle[9][3] = {{0, 0, -k}, {-c, 0, -c}, {-k, 0, 0}, {-c, 0, c}, {0, 0, k},
                                    {c, 0, c},  {k, 0, 0},   {c, 0, -c}, {0, 0, -k}};
        glBegin(GL_LINE_STRIP);
        for (const auto& p : cercle) glVertex3fv(p);
        glEnd();
        return;
    }
    default: return;
    }
}

void NCRepere::Dessiner(NCGL* scene)
{
    if (!scene || !IsAffiche(scene->GetNumeroVue())) return;
    const int mode = scene->GetModeAffichage();
    if (mode == 14 || mode == 22) return;
    const float p = scene->GetTaillePixel();
    m_fEchelleCourante = p;
    // At 0.5 units a pixel, a size of 80 gives axes 40 units long, which is 80 pixels.
    const float k = float(m_nTaille) * p;
    DessineDansRepere(scene, m_position, [&] {
        scene->DesactiveEclairage();
        // OpenGL calls need a current context, so without one no line is drawn.
        if (!IsContexteGLCourant()) return;
        glLineWidth(2.0f);
        DessineAxes(*scene, k);
        // Puts back OpenGL's default width, so that later lines do not come out thick.
        glLineWidth(1.0f);
    });
}

bool NCRepere::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    // A size of 80 gives a cube from -160 to 160. At one unit a pixel this holds the letters too,
    // which end at about 1.83 times the axis length.
    const float s = 2.0f * float(m_nTaille);
    const NCVecteur3D o = m_repere.GetOrigine();
    min = o - NCVecteur3D(s, s, s);
    max = o + NCVecteur3D(s, s, s);
    if (!place) return true;
    NCBoite3D boite;
    boite.m_Min = min;
    boite.m_Max = max;
    const NCBoite3D placee = boite.Transforme(m_position);
    min = placee.GetMin();
    max = placee.GetMax();
    return true;
}
