// The drawing of a whole simulation state into a scene: the floors first, then every
// attribute in table order (objects in collision in red), then the other placed objects.
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "scene/gl/NCGL.h"

namespace {

// The placed objects of the table, of kind 9 alone or of every other kind.
void DessineObjets(NCEtatObjet* objets, NCGL* scene, bool sols)
{
    if (!objets) return;
    for (UINT i = 0; i < objets->GetNombre(); ++i) {
        NCAttributObjet* objet = objets->Element(i);
        if (!objet->IsActif() || (objet->GetType() == NCAttributObjet::ZERO_MACHINE) != sols) continue;
        objet->Dessiner(scene);
    }
}

} // namespace

void NCEtat::Dessine(NCGL* scene)
{
    if (!scene || !m_bValide) return;
    m_verrou.Verrouille();
    const int mode = scene->GetModeAffichage();
    DessineObjets(m_pEtatObjet, scene, true);
    for (UINT i = 0; i < m_attributs.GetNombre(); ++i) {
        NCAttribut* attribut = *m_attributs.Element(i);
        if (!attribut || (mode == 24 && attribut->GetType() != NCAttribut::ENTITE)) continue;
        const bool collision = attribut->GetCollision() != nullptr;
        const bool forcee = scene->IsCouleurForcee();
        if (collision) scene->SetCouleurForcee(true);
        attribut->Dessiner(scene);
        if (collision) scene->SetCouleurForcee(forcee);
    }
    if (mode != 24 && mode != 25) DessineObjets(m_pEtatObjet, scene, false);
    m_verrou.Deverrouille();
}
