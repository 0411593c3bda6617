/*
 * Builds, resets and tears down the state of one channel's interpreter: its system variables,
 * formats, code and sub-code tables, macros and defaults. The constructor makes the language
 * first, then the system variables inside the language's local context, and keeps direct pointers
 * to the elements read most. Recharge repeats that sequence on a live object and reads the
 * definition again, so pointers to macros or variables taken before it must not be used after it.
 * InitialiseDefinition is the lighter reset: it keeps the loaded definition and puts saved
 * variable values back. The remaining methods read and write origins, find macros by name, and add
 * codes, tags and phases.
 */
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"

#include <algorithm>
#include <cstring>

#include "controller/builtins/FonctionsMachine.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/ProfilSlot.h"
#include "controller/decoding/ActionsCode.h"
#include "controller/ulvo/CUlvoAtEob.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/functions/FonctionsGenerales.h"
#include "controller/macros/CLangageMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CLangageFormules.h"
#include "controller/ulvo/CLangageUlvo.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/values/NCCorrector.h"
#include "services/messages/NumerosInterpreteur.h"

// Starting value, which SetFabriqueLangage-style replacement may change before a channel is made;
// a null factory makes the constructor use CLangageFormules.
ServicesUlvo::FabriqueLangage ServicesUlvo::s_fabriqueLangage = CreeLangageMacro;

