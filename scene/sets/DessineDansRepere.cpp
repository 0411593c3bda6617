/*
 * Runs a drawing callback between saving and restoring the scene's frame, and the OpenGL matrix
 * too when a context is current.
 */
#include "scene/sets/DessineDansRepere.h"

#include <GL/glew.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

void DessineDansRepere(NCGL* scene, const NCRepere3D& repere, const std::function<void()>& dessin)
{
    if (!scene) return;
    scene->AjouteCopie(scene->GetRepereCourant());
    // Asked once, so that the push and the pop stay paired.
    const bool gl = IsContexteGLCourant();
    if (gl) {
        GLfloat g[16];
        repere.GetMatriceGL(g);
        glPushMatrix();
        glMultMatrixf(g);
    }
    scene->SetRepereCourant(scene->GetRepereCourant() * repere);
    dessin();
    scene->DepileRepere();
    if (gl) glPopMatrix();
}
