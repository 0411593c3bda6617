#pragma once
// The emulated numerical control of one channel of a running machine. The running machine
// creates one per channel, has it read its definition "control.lvo" (codes, sub-codes,
// formats, macros, declarations, options) and deletes it with the machine. Block decoding,
// the macro language, the built-in functions and the program files all work on this
// object; the macro language is reached through CLangageUlvo, the debugger window through
// CFenetreDebug.
//
// A controller is used by one thread at a time and holds no lock.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "controller/ulvo/NCTableNurbs.h"
#include "controller/values/CFstrtok.h"
#include "controller/ulvo/CFenetreDebug.h"
#include "controller/ulvo/CFormat.h"
#include "controller/ulvo/DefinitionUlvo.h"
#include "controller/ulvo/DrapeauxUlvo.h"
#include "controller/ulvo/EtatModalUlvo.h"
#include "controller/ulvo/EtatOutilUlvo.h"
#include "controller/ulvo/PileProgrammes.h"
#include "controller/values/CMacroVar.h"
#include "controller/values/ListeActions.h"
#include "controller/values/CValeur.h"
#include "controller/values/PileOperandes.h"
#include "machine/values/CArret.h"
#include "core/containers/NCListeTabFixe.h"
#include "machine/state/NCMachinePosition.h"
#include "plan/current/NCBalise.h"
#include "platform/mfc/CString.h"

class CBloc;
class CFstrtok;
class CUlvoAtEob;
class ProfilSlot;
class CMacro;
class CLangageUlvo;
class CProgram;
class TableFonctionsInternes;
class CLecteurDefinition;
class NCMachine;
class NCMachineCanal;
class NCMachineEnviron;
class NCMachineMove;
class NCEtat;
class NCEtatMachine;
class NCEtatCanal;
class NCCorrector;
class NCListeCorrectors;
namespace NCConsult {
class Indice;
class ListeRecords;
class Triedre;
} // namespace NCConsult

// Receives every line the controller writes to the channel's error log.
typedef void (*CJournalUlvo)(void* donnees, int canal, const char* texte);

class CUlvo {
public:
    CUlvo(NCMachineMove* machine, int canal);
    CUlvo(const CUlvo&) = delete;
    CUlvo& operator=(const CUlvo&) = delete;
    virtual ~CUlvo();

    // The definition. A null file reuses the stored path, a null second path the stored one.
    bool LitDefinition(const char* fichier, const char* second);
    // Rebuilds macros, system variables, formats and tables and reads the definition again;
    // does nothing (false) while the channel is recording.
    bool Recharge();
    void CreeVariablesSysteme();
    void RazDefinitions();
    void LibereDefinitions();

    // Origins (ORG) while MACHORG is on.
    double GetOrigine(int i);
    void SetOrigine(int i, double v);

    // Values read from and written to block text with numbered formats.
    bool LitValeurFormat(const char* texte, const char** fin, int format, CValeur& valeur);
    bool FormateValeur(const CValeur& valeur, int format, CString& texte);
    void FormateNumero(const CValeur& valeur, int format, CValeur& resultat);

    // A code added at run time (after the file's codes; removed at the next program start).
    void AjouteCode(const _CODE& code);
    // The definition as loaded again, at a program start: the codes added after loading
    // are removed, every code loses its reject flag, and the local context's variables
    // take back the values they had at the end of loading (an error stops the restore).
    void InitialiseDefinition();

    // The ERASE statement: kind and arguments as values. Errors are reported and stop with ARRET_ERREUR.
    void Efface(CValeur* arguments, int n);

