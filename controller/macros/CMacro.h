#pragma once
// One macro of the controller language: a named list of lines with its own keyword and
// operator tables, its variables and its execution state. Every channel controller owns
// the local context "local" (the NC program's blocks run as its lines and its variables are
// the controller's), the root macro "lvo" (FAST: it runs the code actions on the local
// context's variables), the definitions of MACRO= blocks and ".mac" files, and, while a
// macro runs, its call instances (copies of the definition).
//
// Texts handed to the readers are the macro's own buffers: a nested read may replace a
// closing bracket or quote by an end mark for its time and always puts it back.
// Errors are reported through the controller, then a stop code (3) or a value error of
// CValeur is thrown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "controller/macros/FonctionInterne.h"
#include "controller/macros/NCRacine.h"
#include "controller/values/CValeur.h"
#include "controller/values/PileOperandes.h"
#include "platform/mfc/CString.h"

class CBloc;
class CMacroLine;
class CMacroVar;
class CProgram;
class CUlvo;
class CUlvoTextView;
class CLecteurDefinition;
struct SegmentCouleur;

// One entry of an operator table. An entry whose symbol is undefined takes part in nothing.
struct MacroOperateur {
    CValeur symbole;
    int priorite = 1;
    int code = 0;
    CMacro* macro = nullptr; // a user operator: the macro that computes it
    double tolerance = 0.0;  // == and !=
};

// One keyword: it counts only before "(" when parenthese is set.
struct MotCleMacro {
    CValeur mot;
    bool parenthese = false;
    int code = 0;
};

class CMacro {
public:
    // Statement codes of the keywords and statement words.
    enum {
        MC_IF = 11,
        MC_THEN,
        MC_ELSEIF,
        MC_ELSE,
        MC_ENDIF,
        MC_WHILE,
        MC_DO,
        MC_ENDW,
        MC_REPEAT,
        MC_UNTIL,
        MC_FOR,
        MC_BREAK = 23,
        MC_TO,
        MC_BY,
        MC_ENDF,
        MC_DOWNTO,
        MC_IF_LINE,
        MC_THEN_LINE,
        MI_GOTO = 51,
        MI_DECLARE,
        MI_GOTOAR,
        MI_GOTOAV,
        MI_PDECLARE,
        MI_EQUIV,
        MI_DEBUT_DEC,
        MI_FIN_DEC,
    };
    // Word table entries.
    enum {
        MOT_EGAL = 0,
        MOT_TRIGR = 3,
        MOT_TRIGW,
        MOT_GLOBAL,
        MOT_CGLOBAL,
        MOT_NOREC,
        MOT_DEF,
        MOT_GOTO,
        MOT_GOTOAR,
        MOT_GOTOAV,
        MOT_DECLARE,
        MOT_PDECLARE,
        MOT_DEBUT_DEC,
        MOT_FIN_DEC,
        MOT_EQUIV,
        NB_MOTS
    };
    // Capacities.
    enum { INSTANCES_MAX = 20, OPERATEURS_UTILISATEUR_MAX = 10, BLOCS_MAX = 20, NIVEAUX_MAX = 10, OPERANDES_MAX = 20 };
    // Lookup levels of macro calls: before the built-ins, after them, after the variables.
    enum { RECHERCHE_AVANT = 0, RECHERCHE_APRES_FONCTIONS = 1, RECHERCHE_APRES_VARIABLES = 2 };

    CMacro(CUlvo* ulvo, const char* nom);
    // A call instance of a definition.
    CMacro(const CMacro& definition);
    CMacro& operator=(const CMacro&) = delete;
    virtual ~CMacro();

