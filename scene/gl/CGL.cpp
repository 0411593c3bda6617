#include "scene/gl/CGL.h"

#include <GL/glew.h>

#include "platform/gl/NCContexteGLHorsEcran.h"

CGL::CGL() = default;

CGL::~CGL() = default;

void CGL::SetTaille(int largeur, int hauteur)
{
    m_nLargeur = largeur > 0 ? largeur : 1;
    m_nHauteur = hauteur > 0 ? hauteur : 1;
}

void CGL::SauveRepereVue()
{
    if (!IsContexteGLCourant()) return;
    GLfloat g[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, g);
    m_repereVue.SetMatriceGL(g);
}

bool CGL::EstModeSelection() const
{
    if (!IsContexteGLCourant()) return false;
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    return mode == GL_SELECT;
}

void CGL::Redessine() { ++m_nRedessins; }

void CGL::SetListePlansCoupe(NCListeS<NCPlansCoupe*>* liste)
{
    if (!liste || liste == &m_plansCoupe) return;
    m_plansCoupe.Vide();
    for (NCNoeudListeS<NCPlansCoupe*>* n = liste->GetPremier(); n; n = n->Suivant())
        *m_plansCoupe.AjouteElement() = n->valeur;
}
