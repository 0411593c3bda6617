/*
 * Draws and picks the mark of a program tag at a toolpath point. PrepareDessin sets the depth
 * test, lighting, colour and line width once for a run of atoms of one group, and Dessine relies
 * on them for each atom. The local helpers place a drawing at the point and turn its label to the
 * screen, and they restore the matrix and the scene's frame afterwards.
 */
#include "plan/current/AtomFilaireBalise.h"

#include <GL/glew.h>

#include <GL/glu.h>

#include "core/geometry/TestsGeometriques.h"
#include "scene/gl/NCGL.h"

namespace {

// The frame and matrix pushed around a drawing at the point, both restored after.
template <class F>
void AuPoint(NCGL& scene, const NCVecteur3D& p, F dessin)
{
    scene.AjouteCopie(scene.GetRepereCourant());
    glPushMatrix();
    glTranslatef(p.x, p.y, p.z);
    // The scene's own frame receives the same translation as the OpenGL matrix, so the two agree
    // while dessin runs.
    NCRepere3D t;
    t.SetOrigine(p);
    scene.SetRepereCourant(scene.GetRepereCourant() * t);
    dessin();
    scene.DepileRepere();
    glPopMatrix();
}

// The model-view axes turned to face the screen, the origin kept.
void AligneEcran()
{
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Only the 3x3 part becomes the identity, any scale included; m[12] to m[14] hold the
    // translation and stay.
    for (int c = 0; c < 3; ++c)
        for (int l = 0; l < 3; ++l) m[4 * c + l] = c == l ? 1.0f : 0.0f;
    glLoadMatrixf(m);
}

// Overwrites the current matrix, so it must run inside AuPoint, whose glPopMatrix brings the old
// one back.
void Etiquette(NCGL& scene, const CString& texte, float decalage)
{
    AligneEcran();
    glTranslatef(decalage, decalage, 0.0f);
    scene.DessineTexte(texte);
}

} // namespace

void AtomFilaireBalise::Transforme(const NCRepere3D& repere) { m_point = repere.TransformePoint(m_point); }

// The copy shares the tag pointer, and the caller receives ownership of the new atom.
AtomFilaire* AtomFilaireBalise::Copie() { return new AtomFilaireBalise(m_pBalise, m_point, m_direction); }

int AtomFilaireBalise::GetGroupe() { return m_pBalise->symbole + 2; }

void AtomFilaireBalise::PrepareDessin(NCGL& scene)
{
    if (m_pBalise->symbole != 0 && m_pBalise->symbole != 1) return;
    glDepthFunc(GL_LEQUAL);
    scene.DesactiveEclairage();
    scene.SetCouleur(m_pBalise->couleur);
    glLineWidth(2.0f);
}

void AtomFilaireBalise::Dessine(NCGL& scene)
{
    const NCBalise& b = *m_pBalise;
    const float pixel = scene.GetTaillePixel();
    if (b.symbole == 1) {
        const NCVecteur3D fin = m_point + m_direction * b.taille;
        glBegin(GL_LINES);
        glVertex3f(m_point.x, m_point.y, m_point.z);
        glVertex3f(fin.x, fin.y, fin.z);
        glEnd();
        if (!b.nom3d.IsEmpty()) AuPoint(scene, m_point, [&] { Etiquette(scene, b.nom3d, 10.0f * pixel); });
        return;
    }
    if (b.symbole != 0) return;
    // With a pixel size of 0.05 and a taille of 10, the radius is 0.5 and the label is shifted by
    // 1.0.
    const float r = pixel * b.taille; // the sphere keeps its size on the screen
    AuPoint(scene, m_point, [&] {
        scene.ActiveEclairage();
        scene.SetCouleurRGBA(b.couleur.GetRouge(), b.couleur.GetVert(), b.couleur.GetBleu(), 1.0f);
        if (GLUquadric* q = scene.GetQuadrique()) {
            gluQuadricNormals(q, GLU_SMOOTH);
            gluSphere(q, r, 4, 4);
        }
        // Lighting goes off again because PrepareDessin is not repeated for the next atom of the
        // group.
        scene.DesactiveEclairage();
        if (!b.nom3d.IsEmpty()) Etiquette(scene, b.nom3d, 2.0f * r);
    });
}

bool AtomFilaireBalise::EstTouche(const NCVecteur3D& a, const NCVecteur3D& b, NCVecteur3D points[2])
{
    const NCVecteur3D fin = m_point + m_direction * m_pBalise->taille;
    const int r = IntersecteSegments(m_point, fin, a, b, points, 1, 1, 0.001f);
    return r == 2 || r == 4;
}