    // ----- Identity and flags
    const CValeur& GetNom() const { return m_nom; }
    const char* GetTexteNom() const { return m_nom.IsTexte() ? m_nom.GetChaine() : ""; }
    CUlvo* GetUlvo() const { return m_ulvo; }
    bool IsFast() const { return m_fast; }
    void SetFast(bool on) { m_fast = on; }
    bool IsLocal() const { return m_local; }
    void SetLocal(bool on) { m_local = on; }
    bool IsCrochets() const { return m_crochets; }
    void SetCrochets(bool on) { m_crochets = on; }
    bool IsNoSep() const { return m_nosep; }
    void SetNoSep(bool on) { m_nosep = on; }
    bool IsDecode() const { return m_decode; }
    void SetDecode(bool on) { m_decode = on; }
    bool IsDebug() const { return m_debug; }
    void SetDebug(bool on) { m_debug = on; }
    bool IsRecord() const { return m_record; }
    void SetRecord(bool on) { m_record = on; }
    void SetRecordOnce(bool on)
    {
        m_recordOnce = on;
        if (on) m_record = true;
    }
    bool IsRecordOnce() const { return m_recordOnce; }
    // The recording file of a RECORD macro's call: pushed on the channel's stack ("record%d.txt"
    // in the user's temporary folder, numbered by depth, with a PROG_CALL naming it) before
    // the body, closed and popped after it (with its PROG_RET). A RECORDONCE macro records
    // its first call only.
    void OuvreFichierRecord();
    void FermeFichierRecord();
    int GetNiveauRecherche() const { return m_niveauRecherche; }
    void SetNiveauRecherche(int n) { m_niveauRecherche = n; }
    bool IsEnMarche() const { return m_enMarche; }
    void SetEnMarche(bool on) { m_enMarche = on; }
    int GetNombreAppels() const { return m_nbAppels; }
    int GetNombreParametres() const { return m_nbParametres; }
    const CValeur& GetTexteDefinition() const { return m_texteDefinition; }
    void SetTexteDefinition(const char* texte) { m_texteDefinition.SetValeur(texte); }
    CValeur& GetValeurRetour() { return m_retour; }
    CMacro* GetDefinition() { return m_definition ? m_definition : this; }
    CProgram* GetProgramme() const { return m_programme; }
    bool IsDeclarationBloc() const { return m_blocDeclaration; }
    const char* GetChemin() const { return m_chemin.IsEmpty() ? nullptr : m_chemin.c_str(); }

    // ----- Configuration of the local context (false when the text cannot be split)
    bool SetTests(const char* texte);
    bool SetToleranceTest(const char* texte);
    bool SetOperateurs(const char* texte);
    bool AjouteOperateurUtilisateur(const char* texte);
    bool SetEgal(const char* texte);
    bool SetMotsIf(const char* texte);
    bool SetMotsIfLine(const char* texte);
    bool SetMotsWhile(const char* texte);
    bool SetMotsRepeat(const char* texte);
    bool SetMotsFor(const char* texte);
    bool SetMotsGoto(const char* texte);
    void AjouteNoControl(const char* mot);
    void SetCommentaire(char c) { m_commentaire = c; }
    char GetCommentaire() const { return m_commentaire; }
    char GetOuvrante() const { return m_ouvrante; }
    char GetFermante() const { return m_fermante; }
    const CValeur& GetSymboleEgal(int i) const { return m_mots[MOT_EGAL + i]; }
    const CValeur& GetMot(int i) const { return m_mots[i]; }
    // ENDIF missing beside ELSEIF or ELSE (215), or beside a one-line IF (214): throws 3.
    void VerifieMotsIf();

    // ----- Reading the text
    // Lines up to "ENDMACRO" from the definition file being read (INCLUDE lines allowed).
    bool Charge(CLecteurDefinition& lecteur, bool vide);
    // A macro file read whole; on success its path is kept.
    bool ChargeFichier(const char* chemin, bool vide);
    void LibereLignes();
    // Deletes the lines from the first labelled a to the next labelled b, renumbering.
    bool SupprimeBloc(const CValeur& a, const CValeur& b);
    CMacroLine* GetPremiereLigne() const { return m_premiereLigne; }
    int GetNombreLignes() const;

