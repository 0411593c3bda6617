/*
 * Carries out one plan element for one channel by adding records to the channel's store and, where
 * later lines depend on the result, updating the channel's state or the shared plan state.
 * NCGamme_ExecLigne picks the action from the element's type. Every channel passes through every
 * plan line, so an action must either be repeatable, be limited to one machine or be kept to a
 * single channel. Machine lines at level 0 and activation lines also write a barrier of
 * semaphores, whose names are built so that all channels arrive at the same ones.
 */
#include "plan/execution/LignesGamme.h"

#include <algorithm>

#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/values/CArret.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeProgrammeIso.h"
#include "plan/execution/NCCanalExecution.h"
#include "plan/process/NCGamme.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// Elements of the type at positions before the position.
int RangAvant(NCGamme& gamme, int type, int position)
{
    // Gives the 0-based rank of an element among those of its type. In a list of part, stock,
    // part, the part at position 2 has rank 1. Null entries still take up a position.
    int rang = 0, i = 0;
    for (NCNoeudListeD<NCGammeElement*>* n = gamme.GetListe().GetPremier(); n && i < position; n = n->Suivant(), ++i)
        if (n->valeur && n->valeur->GetType() == type) ++rang;
    return rang;
}

NCConsult::RecordChgPos* AjouteChgPos(NCCanalExecution& canal, int type, int n)
{
    // The cast relies on AjouteRecord making the class that belongs to the type asked for; the
    // same holds for the other records added here.
    auto* r = static_cast<NCConsult::RecordChgPos*>(canal.GetListeRecords()->AjouteRecord(NCConsult::ELEMENT_CHGPOS));
    r->m_nTypeElement = type;
    r->m_nElement = n;
    return r;
}

void AjouteMontage(NCCanalExecution& canal, int type, int n, bool monte)
{
    auto* r = static_cast<NCConsult::RecordMontage*>(canal.GetListeRecords()->AjouteRecord(NCConsult::ELEMENT_MONTAGE));
    r->m_nTypeElement = type;
    r->m_nElement = n;
    r->m_bActif = monte ? 1 : 0;
}

void ExecObjet(NCCanalExecution& canal, NCGamme& gamme, NCGammeElement& e, int ligne)
{
    if (!e.IsUtilise() || !e.IsCharge()) return;
    const int type = TypeObjetRecord(e.GetType());
    const int n = RangAvant(gamme, e.GetType(), ligne);
    const NCMiseEnPosition& mep = static_cast<NCGammeElementMep&>(e).GetMiseEnPosition();
    // The placement is recorded before the mounting, so on replay the object has its position when
    // it appears.
    AjouteChgPos(canal, type, n)->m_position = mep;
    AjouteMontage(canal, type, n, true);
    // The shared plan state must follow the record, because ExecChgPosition composes later changes
    // onto this frame. The frame is set and not composed, so several channels running the line
    // leave the same result.
    if (NCEtat* plan = canal.GetEtatPlan())
        if (NCAttributMep* a = plan->GetAttribut(type, UINT(n))) a->SetRepere(mep.GetRepere());
}

// The head attribute of the machine state carried by a head entity of that pot number; its
// index in the head table goes to indice.
NCAttributHead* ChercheTetePot(NCEtatMachine& etat, int pot, int& indice)
{
    // The first match is returned. When there is none, indice is left untouched and must not be
    // used.
    for (UINT i = 0; i < etat.GetTetes().GetNombre(); ++i) {
        NCAttributHead* h = etat.GetAttributTete(int(i));
        const NCMachineEntite* e = h ? h->GetEntiteSupport() : nullptr;
        if (e && e->GetNumPot() == pot) {
            indice = int(i);
            return h;
        }
    }
    return nullptr;
}

