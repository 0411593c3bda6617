// What the controller takes from its running machine: the definition, the channel's
// settings, register counts, the state bindings and the channel's error log.
#include <cstdlib>

#include "controller/ulvo/CLangageUlvo.h"
#include "controller/ulvo/CUlvo.h"
#include "core/files/NombresTexte.h"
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

// Where the channel stands for the records it stamps: the innermost program file being run,
// so that a block's records name that block's program and line, not the main program's.
void PositionProgramme(const CUlvo* ulvo, int& programme, int& ligne) { ulvo->PositionProgramme(programme, ligne); }

void SignaleControleur(CUlvo* ulvo, const char* texte) { SignaleErreurInterpreteur(ulvo, "%s", texte); }

NCMachinePosition* PositionCourante(CUlvo* ulvo) { return &ulvo->GetPosition(0); }

// What the executors of a channel ask of its controller to report.
void SignaleExecution(CUlvo* ulvo, const char* texte) { SignaleErreurInterpreteur(ulvo, "%s", texte); }

void SignaleRelecture(CUlvo* ulvo, const NCConsult::Indice& curseur, const char* texte)
{
    ulvo->SignaleErreurRelecture(curseur, texte);
}

void MetMuet(CUlvo* ulvo, bool muet) { ulvo->GetDrapeaux().SetMuet(muet); }

bool EstMuet(const CUlvo* ulvo) { return ulvo->GetDrapeaux().IsMuet(); }

NCConsult::ListeRecords* ListeControleur(const CUlvo* ulvo) { return ulvo->GetListeRecords(); }

CUlvo* CreeControleur(NCMachineMove* machine, int canal) { return new CUlvo(machine, canal); }

int NombreOrigines(const CUlvo* ulvo) { return ulvo->GetDefinition().GetNombreOrigines(); }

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

// A stored menu value given to its variable: a check box as 0 or 1, the others as their
// text; a variable declared as a number takes the text read as a number, and a value its
// declared type refuses leaves the variable as it was.
void DonneValeurMenu(CValeur& variable, bool caseACocher, const CString& texte)
{
    const int type = variable.GetTypeDeclare();
    const bool nombre = type == CValeur::TYPE_INT || type == CValeur::TYPE_REAL;
    if (caseACocher) {
        if (type != CValeur::TYPE_STRING) variable.SetValeur(texte == "1" ? 1 : 0);
        return;
    }
    if (!nombre) {
        variable.SetValeur(texte.c_str());
        return;
    }
    const char* debut = texte.c_str();
    const char* fin = nullptr;
    const double d = LitReelTexte(debut, &fin);
    if (fin == debut) return;
    while (*fin == ' ') ++fin;
    if (*fin) return;
    if (type == CValeur::TYPE_INT) {
        if (d < -2147483648.0 || d > 2147483647.0 || d != double(long(d))) return;
        variable.SetValeur(int(d));
    } else {
        variable.SetValeur(d);
    }
}

// The value of a variable's name evaluated as an expression in the local context, without a
// report; undefined when the evaluation fails.
CValeur ValeurEvaluee(CUlvo* ulvo, const CString& nom)
{
    CValeur v;
    CLangageUlvo* langage = ulvo->GetLangage();
    if (!langage) return v;
    const bool muet = ulvo->GetDrapeaux().IsMuet();
    ulvo->GetDrapeaux().SetMuet(true);
    try {
        const char* reste = nullptr;
        if (!langage->EvalueExpression(langage->GetContexteLocal(), nom.c_str(), &reste, v)) v.Libere();
    } catch (const CArret&) {
        v.Libere();
    }
    ulvo->GetDrapeaux().SetMuet(muet);
    return v;
}

// The controller's menu declarations on channel 0's menu; a stored value goes to the
// controller's variable, a new entry takes the variable's value.
void DeclareMenus(CUlvo* ulvo, NCMachineCanal& canal0)
{
    for (const DefinitionUlvo::EntreeMenu& e : ulvo->GetDefinition().GetMenuMachine()) {
        // The controller's kinds are the menu's (1 check box, 2 combo box, 3 edit box).
        static_assert(NCMachineMenuUlvo::CASE_A_COCHER == 1 && NCMachineMenuUlvo::LISTE == 2 &&
                      NCMachineMenuUlvo::EDITION == 3);
        const int genre = e.genre;
        // A new combo box is offered by the first channel's controller only.
        if (genre == NCMachineMenuUlvo::LISTE && ulvo->GetCanal() != 0 && !canal0.GetMenu()->Cherche(e.variable))
            continue;
        bool existante = false;
        NCMachineMenuUlvo* entree =
            canal0.DeclareMenu(genre, e.variable, TexteMenu(e.libelle, canal0), TexteMenu(e.element, canal0),
                               TexteMenu(e.libelle2, canal0), existante);
        if (existante) {
            if (CValeur* variable = VariableLocale(ulvo, e.variable))
                DonneValeurMenu(*variable, genre == NCMachineMenuUlvo::CASE_A_COCHER, entree->m_valeur);
            continue;
        }
        // A new entry takes the variable's value (an integer for a check box, else its text);
        // the text stays empty when there is none.
        const CValeur v = ValeurEvaluee(ulvo, e.variable);
        if (genre == NCMachineMenuUlvo::CASE_A_COCHER) {
            if (v.IsNumerique()) entree->m_valeur.Format("%d", v.GetEntier());
        } else if (v.IsDefinie()) {
            entree->m_valeur = v.Formate();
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
        for (const DefinitionUlvo::MessageControleur& m : ulvo->GetDefinition().GetMessagesControleur())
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
    if (ulvo->GetDrapeaux().IsEnregistrement()) return false;
    return LitPourMachine(ulvo, [&] { return ulvo->Recharge(); });
}

} // namespace

void InstalleControleursMachine()
{
    NCFonctionsControleur fonctions;
    fonctions.detruit = DetruitControleur;
    fonctions.position = PositionProgramme;
    fonctions.source = [](CUlvo* u, int& fichier, int& ligne) { return u->SourceBloc(fichier, ligne); };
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
    execution.signaleListeSource = SignaleErreurListeSource;
    execution.signaleRelecture = SignaleRelecture;
    execution.signaleSource = [](CUlvo* u, int fichier, int ligne, const char* texte) {
        u->SignaleErreurSource(fichier, ligne, texte);
    };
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
    // The channel stands at that plan position: its tool look-ups see the libraries before it.
    m_modal.SetPositionGamme(ligne - 1);
    if (!m_records) return;
    m_records->SetLignePrincipale(ligne - 1);
    auto* r = static_cast<NCConsult::RecordMainLigne*>(m_records->AjouteRecord(NCConsult::MAIN_LIGNE));
    r->m_nLigne = ligne - 1;
}