    // ----- Tables and lookup
    // The first operator of the index whose symbol begins the text, within the codes
    // [min, max], and the length of its symbol; null when none.
    const MacroOperateur* OperateurEn(const char* texte, int codeMin, int codeMax, int* longueur = nullptr) const;
    // Control keyword at the start of the text (after blanks): its code and *reste after
    // the word and its blanks; 0 when there is none.
    int ReconnaitMotCle(const char* texte, const char** reste) const;
    // Statement word (EQUIV, DECLARE, GOTO ...): its code and *reste; 0 when none.
    int ReconnaitInstruction(const char* texte, const char** reste) const;
    bool IsOperateurCalcul(const char* texte) const;
    // The length of the assignment symbol beginning the text; 0 when none.
    int IsSymboleEgal(const char* texte) const;
    void RetrieOperateurs();

    // ----- Instances
    CMacro* NouvelleInstance(CProgram* programme);
    CMacro* GetInstanceCourante() { return m_nbInstances >= 1 ? m_instances[m_nbInstances - 1] : this; }
    int GetNombreInstances() const { return m_nbInstances; }
    bool FinInstance(bool remonte);

    // ----- Variables (declarations, lookup, scopes)
    void IndexeVariables(bool trie);
    // The variables of the local context's running instance added to the table of a macro
    // that is not FAST (a FAST one takes the instance's table).
    [[gnu::noinline]] void PrendVariables(CMacro& instance);
    int GetNombreVariables() const { return int(m_vars->variables.size()); }
    CMacroVar* GetVariable(int i) const { return m_vars->variables[size_t(i)]; }
    void Declare(bool parametres, char* texte);
    void Declare(bool parametres, const char* texte);
    void DeclareBuiltin(CValeur* arguments);
    // -1 when no variable is named there, else the built-in id (> 0) or 0.
    int TrouveVariable(char* texte, char** reste, CValeur** element);
    int ResoutVariable(char* texte, char** reste, CMacroVar** variable, CValeur** element, int* positions,
                       bool syntaxe = false);
    bool ReconnaitVariable(char* texte, char** reste);
    int ChercheParNom(const CValeur& nom, CMacroVar** variable);
    int ChercheElement(const CValeur& nom, CMacroVar** variable, int* indice);
    int TrouveVariableNommee(const CValeur& nom, CMacroVar** variable, CValeur** element);
    void AjouteVariable(CMacroVar* variable);
    bool SupprimeVariable(const CValeur& nom);
    void LibereVariables();
    void SupprimeLocales();
    // Reorders the roots so that, for each prefix, a root without ranges comes after the
    // later roots of the same prefix.
    void TrieRacinesAuto();
    int GetNombreRacines() const { return int(m_racines.size()); }
    const NCRacine& GetRacine(int i) const { return m_racines[size_t(i)]; }
    // Takes the given variables as the whole table (the controller's system variables).
    void PrendVariables(const std::vector<CMacroVar*>& variables);

    // ----- Expressions and conditions
    bool EvalueExpression(char* texte, char** reste, CValeur& resultat, bool formatNombre = false);
    bool EvalueCondition(char* texte, char** reste);
    bool SauteExpression(char* texte, char** reste, CValeur& brouillon, bool formatNombre = false);
    bool SauteCondition(char* texte, char** reste);
    bool LitNombre(char* texte, char** reste, CValeur& resultat, bool formatNombre = false);
    bool LitNombreOuVariable(char* texte, char** reste, CValeur& resultat, bool formatNombre = false);
    bool EvalueValeur(CValeur& v);
    bool EvalueChaine(CValeur& v);
    bool EvalueEntier(CValeur& v, int& n);
    bool EvalueFloat(CValeur& v, float& x);
    bool EvalueReel(CValeur& v, double& x);
    bool EvalueDeuxFois(CValeur& v);
    void Affecte(char* texte, char** reste, CValeur& cible, bool formatNombre = false);
    // A call of a built-in or a macro at the start of the text: the built-in's entry, or
    // the macro descriptor filled in *appel; null when there is no call. Without reste
    // the call must use the whole text.
    // ATAN[y]/[x] read as ATAN2 when the definition asks for it (ATANDIV); else f unchanged.
    const FonctionInterne* AtanDeuxTermes(const FonctionInterne* f, char*& reste, CValeur& arguments);
    const FonctionInterne* ReconnaitFonction(char* texte, char** reste, CValeur& arguments, FonctionInterne& appel);
    const FonctionInterne* ReconnaitAppelMacro(char* texte, char** reste, CValeur& arguments, int niveau,
                                               FonctionInterne& appel);