void ExecOutilLib(NCCanalExecution& canal, NCGamme& gamme, NCGammeElement& e, int ligne)
{
    NCMachineMove* machine = GetMachineMoveGamme(e.GetNumeroMachine());
    NCOutilLib* lib = e.GetOutilLib();
    NCEtat* etat = canal.GetEtat();
    if (!machine || !lib || !etat) return;
    NCEtatMachine* etatMachine = etat->GetEtatMachine(machine);
    if (!etatMachine) return;
    (void)gamme;
    for (int k = 0; k < lib->GetNombre(); ++k) {
        NCOutilLibElement* assemblage = lib->GetElement(NCOutilIndice(k));
        // Only assemblies given a head number above 0 are mounted; the others just stay in the
        // library.
        if (!assemblage || assemblage->GetNumeroTete() <= 0) continue;
        int indice = 0;
        NCAttributHead* tete = ChercheTetePot(*etatMachine, assemblage->GetNumeroTete(), indice);
        if (!tete) continue;
        NCConsult::ListeRecords* liste = canal.GetListeRecords();
        // The accessory's record goes in before the tool change it belongs to.
        if (assemblage->GetAccessoire()) liste->AjouteRecord(NCConsult::ACCESSOIRE_DEPLACEMENT);
        auto* r = static_cast<NCConsult::RecordChgTool*>(liste->AjouteRecord(NCConsult::CHG_TOOL));
        r->m_nTete = indice;
        r->m_bPresent = 1;
        // A tool is identified by the plan line of its library together with its index in that
        // library, so both are stored.
        r->m_nPorteOutil = ligne;
        r->m_nOutil = k;
        r->m_pOutil = assemblage;
        // The channel's state is changed at once as well as through the record, so that the lines
        // that follow already see the tool.
        tete->SetOutil(k, 1, ligne, assemblage);
        // With several mounted assemblies the last one ends up as the current tool.
        canal.SetOutilCourant(assemblage);
    }
}

// Whether the element at the position lies inside a channel block of the plan.
bool DansBlocCanal(NCGamme& gamme, int position)
{
    // Counts the blocks open just before the position. For start, X, end, Y the depth is 1 at X
    // and 0 at Y. An end without a start is ignored, so the depth never goes below 0.
    int profondeur = 0, i = 0;
    for (NCNoeudListeD<NCGammeElement*>* n = gamme.GetListe().GetPremier(); n && i < position; n = n->Suivant(), ++i) {
        if (!n->valeur) continue;
        if (n->valeur->GetType() == NCGammeElement::TYPE_DEB_CANAL) ++profondeur;
        if (n->valeur->GetType() == NCGammeElement::TYPE_FIN_CANAL && profondeur > 0) --profondeur;
    }
    return profondeur > 0;
}

void ExecChgPosition(NCCanalExecution& canal, NCGamme& gamme, NCGammeChgPosition& e, int ligne)
{
    NCGammeElement* reference = e.GetElementReference();
    if (!e.IsUtilise() || !reference) return;
    // Every channel runs every plan line, and the frame is composed onto the shared plan
    // state: outside a channel block the change is carried out by channel 0 of its machine
    // alone, or the object would be moved once per channel.
    if (!DansBlocCanal(gamme, ligne) &&
        (canal.GetNumeroCanal() != 0 || canal.GetNumeroMachine() != std::max(e.GetNumeroMachine(), 0)))
        return;
    const int type = TypeObjetRecord(reference->GetType());
    // The rank is counted with the type of the referenced element, not of the change itself, since
    // the plan state numbers objects within each kind.
    const int n = RangAvant(gamme, reference->GetType(), e.GetPosition());
    // The record is added before the object is looked up, and it keeps element -1 when the plan
    // state holds no such object.
    NCConsult::RecordChgPos* r = AjouteChgPos(canal, type, -1);
    NCEtat* plan = canal.GetEtatPlan();
    NCAttributMep* a = plan && type != 0 ? plan->GetAttribut(type, UINT(n)) : nullptr;
    if (!a) return;
    // The change is applied on top of the object's current frame, so successive changes add up and
    // running one twice would move the object twice. The order of the product matters.
    const NCRepere3D repere = e.GetMiseEnPosition().GetRepere() * a->GetRepere();
    r->m_nElement = n;
    // The record holds the composed frame, not the change alone, so it does not depend on the
    // earlier records.
    r->m_position.SetRepereExplicite(repere);
    r->m_position.SetNumeros(a->GetNumeroTable(), a->GetNumeroMachine());
    a->SetRepere(repere);
}

