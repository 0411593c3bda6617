/*
 * Keeps the measures of a state and draws them together with the symbol of their frame. That
 * symbol has two uses: it is drawn, and the inverse of its placement becomes the label frame of a
 * measure when it is added. SetRepereCurseur therefore has to come before AjouteMesure for a new
 * frame to count; measures already in the list keep the label frame they were given. Paired
 * measures hold no link to each other: Dessiner pairs them by their rank among the active ones.
 */
#include "machine/state/NCEtatMesure.h"

#include <GL/glew.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCObjetFleche.h"
#include "scene/gl/NCGL.h"

NCEtatMesure::NCEtatMesure() : NCAttributObjet(OBJET, nullptr), m_pSymbole(std::make_unique<NCObjetFleche>(21)) {}

NCEtatMesure::~NCEtatMesure() = default;

NCAttributMesure* NCEtatMesure::AjouteMesure(int type, NCAttribut* support, const NCRepere3D& relatif,
                                             const NCRepere3D& global, const CString* texte,
                                             const NCVecteur3DEvolue* arc)
{
    NCAttributMesure* mesure = m_mesures.AjouteElement();
    mesure->SetType(type, arc);
    if (texte) mesure->GetEtiquette().SetTexte(*texte);
    mesure->Place(support, nullptr, relatif, global, nullptr, true);
    try {
        mesure->GetEtiquette().SetRepere(m_pSymbole->GetPosition().Inverse());
    } catch (int) {
        mesure->GetEtiquette().SetRepere(m_pSymbole->GetPosition());
    }
    return mesure;
}

void NCEtatMesure::Vide() { m_mesures.Vide(); }

NCAttributMesure* NCEtatMesure::ChercheMesure(int n, int type, bool actives)
{
    int rang = 0;
    for (UINT i = 0; i < m_mesures.GetNombre(); ++i) {
        NCAttributMesure* m = m_mesures.Element(i);
        if (m->GetTypeMesure() != type || (actives && !m->IsActif())) continue;
        // The rank is compared before it is raised, so n = 0 gives the first match; a negative n,
        // or one past the last match, ends in null.
        if (rang++ == n) return m;
    }
    return nullptr;
}

int NCEtatMesure::CompteMesures(int type, bool actives)
{
    int n = 0;
    for (UINT i = 0; i < m_mesures.GetNombre(); ++i) {
        NCAttributMesure* m = m_mesures.Element(i);
        if (m->GetTypeMesure() == type && (!actives || m->IsActif())) ++n;
    }
    return n;
}

void NCEtatMesure::SetRepereCurseur(const NCRepere3D& repere) { m_pSymbole->SetPosition(repere); }

void NCEtatMesure::Dessiner(NCGL* scene)
{
    if (!scene) return;
    m_pSymbole->Dessiner(scene);
    for (UINT i = 0; i < m_mesures.GetNombre(); ++i) m_mesures.Element(i)->Dessiner(scene);
    const int m = CompteMesures(DISTANCE_APPARIEE, true);
    // Leaves before any OpenGL call of its own when there is no pair to link or no context to
    // receive it.
    if (m == 0 || !IsContexteGLCourant()) return;
    glEnable(GL_NORMALIZE);
    scene->DesactiveEclairage();
    const float pixel = scene->GetTaillePixel();
    // Ranks 0 and 1 share a line, then 2 and 3. With m = 5 the loop ends after i = 2 and the fifth
    // measure gets none. Deactivating one measure shifts the ranks of the later ones, and so
    // changes the pairs.
    for (int i = 0; i + 1 < m; i += 2) {
        NCAttributMesure* a = ChercheMesure(i, DISTANCE_APPARIEE, true);
        NCAttributMesure* b = ChercheMesure(i + 1, DISTANCE_APPARIEE, true);
        if (!a || !b) break;
        const NCVecteur3D z = a->GetRepereGlobal().GetAxeZ();
        float d = 0.0f;
        NCVecteur3D min, max;
        // Height of the symbol of a in scene units: extents from 0 to 10, a scale ratio of 2 and a
        // pixel size of 0.1 give d = 2. Without a symbol or extents d stays 0 and the line joins
        // the origins.
        if (a->GetSymbole() && a->GetSymbole()->GetExtremites(min, max, false))
            d = (max.z - min.z) * a->GetSymbole()->GetRapEchelle() * pixel;
        const NCVecteur3D p1 = a->GetRepereGlobal().GetOrigine() + z * d;
        // The end at b is shifted along the Z axis of a too, so the line stays parallel to the one
        // joining the two origins.
        const NCVecteur3D p2 = b->GetRepereGlobal().GetOrigine() + z * d;
        glLineWidth(5.0f);
        scene->SetCouleurRGBA(0.0f, 1.0f, 0.0f, 1.0f);
        glBegin(GL_LINES);
        glVertex3f(p1.x, p1.y, p1.z);
        glVertex3f(p2.x, p2.y, p2.z);
        glEnd();
    }
    glDisable(GL_NORMALIZE);
    scene->ActiveEclairage();
}