    // ----- Execution and calls
    bool Execute();
    bool AppelleAvecArguments(CValeur* arguments);
    bool Appelle();
    void DemarreSurAppel(CProgram* programme, bool debug);
    bool Reprend();
    // The current NC block in the local context: a pass-through block goes to FinBloc, any
    // other block runs as a line (its words through the block decoder); then the decoder
    // goes on to the next block.
    void ContinueBloc();
    void FinBloc();
    // The first variable of the macro's table whose parameter index is index; null when none.
    CMacroVar* ChercheArgument(int index) const;
    void PrepareExecution();
    bool ExecuteLignes();
    void ExecuteLigne();
    void ExecuteSimple(bool aChargement, char* texte, char** reste);
    void ExecuteInstruction(char* texte, char** reste, bool formatNombre = false);
    // A statement read from its text (ExecuteInstruction when it has no compiled form).
    [[gnu::noinline]] void LitInstruction(char* texte, char** reste, bool formatNombre);
    void Saut(char* etiquette, int sens);
    void Trace(bool attente, const char* format, ...) __attribute__((format(printf, 3, 4)));
    int GetModeDebug() const;
    CBloc* GetLigneCourante() const { return m_ligneCourante; }
    void SetLigneCourante(CBloc* ligne, char* position)
    {
        m_ligneCourante = ligne;
        m_position = position;
    }
    char* GetPosition() const { return m_position; }
    // The debugger's source tab of this context; null when it has none.
    CUlvoTextView* GetVueSource() const { return m_vueSource; }
    void SetVueSource(CUlvoTextView* vue) { m_vueSource = vue; }
    // The resume code in force before this debugged context began stepping; 0 when none.
    int GetRepriseSauvee() const { return m_repriseSauvee; }
    void SetRepriseSauvee(int code) { m_repriseSauvee = code; }

    // ----- Built-in functions (the dispatcher)
    bool ExecuteFonction(const FonctionInterne* appel, CValeur* argument, CValeur* resultat, char** curseur);

    // ----- Colour runs of a line (ColorationMacro.h), read with the grammar of execution
    // without evaluating or reporting anything: where a line cannot be read, an error run
    // ends it. The runs of a macro line; the line itself is returned.
    CMacroLine* ColoreLigne(CMacroLine* ligne, std::vector<SegmentCouleur>& segments);
    // The runs of an NC block of the local context: one comment run for a block the
    // controller's block-skip mask skips, else the prefix before the decoding start as a
    // keyword run and the rest as plain text.
    void ColoreLigneCode(CBloc* bloc, std::vector<SegmentCouleur>& segments);

private:
    friend class ColorationMacro;

    struct TableVariables {
        std::vector<CMacroVar*> variables;
        // The positions of the variables in the order of symbols: a lookup walks the run of
        // one first character there, whatever order the table itself keeps (the local
        // context keeps the system variables in their row order).
        std::vector<int> ordre;
        // By rank in that order, the text each reference begins with (prefix and base name),
        // and whether its letter case is folded: most candidates are rejected without being
        // asked.
        std::vector<std::string> debuts;
        std::vector<char> majuscules;
        std::vector<char> secondes; // the second character of each beginning (0: none)
        int premiere[256];
        int nombre[256];
        uint64_t version; // a new value at every change, unique over all tables
        TableVariables();
    };
    // Execution state of one instance.
    struct EtatExecution {
        int profIf = 0, profFor = 0, profWhile = 0, profRepeat = 0;
        int nbBlocs = 0;
        int blocs[BLOCS_MAX] = {};   // codes of the open blocks, outermost first
        int niveaux[BLOCS_MAX] = {}; // level of each open block within its kind
        bool ifActif[NIVEAUX_MAX] = {}, ifPris[NIVEAUX_MAX] = {}, ifElse[NIVEAUX_MAX] = {};
        bool whileCondition[NIVEAUX_MAX] = {};
        char* whilePlace[NIVEAUX_MAX] = {};
        CBloc* whileLigne[NIVEAUX_MAX] = {};
        CBloc* whileDebut[NIVEAUX_MAX] = {}; // the WHILE line itself
        CBloc* repeatLigne[NIVEAUX_MAX] = {};
        CValeur* forVariable[NIVEAUX_MAX] = {};
        int forLimite[NIVEAUX_MAX] = {}, forPas[NIVEAUX_MAX] = {};
        CBloc* forLigne[NIVEAUX_MAX] = {};
        bool interruption = false; // BREAK
        int blocInterrompu = -1;   // index of the open block that BREAK leaves
        bool whileLigneUnique = false;
    };

