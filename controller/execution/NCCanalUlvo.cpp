/*
 * Lets plan execution drive a CUlvo controller: calls on the channel are passed on to the
 * controller itself, its program stack, its flags or its definition. Control also comes back the
 * other way: the callbacks put on the stack by InstalleRappels wrap the calling CUlvo in a
 * short-lived channel object and hand the line or comment to the plan's own functions. The state
 * lives in the CUlvo, so two channel objects over the same controller are interchangeable.
 * InstalleCanauxGamme registers the factory, so it has to run before a plan needs its channels.
 */
#include "controller/execution/NCCanalUlvo.h"

#include "controller/builtins/ChangementOutil.h"
#include "controller/builtins/FonctionsMachine.h"
#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/records/ListeRecords.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "plan/execution/CommentairesGamme.h"
#include "plan/execution/LignesGamme.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

void RappelLigne(void*, CUlvo* ulvo, const char* texte, int ligne)
{
    NCCanalUlvo canal(ulvo);
    NCGamme_ExecLigne(canal, texte, ligne);
}

CString RepertoireLigne(void*, CUlvo*, int ligne) { return RepertoireProgrammeLigne(ligne); }

// The untyped first argument is the plan that InstalleRappels registered; the cast below holds
// only while that registration passes an NCGamme pointer.
void RappelCommentaire(void* gamme, CUlvo* ulvo, const char* texte)
{
    NCCanalUlvo canal(ulvo);
    NCGamme_ExecCommentaire(*static_cast<NCGamme*>(gamme), canal, texte);
}

NCCanalExecution* CreeCanal(CUlvo* ulvo) { return new NCCanalUlvo(ulvo); }

} // namespace

void InstalleCanauxGamme() { SetFabriqueCanalExecution(CreeCanal); }

void InstalleControleurs()
{
    InstalleControleursMachine();
    InstalleCanauxGamme();
}

// A plan run gives each channel a fresh store.
void NCCanalUlvo::SetListeRecords(NCConsult::ListeRecords* liste)
{
    m_ulvo->SetListeRecords(liste);
    m_ulvo->DebutExecutionGamme();
}

void NCCanalUlvo::SetNumeroMachine(int machine) { m_ulvo->SetNumeroMachine(machine); }

void NCCanalUlvo::SetEtats(NCEtat* etat, NCEtat* etat2, NCEtat* etatMachine, NCEtat* etatPlan)
{
    m_ulvo->SetEtat(etat);
    m_ulvo->SetEtat2(etat2);
    m_ulvo->SetEtat3(etatMachine);
    m_ulvo->SetEtatPlan(etatPlan);
}

// Null folders become empty strings for the two program folders, while memoire is passed on as it
// is. Slot 0 takes the general program folder, slot 1 that of the first program.
void NCCanalUlvo::SetRepertoires(const char* memoire, const char* programmes, const char* premierProgramme)
{
    m_ulvo->GetPile().SetRepertoireMemoire(memoire);
    m_ulvo->GetPile().SetDossierProgrammes(0, programmes ? programmes : "");
    m_ulvo->GetPile().SetDossierProgrammes(1, premierProgramme ? premierProgramme : "");
}

void NCCanalUlvo::InstalleRappels(NCGamme* gamme)
{
    m_ulvo->GetPile().SetRappelLigne(RappelLigne, RepertoireLigne, gamme);
    m_ulvo->GetPile().SetRappelCommentaire(RappelCommentaire, gamme);
}

// Mode 0 switches debugging off, 1 switches it on, and 2 switches it on only if the definition or
// the local macro asks for it. Mode 2 with neither asking leaves the present setting alone, as
// does a call without a local context.
void NCCanalUlvo::SetDebug(int mode)
{
    CMacro* local = m_ulvo->GetContexteLocal();
    if (!local) return;
    if (mode == 0)
        m_ulvo->SetDebug(false);
    else if (mode == 1 || (mode == 2 && (m_ulvo->GetDefinition().IsDebugDemande() || local->IsDebug())))
        m_ulvo->SetDebug(true);
}

void NCCanalUlvo::FinExecution()
{
    m_ulvo->VideCorrecteurs();
    m_ulvo->FinExecution();
    // Programs go last; program pointers kept from the run must not be used after this.
    m_ulvo->LibereProgrammes();
}