void ExecMontage(NCCanalExecution& canal, NCGamme& gamme, NCGammeReference& e, bool monte)
{
    NCGammeElement* reference = e.GetElementReference();
    if (!e.IsUtilise() || !reference) return;
    // Only a record is written; the plan state is not touched. A reference that is not a part,
    // fixture or stock gives kind 0.
    AjouteMontage(canal, TypeObjetRecord(reference->GetType()), RangAvant(gamme, reference->GetType(), e.GetPosition()),
                  monte);
}

} // namespace

int TypeObjetRecord(int type)
{
    switch (type) {
    case NCGammeElement::TYPE_PIECE: return 4;
    case NCGammeElement::TYPE_BRIDE: return 3;
    case NCGammeElement::TYPE_BRUT: return 2;
    // 0 stands for no placeable object, and ExecChgPosition then skips the lookup in the plan
    // state.
    default: return 0;
    }
}

void NCGamme_ExecLigne(NCCanalExecution& canal, const char*, int ligne)
{
    NCGamme* gamme = GetGammeCourante();
    NCGammeElement* e = gamme ? gamme->GetElementPosition(ligne) : nullptr;
    // Without a store there is nowhere to write, so the line is passed over before any state
    // changes.
    if (!e || !canal.GetListeRecords()) return;
    switch (e->GetType()) {
    case NCGammeElement::TYPE_PIECE:
    case NCGammeElement::TYPE_BRIDE:
    case NCGammeElement::TYPE_BRUT: ExecObjet(canal, *gamme, *e, ligne); break;
    case NCGammeElement::TYPE_OUTIL_LIB: ExecOutilLib(canal, *gamme, *e, ligne); break;
    case NCGammeElement::TYPE_MACHINE:
        // Comes before the machine test on purpose: the channels of all machines must take part in
        // the barrier, while the initialisation below concerns only the channels of this machine.
        if (e->GetNiveau() == 0) CreeSemaphoresGamme(canal, ligne);
        if (e->GetNumeroMachine() == canal.GetNumeroMachine()) {
            NCMachineMove* machine = static_cast<NCGammeMachine*>(e)->GetMachineMove();
            if (machine && machine->GetEnvironnement()) canal.AppliqueInitialisation(machine->GetEnvironnement());
            // Runs after the environment is applied, so the macro works with the new settings.
            ExecMacroInitJob(canal);
        }
        break;
    case NCGammeElement::TYPE_INITIALISATION:
        if (e->IsUtilise() && e->GetNumeroMachine() == canal.GetNumeroMachine()) {
            if (NCMachineEnviron* environnement = static_cast<NCGammeInitialisation*>(e)->GetEnvironnement())
                canal.AppliqueInitialisation(environnement);
            // The macro runs even when the element has no environment. Unlike a machine start,
            // this line makes no barrier.
            ExecMacroInitJob(canal);
        }
        break;
    case NCGammeElement::TYPE_CHG_POSITION:
        ExecChgPosition(canal, *gamme, *static_cast<NCGammeChgPosition*>(e), ligne);
        break;
    case NCGammeElement::TYPE_MONTAGE: ExecMontage(canal, *gamme, *static_cast<NCGammeReference*>(e), true); break;
    case NCGammeElement::TYPE_DEMONTAGE: ExecMontage(canal, *gamme, *static_cast<NCGammeReference*>(e), false); break;
    case NCGammeElement::TYPE_SAUVEGARDE: {
        auto* r = static_cast<NCConsult::RecordSauvegarde*>(
            canal.GetListeRecords()->AjouteRecord(NCConsult::ELEMENT_SAUVEGARDE));
        r->m_nElement = ligne;
        break;
    }
    case NCGammeElement::TYPE_ACTIVATION_MACHINE: CreeSemaphoresGamme(canal, ligne); break;
    default: break;
    }
}