namespace {

// The system variables: name, static dimensions. Ids are 1 to 89 in this order.
struct DefinitionVariable {
    const char* nom;
    int nbDimensions;
    // Unused dimensions stay 0. For the rows that depend on the axis registers these sizes are
    // only initial figures, replaced in CreeVariablesSysteme.
    int tailles[3];
};
// A new row belongs at the end: inserting one higher up shifts the id of each row after it, and
// the VS_ constants index this table by id minus 1.
constexpr DefinitionVariable kVariablesSysteme[] = {
    {"CTXT", 0, {}},        {"PRG", 0, {}},        {"AXE", 1, {100}},       {"LASTV", 0, {}},
    {"SCODE", 0, {}},       {"MODE", 1, {105}},    {"INTERP", 0, {}},       {"FEEDRAT", 0, {}},
    {"TOOL", 0, {}},        {"SPINDL", 0, {}},     {"ORG", 1, {100}},       {"VAR", 1, {100}},
    {"LASTC", 0, {}},       {"CYCLE", 0, {}},      {"RAPID", 0, {}},        {"TCOR", 0, {}},
    {"NCOR", 1, {4}},       {"MILL", 0, {}},       {"COOLNT", 1, {3}},      {"FEEDMODE", 0, {}},
    {"TEMPO", 0, {}},       {"CIR", 1, {6}},       {"CIRPLAN", 0, {}},      {"COMMENT", 0, {}},
    {"SENS", 1, {100}},     {"CURPOS", 1, {100}},  {"MACHORG", 0, {}},      {"TLAXIS", 0, {}},
    {"TOOLDIM", 1, {4}},    {"SEQNO", 0, {}},      {"CURCIR", 1, {6}},      {"UNITS", 0, {}},
    {"LABEL", 0, {}},       {"CODES", 1, {80}},    {"VALS", 1, {80}},       {"NVAL", 0, {}},
    {"TURN", 0, {}},        {"PGP", 1, {10}},      {"HEAD", 0, {}},         {"MTRX", 2, {4, 3}},
    {"TOOLDEF", 1, {12}},   {"ORGS", 2, {5, 100}}, {"RTCP", 0, {}},         {"TRYCODE", 0, {}},
    {"MPOS", 1, {9}},       {"PRGNAME", 0, {}},    {"CPOLY", 2, {3, 3}},    {"DPOLY", 0, {}},
    {"RTCPM", 0, {}},       {"LNUM", 0, {}},       {"MACPOS", 2, {3, 100}}, {"TPQR", 1, {3}},
    {"ORGNAMES", 1, {5}},   {"TLCMPMODE", 0, {}},  {"__FREE__", 0, {}},     {"ORGSADD", 1, {10}},
    {"TOOLINFO", 1, {20}},  {"RAPIDMODE", 0, {}},  {"PSENS", 1, {100}},     {"SENSON", 1, {4}},
    {"SENSA", 1, {100}},    {"PSENSA", 1, {100}},  {"SENSB", 1, {100}},     {"PSENSB", 1, {100}},
    {"CRPLNMODE", 0, {}},   {"SUPCYCLE", 1, {5}},  {"LASTDEC", 0, {}},      {"PRGDIR", 0, {}},
    {"TOUCHED", 1, {100}},  {"CSSMODE", 0, {}},    {"CSSVAL", 0, {}},       {"CSSAXE", 0, {}},
    {"CSSRAD", 0, {}},      {"SPINDLMIN", 0, {}},  {"SPINDLMAX", 0, {}},    {"TLCHGMODE", 0, {}},
    {"HEAD_RTCP", 0, {}},   {"PHASE", 0, {}},      {"CSSMAX", 0, {}},       {"_MU", 0, {}},
    {"COPY_AXE", 1, {100}}, {"JOBPRGDIR", 0, {}},  {"TOOLDEF_FR", 1, {10}}, {"TOOLDEF_TR", 1, {10}},
    {"TCOR_MODE", 0, {}},   {"MOTOR", 0, {}},      {"MODE_CALL_MU", 0, {}}, {"CHANNEL_NUMBER", 0, {}},
    {"TABLE", 0, {}},
};
static_assert(sizeof kVariablesSysteme / sizeof kVariablesSysteme[0] == DefinitionUlvo::NB_VARIABLES_SYSTEME);
// The ids of the system variables are the rows of this table.
constexpr bool MemeNom(const char* a, const char* b)
{
    while (*a && *a == *b) ++a, ++b;
    // The loop stops at the first difference or at the end of a, so the names match only if both
    // stand on their terminator. "PRG" against "PRGDIR" compares the terminator with 'D' and gives
    // false.
    return *a == *b;
}
// Compares the last id with the row count and checks three names, so a row added or removed before
// one of them stops the build. Two other rows exchanged between these points would still compile,
// so keep the enum and the table in step by hand.
static_assert(int(VS_TABLE) == int(DefinitionUlvo::NB_VARIABLES_SYSTEME) &&
              MemeNom(kVariablesSysteme[VS_TRYCODE - 1].nom, "TRYCODE") &&
              MemeNom(kVariablesSysteme[VS_PRGDIR - 1].nom, "PRGDIR") &&
              MemeNom(kVariablesSysteme[VS_TABLE - 1].nom, "TABLE"));

// Rows sized to the channel's axis registers at creation.
bool ParAxe(const char* nom)
{
    static const char* const kParAxe[] = {"AXE",   "ORG",    "SENS",  "CURPOS", "PSENS",
                                          "SENSA", "PSENSA", "SENSB", "PSENSB", "TOUCHED"};
    for (const char* n : kParAxe)
        if (!std::strcmp(n, nom)) return true;
    return false;
}

} // namespace

