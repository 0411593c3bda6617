// What the controller takes from its running machine: the definition, the channel's
// settings, register counts, the state bindings and the channel's error log.
#include "controller/ulvo/CLangageUlvo.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/exec/NCRapportExecution.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"

namespace {

// What the running machine asks of the controllers it holds (it sits below them).
void DetruitControleur(CUlvo* ulvo) { delete ulvo; }

void PositionProgramme(const CUlvo* ulvo, int& programme, int& ligne)
{
    programme = ulvo->GetNumeroProgramme();
    ligne = ulvo->GetNumeroLigne();
}

void SignaleControleur(CUlvo* ulvo, const char* texte) { SignaleErreurInterpreteur(ulvo, "%s", texte); }

NCMachinePosition* PositionCourante(CUlvo* ulvo) { return &ulvo->GetPosition(0); }

// What the executors of a channel ask of its controller to report.
void SignaleExecution(CUlvo* ulvo, const char* texte) { SignaleErreurInterpreteur(ulvo, "%s", texte); }

void SignaleRelecture(CUlvo* ulvo, const NCConsult::Indice& curseur, const char* texte)
{
    ulvo->SignaleErreurRelecture(curseur, texte);
}

void MetMuet(CUlvo* ulvo, bool muet) { ulvo->SetMuet(muet); }

bool EstMuet(const CUlvo* ulvo) { return ulvo->IsMuet(); }

NCConsult::ListeRecords* ListeControleur(const CUlvo* ulvo) { return ulvo->GetListeRecords(); }

CUlvo* CreeControleur(NCMachineMove* machine, int canal) { return new CUlvo(machine, canal); }

int NombreOrigines(const CUlvo* ulvo) { return ulvo->GetNombreOrigines(); }

void LieEtats(CUlvo* ulvo, NCEtat* decodage, NCEtat* auxiliaire, NCEtat* machine)
{
    ulvo->SetEtat(decodage);
    ulvo->SetEtat2(auxiliaire);
    ulvo->SetEtat3(machine);
}

// A menu label: an integer stands for the message of that number of channel 0.
CString TexteMenu(const CValeur& v, NCMachineCanal& canal0)
{
    if (v.IsEntier()) return canal0.GetMessage(v.GetEntier());
    return v.IsTexte() ? CString(v.GetChaine()) : CString();
}

// The element of the local context's variable of that name; null when there is none.
CValeur* VariableLocale(CUlvo* ulvo, const CString& nom)
{
    CLangageUlvo* langage = ulvo->GetLangage();
    if (!langage) return nullptr;
    std::vector<CMacroVar*> variables;
    langage->GetVariablesContexte(variables);
    for (CMacroVar* v : variables)
        if (v && v->IsNom(nom.c_str())) return v->GetElement(0);
    return nullptr;
}

// The controller's menu declarations on channel 0's menu; a stored value goes to the
// controller's variable, a new entry takes the variable's value.
void DeclareMenus(CUlvo* ulvo, NCMachineCanal& canal0)
{
    for (const CUlvo::EntreeMenu& e : ulvo->GetMenuMachine()) {
        // The controller's kinds (1 check box, 2 edit box, 3 combo box) in the menu's order.
        const int genre = e.genre == 1 ? NCMachineMenuUlvo::CASE_A_COCHER
                                       : (e.genre == 3 ? NCMachineMenuUlvo::LISTE : NCMachineMenuUlvo::EDITION);
        bool existante = false;
        NCMachineMenuUlvo* entree =
            canal0.DeclareMenu(genre, e.variable, TexteMenu(e.libelle, canal0), TexteMenu(e.element, canal0),
                               TexteMenu(e.libelle2, canal0), existante);
        CValeur* variable = VariableLocale(ulvo, e.variable);
        if (!variable) continue;
        if (existante) {
            if (genre == NCMachineMenuUlvo::CASE_A_COCHER)
                variable->SetValeur(entree->m_valeur == "1" ? 1 : 0);
            else
                variable->SetValeur(entree->m_valeur.c_str());
        } else if (genre == NCMachineMenuUlvo::CASE_A_COCHER) {
            entree->m_valeur.Format("%d", variable->IsNumerique() ? variable->GetEntier() : 0);
        } else {
            entree->m_valeur = variable->IsTexte() ? variable->GetChaine() : "";
        }
    }
}

// Reads the definition (through lecture) with the channel's messages emptied first, then
// gives the channel settings the definition's messages and menu declarations.
template <class Lecture>
bool LitPourMachine(CUlvo* ulvo, Lecture lecture)
{
    NCMachineMove* machine = ulvo->GetMachine();
    if (NCMachineCanal* propre = machine ? machine->GetCanal(ulvo->GetCanal()) : nullptr) propre->VideMessages();
    const bool lue = lecture();
    NCMachineCanal* canal0 = machine ? machine->GetCanal(0) : nullptr;
    if (!canal0) return lue;
    if (ulvo->GetCanal() == 0)
        for (const CUlvo::MessageControleur& m : ulvo->GetMessagesControleur())
            canal0->AjouteMessage(m.nom, m.numero, m.texte);
    DeclareMenus(ulvo, *canal0);
    return lue;
}

bool LitDefinitionMachine(CUlvo* ulvo, const char* definition, const char* repertoireMachine)
{
    return LitPourMachine(ulvo, [&] { return ulvo->LitDefinition(definition, repertoireMachine); });
}

// The variables made anew by reading the definition again, the menu values given back;
// nothing while the channel records.
bool ReconstruitVariables(CUlvo* ulvo)
{
    if (ulvo->IsEnregistrement()) return false;
    return LitPourMachine(ulvo, [&] { return ulvo->Recharge(); });
}

} // namespace

