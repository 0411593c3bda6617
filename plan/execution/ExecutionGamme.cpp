// Plan execution: every running machine and channel of the plan is set up with its
// controller, stores, working states, main program and error log, then all channels run
// together, always the channel furthest behind in time, until every one has finished or a
// dead lock is found; the plan's record store is then built (the only channel's timed store,
// or the merge of all channels) and the statistics written.
#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "machine/exec/NCExecCorrection.h"
#include "machine/exec/NCExecCourse.h"
#include "machine/exec/NCExecTime.h"
#include "machine/exec/NCExecTimeEntreCanaux.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCDecodageInfo.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/RecordsEtat.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/values/CodesUlvo.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeProgrammeIso.h"
#include "plan/execution/CommentairesGamme.h"
#include "plan/execution/FusionneRecordsCanaux.h"
#include "plan/execution/NCCanalExecution.h"
#include "plan/execution/NCExecRecupCorr.h"
#include "plan/execution/NCMainProg.h"
#include "plan/process/JournalGamme.h"
#include "plan/process/NCGamme.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// The time that marks a channel that can never run again.
constexpr float TEMPS_INFINI = 1e11f;
constexpr int PASSES_DEADLOCK = 10;

FabriqueCanalExecution s_fabrique = nullptr;
bool s_annulation = false;

// One channel of a run, with its record processors and timed store once they are made.
struct Canal {
    NCMachineMove* machine = nullptr;
    int numeroMachine = 0;
    int numero = 0;
    std::unique_ptr<NCCanalExecution> controleur;
    bool actif = true;
    NCExecCorrection* correction = nullptr;
    NCExecTime* temps = nullptr;
    NCExecCourse* course = nullptr;
    NCExecTimeEntreCanaux* entre = nullptr;
    NCConsult::ListeRecords* executee = nullptr;
};

CString Repertoire(const CString& chemin)
{
    CString texte = chemin.GetLength() > 1000 ? chemin.Left(1000) : chemin;
    if (!texte.IsEmpty() && texte.Right(1) != "\\" && texte.Right(1) != "/") texte += "\\";
    return texte;
}

CString RepertoireDuFichier(const CString& chemin)
{
    const int barre = std::max(chemin.ReverseFind('\\'), chemin.ReverseFind('/'));
    return barre >= 0 ? chemin.Left(barre + 1) : CString();
}

// The controller environment that gives machine m its initial state: its running machine's,
// or, once its machine element was met, that of an initialisation element of the machine.
NCMachineEnviron* EnvironnementInitial(NCGamme& gamme, int m)
{
    bool machineVue = false;
    for (NCIterateurGamme it(gamme, false); !it.EstFini(); it.Suivant()) {
        NCGammeElement* e = it.GetElement();
        if (!e || e->GetNumeroMachine() != m) continue;
        if (e->GetType() == NCGammeElement::TYPE_MACHINE) {
            NCMachineMove* move = static_cast<NCGammeMachine*>(e)->GetMachineMove();
            if (move && move->GetEnvironnement()) return move->GetEnvironnement();
            machineVue = true;
        } else if (machineVue && e->GetType() == NCGammeElement::TYPE_INITIALISATION) {
            if (NCMachineEnviron* env = static_cast<NCGammeInitialisation*>(e)->GetEnvironnement()) return env;
        }
    }
    return nullptr;
}

// The running machine is ready when its definition loaded and its controllers started.
bool IsMachinePrete(NCMachineMove& machine) { return machine.IsMachineChargee() && machine.IsControleursDemarres(); }

void EtatInitial(NCGamme& gamme, int m, NCMachineMove& machine)
{
    MetAJourEtatGammeCourante(machine.GetEtat());
    for (int i = 0; i < machine.GetNbCanaux(); ++i) {
        if (NCEtat* e = machine.GetEtatCanal(i)) MetAJourEtatGammeCourante(*e);
        if (NCEtat* e = machine.GetEtatCanalAuxiliaire(i)) MetAJourEtatGammeCourante(*e);
    }
    NCMachineEnviron* env = EnvironnementInitial(gamme, m);
    NCMachine* definition = machine.GetMachine();
    if (definition && env && env->m_bNewPosition) {
        NCListeS<NCMachinePosition>& positions = definition->GetPositionsSpeciales();
        if (env->m_nPosition < 0 || UINT(env->m_nPosition) >= positions.GetNombre()) {
            machine.EcritErreur(
                0, "_Init etat : tentative d'utiliser une position speciale de la machine qui n'existe pas");
        } else if (NCEtatMachine* etat = machine.GetEtat().GetEtatMachine(UINT(m))) {
            const NCMachinePosition* p = positions.Element(UINT(env->m_nPosition));
            etat->GetPosition() = *p;
            etat->GetPositionProgrammee() = *p;
        }
    }
    for (int i = 0; i < machine.GetNbCanaux(); ++i) {
        if (NCEtat* e = machine.GetEtatCanal(i)) e->CopieEtat(machine.GetEtat());
        if (NCEtat* e = machine.GetEtatCanalAuxiliaire(i)) e->CopieEtat(machine.GetEtat());
    }
}