// The order of the steps matters: CreeVariablesSysteme needs both the language and the filled
// variablesSysteme table, and DefautsDefinition sets CTXT, which must exist by then.
CUlvo::CUlvo(NCMachineMove* machine, int canal) : m_machine(machine), m_canal(canal), m_etatEnregistre(new NCEtatCanal)
{
    // The handlers of the code actions and the built-ins, once for the process.
    static const bool installes = (InstalleActionsCode(), InstalleFonctionsGenerales(), true);
    (void)installes;
    // These two run for each channel object, unlike the static initialiser above, which runs only
    // for the first one.
    InstalleFonctionsMachine();
    InstalleFonctionsMouvement();
    for (auto& l : m_modal.atEob) l = std::make_unique<CUlvoAtEob>();
    for (auto& l : m_modal.afterEob) l = std::make_unique<CUlvoAtEob>();
    for (auto& p : m_modal.profils) p = std::make_unique<ProfilSlot>();
    LieMachine();
    for (int i = 0; i < 256; ++i) {
        m_def.premiereMacro[i] = -1;
        m_def.nombreMacrosLettre[i] = 0;
    }
    m_langage.reset(ServicesUlvo::GetFabriqueLangage() ? ServicesUlvo::GetFabriqueLangage()(this)
                                                       : new CLangageFormules(this));
    m_def.variablesSysteme.reserve(DefinitionUlvo::NB_VARIABLES_SYSTEME);
    // The id is the row plus 1, so CTXT in row 0 gets id 1. The variable pointer stays null until
    // CreeVariablesSysteme fills it.
    for (int i = 0; i < DefinitionUlvo::NB_VARIABLES_SYSTEME; ++i) {
        const DefinitionVariable& d = kVariablesSysteme[i];
        m_def.variablesSysteme.push_back(DefinitionUlvo::VariableSysteme{
            d.nom, d.nbDimensions, {d.tailles[0], d.tailles[1], d.tailles[2]}, i + 1, nullptr});
    }
    CreeVariablesSysteme();
    CreeFormats();
    RazDefinitions();
    DefautsDefinition();
    m_six[0] = 1, m_six[1] = 2, m_six[2] = 3, m_six[3] = 1, m_six[4] = 2, m_six[5] = 3;
}

// Replaces the recorded state with a new object rather than clearing it, so a raw pointer to the
// former NCEtatCanal is dangling afterwards.
void CUlvo::DebutExecutionGamme()
{
    m_etatEnregistre = std::make_unique<NCEtatCanal>();
    m_outil.sensBroche.Libere();
}

// The language has to outlive the macros, since it is what destroys them, and it goes last because
// it also owns the local context.
CUlvo::~CUlvo()
{
    FermeDebogueur();
    m_drapeaux.enregistrement = false;
    m_pile.messagesEnAttente.clear();
    LibereDefinitions();
    m_pile.nbAppels = 0; // the running instances go with their definitions
    LibereProgrammes();
    for (int i = 0; i < m_def.nbMacros; ++i) m_langage->DetruitMacro(m_def.macros[i]);
    m_def.nbMacros = 0;
    m_def.variablesInitiales.clear();
    // The variables are freed with the language below, so the pointers to them are dropped first.
    for (DefinitionUlvo::VariableSysteme& v : m_def.variablesSysteme) v.variable = nullptr;
    // With this null, GetOrigine returns 0 and SetOrigine does nothing instead of reaching a freed
    // variable.
    m_def.varMachOrg = nullptr;
    m_def.mot = {};
    m_def.bloc = {};
    m_langage.reset(); // the local context and its variables go with the language
}

void CUlvo::CreeFormats()
{
    m_def.formats.Vide();
    for (int i = 0; i < DefinitionUlvo::NB_FORMATS_INITIAUX; ++i) {
        CFormat* f = m_def.formats.Element(UINT(i));
        f->Raz();
        f->m_numero = i;
    }
    // Format 0 is usable without any definition line.
    m_def.formats.Element(0)->m_defini = true;
}

