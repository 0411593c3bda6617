/*
 * Gives the simulation engine its helper computations for a step: preparing and copying states,
 * expressing a head's movement in an object's frame, adding up removed volume, raising alerts and
 * filtering collisions. Movements and collisions are both judged between the engine's step-point
 * state and its displayed state. Nothing is kept here between calls; totals and flags live in the
 * engine, the alert settings and the lists passed in. For alerts, PrepareFlagsAlerte comes first,
 * then detections are raised, and IsAlerteEtape reads them.
 */
#include "engines/simulation/RoutinesMoteur.h"

#include "engines/simulation/NCCollisionDetecte.h"
#include "engines/simulation/NCEvaluateurArret.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCLiClsbIncidence.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/NCMvtTool.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "scene/collision/NCCollision.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCArretParam.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

void PrepareEtatMoteur(int, NCEtat& etat, NCGamme* gamme)
{
    if (gamme) gamme->MetAJourEtat(etat);
    NCFiltreRecords* filtre = etat.CreeFiltreRecords();
    // Everything is switched on first and two kinds off afterwards; the other order would switch
    // those two on again.
    filtre->SetTous(true);
    filtre->Set(NCFiltreRecords::DUREES_BLOC, false);
    filtre->Set(NCFiltreRecords::RECALCUL_POSITION, false);
}

// Types 0 to 4 are copied; for another type the destination is left unchanged, without any report.
void CopieEtatMoteur(int type, const NCEtat& source, NCEtat& destination)
{
    if (type >= 0 && type <= 4) destination.CopieEtat(source);
}

void CopieEtatComplet(int type, const NCEtat& source, NCEtat& destination)
{
    if (type < 0 || type > 4) return;
    destination = source;
    destination.MiseAJourListes();
}

bool RepereOutilObjet(NCEtat& etat, int tete, NCAttribut* objet, NCRepere3D& repere, const NCVecteur3D* decalage)
{
    NCTab<NCAttributHead*>& tetes = etat.GetTetes();
    if (tete < 0 || UINT(tete) >= tetes.GetNombre() || !objet) return false;
    NCAttributHead* h = tetes.GetElements()[tete];
    if (!h || !h->GetOutil()) return false;
    NCVecteur3D v = h->GetOutil()->GetVecteurOutil();
    if (decalage) v = v + *decalage;
    NCRepere3D pointe;
    // The tip's frame lies at minus the tool vector in the head's frame, and the object's inverse
    // then brings it into the object's frame. With unrotated frames, the head at z 200, the object
    // at z 100 and v (0,0,55), the resulting origin is at z 200 - 55 - 100 = 45.
    pointe.SetOrigine(NCVecteur3D(0, 0, 0) - v);
    repere = objet->GetRepereGlobal().InverseOrthonorme() * (h->GetRepereGlobal() * pointe);
    return true;
}

// The object belongs to the displayed state, the end of the movement; its counterpart in the
// step-point state gives the start. Both ends are taken relative to the object, so a moving table
// under a still head counts as movement. On false the movement is left emptied and machine and
// channel are 0.
bool CalculeMvtToolTete(NCIterateurSimu& moteur, int tete, NCAttribut* objet, int& machine, int& canal,
                        NCMvtTool& mouvement, const NCVecteur3D* decalage)
{
    mouvement.Vide();
    machine = canal = 0;
    NCEtat& avant = moteur.GetEtatPas();
    NCEtat& apres = moteur.GetEtatAffichage();
    if (tete < 0 || UINT(tete) >= avant.GetTetes().GetNombre() || UINT(tete) >= apres.GetTetes().GetNombre())
        return false;
    NCAttributHead* h0 = avant.GetTetes().GetElements()[tete];
    NCAttributHead* h1 = apres.GetTetes().GetElements()[tete];
    if (!h0 || !h1 || !objet) return false;
    if (!h1->IsActif() || !h0->IsActif() || !h1->IsTeteCourante()) return false;
    if (h1->GetNumeroMachine() != objet->GetNumeroMachine()) return false;
    NCAttribut* objetAvant = nullptr;
    // The object of the same kind and rank in the step-point state.
    NCTab<NCAttribut*>& tous = apres.GetAttributs();
    NCTab<NCAttribut*>& tousAvant = avant.GetAttributs();
    for (UINT i = 0; i < tous.GetNombre() && i < tousAvant.GetNombre(); ++i)
        if (tous.GetElements()[i] == objet) objetAvant = tousAvant.GetElements()[i];
    // Without a counterpart the object stands for itself at both ends, which leaves just the
    // head's movement.
    if (!objetAvant) objetAvant = objet;
    NCRepere3D debut, fin;
    if (!RepereOutilObjet(avant, tete, objetAvant, debut, decalage) ||
        !RepereOutilObjet(apres, tete, objet, fin, decalage))
        return false;
    mouvement.SetRepereDebut(debut);
    mouvement.SetRepereFin(fin);
    mouvement.SetRepereObjet(objet->GetRepereGlobal().InverseOrthonorme());
    NCRepere3D nez = objet->GetRepereGlobal().InverseOrthonorme() * h0->GetRepereGlobal();
    mouvement.SetRepereTete(nez);
    if (objet->GetSupport()) mouvement.SetRepereSupport(objet->GetSupport()->GetRepereGlobal());
    mouvement.SetRepereOutil(h0->GetRepereGlobal());
    // Reads back the support and tool frames, so it must follow the calls that set them.
    mouvement.SetRepereOutilSupport(mouvement.GetRepere(NCMvtTool::SUPPORT).InverseOrthonorme() *
                                    mouvement.GetRepere(NCMvtTool::OUTIL));
    mouvement.SetTete(h1);
    machine = h1->GetNumeroMachine();
    canal = h1->GetCanal();
    return true;
}

