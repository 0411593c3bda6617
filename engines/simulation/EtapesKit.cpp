/*
 * Carries a motion step of an engine through the kit object that GetMWFuncsLib returns: the
 * session is opened, the states are aligned, a head's motion is computed, and what its cut removed
 * or touched is booked on the engine. The functions keep no state of their own, so running values
 * such as the volume count and the step's alert table belong to the caller. AlerteTeteKit fills
 * that table head by head, and FusionneAlertesEtape then carries it into the run's alerts.
 * RechercheClsb calls RefaitPorteOutil for each length it tries.
 */
#include "engines/simulation/EtapesKit.h"

#include "engines/kit/MWFuncsLib.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "plan/current/NCGammeSelection.h"
#include "services/messages/CMessage.h"
#include "engines/kit/MWTool.h"
#include "engines/simulation/NCAlerteDetecte.h"
#include "engines/simulation/NCLiClsbIncidence.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCMvtTool.h"
#include "engines/simulation/RoutinesMoteur.h"
#include "machine/records/Indice.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "services/messages/NumerosSimulateur.h"

bool OuvreKitMoteur(NCIterateurSimu& moteur)
{
    MWFuncsLib& b = GetMWFuncsLib();
    b.SetErreurRun(&moteur.GetErreur());
    // A kit already started skips Initialise, where any result but 0 is a failure. On failure the
    // function returns before the last session is ended.
    if (!b.IsDemarre() && b.Initialise() != 0) {
        moteur.GetErreur().SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::SESSION, 0));
        return false;
    }
    b.DetruitSession();
    return true;
}

void PrepareEtatsKit(NCIterateurSimu& moteur)
{
    const int type = moteur.GetType();
    NCEtat& affichage = moteur.GetEtatAffichage();
    for (NCEtat* e : {&moteur.GetEtatPas(), &affichage, &moteur.GetEtatDebut(), &moteur.GetEtatCible()})
        PrepareEtatMoteur(type, *e, moteur.GetGamme());
    // The position is computed once, in the display state, and its objects are placed before the
    // other three states copy it, so all four start alike. Without a record list the display state
    // stays as prepared.
    NCConsult::Indice position = moteur.GetDebut();
    if (moteur.GetListe()) position.CalculeEtat(affichage);
    moteur.SetCourant(position);
    affichage.PlaceObjets();
    for (NCEtat* e : {&moteur.GetEtatPas(), &moteur.GetEtatDebut(), &moteur.GetEtatCible()})
        CopieEtatMoteur(type, affichage, *e);
}

CString TexteEtape(const NCConsult::Indice& position)
{
    // Number 12 at sub-step 3 gives "12,3". The casts make both arguments the int that %d expects.
    CString texte;
    texte.Format("%d,%d", int(position.GetNumero()), int(position.GetPas()));
    return texte;
}

bool MouvementTeteKit(NCIterateurSimu& moteur, int type, int tete, NCAttribut* brut, NCMvtTool& mouvement,
                      NCTypeMvtTool& typeMvt, int& machine, int& canal)
{
    if (!CalculeMvtToolTete(moteur, tete, brut, machine, canal, mouvement)) return false;
    NCEtat& etat = moteur.GetEtatAffichage();
    NCAttributHead* h = etat.GetTetes().GetElements()[tete];
    NCEtatCanal* etatCanal = etat.GetEtatCanal(machine, canal);
    // Movement code 0 counts as rapid; a channel without a state counts as not rapid.
    const bool rapide = etatCanal && etatCanal->m_nMouvement == 0;
    const NCOutil* outil = h && h->GetOutil() ? h->GetOutil()->GetOutil() : nullptr;
    typeMvt.Calcule(type, outil ? outil->GetFamille() : 0, tete, brut, etat, mouvement, rapide,
                    moteur.GetAlerteParam());
    MWFuncsLib& b = GetMWFuncsLib();
    NCVecteur3D decalage;
    // The offset depends on the motion and its kind, so both are computed first. A non-zero offset
    // then overwrites the motion, while typeMvt keeps the kind found before it.
    if (b.GetOutils() && b.GetOutils()->GetDecalageAlterne(&typeMvt, &mouvement, decalage, b.GetListesCoupe()) &&
        decalage.Norme() > 0.0f)
        CalculeMvtToolTete(moteur, tete, brut, machine, canal, mouvement, &decalage);
    return true;
}

