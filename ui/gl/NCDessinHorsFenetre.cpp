/*
 * Draws the scene again into a frame buffer of its own and leaves that buffer bound for reading,
 * so that later reads take its pixels and depths. Dessine first notes the bound buffer, the read
 * buffer and the presentation flag; Restaure puts them back. Restaure runs at the start of each
 * Dessine, when the allocation fails, and in the destructor.
 */
#include "ui/gl/NCDessinHorsFenetre.h"

#include <GL/glew.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/CGL.h"

NCDessinHorsFenetre::~NCDessinHorsFenetre() { Restaure(); }

bool NCDessinHorsFenetre::Dessine()
{
    Restaure();
    m_scene.ActiveContexte();
    const int largeur = m_scene.GetLargeur(), hauteur = m_scene.GetHauteur();
    if (!IsContexteGLCourant() || largeur <= 0 || hauteur <= 0 || !glBindFramebuffer) return false;
    GLint ancien = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &ancien);
    m_nAncienTampon = ancien;
    GLint lecture = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &lecture);
    m_nAncienneLecture = lecture;
    m_bPresentation = m_scene.IsPresentation();
    // Set before the allocation, since Restaure undoes nothing without it.
    m_bLie = true;
    if (!m_tampon.Alloue(largeur, hauteur)) {
        Restaure();
        return false;
    }
    m_tampon.Lie();
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    m_scene.SetPresentation(false);
    m_bDessine = m_scene.Redessine() != 0;
    glFinish();
    m_scene.SetPresentation(m_bPresentation);
    // A draw may have made its context current again, which binds the window's own buffer.
    m_tampon.Lie();
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return m_bDessine;
}

float NCDessinHorsFenetre::LitProfondeur(int x, int y) const
{
    if (!m_bDessine || x < 0 || y < 0 || x >= m_tampon.largeur || y >= m_tampon.hauteur) return 1.0f;
    float z = 1.0f;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // OpenGL counts rows from the bottom: in a buffer 100 high, y = 0 reads row 99.
    glReadPixels(x, m_tampon.hauteur - 1 - y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &z);
    return z;
}

void NCDessinHorsFenetre::Restaure()
{
    m_bDessine = false;
    if (!m_bLie) return;
    m_bLie = false;
    m_scene.SetPresentation(m_bPresentation);
    m_scene.ActiveContexte();
    // Without a current context the OpenGL calls below have nothing to act on; presentation is
    // already back by then.
    if (!IsContexteGLCourant()) return;
    m_tampon.Libere();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_nAncienTampon));
    glReadBuffer(GLenum(m_nAncienneLecture));
}