// The assembly is recognised by its address, so an equal copy is not found. A hit at rank 0 in the
// library of element number 3 gives (0, 1, 3); the 1 tells it from the (0, 0, 0) of no match.
NCOutilIndice ReferenceOutilGamme(NCGamme* gamme, const NCOutilLibElement* assemblage)
{
    if (!gamme || !assemblage) return NCOutilIndice(0, 0, 0);
    const int n = gamme->GetNbElements(NCGammeElement::TYPE_OUTIL_LIB);
    for (int k = 0; k < n; ++k) {
        NCGammeElement* e = gamme->GetElement(k, NCGammeElement::TYPE_OUTIL_LIB);
        NCOutilLib* lib = e ? e->GetOutilLib() : nullptr;
        if (!lib) continue;
        for (int i = 0; i < lib->GetNombre(); ++i)
            if (lib->GetElement(NCOutilIndice(i)) == assemblage) return NCOutilIndice(i, 1, e->GetNumero());
    }
    return NCOutilIndice(0, 0, 0);
}

bool IsPieceTournante(const NCTypeMvtTool& type) { return type.m_nEtatMoteurPiece != 0; }

void AjouteVolumeEtape(NCIterateurSimu& moteur, int machine, int canal, const NCOutilIndice& outil, int numero,
                       int programme, double volume)
{
    if (volume <= 0.0) return;
    NCLiiRemovedAndRuptureVolume& volumes = moteur.Volumes();
    // Volume adds up over the steps: 90 stored and 15 removed now write 105. The total is stored
    // before IsRupture is asked, so that the answer takes this step into account.
    const double total = volumes.GetRemoved(machine, canal, outil, programme) + volume;
    volumes.SetRemoved(machine, canal, outil, numero, programme, total);
    if (!volumes.IsRupture(machine, canal, outil, programme)) return;
    const float limite = float(volumes.GetLimite(outil));
    NCArretParam* arrets = moteur.GetArretParam();
    // Stop and alert are independent: each has its own volume switch, and the alert also needs the
    // tool collision checks on.
    if (arrets && arrets->IsVolumeLimite() && moteur.GetEvaluateurArret())
        moteur.GetEvaluateurArret()->NoteVolumeLimite(numero, float(total), limite);
    NCAlerteParam* alertes = moteur.GetAlerteParam();
    if (alertes && alertes->IsCollisionsOutils() && alertes->IsVolumeLimite())
        alertes->SignaleVolume(numero, float(total), limite);
}

double VolumeEtape(NCIterateurSimu& moteur, int machine, int canal, const NCOutilIndice& outil, int programme)
{
    return moteur.GetVolumes() ? moteur.GetVolumes()->GetRemoved(machine, canal, outil, programme) : 0.0;
}

bool IsVolumeRupture(NCIterateurSimu& moteur, int machine, int canal, const NCOutilIndice& outil, int programme)
{
    return moteur.GetVolumes() && moteur.GetVolumes()->IsRupture(machine, canal, outil, programme);
}

// Returns true when the attachment check is on. The detections are reset first because
// FlagsAlerteMouvement raises them and never lowers one.
bool PrepareFlagsAlerte(NCAlerteParam& a)
{
    a.RazDetectionsEtape();
    a.SetControleNonCoupant(a.IsCollisionsOutils() && a.IsNonCoupant());
    if (!a.IsAttachement()) return false;
    a.SetControleAttachement(true);
    return true;
}