    // The symbols and words of the tables as plain texts, with the characters that may
    // begin them, so recognition rejects most texts at their first character.
    struct SymboleRapide {
        const MacroOperateur* op = nullptr;
        const char* texte = nullptr; // null: undefined (sorted last)
        int longueur = 0;
        bool majuscules = false;
    };
    struct MotRapide {
        const MotCleMacro* mot = nullptr;
        const char* texte = nullptr;
        int longueur = 0;
        bool majuscules = false;
    };
    void IndexeTables();
    bool MotEn(const MotRapide& m, const char* texte, const char** reste) const;

    static uint64_t NouvelleVersion();
    void InitialiseTables();
    void CopieTables(const CMacro& d);
    void ConstruitIndexOperateurs();
    bool MotSuit(const MotCleMacro& mot, const char* texte, const char** reste) const;
    bool AccepteMot(const MotCleMacro& m, const char* texte, const char** reste) const;
    void LitMots(MotCleMacro* mots, int n, const char* texte);
    bool LitGroupe(MotCleMacro* mots, int n, const char* texte);

    // Reading.
    bool ChargeLignes(const std::function<bool(CString&)>& lit, bool vide, CLecteurDefinition* lecteur);
    CMacroLine* DerniereLigne() const;

    // Expressions.
    bool EvalueExpressionImpl(char* texte, char** reste, CValeur& resultat, bool formatNombre, bool evalue);
    bool LitOperande(char*& p, CValeur& operande, CValeur& arguments, bool formatNombre, bool evalue);
    // The operand slots of one level of evaluation, taken from the controller's stack (the
    // macro's own without a controller) for the level's life.
    struct NiveauOperandes {
        PileOperandes& pile;
        CValeur* valeurs;
        explicit NiveauOperandes(CMacro& macro) : pile(*macro.m_pile), valeurs(pile.Empile(CMacro::OPERANDES_MAX + 1))
        {
        }
        ~NiveauOperandes() { pile.Depile(); }
        NiveauOperandes(const NiveauOperandes&) = delete;
        NiveauOperandes& operator=(const NiveauOperandes&) = delete;
    };
    // The operators read between the operands of one expression.
    struct Operateurs {
        int codes[OPERANDES_MAX];
        int priorites[OPERANDES_MAX];
        CMacro* macros[OPERANDES_MAX];
    };
    void Reduit(CValeur* operandes, int nOperandes, Operateurs& operateurs, CValeur& resultat);
    // gauche takes the result of the operator of that code with droite; the sum, difference or
    // product of two numbers that are not both integers is made in place.
    void AppliqueOperateur(int code, CMacro* macro, CValeur& gauche, const CValeur& droite)
    {
        if (!gauche.OperationReelle(code, droite)) AppliqueOperateurGeneral(code, macro, gauche, droite);
    }
    void AppliqueOperateurGeneral(int code, CMacro* macro, CValeur& gauche, const CValeur& droite);
    bool EvalueConditionImpl(char* texte, char** reste, bool evalue);
    bool Compare(int code, double tolerance, const CValeur& g, const CValeur& d) const;
    bool LitArgumentsFonction(char* p, char** reste, char ouvrante, CValeur& arguments, bool motSeul);

