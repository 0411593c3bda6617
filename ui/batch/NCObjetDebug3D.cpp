/*
 * Draws a facet as a red outline with spheres at its corners and a green normal, and places such
 * an object in the current plan's state. Dessiner reads only m_facette, so the facet has to be
 * filled before the scene is drawn. PlaceObjetDebug takes charge of the object whatever its
 * result.
 */
#include "ui/batch/NCObjetDebug3D.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "core/colours/NCCouleurBase.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCGammeSelection.h"
#include "scene/gl/NCGL.h"
#include "ui/controls/AccesseursSimulation.h"

NCObjetDebug3D::~NCObjetDebug3D() = default;

void NCObjetDebug3D::Dessiner(NCGL* scene)
{
    if (!scene || !IsContexteGLCourant()) return;
    const UINT n = m_facette.GetNombre();
    // Ten pixels whatever the zoom.
    const float rayon = 10.0f * scene->GetTaillePixel();
    // This saves the depth state only. Line width and lighting are outside it, which is why they
    // are set back by hand at the end.
    glPushAttrib(GL_DEPTH_BUFFER_BIT);
    // Fragments at the same depth as a surface already drawn pass the test, so an outline lying on
    // its own face can show.
    glDepthFunc(GL_LEQUAL);
    scene->DesactiveEclairage();
    glLineWidth(3.0f);
    NCCouleurBase rouge;
    rouge.Set(250, 0, 0, 0.7f, 0.5f, 0.3f, 50.0f);
    scene->SetCouleur(rouge);
    glBegin(GL_LINES);
    for (UINT k = 0; k < n; ++k) {
        const NCVecteur3D& a = m_facette.Point(k);
        // The modulo closes the outline: three points give 0-1, 1-2, 2-0. With no point the loop
        // does not run and n is never a divisor.
        const NCVecteur3D& b = m_facette.Point((k + 1) % n);
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
    }
    glEnd();
    GLUquadric* quadrique = gluNewQuadric();
    gluQuadricNormals(quadrique, GLU_SMOOTH);
    for (UINT k = 0; k < n; ++k) {
        const NCVecteur3D& p = m_facette.Point(k);
        NCRepere3D translation;
        translation.SetOrigine(p);
        // gluSphere draws around the origin, so the translation is applied to the scene's own
        // frame and to the OpenGL matrix alike. Both are restored for each corner, or the next
        // sphere would start from this one.
        scene->AjouteCopie(scene->GetRepereCourant());
        scene->SetRepereCourant(scene->GetRepereCourant() * translation);
        glPushMatrix();
        glTranslatef(p.x, p.y, p.z);
        gluSphere(quadrique, rayon, 15, 10);
        scene->DepileRepere();
        glPopMatrix();
    }
    NCCouleurBase vert;
    vert.Set(0, 250, 0, 0.7f, 0.5f, 0.3f, 50.0f);
    scene->SetCouleur(vert);
    glLineWidth(2.0f);
    // The normal starts at the first point, so an empty facet draws none.
    if (n > 0) {
        const NCVecteur3D& a = m_facette.Point(0);
        const NCVecteur3D b = a + m_facette.normale * 10.0f;
        glBegin(GL_LINES);
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
        glEnd();
    }
    gluDeleteQuadric(quadrique);
    scene->ActiveEclairage();
    glLineWidth(1.0f);
    glPopAttrib();
}

bool PlaceObjetDebug(NCObjetDebug3D* objet)
{
    NCGammeSelection* gamme = GetGammeSelection();
    NCEtatObjet* objets = gamme ? gamme->GetEtatObjet() : nullptr;
    if (!objets) {
        // The object is deleted here, so the caller must not use its pointer after a false.
        delete objet;
        return false;
    }
    NCAttributObjet* attribut = objets->AjouteElement();
    *attribut = NCAttributObjet(NCAttributObjet::OBJET_PORTE, nullptr);
    // The new attribute takes the object over: it is deleted with it.
    attribut->SetObjet(objet, true);
    NCEtat* etat = objets->GetEtat();
    NCEtatBrut* bruts = etat ? &etat->GetBruts() : nullptr;
    // Without a stock in the state the attribute gets a null carrier.
    attribut->SetSupport(bruts && bruts->GetNombre() > 0 ? bruts->Element(bruts->GetNombre() - 1)->GetSupport()
                                                         : nullptr);
    attribut->SetTable(nullptr);
    attribut->SetActif(true);
    return true;
}