// Makes a new CMacroVar for each row and hands them all to the language, which then holds them.
// Runs at creation and at each reload, and must refresh every cached pointer because the former
// variables are replaced.
void CUlvo::CreeVariablesSysteme()
{
    const int r = NombreRegistresCanal();
    m_nbRegistresCanal = r;
    m_def.nbOrigines = 0;
    std::vector<CMacroVar*> variables;
    variables.reserve(m_def.variablesSysteme.size());
    const CValeur vide{};
    for (DefinitionUlvo::VariableSysteme& v : m_def.variablesSysteme) {
        // Sizes follow the channel's register count r. With r = 8, AXE has 8 elements, MODE 13,
        // MACPOS 3 by 8, and ORGS no rows of 8 columns, in line with nbOrigines being 0.
        if (ParAxe(v.nom)) v.tailles[0] = r;
        if (!std::strcmp(v.nom, "MODE")) v.tailles[0] = r + 5;
        if (!std::strcmp(v.nom, "ORGS")) v.tailles[0] = 0, v.tailles[1] = r;
        if (!std::strcmp(v.nom, "MACPOS")) v.tailles[0] = 3, v.tailles[1] = r;
        if (!std::strcmp(v.nom, "ORGNAMES")) v.tailles[0] = 0;
        CValeur initiale;
        // A null init means no starting value. Only ORGS and MACHORG get a zero, ORGS as a real
        // and MACHORG as an integer.
        const CValeur* init = nullptr;
        if (!std::strcmp(v.nom, "ORGS")) {
            initiale.SetValeur(0.0);
            init = &initiale;
        } else if (!std::strcmp(v.nom, "MACHORG")) {
            initiale.SetValeur(0);
            init = &initiale;
        }
        CMacroVar* var = new CMacroVar(m_langage->GetContexteLocal(), 1, vide, vide, false, v.nom, 0, v.nbDimensions,
                                       v.tailles, init);
        var->SetIdBuiltin(v.id);
        var->SetPortee(CMacroVar::PORTEE_GLOBAL);
        var->SetLigneType(-1);
        v.variable = var;
        variables.push_back(var);
    }
    m_langage->Reinitialise(variables);
    m_def.varAxe = m_def.GetVariableSysteme("AXE");
    m_def.varTool = m_def.GetVariableSysteme("TOOL");
    m_def.varOrg = m_def.GetVariableSysteme("ORG");
    m_def.varOrgs = m_def.GetVariableSysteme("ORGS");
    m_def.varMotor = m_def.GetVariableSysteme("MOTOR");
    m_def.varModeCallMu = m_def.GetVariableSysteme("MODE_CALL_MU");
    m_def.varMachOrg = m_def.GetVariableSysteme("MACHORG");
    m_def.phase = m_def.GetVariableSysteme("PHASE")->GetElement(0);
    // The braces fill the fields by position, so this list must keep the order in which the
    // structure declares them; the same holds for bloc below.
    m_def.mot = {m_def.ElementSysteme(VS_LASTV),   m_def.ElementSysteme(VS_LASTC), m_def.ElementSysteme(VS_LASTDEC),
                 m_def.ElementSysteme(VS_TRYCODE), m_def.ElementSysteme(VS_CTXT),  m_def.ElementSysteme(VS_NVAL),
                 m_def.ElementSysteme(VS_COMMENT), m_def.VarSysteme(VS_CODES),     m_def.VarSysteme(VS_VALS)};
    m_def.bloc = {m_def.VarSysteme(VS_CURPOS),     m_def.VarSysteme(VS_AXE),      m_def.VarSysteme(VS_MODE),
                  m_def.VarSysteme(VS_CIR),        m_def.VarSysteme(VS_CURCIR),   m_def.VarSysteme(VS_MACPOS),
                  m_def.ElementSysteme(VS_INTERP), m_def.ElementSysteme(VS_RAPID)};
    CMacroVar* ncor = m_def.GetVariableSysteme("NCOR");
    for (int i = 0; i < ncor->GetNombreElements(); ++i) ncor->GetElement(i)->SetTypeDeclare(VALEUR::TYPE_INT);
    InstalleCrochetsAxes();
    m_modal.nouvellesValeurs.assign(size_t(r), 0.0);
    m_modal.valeursAxes.assign(size_t(r), 0.0);
    // One place more than the machine has registers, so the index NombreRegistresMachine() itself
    // is valid.
    m_modal.valeursProgrammees.assign(size_t(NombreRegistresMachine() + 1), 0.0);
    m_modal.niveauBloc = -1;
}