    // Execution.
    void OuvreBloc(int code);
    void FermeBloc();
    int BlocInterieur() const { return m_etat.nbBlocs ? m_etat.blocs[m_etat.nbBlocs - 1] : 0; }
    int NiveauInterieur() const { return m_etat.nbBlocs ? m_etat.niveaux[m_etat.nbBlocs - 1] : 0; }
    bool RegionActive(bool saufInterieur) const;
    void ExecuteMotCle(int code, char* reste, bool execute, bool actif);
    void ExecuteLigneIf(char* reste, bool execute);
    bool LitCondition(char* texte, char*& r, bool evalue);
    void MotRequis(const MotCleMacro& mot, char*& r, int message);
    void ExecuteFor(char* reste, bool actif);
    void ExecuteTexteLigne(char* texte);
    void ExecuteEquiv(bool aChargement, char* texte);
    void AppelleTypeVariable(CMacroVar* variable, char* debut, char* finReference, char*& p);
    void Ecrit(CMacroVar* variable, CValeur* element, const int* positions, const CValeur& valeur, const char* texte);
    void SignaleErreurLigne(int code);

    // Compiled statements and conditions: lines met again and again (loops) and the actions
    // of the code table keep the variables, constants and operator codes their text was
    // read into, as long as the variable table they were resolved in and the controller's
    // macros are unchanged.
    // A variable of a compiled text: a scalar, or an element of a one-dimensional array
    // written with a number; built-in variables are read and written through the controller.
    struct VariableCompilee {
        CMacroVar* variable = nullptr;
        CMacroVar* indiceVariable = nullptr; // the scalar whose value is the subscript, if any
        int indice = 0;                      // the element
        int positions[5] = {};               // as a reference gives them: count, then the position
        CValeur* Element() const;
    };
    // An operand and the operator that follows it (none after the last).
    struct TermeCompile {
        VariableCompilee variable; // no variable: the constant
        CValeur constante;
        int code = 0, priorite = 0;
    };
    // The operands are held for the count the text has, not for the most an expression may
    // have: most are one or two.
    struct ExpressionCompilee {
        int n = 0;
        bool negatif = false;
        std::vector<TermeCompile> termes;
    };
    struct Compilee {
        const CBloc* ligne = nullptr;
        uint64_t action = 0; // the action list of the text, 0 for a text of a line
        const char* texte = nullptr;
        uint64_t version = 0;
        const void* table = nullptr;
        uint64_t versionMacros = 0;
        int genre = 0;                         // 0 not compiled, 1 assignment or UNDEF of a variable, 2 comparison
        bool efface = false;                   // UNDEF(cible): the element made undefined
        const void* tableEvaluateur = nullptr; // the table UNDEF's variable was resolved in
        uint64_t versionEvaluateur = 0;
        VariableCompilee cible;
        int comparaison = 0;
        double tolerance = 0.0;
        ExpressionCompilee gauche, droite;
        int fin = 0;       // offset of the rest
        char finTexte = 0; // the character found there
        // The variables above that are resolved at each run, the target first (they point
        // into this form, which is never copied).
        std::vector<VariableCompilee*> variables;
        Compilee() = default;
        Compilee(const Compilee&) = delete;
        Compilee& operator=(const Compilee&) = delete;
    };
    // The keyword a line begins with, kept for the line (the tables of a macro other than
    // the local context do not change once it runs).
    struct MotCompile {
        const CBloc* ligne = nullptr;
        const char* texte = nullptr;
        int code = 0;
        int fin = 0;
    };
    enum { COMPILEES = 64, COMPILEES_ACTIONS = 512 };
    Compilee* Compilation(char* texte, int genre);
    // The compiled form of texte kept in c, compiled again when c holds another text or is
    // out of date; null when the text does not compile.
    Compilee* Compile(Compilee& c, char* texte, int genre, const CBloc* ligne, uint64_t action);
    [[gnu::noinline]] Compilee* Recompile(Compilee& c, char* texte, int genre, const CBloc* ligne, uint64_t action);
    int MotCleLigne(char* texte, const char** reste);
    void ExecuteCompilee(const Compilee& c);
    bool CompileEfface(const FonctionInterne& f, const CValeur& arguments, Compilee& c);
    bool EvaluateurInchange(const Compilee& c) const;
    std::unique_ptr<MotCompile[]> m_motsCompiles;
    // Where the condition of a line skipped unevaluated ends, kept for the line while the
    // tables it was read with are unchanged; skipping one that ran a call is not kept.
    struct SautCompile {
        const CBloc* ligne = nullptr;
        const char* texte = nullptr;
        const void* table = nullptr;
        uint64_t version = 0, versionMacros = 0;
        int fin = 0;
        char finTexte = 0;
    };
    char* SauteConditionLigne(char* texte);
    // Whether the unevaluated condition of that line is known to be passed over without
    // running anything (its end kept above); its end in fin.
    bool SautConnu(const CBloc* ligne, char* texte, char** fin) const;
    std::unique_ptr<SautCompile[]> m_sautsCompiles;
    // Where an IF branch that is not taken ends: the next line of the same IF (ELSEIF, ELSE
    // or ENDIF) and the lines passed over to it, which reading one by one would only have
    // counted (statements, comments, IFs whose conditions skip without running anything);
    // kept for the line while the tables it was found with are unchanged. No end (null):
    // the lines are read one by one.
    struct BrancheCompilee {
        const CBloc* ligne = nullptr;
        const void* table = nullptr;
        uint64_t version = 0, versionMacros = 0;
        CBloc* fin = nullptr;
        int lignes = 0;     // lines between
        int profondeur = 0; // the most IF blocks open at once between
        int essais = 0;     // searches that met an IF whose condition skip was not known yet
    };
    std::unique_ptr<BrancheCompilee[]> m_branchesCompilees;
    int MotCleDeLigne(const CBloc* ligne, char* texte, const char** reste);
    CBloc* FinBranche(CBloc* ligne, int& lignes, int& profondeur, bool& inconnu);
    // After the IF, ELSEIF or ELSE line `ligne` left its IF's branch not taken: goes on at
    // the end of the branch when that is known.
    void SauteBranche(CBloc* ligne);
    int m_appelsSautes = 0; // calls run while a condition is skipped (decoding macros)
    bool CompileExpression(char* texte, ExpressionCompilee& e, char** reste);
    bool VariableSimple(char* texte, char** reste, bool ecriture, VariableCompilee& v);
    // The elements of a compiled text for this run, subscripts taken from their variables;
    // false when one is missing (a table resized since has fewer) or out of its bounds.
    static bool ResoutElements(Compilee& c);
    // Lists the variables of a text just compiled for ResoutElements.
    static void ListeVariables(Compilee& c);
    void EvalueCompilee(const ExpressionCompilee& e, CValeur* operandes, CValeur& resultat);
    // The value of an expression of one operand without a sign (a built-in read first), or
    // null.
    const CValeur* OperandeSeul(const ExpressionCompilee& e);
    // Operand i of a compiled expression as it stands (a built-in read first).
    const CValeur& OperandeCompile(const ExpressionCompilee& e, int i);
    // A place of the compiled lines: the key of its compiled form, made on first use (a
    // compiled form is large, and a macro uses a few of its places).
    struct PlaceCompilee {
        const CBloc* ligne = nullptr;
        const char* texte = nullptr;
        std::unique_ptr<Compilee> compilee;
    };
    std::unique_ptr<PlaceCompilee[]> m_compilees;
    std::unordered_map<const char*, std::unique_ptr<Compilee>> m_compileesActions;
    const CBloc* m_ligneTexte = nullptr; // the line of the texts read, when not the current one

