/*
 * Shows a point as a cross of three lines along its own axes, with a half length given in pixels.
 * Dessiner stores the current pixel size and GetExtremites reuses it, so the extent matches the
 * last drawing, or a pixel size of 1 before the first.
 */
#include "scene/objects/NCObjetPoint.h"

#include <GL/glew.h>

#include <cmath>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

NCObjetPoint::NCObjetPoint(const NCVecteur3D& point, int cache, unsigned int taille)
    : m_nTaille(taille), m_nCache(cache)
{
    SetPosition(NCRepere3D(point));
    if (GetNombreCouleurs() < 1) SetTableCouleurs(1);
    SetCouleurIndex(0, NCCouleur(255, 0, 0));
}

void NCObjetPoint::Dessiner(NCGL* scene)
{
    if (!scene) return;
    const bool gl = IsContexteGLCourant();
    // The name is loaded before the lines so that a pick can report them; an identifier of 0
    // leaves the name already loaded.
    if (gl && scene->GetModeAffichage() == 11 && m_nIdentifiant != 0) glLoadName(GLuint(m_nIdentifiant));
    scene->AjouteCopie(scene->GetRepereCourant());
    scene->SetRepereCourant(scene->GetRepereCourant() * m_position);
    m_fEchelleCourante = scene->GetTaillePixel();
    const float h = float(m_nTaille) * m_fEchelleCourante;
    if (gl) {
        GLfloat g[16];
        m_position.GetMatriceGL(g);
        glPushMatrix();
        glMultMatrixf(g);
        if (m_nCache == 0) {
            // The saved attributes bring back lighting, line width and colour for whatever is
            // drawn next.
            glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
            glDisable(GL_LIGHTING);
            if (GetSurlignage(scene->GetNumeroVue(), false) != 2) glLineWidth(2.0f);
            scene->SetCouleur(GetCouleur(0).GetCouleurBase(), true);
            glBegin(GL_LINES);
            glVertex3f(-h, 0, 0);
            glVertex3f(h, 0, 0);
            glVertex3f(0, -h, 0);
            glVertex3f(0, h, 0);
            glVertex3f(0, 0, -h);
            glVertex3f(0, 0, h);
            glEnd();
            glPopAttrib();
        }
        glPopMatrix();
    }
    scene->DepileRepere();
}

bool NCObjetPoint::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    // A size of 6 with a pixel size of 0.5 gives a half side of 3.
    const float h = float(m_nTaille) * m_fEchelleCourante;
    min = NCVecteur3D(-h, -h, -h);
    max = NCVecteur3D(h, h, h);
    if (!place || m_position.IsIdentite()) return true;
    PlaceExtremitesCube(m_position, min, max);
    return true;
}