// Returns false for a null name, a program that does not load or one that does not start.
// ChargeProgramme fills nom, which DemarreProgramme then needs.
bool NCCanalUlvo::ChargeProgrammePrincipal(const char* fichier)
{
    if (!fichier) return false;
    CValeur nom;
    CProgram* programme = m_ulvo->ChargeProgramme(fichier, nom);
    if (!programme) return false;
    programme->m_principal = true;
    // Every line of a main program is a plan line, the first one too (which a program file
    // would otherwise take as its name when it is printed).
    programme->m_debut = programme->m_premier;
    // The channel records what it decodes while it runs its programs.
    m_ulvo->GetDrapeaux().SetEnregistrement(true);
    // The running flag is raised only after a successful start; SetEnCours changes the same flag
    // later.
    if (!m_ulvo->DemarreProgramme(nom)) return false;
    m_ulvo->GetDrapeaux().SetMarche(true);
    return true;
}

void NCCanalUlvo::LibereBlocs()
{
    if (CProgram* p = m_ulvo->GetPile().GetProgrammeCourant()) p->LibereBlocs();
    // The main line's last program too: the next line of the main program would free it,
    // and the run keeps no block of it (a later search loads it again).
    if (CProgram* p = m_ulvo->GetPile().GetProgrammePrincipalCourant()) p->LibereBlocs();
}

bool NCCanalUlvo::IsContexteExecution() const { return m_ulvo->GetContexteLocal() != nullptr; }

bool NCCanalUlvo::Pas() { return m_ulvo->Pas(); }

int NCCanalUlvo::GetStatutArret() const { return m_ulvo->GetPile().GetStatutArret(); }

void NCCanalUlvo::SetEnCours(bool enCours) { m_ulvo->GetDrapeaux().SetMarche(enCours); }

NCMachineMove* NCCanalUlvo::GetMachineMove() const { return m_ulvo->GetMachine(); }

int NCCanalUlvo::GetNumeroMachine() const { return m_ulvo->GetNumeroMachine(); }

int NCCanalUlvo::GetNumeroCanal() const { return m_ulvo->GetCanal(); }

NCConsult::ListeRecords* NCCanalUlvo::GetListeRecords() const { return m_ulvo->GetListeRecords(); }

NCEtat* NCCanalUlvo::GetEtat() const { return m_ulvo->GetEtat(); }

NCEtat* NCCanalUlvo::GetEtatPlan() const { return m_ulvo->GetEtatPlan(); }

int NCCanalUlvo::GetLignePrincipale() const
{
    const NCConsult::ListeRecords* liste = m_ulvo->GetListeRecords();
    return liste ? liste->GetLignePrincipale() : 0;
}

void NCCanalUlvo::SetOutilCourant(NCOutilLibElement* outil)
{
    if (NCEtatCanal* c = m_ulvo->GetEtatCanal()) c->m_pOutil = outil;
}

void NCCanalUlvo::ChangeOutil(int numero, NCOutilLibElement* outil)
{
    NCOutilTrouve trouve = ChercheOutilLibElement(GetPlaceOutils(m_ulvo), numero);
    // The caller's tool wins over the one found by number. If number 4 finds tool A but B is
    // given, B is mounted with the other two fields at 0, since A's values do not describe it.
    if (trouve.element != outil) trouve = NCOutilTrouve{outil, 0, 0};
    ExecuteChangementOutil(*m_ulvo, trouve, numero);
}

void NCCanalUlvo::AppliqueInitialisation(NCMachineEnviron* environnement)
{
    m_ulvo->AppliqueEnvironnement(environnement);
}

// True means the macro was found and called; it says nothing of how its run ends.
bool NCCanalUlvo::ExecuteMacro(const char* nom)
{
    CMacro* macro = m_ulvo->TrouveMacroNom(nom);
    if (!macro) return false;
    macro->Appelle();
    return true;
}

// The text goes through "%s" so that a percent sign in it is printed and not read as a format.
void NCCanalUlvo::SignaleErreur(const char* texte) { SignaleErreurUlvo(m_ulvo, "%s", texte); }

void NCCanalUlvo::AjoutePhase(const char* nom) { m_ulvo->AjoutePhase(nom); }

NCListePhases* NCCanalUlvo::GetPhases() const { return m_ulvo->GetDefinition().GetPhases(); }

NCListeBalises* NCCanalUlvo::GetBalises() const { return m_ulvo->GetDefinition().GetBalises(); }