    // Variables.
    int ChercheDansTable(char* texte, char** reste, CMacroVar** variable, CValeur** element, int* positions,
                         bool syntaxe);
    int ChercheAuto(char* texte, char** reste, CMacroVar** variable, CValeur** element, int* positions, bool syntaxe);
    void DeclareUn(bool parametres, char* debut, char* fin, int portee, bool norec, const CValeur* defaut,
                   bool defautExplicite, CMacro* trigR, CMacro* trigW, int type, int ligneType,
                   const CValeur& motsRacine);
    void DeclareRacine(const std::string& declarateur, const std::string& nom, const char* q, const CValeur* defaut,
                       bool defautExplicite, int type, const CValeur& motsRacine);
    int LitDimensions(const std::string& declarateur, const char* q, int tailles[4], std::string& suffixe);
    void PartageDeclaree(CMacroVar* v, int portee);
    void RemonteGlobales(CMacro* inferieure);
    void PartageVariables(CMacro* source, bool toutes);
    void PartageTableLocale();

    // Identity and flags.
    CValeur m_nom;
    bool m_fast = false;
    bool m_crochets = false;
    bool m_nosep = false;
    int m_niveauRecherche = RECHERCHE_APRES_FONCTIONS;
    bool m_blocDeclaration = false;
    int m_nbAppels = 0;
    CMacro* m_definition = nullptr; // an instance: its definition
    CMacro* m_instances[INSTANCES_MAX] = {};
    int m_nbInstances = 0; // -1 in an instance