void CUlvo::RazDefinitions()
{
    m_def.codes.Vide();
    // Goes back to 0 together with the table, because InitialiseDefinition cuts the table down to
    // this count.
    m_def.nbCodesFichier = 0;
    m_def.codesIndexes = -1;
    for (int t = 0; t < DefinitionUlvo::NB_TABLES_SOUS_CODES; ++t) ChangeSousCodes(t).clear();
}

void CUlvo::LibereDefinitions() { RazDefinitions(); }

// Defaults set at creation and at every reload (not at every load).
void CUlvo::DefautsDefinition()
{
    for (int i = 0; i < 256; ++i) {
        m_def.premiereMacro[i] = -1;
        m_def.nombreMacrosLettre[i] = 0;
    }
    // Only forgets the macros; Recharge destroys them beforehand, while the table still lists
    // them.
    m_def.nbMacros = 0;
    m_def.macrosTriees = true;
    // Counts up instead of restarting, so a version number noted before a reload differs from the
    // new one.
    ++m_def.versionMacros;
    m_pile.numeroProgramme = 0;
    m_pile.numeroLigne = 0;
    if (CMacroVar* ctxt = m_def.GetVariableSysteme("CTXT")) ctxt->GetElement(0)->SetValeur(0);
    m_drapeaux.enregistrement = false;
    m_def.formatExpression = -1;
    m_def.formatExpressionAuto = false;
    m_def.nbTypes = 0;
    m_def.nbPassants = 0;
    const char lettres[4] = {'N', 'X', 'Y', 'Z'};
    // All slots are cleared before the first four are filled with N, X, Y and Z; the reverse order
    // would wipe those defaults.
    for (int i = 0; i < DefinitionUlvo::PASSANT_MAX; ++i) m_def.passants[i] = DefinitionUlvo::Passant();
    for (int i = 0; i < 4; ++i) {
        m_def.passants[i].lettre = lettres[i];
        m_def.passants[i].valeur = 3;
    }
    const char* noms[5] = {"Length", "Radius", "X (lathe)", "Z (lathe)", "ITN"};
    for (int i = 0; i < 5; ++i) m_outil.nomsCorrecteurs[i].SetValeur(noms[i]);
    for (bool& b : m_def.contextesExclusifs) b = false;
    m_drapeaux.traductionCoupee = false;
    m_drapeaux.marche = true;
    m_drapeaux.autoDeclaration = true;
    // These point into the macro table, and after a reload they would refer to destroyed macros.
    m_macroAppelMachine = m_macroInitBloc = m_macroExitBloc = m_macroPreload = nullptr;
}

// Returns false without touching anything while recording is on, as it is during a program run,
// since running code uses the variables and macros replaced here. Otherwise the result is that of
// reading the definition.
bool CUlvo::Recharge()
{
    if (m_drapeaux.enregistrement) return false;
    for (int i = 0; i < m_def.nbMacros; ++i) m_langage->DetruitMacro(m_def.macros[i]);
    m_def.nbMacros = 0;
    m_def.variablesInitiales.clear();
    CreeVariablesSysteme(); // the local context and the root macro are made anew with them
    CreeFormats();
    LibereDefinitions();
    RazDefinitions();
    DefautsDefinition();
    return LitDefinition(nullptr, nullptr);
}

// Gives ORG[i] only when MACHORG is a number of at least 1; MACHORG starts at 0, so the answer is
// 0 until something sets it. An element that does not exist gives 0 silently, whereas one that
// holds no number is reported and then gives 0.
double CUlvo::GetOrigine(int i)
{
    const CValeur* m = m_def.varMachOrg ? m_def.varMachOrg->GetElement(0) : nullptr;
    if (!m || !m->IsNumerique() || m->GetEntier() < 1 || !m_def.varOrg) return 0.0;
    const CValeur* e = m_def.varOrg->GetElement(i);
    if (!e) return 0.0;
    if (!e->IsNumerique()) {
        SignaleErreurUlvo(this, "%s", TexteMessage(MsgMachine::GROUPE, MsgMachine::ORIGINE_NON_DEFINIE).c_str());
        return 0.0;
    }
    return e->GetReel();
}