void FlagsAlerteMouvement(const NCConsult::Record* record, const NCTypeMvtTool& type, NCAlerteParam& a)
{
    // A tool change raises neither detection; a null record is judged by the movement type alone.
    if (record && record->GetType() == NCConsult::CHG_TOOL) return;
    if (type.m_bRapide && a.IsCollisionsOutils() && a.IsRapide()) a.SetDetection(NCAlerteParam::DETECTION_RAPIDE, true);
    if (type.m_nCode == 8 && a.IsCollisionsOutils() && a.IsBroche())
        a.SetDetection(NCAlerteParam::DETECTION_BROCHE, true);
}

bool IsAlerteEtape(const NCAlerteParam& a, bool mouvement)
{
    typedef NCAlerteParam P;
    // These detections count even in a step without movement. The three below need one, so a rapid
    // detection with mouvement false gives no alert.
    if (a.IsDetection(P::DETECTION_BROCHE) || a.IsDetection(P::DETECTION_CADENCE) ||
        a.IsDetection(P::DETECTION_LONGUEUR) || a.IsDetection(P::DETECTION_VOLUME) || a.IsDetection(P::DETECTION_BRIDE))
        return true;
    return mouvement && (a.IsDetection(P::DETECTION_NON_COUPANT) || a.IsDetection(P::DETECTION_RAPIDE) ||
                         a.IsDetection(P::DETECTION_ATTACHEMENT));
}

// Merges the incidences of one tool and keeps the greatest length: 12, 15 and 9 give 15, with the
// other fields those of the first. The result must be another list than the source, since it is
// emptied before the source is read. When the check is off or there is no source it keeps its old
// content, so look at the return value first.
bool CollecteIncidencesClsb(const NCAlerteParam& alertes, NCLiClsbIncidence* source, NCLiClsbIncidence& incidences)
{
    if (!alertes.IsLongueurSousAttachement() || !source) return false;
    incidences.Vide();
    for (UINT i = 0; i < source->GetNombre(); ++i) {
        const NCClsbIncidence e = *source->Element(i);
        if (NCClsbIncidence* t = incidences.ChercheOutil(e)) {
            if (e.longueur > t->longueur) t->longueur = e.longueur;
        } else {
            *incidences.AjouteElement() = e;
        }
    }
    return incidences.GetNombre() > 0;
}

void TesteCollisionEtape(NCIterateurSimu& moteur, NCCollision& marqueur, NCReserveParam* reserve,
                         NCTabCollisionDetecte& collisions)
{
    if (!reserve) return;
    marqueur.Efface();
    moteur.GetEtatAffichage().EffaceCollisions();
    const NCConsult::Indice position = moteur.GetCourant();
    const NCConsult::Record* r = position.GetRecord();
    if (!r || !NCConsult::ListeRecords::IsMouvement(r)) return;
    if (!marqueur.TestEtats(moteur.GetEtatPas(), moteur.GetEtatAffichage(), reserve, true)) return;
    NCCollisionDetecte c(marqueur.GetPremierObjet(), marqueur.GetSecondObjet(), marqueur.GetPremierType(),
                         marqueur.GetSecondType(), position.GetLigne(0, 0), position.GetProgramme(0, 0), 0, 0);
    NCCollisionDetecte* connue = NCTabCollisionDetecte::Cherche(c, &collisions);
    if (!connue) {
        collisions.Ajoute(c);
    } else if (connue->m_nLigne == c.m_nLigne && connue->m_nProgramme == c.m_nProgramme) {
        marqueur.Efface();
    } else {
        connue->m_nLigne = c.m_nLigne;
        connue->m_nProgramme = c.m_nProgramme;
    }
}

// An element passes with one of its three flags correct, as a box or cylinder, or with a nonzero
// offset; one that meets none of these rejects the set. Null elements are skipped, and a null or
// empty set is compatible.
bool IsListeCompatible(NCObjetSet* set)
{
    for (UINT i = 0; set && i < set->GetNbElements(); ++i) {
        NCObjetElement* e = set->GetElement(i);
        if (!e || e->IsOrigineCorrect() || e->IsRefacetiseCorrect() || e->IsApproxCorrect()) continue;
        const unsigned int type = e->GetType();
        if (type != NCObjetElement::TYPE_BOITE && type != NCObjetElement::TYPE_CYLINDRE && e->GetOffset() == 0)
            return false;
    }
    return true;
}

// The factor shrinks as the quality rises from 1 to 5: a value of 50 at quality 3 gives 50 times
// 0.001, or 0.05. Another mode or quality gives 1.0, whatever the value.
double TolerancePasKit(int mode, int qualite, double valeur)
{
    static constexpr double facteurs[] = {0.004, 0.002, 0.001, 0.0005, 0.00028571428};
    if (mode != 2 || qualite < 1 || qualite > 5) return 1.0;
    return valeur * facteurs[qualite - 1];
}