    // Error reporting (the variadic reporters are the free functions below).
    void SignaleAvertissement(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SignaleErreurNumero(int numero, const char* message);
    // An error met while the records are replayed: tagged at the program line of the
    // nearest record before the cursor that carries one; never shown in the debugger.
    void SignaleErreurRelecture(const NCConsult::Indice& curseur, const char* message);
    // An error that the block of that program file and line caused (the numbers of
    // SourceBloc), reported at that block rather than the one being decoded.
    void SignaleErreurSource(int fichier, int ligne, const char* message);
    // The block being executed: the number this controller gives its program file (from 0,
    // in the order the files are met) and its line; false when the block is not known.
    bool SourceBloc(int& fichier, int& ligne);
    // The text of controller message [16,groupe,numero,0], checked against its built-in
    // text so that it can serve as a format for the arguments that text takes.
    static CString TexteMessage(int groupe, int numero);
    static CString TexteMessage(int numero) { return TexteMessage(0, numero); }
    void SetJournal(CJournalUlvo journal, void* donnees)
    {
        m_journal = journal;
        m_donneesJournal = donnees;
    }
    void SetFenetreDebug(CFenetreDebug* fenetre) { m_debug = fenetre; }
    CFenetreDebug* GetFenetreDebug() const { return m_debug; }
    // The debugger window's run mode; 2 (run) without a window.
    int ModeDebugger() const { return m_debug ? m_debug->GetModeMarche() : 2; }
    // Debugging of the local context on or off: on makes the window (through the installed
    // factory) when there is none, with its watch list and macros; off destroys it.
    void SetDebug(bool on);
    void OuvreDebogueur();
    void FermeDebogueur();
    void MontreDebogueur(bool montre);
    // Before a macro statement: pauses in the debugger when the line has a breakpoint, when
    // the context is debugged and the window steps, or when a pause was asked for.
    void PauseInstruction(CMacro* contexte, CBloc* ligne);
    // The same before a block of a program context, with the program's source tab.
    void PauseBloc(CMacro* contexte, CBloc* bloc);
    // Before a word of the block being decoded, when the window steps word by word and the
    // program has a source tab: the part decoded so far is selected and the controller pauses.
    void PauseMot(const char* mot);
    // A context leaves the call stack: its source tab closes.
    void FermeVueSource(CMacro* contexte);
    // The sequence-number value of the current block (null without a block).
    void SetSequenceBloc(const CValeur* sequence) { m_sequenceBloc = sequence; }

    // State bindings: the world state, this machine's state in it and this channel's state.
    // The first binding is the state the channel runs in.
    void SetEtat(NCEtat* etat) { Lie(m_liaisons[1], etat); }
    void SetEtat2(NCEtat* etat) { Lie(m_liaisons[2], etat); }
    void SetEtat3(NCEtat* etat) { Lie(m_liaisons[0], etat); }
    void SetEtatPlan(NCEtat* etat) { m_etatPlan = etat; }
    NCEtat* GetEtat() const { return m_liaisons[1].etat; }
    NCEtatMachine* GetEtatMachine() const { return m_liaisons[1].machine; }
    NCEtatCanal* GetEtatCanal() const { return m_liaisons[1].canal; }
    NCEtat* GetEtatPlan() const { return m_etatPlan; }
    // The current position and four further positions, one value a machine register.
    NCMachinePosition& GetPosition(int i) { return m_positions[i]; }

    // Links and identity.
    NCMachineMove* GetMachine() const { return m_machine; }
    NCMachine* GetDefinitionMachine() const { return m_definitionMachine; }
    NCMachineCanal* GetReglagesCanal() const { return m_reglagesCanal; }
    int GetCanal() const { return m_canal; }
    int GetNumeroMachine() const { return m_numeroMachine; }
    void SetNumeroMachine(int n) { m_numeroMachine = n; }
    NCConsult::ListeRecords* GetListeRecords() const { return m_records; }
    void SetListeRecords(NCConsult::ListeRecords* records) { m_records = records; }
    // The start of a plan run: the states recorded only when they change (planes, spindle,
    // origin...) and the spindle direction start again empty, as in the channel's first run,
    // so that every run writes the same records.
    void DebutExecutionGamme();
    CLangageUlvo* GetLangage() const { return m_langage.get(); }
    CMacro* GetMacroAppelMachine() const { return m_macroAppelMachine; }

    // Entering line `ligne` of the main program: the store's main-program line becomes
    // ligne - 1 and a main-line record is appended.
    void EntreLignePrincipale(int ligne);

    // The run flags and error counters; the tool state.
    DrapeauxUlvo& GetDrapeaux() { return m_drapeaux; }
    const DrapeauxUlvo& GetDrapeaux() const { return m_drapeaux; }
    EtatOutilUlvo& GetOutil() { return m_outil; }
    const EtatOutilUlvo& GetOutil() const { return m_outil; }

    // The definition as read; the codes and formats changed at run time.
    const DefinitionUlvo& GetDefinition() const { return m_def; }
    // The program stack: the loaded programs, the reading position, calls, jumps and marks.
    PileProgrammes& GetPile() { return m_pile; }
    const PileProgrammes& GetPile() const { return m_pile; }
    // The modal state of decoding: block levels, the axes the block wrote, frame and profiles.
    EtatModalUlvo& GetEtatModal() { return m_modal; }
    const EtatModalUlvo& GetEtatModal() const { return m_modal; }
    _CODE& ChangeCode(int i) { return *m_def.codes.Element(UINT(i)); }
    CFormat* ChangeFormat(int n)
    {
        return n >= 0 && n < int(m_def.formats.GetNombre()) ? m_def.formats.Element(UINT(n)) : nullptr;
    }
    // The macro of exactly that name (case folded with NOCASE).
    CMacro* TrouveMacroNom(const char* nom);

    // Program tags declared by the definition and phases met by the programs; the index of
    // an entry is its number in the tag and phase records.
    int AjouteBalise(const NCBalise& balise);
    int AjoutePhase(const char* nom);
    void VidePhases() { m_def.phases->Vide(); }

    // ----- Macro language: macro lookup, the call stack, macro calls, built-in variables
    // The macro whose name begins the text and may be called from there (see the macro
    // language), at a SEARCH level not above niveau; *fin after the name (and the blanks
    // before a bracket). Without fin the name must be the whole text.
    CMacro* TrouveMacroTexte(const char* texte, const char** fin, int niveau);
    // The controller's copy of the built-in names (made on first use).
    TableFonctionsInternes& GetFonctionsInternes();
    // The macro of that name, read from "<macro folder><name>.mac" when it is not known;
    // null (message 22 when signale) when there is none.
    CMacro* TrouveMacro(const char* nom, bool signale);
    void SetRepertoireMacros(const char* dossier) { m_def.repertoireMacros.SetValeur(dossier); }
    CMacro* GetContexteLocal() const;
    CMacro* GetRacine() const;
    // The top of the call stack, else the local context's current instance.
    CMacro* GetMacroCourante() const;
    // The operand slots of the nested evaluations of this controller's macros.
    PileOperandes& GetPileOperandes() { return m_pileOperandes; }
    // Call stack of programs and macros; popping an entry pushed with finAuDepilement ends
    // its instance (and deletes a program made from text).
    void EmpileAppel(CMacro* contexte, bool finAuDepilement);
    void DepileAppel();
    void DepileTout();
    void TraceAppel(char sens, CMacro* contexte);
    // A macro used as a function: the argument text split, its values evaluated (an "&name"
    // is passed by reference), the macro run; the result takes its return value.
    bool AppelleMacroFonction(const char* nom, CValeur* argument, CValeur& resultat);
    void AppelleMacroFonction(CMacro* macro, CValeur* argument, CValeur& resultat);
    // The variables bound to built-in ids (the system variables): read and written through
    // LitVariableSysteme and EcritVariableSysteme, unless ServicesUlvo has handlers.
    // indice: the element's index when the caller knows it, else -1.
    void LitVariableInterne(int id, const int* positions, CValeur* element, int indice = -1);
    void EcritVariableInterne(int id, const int* positions, CValeur* element, const CValeur& valeur, const char* texte,
                              int indice = -1);
    // The built-ins whose reads LitVariableSysteme fills, and those whose writes
    // EcritVariableSysteme does more for than store: the others take the plain paths above.
    static bool IsLueParControleur(int id);
    static bool IsEcriturePropre(int id);

    // ----- Programs: the loaded programs, the reading position, resume frames, program
    // loading's preparation steps and the action lists of codes (CUlvoProgrammes.cpp)
    // The program of that file, loaded when it is not in the list or has no blocks; nom
    // receives its name (undefined, and null returned, when it cannot be loaded).
    CProgram* ChargeProgramme(const char* chemin, CValeur& nom);
    void LibereProgrammes();
    // Called by a program that goes: the run's places in it (the current position, the
    // program of plan lines, jumps and marks) are cleared so that nothing points into it.
    void OublieProgramme(const CProgram* programme);
    // Pushes a resume frame for the current state and positions on bloc at texte.
    void EntreProgramme(CProgram* programme, CBloc* bloc, char* texte);
    // Pops the newest resume frame and restores its state.
    void RetourAppel();
    // Refuses a second loaded program of the same identifier and file (message 194) and
    // joins continuation lines (the first and third SPCHARS marks).
    bool JointLignesSuite(CProgram* programme);
    // Writes an internal program to a file of the first program folder named after its
    // identifier; false (message 1) when it cannot.
    bool EcritProgrammeInterne(CProgram* programme);
    // Prepares the current block from the reading position: PRELOAD, block-skip prefix,
    // sequence number, label, decoding start, end-of-block mark.
    bool PreAnalyseBloc();
    // The action stack: a list of comma-separated actions run one by one by the root macro.
    bool EmpileActions(const char* texte);
    bool ActionSuivante();
    void ExecuteAction(char* texte);
    // Sub-code tables change only through ChangeSousCodes.
    std::vector<DefinitionUlvo::SousCode>& ChangeSousCodes(int table);

    // ----- Block decoding (controller/decoding)
    enum {
        CODES_BLOC_MAX = 80,   // codes of one block (CODES, VALS)
        CANDIDATS_MAX = 100,   // code entries retained for one word
        PASSANTS_BLOC_MAX = 10 // pass-through words of one block
    };
    // Per-level flags: the level has a pending motion / a pending element step.
    enum { NIVEAU_MOUVEMENT = 0, NIVEAU_ELEMENT = 1 };
    // Decodes the current block from the reading position (see the resume codes).
    void DecodeBloc();
    // The code entry whose name begins the text and whose value reads with its format.
    bool TrouveCode(const char* texte, const char** fin, _CODE** code, CValeur& valeur);
    // The end-of-block motion step (also the MOVE action).
    void MouvementFinBloc(int drapeau);
    // The axis positions go to CURPOS, the circle data to CURCIR; written flags cleared.
    void CopiePositions();
    // The at-end-of-block and after-end-of-block lists of the current level.
    CUlvoAtEob* GetAtEob();
    CUlvoAtEob* GetAfterEob();
    // Axis register r (from 1) written since the last motion; any axis when r is 0.
    bool IsAxeEcrit(int r) const;
    // Block preparation: a block made only of pass-through words is read in one go.
    bool LitBlocPassant();
    // CYCLE or a SUPCYCLE entry names a macro.
    bool HasCycle();
    // The sequence number at the start of a text, read with the SEQ code and format into
    // LASTV: undefined when the definition has no SEQ= or the text does not begin with the
    // code, an empty text when reading it stopped on an error.
    CValeur LitNumeroSequence(const char* texte);

    // ----- Program execution and calls (controller/decoding)
    enum { RECHERCHE_SEQUENCE = 1, RECHERCHE_ETIQUETTE = 2, RECHERCHE_TEXTE = 3, RECHERCHE_LIGNE = 4 };
    // One execution step; false when the channel stopped (GetStatutArret says why).
    bool Pas();
    bool AppelleProgramme(CProgram* programme, int type, const CValeur& de, const CValeur& a, int nombre);
    void FinAppel();
    void BlocSuivant();
    bool BlocSuivantActif();
    bool BlocPrecedentActif();
    bool ChercheBloc(int type, const CValeur& valeur, int direction, bool signale);
    CProgram* TrouveProgramme(bool parIdentifiant, const CValeur& valeur, int* genre);
    // A text run as a one-block program (DECODE with recording, PDECODE without).
    void DecodeTexte(const char* texte, bool enregistre);
    void Reinitialise(bool avecAffectations);
    void PositionProgramme(int& appel, int& ligne) const;
    // JUMPR's return point, and the SETMARK slots (1 to 10).
    void SauveRetourSaut();
    // The pending jump applied at once (JUMPR): it becomes the current block and position.
    void AppliqueSautRetour();
    bool RetourSaut();
    // The position saved in the newest resume frame that belongs to a program file.
    bool CherchePositionFichier(CProgram*& programme, CBloc*& bloc, char*& texte) const;
    bool PoseMarque(int n);
    // 0: done; 1: the mark belongs to another program; -1: no such slot.
    int AllerMarque(int n);
    // Program start and end.
    void FinExecution();
    bool DemarreProgramme(const CValeur& nom);
    // What the running machine asks to start a channel's program: the memory folder becomes
    // dossierMemoire (cleared when empty), the program file is loaded, the channel is marked
    // started and the program is started; false when it cannot be loaded or started.
    bool LanceProgramme(const char* dossierMemoire, const char* programme);
    // One statement of the macro (or local program context) at that line; every 1024 the
    // motion since the last check, the limits (ServicesUlvo) and the cancel request are looked at.
    void CompteInstruction(const CMacro* contexte, int ligne)
    {
        if ((++m_instructionsSansMouvement & 1023) == 0) VerifieMouvement(contexte, ligne);
    }
    // n statements passed over at once, as n calls of CompteInstruction would count them;
    // false, and nothing counted, when one of those calls would look at the limits.
    bool CompteInstructions(int n)
    {
        if ((m_instructionsSansMouvement & 1023) + n >= 1024) return false;
        m_instructionsSansMouvement += n;
        return true;
    }

    // ----- Program-call records and the macro recording files (controller/builtins)
    struct FichierRecord {
        CString chemin;
        FILE* fichier = nullptr;
        int numeroAppel = 0;
        int lignes = 0;
    };
    void EnregistreAppelProgramme(CProgram* programme);
    void EnregistreAppelFichier(const char* nom);
    void EnregistreRetourProgramme();
    std::vector<FichierRecord>& GetFichiersRecord() { return m_fichiersRecord; }
    FILE* GetFichierEnregistrement() const;
    void CompteLigneEnregistrement();

    // ----- Frames, profiles and positions of the general built-ins (controller/functions)
    // MTRX as doubles: rotation rows, inverse and origin; the inclined plane follows it.
    void MetAJourRepere();
    ProfilSlot* GetProfil(int slot);
    void SetCurPos();
    void UpdateCurPos();
    int CalculeCurpos();
    int RafraichitCurpos() { return CalculeCurpos(); }
    void EcritPosition(int slot);
    void EcritPositionEtAxes(int slot);
    // The machine's register numbers 0 to n - 1 written into valeurs (room for n); n.
    int NumerosAxes(int* valeurs) const;
    void InitChemins();
    void Filetage(int, int, int, double, double, double) {}
    // The three principal axis registers of the channel.
    void SetAxesPrincipaux(int x, int y, int z)
    {
        m_modal.axesPrincipaux[0] = x, m_modal.axesPrincipaux[1] = y, m_modal.axesPrincipaux[2] = z;
    }

    // Element i of variable v; null without the variable or the element.
    static CValeur* ElementDe(const CMacroVar* v, int i) { return v ? v->GetElement(i) : nullptr; }
    // ----- Machine built-ins: system variables, channel state records, tool corrections,
    // correctors, scalings (controller/builtins)
    // The read hook: element `indice` (from 0) of system variable id takes the value that
    // lives in the channel; other variables keep their stored value.
    void LitVariableSysteme(int id, int indice, CValeur* element);
    // The write hook: checks the value (a refused one is reported and throws 3; a real
    // where an integer is expected throws the value error), stores it and carries out its
    // effect on the channel. True.
    bool EcritVariableSysteme(int id, int indice, CValeur* element, const CValeur& valeur, const char* nom);

    // Trihedron setters, each recorded when it changed (the principal axes are not).
    // Trihedra hold registers; SetPlanCirculaire takes controller axis numbers (from 1).
    void SetPlanCirculaire(int a, int b, int c);
    void SetTriedreCirculaire(const NCConsult::Triedre& triedre);
    void SetTriedreCorrRayon(const NCConsult::Triedre& triedre);
    void SetTriedreCorrLongueur(const NCConsult::Triedre& triedre);
    void SetAxesPrincipaux(const NCConsult::Triedre& triedre);
    // The automatic motors of the current head and table follow the spindle direction.
    void PiloteMoteurTete();
    void PiloteMoteurTable();

    // Channel state records. EnregistreEtat records a change of one kind (only when the
    // value differs from the recorded copy, for the kinds that compare); AjouteRecordEtat
    // appends a record of the current state. The argument selects the second TABLE form (1)
    // and the COOLNT element (from 0) of ARROSAGE.
    void EnregistreEtat(int type, int argument = 0);
    void AjouteRecordEtat(int type);
    void MonteAccessoiresTete(int tete);
    // The creation (mode 1: a copy) or deletion (mode 2: the name) of a macro variable,
    // while the controller records.
    void EnregistreMacroVar(int mode, const CMacroVar* variable);
    // A VARIABLE record holding a copy of the element (name and value), while the
    // controller records.
    void EnregistreValeurVariable(const CValeur* element);
    // The write hook of the elements of traced variables (data: the controller): records the
    // written element while the current program records and the element has a name. The
    // destroy hook does nothing: the variable's own destructor records its deletion.
    static void EnregistreElement(void* ulvo, CValeur* element);
    static void IgnoreDestruction(void* ulvo, CValeur* element);
    // Records the deletion of a traced variable (by its full name) on the controller of its
    // recording hook.
    static void FinVariableTracee(CMacroVar* variable);
    // Traces a variable declared in the local context: installs both hooks on every element
    // and records its creation.
    void TraceVariable(CMacroVar* variable);
    // The controller whose recording hook an element carries; null when it has none.
    static CUlvo* UlvoTrace(const CValeur* element);
    // At program start: registers every traced variable of the local instance and records
    // the current value of each of its traced elements.
    void EnregistreValeursInitiales();
    // The channel state as last recorded.
    NCEtatCanal& GetEtatEnregistre() { return *m_etatEnregistre; }
    // The name of origin o (from 1) as ORGNAMES holds it; empty when none.
    CString NomOrigine(int o) const;

    // The corrector table's entries (matched as EtatOutilUlvo::GetCorrecteurs says).
    void ChargeCorrecteur(const NCCorrector& correcteur);
    void VideCorrecteurs();
    // The first corrector of that number, or null.
    NCCorrector* ChercheCorrecteur(int numero);
    // The first matching corrector whose field (1 to 9) is set: its value; false when none.
    bool ChercheCorrecteur(int champ, int outil, int numero, double& valeur);
    // The first matching corrector whatever its fields; null when none.
    NCCorrector* TrouveCorrecteur(int outil, int numero);
    // Writes one field of the first matching corrector, made when none matches.
    void EcritCorrecteur(int champ, int outil, int numero, double valeur);
    // The integer value of TOOL, -1 when it is negative or (sans) undefined.
    int GetNumeroOutilCourant(bool indefiniPermis) const;

    // The three stacked scalings (SENSON, SENS/PSENS, SENSA/PSENSA, SENSB/PSENSB) applied to
    // n axis values, and undone in the reverse order.
    void AppliqueEchelles(const double* entree, double* sortie, int n);
    void RetireEchelles(const double* entree, double* sortie, int n);
    // The circular mirror flag from the circular plane and the scalings, then the length
    // correction and the radius compensation recomputed and recorded.
    void VerifieMiroirPlanCirculaire();

    // The per-block programmed flags: 100 axis registers (the AXE elements, from 0), then
    // 6 circle elements, then 10 PGP elements; the first two follow the writes of AXE and CIR
    // (their hooks) and all are cleared when the positions are copied at the block's end.
    enum { PROGRAMMES_CERCLE = 100, PROGRAMMES_PGP = 106, NB_PROGRAMMES = 116 };
    bool IsProgrammeBloc(int i) const;
    void SetProgrammeBloc(int i, bool on);
    void EffaceProgrammesBloc();
    // Marks the current program level (EtatModalUlvo::MARQUE_ORIGINES, MARQUE_PGP).
    void MarqueNiveau(int marque);

    // ----- Machine built-ins II: block moves, kinematics, axes, NURBS and motors
    // (controller/builtins)
    NCTableNurbs& GetTableNurbs() { return m_tableNurbs; }

    // Block moves. CalculeMouvementBloc turns the block's programmed axes into a machine
    // position and a move (or a profile element while a profile is open); true when the
    // block moved or gave an element. Without interpolation the new position is reached
    // without motion.
    bool CalculeMouvementBloc(bool interpole);
    // The block's new programmed values (scaled, and the circle centre); true when it moves.
    bool CalculePositionsProgrammees();
    void VerifieCoordonnee(const CValeur& axe, double valeur);
    // MTRX, the origins and the length correction on the block values, then the machine
    // position through the kinematics.
    void PrepareMouvementLineaire();
    // MACPOS from the current machine position.
    void MetAJourPositionsMachine();
    // The programmed values, CURPOS and AXE from the current machine position (the block
    // computation run backwards); the next move starts there. With blocEnCours the axes the
    // current block already wrote keep their words and the block still moves them.
    void ResynchronisePositions(bool blocEnCours = false);
    void InitAxesPrincipaux();
    // The machine's controller environment applied at the start of a run: origins, stored
    // variables, correctors, optional skips, start position, table, head, tool and RTCP, each
    // change recorded. Nothing for none. The origins it set survive the program starts that
    // follow in the same run (each start resets ORGS, ORG and MACHORG, then takes them back).
    void AppliqueEnvironnement(NCMachineEnviron* environnement);
    // The program and line the records of the channel take: those of the program being
    // written while one is open, else those being read.
    void GetProgrammeLigneCourante(int& programme, int& ligne);
    // Runs the machine's axis macro b for one point (the CALL_MU macro with b); the positions
    // it recorded with AddStatePosition come back in order.
    void ExecuteMacroAxe(int b, const NCMachinePosition& precedente, const NCMachinePosition& suivante,
                         std::vector<NCMachinePosition>& enregistrees);
    // Runs the definition's CALL_MU macro with b for a position given from outside a run (the
    // axis positions dialog): the macro reads the position given before as the previous one,
    // and the last position it records replaces the given one. False when the controller has
    // no CALL_MU macro or the macro stopped.
    bool AppelleCallMu(int b, NCMachinePosition& position);

    friend void SignaleErreurUlvo(CUlvo* ulvo, const char* format, ...);
    friend void SignaleErreurInterpreteur(CUlvo* ulvo, const char* format, ...);
    friend void SignaleErreurListe(CUlvo* ulvo, const char* texte, NCConsult::ListeRecords* liste);
    friend void SignaleErreurListeSource(CUlvo* ulvo, int fichier, int ligne, const char* texte,
                                         NCConsult::ListeRecords* liste);

private:
    // Construction steps.
    void LieMachine();
    void CreeFormats();
    void DefautsDefinition();
    int NombreRegistresMachine() const;
    int NombreRegistresCanal() const;

    // Loading (ChargeurDefinition, in controller/definition).
    friend class ChargeurDefinition;
    void TrieMacros();
    void RetireMacro(CMacro* macro);

    // Reporting (see CUlvoErreurs.cpp).
    void Signale(const CString& texte, bool compte);
    void EcritJournalMachine(const char* texte);
    CString PartieSequence() const;
    // " name:line N<sequence> / " of a block: the program file's name and the line, and the
    // block's sequence number when the program is still loaded and the block has one.
    CString PartieSource(const char* fichier, int ligne, const CValeur* sequence) const;
    CString PartieSource(int fichier, int ligne) const;
    // "{machine,channel,serial}" with a tag record carrying the serial, when the record
    // store is attached; the program and line of the tag are given when known.
    // The error tag record (into the given store, else the controller's own) and its text.
    CString PrefixeEtiquette(const int* programmeLigne = nullptr, NCConsult::ListeRecords* liste = nullptr);

    // Formats (see CUlvoFormats.cpp).
    bool LitExpressionFormat(const char* debut, const char* p, int format, CValeur& v, const char** fin);
    bool LitExpressionCrochets(const char* texte, const char* p, CValeur& v, const char** fin);

    struct Liaison {
        NCEtat* etat = nullptr;
        NCEtatMachine* machine = nullptr;
        NCEtatCanal* canal = nullptr;
    };
    void Lie(Liaison& l, NCEtat* etat);

    // Links and identity.
    int m_numeroMachine = 0;
    NCMachineMove* m_machine = nullptr;
    NCMachine* m_definitionMachine = nullptr;
    NCMachineCanal* m_reglagesCanal = nullptr;
    int m_canal = 0;
    Liaison m_liaisons[3]; // third, first and second bindings
    NCEtat* m_etatPlan = nullptr;
    NCMachinePosition m_positions[5];
    NCConsult::ListeRecords* m_records = nullptr;
    CMacro* m_macroAppelMachine = nullptr;
    CMacro* m_macroInitBloc = nullptr;
    CMacro* m_macroExitBloc = nullptr;
    CMacro* m_macroPreload = nullptr;
    int m_six[6] = {1, 2, 3, 1, 2, 3};
    int m_nbRegistresCanal = 0; // axis registers of the channel

    // Error reporting.
    CFenetreDebug* m_debug = nullptr;
    const CValeur* m_sequenceBloc = nullptr;
    CJournalUlvo m_journal = nullptr;
    void* m_donneesJournal = nullptr;

    // The list of a text for a new level of the stack.
    std::shared_ptr<ListeActions> ListeDe(const char* texte);

    // Programs.
    // Saves the reading position, range, repeat count, call number, resume code, search type
    // and end block as a new resume frame.
    void SauveReprise();

    // Macro language.
    PileOperandes m_pileOperandes;

    std::unique_ptr<CLangageUlvo> m_langage;

    // Machine built-ins.
    // The index of element in system variable id; connu, when not -1, is the index the
    // caller expects (checked, searched for when it is not element's).
    int IndiceElement(int id, const int* positions, const CValeur* element, int connu = -1) const;
    std::unique_ptr<NCEtatCanal> m_etatEnregistre;
    // Block decoding. The action text of the word at the reading position (null when it is
    // no code, or a code without actions); *code the entry matched. The position moves past
    // code and value.
    const char* ChercheCodeMot(_CODE** code);
    // Per-block state: opens a level with empty lists and codes, closes it.
    void DebutBloc();
    void EmpileEtatBloc();
    void DepileEtatBloc();
    // The five flags of the current level (null outside a block).
    unsigned char* GetDrapeauxNiveau();
    // The element step of a block (built-ins).
    void EtapeElement();
    struct CrochetAxe {
        CUlvo* ulvo;
        int registre; // from 1; the CIR index from 0 for a circle element
        bool cercle;
    };
    static void EcritureAxe(void* donnees, CValeur* valeur);
    void InstalleCrochetsAxes();
    void IndexeCodes();
    // The steps of EcritVariableSysteme after the value is stored.
    void ApresEcritureSysteme(NCEtatCanal* c, int id, int indice, const CValeur& v, bool enregistre, int ancienNumero,
                              bool ancienDefini);
    void EcritOrigineMachine(const CValeur& v, bool enregistre);
    void EcritAxeOutil(NCEtatCanal* c, const CValeur& v);
    void EcritDimensionOutil(NCEtatCanal* c, int indice, const CValeur& v, bool enregistre);
    void EnregistrePassant();
    void EnregistreTete(NCEtatCanal* c, NCEtatMachine* machine);
    void EnregistreTable(NCEtatCanal* c, int argument);
    void EnregistreBroche(NCEtatCanal* c, NCEtatCanal& e, NCEtatMachine* machine);
    void EnregistreOrigine(NCEtatCanal* c, NCEtatCanal& e, NCEtatMachine* machine);
    void EnregistreCopieAxes(NCEtatMachine* machine);
    void EnregistreAvance(NCEtatCanal* c);
    void EnregistreMoteurPilote(NCEtatCanal* c);
    void EnregistreRtcp(NCEtatCanal* c, NCEtatCanal& e);
    void EnregistreArrosage(NCEtatMachine* machine, int argument);
    void NettoieSortieBloc(int code, const char* debutPasse, bool niveauOuvert);
    void ExecuteListe(CUlvoAtEob* liste, int reprise, bool reprend);
    void RetireMotRejete(EtatModalUlvo::NiveauBloc& niveau);
    // The steps of DecodeBloc: where a pass starts, the words, a word's actions, the end.
    struct DepartBloc {
        int etape = 0;        // the first step of the pass
        int cycleDebut = 0;   // the first SUPCYCLE element
        int liste = 0;        // the end-of-block list resumed (REPRISE_ATEOB or REPRISE_AFTEREOB), 0 for none
        bool actions = false; // a word's action list goes on first
    };
    DepartBloc ReprendBloc(int reprise, bool& niveauOuvert);
    bool DecodeMots(bool repriseActions);
    bool ExecuteActionsMot(EtatModalUlvo::NiveauBloc& niveau, char* debutMot, int indiceCode);
    bool MotAffectation(CMacro* instance, char* debutMot);
    void TermineBloc(int etape, int cycleDebut, int liste);
    // Message 16 with the program file and the line (13 with the text for a text).
    void SignaleLigne();
    void AppelleCycle(const CValeur& nom, int reprise);
    void TraceDebug(int classe, const char* format, ...) __attribute__((format(printf, 3, 4)));
    bool IsTrace() const;
    std::vector<std::unique_ptr<CrochetAxe>> m_crochets;

    // Program execution. The action text of "SCODE=<table>" for the value of LASTV (null
    // when none); the program the current position reads; the start of a run.
    void DepileActions();
    const char* ActionSousCode(const char* texte);
    CProgram* ProgrammeReelCourant() const;
    bool ExecuteInitPrg();
    bool InitialiseExecution();
    void SuiteApresRetour();
    void EcritVariablesProgramme();
    bool ExecuteLignePrincipale(CBloc* bloc);

    // Machine built-ins II.
    NCTableNurbs m_tableNurbs;
    // Block moves.
    // The store records the motion from the recorded to the current machine position (a
    // failure of the store is reported and the computation goes on).
    void EnregistreMouvementMachine(NCMachinePosition& de, NCMachinePosition& a);
    bool MouvementProfil(int genre);
    bool MouvementCirculaire();
    bool MouvementPlusCourt();
    void AppliqueMtrxBloc();
    bool AppliqueOriginesBloc(std::vector<double>& valeurs);
    // A new origin applies to every axis at once: each register's shift becomes the given
    // one and CURPOS moves the other way, so nothing moves and the next incremental words
    // count from where the tool is in the new origin.
    void AdopteOrigines(const NCMachinePosition& nouvelles);
    void CorrectionLongueurBloc();
    void PositionMachineBloc();
    // Working position i of the block move: n registers, all 0, as a new position of n
    // registers is (its storage kept from one block to the next).
    NCMachinePosition& PositionTravail(int i, UINT n);
    // The file and line of the definition being read (messages name them while active).
    struct PositionDefinition {
        bool active = false;
        CString fichier;
        int ligne = 0;
    };
    PositionDefinition m_positionDefinition;
    // Program files met by SourceBloc, and the last program looked up.
    std::vector<CString> m_fichiersSources;
    const CProgram* m_programmeSource = nullptr;
    int m_indexSource = -1;
    void VerifieMouvement(const CMacro* contexte, int ligne);
    long long m_instructionsSansMouvement = 0;
    double m_secondesSansMouvement = 0;
    std::chrono::steady_clock::time_point m_dernierControle{};
    bool m_pasChronometre = false; // m_dernierControle was read in the current step
    UINT m_recordsVus = 0;
    std::vector<FichierRecord> m_fichiersRecord;

    DefinitionUlvo m_def;

    EtatModalUlvo m_modal;

    PileProgrammes m_pile;

    EtatOutilUlvo m_outil;
    DrapeauxUlvo m_drapeaux;
};

// The controller's own error: the message, then " N%s / " with the current block's
// sequence number when it has one. Written to the debugger, the log and counted.
void SignaleErreurUlvo(CUlvo* ulvo, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Gives the running machines their controllers: creation, definition, origins, variables,
// state bindings and reports (at start-up; every new controller installs them too).
void InstalleControleursMachine();
// The error of the macro language, the built-ins and every other subsystem working for the
// channel: tagged in the record store when one is attached.
void SignaleErreurInterpreteur(CUlvo* ulvo, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same with the error tag appended to the given store, at the program and line of its
// last channel record (the executors report into the executed store this way).
void SignaleErreurListe(CUlvo* ulvo, const char* texte, NCConsult::ListeRecords* liste);
// The same, the text naming the block of that program file and line (RecordCanal::SetSource)
// rather than the block being decoded: an executor that looks ahead reports a record the
// controller decoded some blocks before.
void SignaleErreurListeSource(CUlvo* ulvo, int fichier, int ligne, const char* texte, NCConsult::ListeRecords* liste);