    // Tables.
    CValeur m_types[3];
    CValeur m_mots[NB_MOTS];
    MacroOperateur m_arith[8];
    CValeur m_not;
    MacroOperateur m_comparaisons[6];
    MacroOperateur m_logiques[2];
    int m_nbUtilisateurs = 0;
    MacroOperateur m_utilisateurs[OPERATEURS_UTILISATEUR_MAX];
    const MacroOperateur* m_index[16 + OPERATEURS_UTILISATEUR_MAX] = {};
    int m_nbIndex = 0;
    char m_ouvrante = '(';
    char m_fermante = ')';
    char m_commentaire = '#';
    MotCleMacro m_motsIf[5];
    MotCleMacro m_motsIfLine[2];
    bool m_ifLigneConfigure = false;
    bool m_ifLignePartage = false;
    MotCleMacro m_motsWhile[4];
    MotCleMacro m_motsRepeat[3];
    MotCleMacro m_motsFor[7];
    std::shared_ptr<std::vector<CValeur>> m_noControl;
    // Symbols and words by the upper-case form of their first character, in table order.
    SymboleRapide m_rapides[16 + OPERATEURS_UTILISATEUR_MAX];
    unsigned char m_ordreOperateurs[16 + OPERATEURS_UTILISATEUR_MAX] = {};
    unsigned char m_debutOperateurs[256] = {};
    unsigned char m_nbOperateursLettre[256] = {};
    MotRapide m_motsRapides[21];
    int m_nbMotsRapides = 0;
    unsigned char m_ordreMots[21] = {};
    unsigned char m_debutMots[256] = {};
    unsigned char m_nbMotsLettre[256] = {};
    bool m_debutInstruction[256] = {};
    const char* m_egal[3] = {};
    int m_longueurEgal[3] = {};
    const char* m_texteNot = nullptr;
    int m_longueurNot = 0;
    bool m_notMajuscules = false;

    // Flags of a definition.
    bool m_record = false, m_recordOnce = false, m_debug = false, m_decode = false;
    int m_indiceRecord = -1; // the stack entry of the first recorded call (definitions)
    bool m_enMarche = false, m_enMarcheSauve = false;
    int m_etatEnregistrement = -1;
    int m_nbParametres = 0;

    // Execution.
    EtatExecution m_etat;
    bool m_local = false;
    CProgram* m_programme = nullptr;
    CBloc* m_ligneCourante = nullptr;
    char* m_position = nullptr;
    bool m_deplace = false; // the current line was set by a jump or a loop
    CUlvoTextView* m_vueSource = nullptr;
    int m_repriseSauvee = 0;

    CUlvo* m_ulvo = nullptr;
    PileOperandes m_pileOperandes;            // used only without a controller
    PileOperandes* m_pile = &m_pileOperandes; // the controller's when there is one
    CString m_chemin;
    CMacroLine* m_premiereLigne = nullptr;

    // Variables: this macro's own table, or (FAST) the local context's current one.
    TableVariables m_table;
    TableVariables* m_vars = &m_table;
    CValeur m_retour;
    std::vector<NCRacine> m_racines;
    CMacroVar* m_dernierDeclare = nullptr; // the variable the declaration being read made last
    CValeur m_texteDefinition;
};
