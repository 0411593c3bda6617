/*
 * Copies the running engine's stock into a comparison screen, compares it there with the part and
 * draws the result. During a run it also lays the current tool over the screens. Both paths find
 * the engine through ZBFuncsLib and share one screen holder, whose busy flag is up from before the
 * part is copied until the result is drawn.
 */
#include "engines/zbuffer/fonctions/NCGestionComparaison.h"

#include "engines/simulation/NCSimuThread.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/settings/NCComparParam.h"

bool NCGestionComparaison::Compare(int vue, NCImageProfondeur& image, const NCRepere3D& repere, int largeur,
                                   int hauteur, NCObjetCol& piece, NCComparParam& parametres, bool reutilise, int stock,
                                   const std::function<bool()>& arret)
{
    if (largeur <= 0 || hauteur <= 0) return false;
    NCEcranZB* ecran = m_ecrans.GetEcran(&image);
    if (!ecran) ecran = m_ecrans.NouvelEcran(&image);
    if (image.largeur != largeur || image.hauteur != hauteur) {
        image.Dimensionne(largeur, hauteur);
        // Cells computed at the old size don't fit the new picture, so the caller's reuse flag is
        // overridden.
        reutilise = false;
    }
    ecran->Set(repere, &image, vue);
    // The first solid is taken again on later comparisons, so solids don't pile up.
    ZBSolid* brut = ecran->GetSolides().empty() ? ecran->NouveauSolide() : ecran->GetSolides()[0].get();
    brut->Dimensionne(nullptr, 0, repere, largeur, hauteur, ZBSolid::TYPE_BRUT_COUPE, 0);
    if (!ZBFuncsLib::CopieBrut(stock, *brut)) return false;
    m_ecrans.m_bOccupe = true;
    m_ecrans.GetPiece() = piece;
    ecran->CalculeComparaison(m_ecrans.GetPiece(), NCRepere3D(), true, reutilise, parametres, arret);
    ecran->Finalise();
    ecran->MetAJourAffichage(parametres);
    m_ecrans.m_bOccupe = false;
    return true;
}

bool NCGestionComparaison::AfficheOutil(NCComparParam& parametres)
{
    NCIterateurSimuZb* zb = ZBFuncsLib::GetIterateur();
    const NCSimuThread* t = zb ? zb->GetThread() : nullptr;
    if (!t || !t->IsEnCours() || t->IsEnFin() || t->IsFini()) return false;
    NCOutilLibElement* outil = nullptr;
    NCRepere3D repere;
    // The lock covers just the reading of tool and frame; drawing follows its release.
    zb->Verrouille();
    const bool trouve = zb->GetDernierOutil(outil, repere);
    zb->Deverrouille();
    if (!trouve) return false;
    m_ecrans.MetAJourOutil(outil, repere, parametres);
    return true;
}