void DeselectionneOutilsTetes(NCEtat& etat)
{
    MWTool* outils = GetMWFuncsLib().GetOutils();
    NCTab<NCAttributHead*>& tetes = etat.GetTetes();
    // Without tool bodies the condition fails at once and no head is visited.
    for (UINT i = 0; outils && i < tetes.GetNombre(); ++i) {
        NCAttributHead* h = tetes.GetElements()[i];
        if (h && h->IsActif() && h->GetOutil()) outils->Deselectionne(ReferenceOutilTete(h));
    }
}

void AjouteVolumeKit(NCIterateurSimu& moteur, double total, double& precedent, NCAttributHead* tete, int machine,
                     int canal)
{
    const NCAffichageParam* affichage = moteur.GetAffichageParam();
    if (!affichage || !affichage->IsCalculVolume()) return;
    const double etape = total - precedent;
    // The count moves on before the exits below, so volume cut without a head is not charged to
    // the next one. From 100 to 120 adds 20; a total that falls back to 5 adds nothing, and the
    // next step counts from 5.
    precedent = total;
    if (etape <= 0.0 || !tete) return;
    const NCOutil* outil = tete->GetOutil() ? tete->GetOutil()->GetOutil() : nullptr;
    const NCConsult::Indice position = moteur.GetCourant();
    AjouteVolumeEtape(moteur, machine, canal, ReferenceOutilTete(tete), outil ? int(outil->GetNum()) : 0,
                      position.GetProgramme(machine, canal), etape);
}

bool AlerteTeteKit(NCIterateurSimu& moteur, NCTabAlerteDetecte& etape, int machine, int canal, int brut, int tete)
{
    NCAlerteParam* a = moteur.GetAlerteParam();
    if (!a) return false;
    MWFuncsLib& b = GetMWFuncsLib();
    // The contacts must be noted first, because the alert test reads them from the parameters.
    b.NoteContacts(*a);
    if (!IsAlerteEtape(*a, b.IsAbandon())) return false;
    a->MemoriseDetections();
    const NCConsult::Indice position = moteur.GetCourant();
    etape.Ajoute(machine, canal, brut, tete, position.GetLigne(machine, canal), position.GetProgramme(machine, canal),
                 TexteEtape(position), *a);
    return true;
}

void FusionneAlertesEtape(NCIterateurSimu& moteur, NCTabAlerteDetecte& etape)
{
    NCTabAlerteDetecte nouvelles;
    const bool alerte = NCTabAlerteDetecte::ExtraitNouvelles(etape, moteur.GetAlertes(), nouvelles);
    if (alerte) NCTabAlerteDetecte::AjouteTout(nouvelles, moteur.GetAlertes());
    // Set on every merge, so a step whose alerts are all in the run's table already clears the
    // request.
    moteur.SetAlerte(alerte);
}

void RefaitPorteOutil(const NCOutilIndice& reference, NCOutilLibElement* assemblage, const NCLongueursOutil& longueurs)
{
    MWFuncsLib& b = GetMWFuncsLib();
    if (b.GetOutils()) b.GetOutils()->Deselectionne(reference);
    b.RefaitOutil(reference, assemblage, longueurs);
}

NCLongueursOutil RechercheClsb(NCIterateurSimu& moteur, NCClsbTool& record, int index, NCLiClsbIncidence& incidences,
                               NCOutilLibElement* assemblage, const NCOutilIndice& reference, int machine, int canal,
                               int brut, const NCLongueursOutil& depart, const std::function<int()>& coupe)
{
    const NCConsult::Indice position = moteur.GetCourant();
    NCClsbIncidence* incidence = incidences.Ajoute(
        position.GetProgramme(machine, canal), position.GetLigne(machine, canal), machine, canal, brut, index, 0.0f);
    MWFuncsLib& b = GetMWFuncsLib();
    // Each try clears the abandon flag before cutting, so a stop raised by the previous length
    // does not carry over into this one.
    const NCLongueursOutil e = record.Recherche(depart, 2, [&](const NCLongueursOutil& l) {
        RefaitPorteOutil(reference, assemblage, l);
        b.SetAbandon(false);
        return coupe();
    });
    record.GardeMax(e);
    incidence->brut = brut;
    // The length only grows: 50 replaces 45, 40 leaves it.
    if (e.GetLongueur() > incidence->longueur) incidence->longueur = e.GetLongueur();
    return e;
}