namespace {

// The semaphores live in the plan's simulation state (the controllers' plan state for a plan
// that has none), found or made by name.
NCConsult::Semaphore* AjouteSemaphore(NCCanalExecution& canal, NCGamme& gamme, int ligne, int machine, int voie,
                                      int operation)
{
    // Every channel has to reach the same state object here, or a post and its waits would concern
    // different semaphores.
    NCEtat* etat = gamme.GetEtat(0) ? gamme.GetEtat(0) : canal.GetEtatPlan();
    if (!etat) return nullptr;
    CString nom;
    nom.Format("gamme semaphore %d %d %d", ligne, machine, voie);
    NCConsult::Semaphore* s = etat->ChercheSemaphore(nom.c_str());
    auto* r = static_cast<NCConsult::RecordSemaphore*>(canal.GetListeRecords()->AjouteRecord(NCConsult::SEMAPHORE));
    r->m_nom = nom;
    r->m_nOperation = operation;
    return s;
}

} // namespace

void CreeSemaphoresGamme(NCCanalExecution& canal, int ligne)
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    const int m = canal.GetNumeroMachine();
    const int c = canal.GetNumeroCanal();
    // The post (operation 1) goes in before the waits (operation 0). The other way round, each
    // channel would wait for channels that are themselves still waiting.
    if (NCConsult::Semaphore* s = AjouteSemaphore(canal, *gamme, ligne, m, c, 1)) s->m_nEtat = 1;
    const int machines = gamme->GetNbElements(NCGammeElement::TYPE_MACHINE);
    // i must number the machines as GetNumeroMachine does, since it goes into the names. With
    // machines of 1 and 2 channels, channel 0 of machine 1 posts "1 0" and waits for "0 0" and "1
    // 1". A lone channel only posts.
    for (int i = 0; i < machines; ++i) {
        NCGammeMachine* element = gamme->GetMachine(i);
        NCMachineMove* machine = element ? element->GetMachineMove() : nullptr;
        const int canaux = machine ? machine->GetNbCanaux() : 0;
        for (int j = 0; j < canaux; ++j)
            if (i != m || j != c) AjouteSemaphore(canal, *gamme, ligne, i, j, 0);
    }
}

void ExecMacroInitJob(NCCanalExecution& canal)
{
    // The result is ignored because a controller without this macro is a normal case.
    try {
        canal.ExecuteMacro("INITJOB");
    } catch (const CArret& arret) {
        // A stop is caught here so that it does not end the plan line. ARRET_APPEL passes in
        // silence and any other code is reported; exceptions of other types still go through.
        if (arret.code != ARRET_APPEL) canal.SignaleErreur("_Erreur pendant l'execution de la macro INITJOB");
    }
}

CString RepertoireProgrammeLigne(int ligne)
{
    NCGamme* gamme = GetGammeCourante();
    NCGammeElement* e = gamme ? gamme->GetElementPosition(ligne) : nullptr;
    if (!e ||
        (e->GetType() != NCGammeElement::TYPE_PROGRAMME_ISO && e->GetType() != NCGammeElement::TYPE_PROGRAMME_APT))
        return CString();
    CString chemin = static_cast<NCGammeProgrammeIso*>(e)->CheminVersionCourante();
    // ReverseFind gives -1 for a separator that is absent, so the maximum is the last one of
    // either kind. "D:\pieces/a.iso" has them at 2 and 9 and gives "D:\pieces/", separator
    // included; a bare file name gives an empty folder.
    const int barre = std::max(chemin.ReverseFind('\\'), chemin.ReverseFind('/'));
    return barre >= 0 ? chemin.Left(barre + 1) : CString();
}
