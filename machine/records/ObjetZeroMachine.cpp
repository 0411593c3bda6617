/*
 * Draws the marker at a scale that follows the scene's pixel size, applying the same transforms to
 * the scene's frame and to the OpenGL matrix. Both are saved first and restored at the end.
 */
#include "machine/records/ObjetZeroMachine.h"

#include <GL/glew.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCCollisionFixeDessin.h"

namespace NCConsult {

ObjetZeroMachine::ObjetZeroMachine() { ConstruitObjetZeroMachine(*this); }

ObjetZeroMachine::~ObjetZeroMachine() = default;

void ObjetZeroMachine::Dessiner(NCGL* scene)
{
    if (!scene || scene->GetModeAffichage() == 22) return;
    // Without a current OpenGL context the frame and stored scale are still updated, but no piece
    // is drawn.
    const bool gl = IsContexteGLCourant();
    scene->AjouteCopie(scene->GetRepereCourant());
    if (gl) {
        glPushMatrix();
        // Scaling also changes the length of normals; this brings them back to unit length for
        // lighting.
        glEnable(GL_NORMALIZE);
    }
    const float s = scene->GetTaillePixel() * GetRapEchelle();
    m_fEchelleDessin = s;
    NCRepere3D echelle;
    echelle.SetAxes(NCVecteur3D(s, 0, 0), NCVecteur3D(0, s, 0), NCVecteur3D(0, 0, s));
    if (gl) glScalef(s, s, s);
    // Scale comes before placement, so the placement's offset is scaled too: with s = 10, an
    // offset of 2 becomes 20.
    scene->SetRepereCourant(scene->GetRepereCourant() * echelle * GetPosition());
    if (gl) {
        GLfloat g[16];
        GetPosition().GetMatriceGL(g);
        glMultMatrixf(g);
    }
    // Guarantees that colour 0 exists before it is read.
    if (GetNombreCouleurs() < 1) SetTableCouleurs(1);
    NCCouleurBase couleur = GetCouleur(0).GetCouleurBase();
    if (NCListeTabFixe<NCCollisionFixe>* pieces = GetListeCollisionFixe())
        for (UINT i = 0; i < pieces->GetNombre() && gl; ++i)
            NCCollisionFixeDessin(*pieces->Element(i)).Dessine(scene, couleur, true, 1.0f);
    if (gl) {
        glDisable(GL_NORMALIZE);
        glPopMatrix();
    }
    scene->DepileRepere();
}

} // namespace NCConsult