void InstalleControleursMachine()
{
    NCFonctionsControleur fonctions;
    fonctions.detruit = DetruitControleur;
    fonctions.position = PositionProgramme;
    fonctions.signale = SignaleControleur;
    fonctions.positionCourante = PositionCourante;
    fonctions.cree = CreeControleur;
    fonctions.litDefinition = LitDefinitionMachine;
    fonctions.nombreOrigines = NombreOrigines;
    fonctions.reconstruitVariables = ReconstruitVariables;
    fonctions.lieEtats = LieEtats;
    fonctions.lanceProgramme = [](CUlvo* u, const char* dossier, const char* programme) {
        return u->LanceProgramme(dossier, programme);
    };
    NCMachineMove::SetFonctionsControleur(fonctions);
    NCFonctionsExecution execution;
    execution.signale = SignaleExecution;
    execution.signaleListe = SignaleErreurListe;
    execution.signaleRelecture = SignaleRelecture;
    execution.setMuet = MetMuet;
    execution.isMuet = EstMuet;
    execution.listeRecords = ListeControleur;
    NCRapportExecution::SetFonctions(execution);
}

void CUlvo::LieMachine()
{
    InstalleControleursMachine();
    if (!m_machine) return;
    m_definitionMachine = m_machine->GetMachine();
    m_reglagesCanal = m_machine->GetCanal(m_canal);
    m_numeroMachine = m_machine->GetNumeroMachine();
    SetEtat(m_machine->GetEtatCanal(m_canal));
    const UINT n = UINT(NombreRegistresMachine() + 1);
    for (NCMachinePosition& p : m_positions) p.SetNbRegistres(n);
}

int CUlvo::NombreRegistresMachine() const { return m_machine ? m_machine->GetNbRegistres() : 0; }

// The channel's axis registers: every register up to the highest one that an entity of
// the channel drives.
int CUlvo::NombreRegistresCanal() const
{
    if (!m_definitionMachine) return 0;
    NCCinematique& chaine = m_definitionMachine->GetCinematique();
    int dernier = -1;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        const NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (e && e->GetCanal() == m_canal && e->GetRegistre() > dernier) dernier = e->GetRegistre();
    }
    return dernier + 1;
}

void CUlvo::Lie(Liaison& l, NCEtat* etat)
{
    l.etat = etat;
    l.machine = etat ? etat->GetEtatMachine(UINT(m_numeroMachine)) : nullptr;
    l.canal = etat ? etat->GetEtatCanal(m_numeroMachine, m_canal) : nullptr;
}

void CUlvo::EcritJournalMachine(const char* texte)
{
    if (m_machine) m_machine->EcritErreur(m_canal, texte);
}

void CUlvo::EntreLignePrincipale(int ligne)
{
    if (!m_records) return;
    m_records->SetLignePrincipale(ligne - 1);
    auto* r = static_cast<NCConsult::RecordMainLigne*>(m_records->AjouteRecord(NCConsult::MAIN_LIGNE));
    r->m_nLigne = ligne - 1;
}