// Applies the same MACHORG condition as GetOrigine, and drops the value without a message when it
// is not met.
void CUlvo::SetOrigine(int i, double v)
{
    const CValeur* m = m_def.varMachOrg ? m_def.varMachOrg->GetElement(0) : nullptr;
    if (!m || !m->IsNumerique() || m->GetEntier() < 1 || !m_def.varOrg) return;
    if (CValeur* e = m_def.varOrg->GetElement(i)) e->SetValeur(v);
}

// Scans in table order and returns the first match, or null. Case counts unless the definition
// sets noCase. The pointer is valid until the macros are destroyed by a reload.
CMacro* CUlvo::TrouveMacroNom(const char* nom)
{
    if (!nom) return nullptr;
    for (int i = 0; i < m_def.nbMacros; ++i) {
        const char* n = m_langage->GetNomMacro(m_def.macros[i]);
        if (m_def.noCase ? CString(n).CompareNoCase(nom) == 0 : std::strcmp(n, nom) == 0) return m_def.macros[i];
    }
    return nullptr;
}

// The table grows by doubling: a step of 100 would copy it over and over.
void CUlvo::AjouteCode(const _CODE& code)
{
    // The minimum of 100 is what gets an empty table started, since twice 0 is still 0; the
    // capacity then goes 100, 200, 400. The code passed in must not be an element of this table,
    // which may move when it grows.
    if (m_def.codes.GetNombre() == m_def.codes.Capacite())
        m_def.codes.Redimensionne(std::max(100u, 2 * m_def.codes.Capacite()));
    *m_def.codes.AjouteElement() = code;
}

void CUlvo::InitialiseDefinition()
{
    while (int(m_def.codes.GetNombre()) > m_def.nbCodesFichier) m_def.codes.Supprime(m_def.codes.GetNombre() - 1);
    // Rejection marks left by an earlier run are cleared, so each entry can be chosen again.
    for (UINT i = 0; i < m_def.codes.GetNombre(); ++i) m_def.codes.Element(i)->rejet = false;
    std::vector<CMacroVar*> variables;
    m_langage->GetVariablesContexte(variables);
    try {
        // Variables and saved copies are paired by position. With 12 variables and 10 copies, the
        // last two keep their values, as does any variable whose dimensions have changed since the
        // copy.
        for (size_t i = 0; i < variables.size() && i < m_def.variablesInitiales.size(); ++i) {
            CMacroVar& v = *variables[i];
            const CMacroVar& initiale = *m_def.variablesInitiales[i];
            if (v.MemesDimensions(initiale)) v.CopieElements(initiale);
        }
    } catch (const CArret&) {
        // A value the variable refuses stops the restore.
    }
}

// Returns the index of the tag with this name, adding it if there is none. A tag already present
// is kept as it is, and the other fields of the argument are ignored.
int CUlvo::AjouteBalise(const NCBalise& balise)
{
    NCListeBalises& liste = *m_def.balises;
    int trouve = -1;
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (liste.Element(i)->nom == balise.nom) trouve = int(i);
    if (trouve >= 0) return trouve;
    *liste.AjouteElement() = balise;
    // The new tag is the last one: added to a list of three, it gets index 3.
    return int(liste.GetNombre()) - 1;
}

// Returns the index of the phase, adding the name only when the list lacks it, so repeated calls
// with one name give the same index.
int CUlvo::AjoutePhase(const char* nom)
{
    NCListePhases& liste = *m_def.phases;
    int trouve = -1;
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (*liste.Element(i) == nom) trouve = int(i);
    if (trouve >= 0) return trouve;
    *liste.AjouteElement() = nom;
    return int(liste.GetNombre()) - 1;
}