void PlaceMachines(NCGamme& gamme)
{
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m) {
        const NCRepere3D placement = e->GetMiseEnPosition().GetRepere();
        if (placement.IsIdentite() || !e->GetMachine()) continue;
        e->PrepareImplantation();
        if (NCMachineEntite* base = e->GetMachine()->GetEntiteBase()) base->SetRepere(placement * base->GetRepere());
    }
}

} // namespace

void SetFabriqueCanalExecution(FabriqueCanalExecution fabrique) { s_fabrique = fabrique; }

NCCanalExecution* CreeCanalExecution(CUlvo* ulvo) { return s_fabrique && ulvo ? s_fabrique(ulvo) : nullptr; }

void SetAnnulationGlobale(bool annule) { s_annulation = annule; }

bool IsAnnulationGlobale() { return s_annulation; }

namespace {

// The plan runs as the current plan: the callbacks and the state updates reach it so.
struct GammeCouranteExecution {
    explicit GammeCouranteExecution(NCGamme* gamme) : precedente(GetGammeCourante())
    {
        if (precedente != gamme) SetGammeCourante(gamme);
    }
    ~GammeCouranteExecution()
    {
        if (GetGammeCourante() != precedente) SetGammeCourante(precedente);
    }
    NCGamme* precedente;
};

} // namespace

