/*
 * Wraps the immediate-mode OpenGL calls that scenes use for colours, materials, normals, vertices
 * and lighting, and keeps a stack of frames. The OpenGL wrappers do nothing without a current
 * context, so callers need not test for one. Colours and materials given as NCCouleurBase are
 * unpacked and passed to the RGBA methods, where the forced colour is applied.
 */
#include "scene/gl/NCGL.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "core/colours/NCCouleurBase.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/gl/NCContexteGLHorsEcran.h"

NCGL::NCGL()
{
    m_pQuadrique = gluNewQuadric();
    if (m_pQuadrique) gluQuadricNormals(m_pQuadrique, GLU_SMOOTH);
}

NCGL::~NCGL()
{
    if (m_pQuadrique) gluDeleteQuadric(m_pQuadrique);
}

float NCGL::GetTaillePixel() const
{
    // A window of 800 by 500 with an extent of 10 gives 10 / 500 = 0.02; a side of zero is
    // replaced by 1 to avoid dividing by zero.
    const int cote = m_nLargeur < m_nHauteur ? m_nLargeur : m_nHauteur;
    return m_fEtendueVue / float(cote > 0 ? cote : 1);
}

void NCGL::Normale(const NCVecteur3D& n)
{
    if (IsContexteGLCourant()) glNormal3f(n.x, n.y, n.z);
}

void NCGL::Sommet(const NCVecteur3D& p)
{
    if (IsContexteGLCourant()) glVertex3f(p.x, p.y, p.z);
}

void NCGL::SetCouleurRGBA(float r, float g, float b, float a, bool sansSuivi)
{
    if (!IsContexteGLCourant()) return;
    // The forced colour is pure red; the opacity asked for is kept.
    if (m_bCouleurForcee) {
        r = 1.0f;
        g = 0.0f;
        b = 0.0f;
    }
    if (!sansSuivi) {
        // The tracked parameters are chosen before tracking is enabled, because enabling it copies
        // the current colour into them at once. With sansSuivi, tracking that is already on stays
        // on.
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
    }
    glColor4f(r, g, b, a);
}

void NCGL::SetMateriauRGBA(float r, float g, float b, const float coefficients[4], unsigned int faces)
{
    if (!IsContexteGLCourant()) return;
    if (m_bCouleurForcee) {
        r = 1.0f;
        g = 0.0f;
        b = 0.0f;
    }
    const float ambiant = coefficients[0];
    const float diffus = coefficients[1];
    const float opacite = coefficients[2];
    const GLfloat a[4] = {r * ambiant, g * ambiant, b * ambiant, opacite};
    const GLfloat d[4] = {r * diffus, g * diffus, b * diffus, opacite};
    const GLfloat s[4] = {0.3f, 0.3f, 0.3f, opacite};
    // OpenGL accepts a shininess of 0 to 128 only and rejects other values with an error, leaving
    // the old one in place.
    float brillance = coefficients[3];
    if (brillance < 0.0f) brillance = 0.0f;
    if (brillance > 128.0f) brillance = 128.0f;
    glMaterialfv(GLenum(faces), GL_AMBIENT, a);
    glMaterialfv(GLenum(faces), GL_DIFFUSE, d);
    glMaterialfv(GLenum(faces), GL_SPECULAR, s);
    glMaterialf(GLenum(faces), GL_SHININESS, brillance);
}

void NCGL::SetCouleur(const NCCouleurBase& couleur, bool sansSuivi)
{
    SetCouleurRGBA(couleur.GetRouge(), couleur.GetVert(), couleur.GetBleu(), couleur.GetAlpha(), sansSuivi);
}

void NCGL::SetMateriau(const NCCouleurBase& couleur, unsigned int faces, bool sansSuivi)
{
    // The ambient coefficient is half the diffuse one: a diffuse of 0.8 gives an ambient of 0.4.
    const float coefficients[4] = {couleur.GetDiffus() * 0.5f, couleur.GetDiffus(), couleur.GetAlpha(),
                                   couleur.GetBrillance()};
    SetMateriauRGBA(couleur.GetRouge(), couleur.GetVert(), couleur.GetBleu(), coefficients, faces);
    if (!sansSuivi) SetCouleur(couleur, false);
}

void NCGL::ActiveEclairage()
{
    if (IsContexteGLCourant()) glEnable(GL_LIGHTING);
}

void NCGL::DesactiveEclairage()
{
    if (IsContexteGLCourant()) glDisable(GL_LIGHTING);
}

int NCGL::AjouteCopie(const NCRepere3D& repere)
{
    *m_pileReperes.AjouteFin() = repere;
    return int(m_pileReperes.GetNombre()) - 1;
}

void NCGL::DepileRepere()
{
    NCNoeudListeD<NCRepere3D>* dernier = m_pileReperes.GetDernierNoeud();
    if (!dernier) {
        m_repereCourant = NCRepere3D();
        return;
    }
    // The frame is copied out before its node is removed from the list.
    m_repereCourant = dernier->valeur;
    m_pileReperes.SupprimeFin();
}

void NCGL::InitEtatApercu(float rouge, float vert, float bleu)
{
    if (!IsContexteGLCourant()) return;
    glEnable(GL_DEPTH_TEST);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    // This only stores the background colour; the buffer is filled by a later glClear.
    glClearColor(rouge, vert, bleu, 0.0f);
}

int NCGL::TypeAffApercu() { return PreferencesCourantes && PreferencesCourantes->IsFenetreOpenGLImage() ? 2 : 0; }
