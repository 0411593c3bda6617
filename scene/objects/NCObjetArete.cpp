/*
 * Draws an edge with its two end markers and manages the owned list of selection markers. The
 * markers and the segment share the edge's own coordinates, so the edge's position is applied once
 * around all three. The list hands out pick names from a running counter and later finds the
 * object by the name picked.
 */
#include "scene/objects/NCObjetArete.h"

#include <GL/glew.h>

#include <algorithm>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

NCObjetArete::NCObjetArete(const NCVecteur3D& debut, const NCVecteur3D& fin, int cache)
    : m_debut(debut, cache, 15), m_fin(fin, cache, 15)
{
    if (GetNombreCouleurs() < 1) SetTableCouleurs(1);
    SetCouleurIndex(0, NCCouleur(255, 255, 0));
}

// The scene's frame stack is kept in step with the GL matrix stack, and is pushed and popped even
// when no GL context is current. The pick name is loaded before anything is drawn, since
// glLoadName is not allowed between glBegin and glEnd.
void NCObjetArete::Dessiner(NCGL* scene)
{
    if (!scene) return;
    const bool gl = IsContexteGLCourant();
    if (gl && scene->GetModeAffichage() == 11 && m_nIdentifiant != 0) glLoadName(GLuint(m_nIdentifiant));
    scene->AjouteCopie(scene->GetRepereCourant());
    scene->SetRepereCourant(scene->GetRepereCourant() * m_position);
    if (gl) {
        GLfloat g[16];
        m_position.GetMatriceGL(g);
        glPushMatrix();
        glMultMatrixf(g);
    }
    m_debut.Dessiner(scene);
    m_fin.Dessiner(scene);
    if (gl) {
        const NCVecteur3D a = m_debut.GetPoint(), b = m_fin.GetPoint();
        // Saves line width, lighting and current colour, so the changes below don't reach the next
        // object drawn.
        glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
        if (GetTypeAff(scene->GetNumeroVue()) != 2) glLineWidth(2.0f);
        glDisable(GL_LIGHTING);
        scene->SetCouleur(GetCouleur(0).GetCouleurBase(), true);
        glBegin(GL_LINES);
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
        glEnd();
        glPopAttrib();
        glPopMatrix();
    }
    scene->DepileRepere();
}

bool NCObjetArete::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    NCVecteur3D a, b, c, d;
    // The markers' own positions are always applied; place concerns only the edge's position,
    // applied to the union at the end. One marker with a box is enough.
    const bool premier = m_debut.GetExtremites(a, b, true);
    const bool second = m_fin.GetExtremites(c, d, true);
    if (!premier && !second) return false;
    if (!premier) {
        a = c;
        b = d;
    } else if (second) {
        a = NCVecteur3D(std::min(a.x, c.x), std::min(a.y, c.y), std::min(a.z, c.z));
        b = NCVecteur3D(std::max(b.x, d.x), std::max(b.y, d.y), std::max(b.z, d.z));
    }
    min = a;
    max = b;
    if (place && !m_position.IsIdentite()) PlaceExtremitesCube(m_position, min, max);
    return true;
}

// Objects after i move down by one, so indices obtained earlier from Indice no longer hold.
bool NCListeObjetSelection::Supprime(UINT i)
{
    if (i >= m_objets.size()) return false;
    delete m_objets[i];
    m_objets.erase(m_objets.begin() + i);
    return true;
}

int NCListeObjetSelection::Indice(const NCObjetSelection* objet) const
{
    for (size_t i = 0; i < m_objets.size(); ++i)
        if (m_objets[i] == objet) return int(i);
    return -1;
}

void NCListeObjetSelection::Vide()
{
    for (NCObjetSelection* o : m_objets) delete o;
    m_objets.clear();
}

void NCListeObjetSelection::AttribueNomsPick(int& compteur)
{
    for (NCObjetSelection* o : m_objets) o->AttribueIdentifiant(compteur);
}

NCObjetSelection* NCListeObjetSelection::ChercheNom(int nom) const
{
    for (NCObjetSelection* o : m_objets)
        if (o->GetIdentifiant() == nom) return o;
    return nullptr;
}