void NCGamme::Execute(int mode)
{
    GammeCouranteExecution courante(this);
    // The files the run opens (sub-programs, the files its programs read and write) are held
    // to the user's folders; each refused is said in the plan's journal when the run ends.
    struct GardeExecution {
        GardeGamme garde;
        ~GardeExecution() { garde.SignaleRefus(); }
    } garde;
    m_positionsRecords.Vide();
    // Step 1.
    for (NCVecteur3D& axe : m_axesCommentaires) axe = NCVecteur3D(0.0f, 0.0f, 0.0f);
    NumeroteElements();
    for (int i = 0; i < NOMBRE_ETATS; ++i)
        if (NCEtat* e = GetEtat(i)) e->Vide();
    const int nbMachines = GetNbElements(NCGammeElement::TYPE_MACHINE);
    std::vector<NCMachineMove*> machines;
    for (int m = 0; m < nbMachines; ++m) {
        NCGammeMachine* e = GetMachine(m);
        machines.push_back(e ? e->GetMachineMove() : nullptr);
        if (machines.back()) machines.back()->SetNumeroMachine(m);
    }
    if (machines.empty() || std::find(machines.begin(), machines.end(), nullptr) != machines.end()) return;

    // Step 2: initial states; a machine that is not ready stops the run, named to the user.
    std::vector<std::time_t> debuts(size_t(nbMachines), std::time(nullptr));
    for (int m = 0; m < nbMachines; ++m) {
        NCMachineMove& machine = *machines[size_t(m)];
        if (m == 0)
            if (NCDecodageInfo* info = machine.GetDecodageInfo(0)) info->m_nCompteurs[0] = info->m_nCompteurs[1] = 0;
        for (int i = 0; i < machine.GetNbCanaux(); ++i) machine.OuvreFichierErreurs(i);
        EtatInitial(*this, m, machine);
        if (!IsMachinePrete(machine)) {
            machine.FermeFichiersErreurs();
            const CString nom = GetMachine(m)->GetNom();
            AfficheAvertissementTexte(MsgSimulationImpossible::MACHINE_PAS_PRETE, 0, nom.c_str());
            EcritJournalGamme(
                (GetMessage(3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::MACHINE_PAS_PRETE, 0) + " " +
                 nom)
                    .c_str());
            return;
        }
    }

    // Step 3: every assembly knows where the plan loaded it from.
    int position = 0;
    for (NCNoeudListeD<NCGammeElement*>* n = GetListe().GetPremier(); n; n = n->Suivant(), ++position) {
        if (!n->valeur || n->valeur->GetType() != NCGammeElement::TYPE_OUTIL_LIB) continue;
        if (NCOutilLib* lib = n->valeur->GetOutilLib())
            for (int i = 0; i < lib->GetNombre(); ++i)
                if (NCOutilLibElement* a = lib->GetElement(NCOutilIndice(i))) a->SetChargement(i, 1, position);
    }

    // Step 4.
    PlaceMachines(*this);

    // Step 5: the channels.
    std::vector<Canal> canaux;
    NCEtat* etatPlan = machines[0]->GetEtatCanal(0);
    CString premierProgramme;
    if (NCGammeElement* iso = GetPremierElement(NCGammeElement::TYPE_PROGRAMME_ISO))
        premierProgramme = Repertoire(RepertoireDuFichier(static_cast<NCGammeProgrammeIso*>(iso)->CheminVersion(0)));
    const CString programmes = Repertoire(GetRepertoireUtilisateur(REPERTOIRE_ISO));
    for (int m = 0; m < nbMachines; ++m) {
        NCMachineMove& machine = *machines[size_t(m)];
        NCGammeMachine& element = *GetMachine(m);
        machine.ReinitialiseListesRecords();
        const CString memoire =
            machine.GetRepertoireMemoire().IsEmpty()
                ? CString()
                : Repertoire(GetCheminUtilisateur(REPERTOIRE_MACHINES, machine.GetRepertoireMemoire().c_str()));
        element.VideProgrammesPrincipaux();
        for (int i = 0; i < machine.GetNbCanaux(); ++i) {
            Canal c;
            c.machine = &machine;
            c.numeroMachine = m;
            c.numero = i;
            c.controleur.reset(CreeCanalExecution(machine.GetUlvo(i)));
            if (!c.controleur) continue;
            NCCanalExecution& u = *c.controleur;
            u.SetListeRecords(machine.CreeListesRecords(i));
            if (NCDecodageInfo* info = machine.GetDecodageInfo(i)) info->Reinitialise();
            u.SetNumeroMachine(m);
            SetAnnulationGlobale(false);
            u.SetEtats(machine.GetEtatCanal(i), machine.GetEtatCanalAuxiliaire(i), &machine.GetEtat(), etatPlan);
            u.SetRepertoires(memoire.c_str(), programmes.c_str(), premierProgramme.c_str());
            u.InstalleRappels(this);
            u.SetDebug(mode);
            canaux.push_back(std::move(c));
        }
        for (int i = 0; i < machine.GetNbCanaux(); ++i) {
            NCMainProg* principal = element.AjouteProgrammePrincipal(this, m, i);
            principal->Genere();
            const CString chemin = GetCheminAptPrincipal(m, i);
            CString erreur;
            if (!principal->Ecrit(chemin.c_str(), &erreur)) SignaleEchecEcriture(chemin, erreur);
        }
    }
    for (Canal& c : canaux) {
        NCMachineMove& machine = *c.machine;
        if (NCEtatMachine* etat = machine.GetEtatMachineCanal(c.numero)) {
            if (NCEtatMachine* source = machine.GetEtatMachine()) etat->CopieEtat(*source);
            etat->PlaceEntites();
        }
        c.controleur->FinExecution();
        if (!machine.IsFichierErreursOuvert(c.numero)) machine.ReprendFichierErreurs(c.numero);
        auto* r = static_cast<NCConsult::RecordEtat*>(
            machine.GetListeRecordsDecodee(c.numero)->AjouteRecord(NCConsult::ETAT));
        // The record's state takes the plan's shape first, so that its heads and objects keep
        // their carriers (an assignment copies attributes without them).
        MetAJourEtatGammeCourante(r->m_etat);
        r->m_etat.CopieEtat(machine.GetEtat());
        c.controleur->ChargeProgrammePrincipal(GetCheminAptPrincipal(c.numeroMachine, c.numero).c_str());
    }

    // Step 6: the record processors, sharing the plan's semaphores.
    NCConsult::ListeSemaphore* semaphores =
        GetEtat(0) ? &GetEtat(0)->GetSemaphores() : (etatPlan ? &etatPlan->GetSemaphores() : nullptr);
    if (semaphores) semaphores->Vide();
    for (NCMachineMove* machine : machines) {
        machine->CreeExecutions();
        for (int i = 0; i < machine->GetNbCanaux(); ++i)
            if (NCExecTimeEntreCanaux* e = machine->GetExecTimeEntreCanaux(i)) e->SetSemaphores(semaphores);
    }
    // The processors live until the run ends: each pass calls them without looking them up.
    for (Canal& c : canaux) {
        c.correction = c.machine->GetExecCorrection(c.numero);
        c.temps = c.machine->GetExecTime(c.numero);
        c.course = c.machine->GetExecCourse(c.numero);
        c.entre = c.machine->GetExecTimeEntreCanaux(c.numero);
        c.executee = c.machine->GetListeRecordsExecutee(c.numero);
    }
    auto traite = [](Canal& c, bool final) {
        if (c.correction) c.correction->Execute(final);
        if (c.temps) c.temps->Execute();
        if (c.course) c.course->Execute();
        if (c.entre) c.entre->Execute();
    };

    // Step 7: the passes. A pass in which no channel can run, or in which the chosen channel
    // stopped without producing anything, counts towards the dead lock.
    int passesBloquees = 0;
    bool sansProgres = false;
    const int total = int(canaux.size());
    for (;;) {
        int bloques = 0, finis = 0;
        float meilleur = TEMPS_INFINI;
        Canal* choisi = nullptr;
        for (Canal& c : canaux) {
            if (c.actif) {
                if (c.entre) c.entre->Execute();
                if (c.entre && c.entre->IsEnAttente()) {
                    ++bloques;
                } else {
                    const float t = c.executee->GetTempsFin();
                    if (t < meilleur) {
                        meilleur = t;
                        choisi = &c;
                    } else if (t > 99999997952.0f) {
                        ++bloques;
                    }
                }
            } else {
                ++finis;
            }
            if (!c.controleur->IsContexteExecution()) ++bloques;
        }
        if ((bloques + finis == total && bloques > 0) || sansProgres) {
            if (passesBloquees > PASSES_DEADLOCK) {
                // An error of the run: the blocks left behind the waits are not run.
                machines[0]->EcritErreur(0, "DeadLock !!!!");
                if (NCStatistiqueCanal* statistique = machines[0]->GetStatistique(0)) ++statistique->m_nErreurs;
                break;
            }
            ++passesBloquees;
        } else {
            passesBloquees = 0;
        }
        sansProgres = false;
        if (finis == total) break;
        if (!choisi) continue;
        NCCanalExecution& u = *choisi->controleur;
        if (choisi->actif && u.IsContexteExecution()) {
            const UINT avant = u.GetListeRecords()->GetNombre();
            if (!u.Pas()) {
                const int statut = u.GetStatutArret();
                if (statut == ARRET_APPEL || statut == ARRET_RETOUR || statut == ARRET_SAUT) {
                    sansProgres = u.GetListeRecords()->GetNombre() == avant;
                } else {
                    choisi->actif = false;
                    u.SetEnCours(false);
                }
            }
        } else {
            sansProgres = true;
        }
        traite(*choisi, false);
    }

    // Step 8.
    for (Canal& c : canaux) traite(c, true);
    for (NCMachineMove* machine : machines) machine->FermeFichiersErreurs();
    for (Canal& c : canaux) c.controleur->LibereBlocs();

    // Step 9: the plan's record store.
    if (nbMachines == 1 && machines[0]->GetNbCanaux() == 1) {
        LibereListeRecords();
        SetListeRecordsCourante(machines[0]->GetListeRecordsExecutee(0));
    } else {
        FusionneRecordsCanaux();
    }
    m_positionsRecords.Collecte(GetListeRecordsCourante());
    if (NCConsult::ListeRecords* courante = GetListeRecordsCourante()) {
        NCExecRecupCorr().Recupere(*courante, &m_positionsRecords);
        courante->CalculeEtatsOptim();
    }
    for (NCMachineMove* machine : machines) machine->LibereExecutions();

    // Step 10: statistics.
    for (int m = 0; m < nbMachines; ++m) {
        NCMachineMove& machine = *machines[size_t(m)];
        NCStatistiqueCanal* statistique = machine.GetStatistique(0);
        if (!statistique) continue;
        statistique->m_fTempsExecution = float(std::time(nullptr) - debuts[size_t(m)]);
        if (NCConsult::ListeRecords* decodee = machine.GetListeRecordsDecodee(0))
            statistique->CompteCirculaires(*decodee);
        CalculeStatistiquesRecords(*statistique);
    }
    if (NCStatistiqueCanal* statistique = machines.back()->GetStatistique(0))
        statistique->Ecrit(GetCheminTravail("stat_iso.txt").c_str());
    for (Canal& c : canaux) c.controleur.reset();
}
