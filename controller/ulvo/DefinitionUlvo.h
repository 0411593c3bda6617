#pragma once
// The definition of a controller as read from "control.lvo": the words, formats, codes,
// sub-codes, macros, system variables and the options' tables. The controller (CUlvo)
// loads it once, at creation and at every reload; block decoding, the macro language and
// the built-ins only read it, through the functions below.
#include <cstdint>
#include <memory>
#include <vector>

#include "controller/ulvo/CFormat.h"
#include "controller/values/CMacroVar.h"
#include "controller/values/CValeur.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCRefPtr.h"
#include "core/containers/NCTab.h"
#include "plan/current/NCBalise.h"
#include "platform/mfc/CString.h"

class CMacro;
class TableFonctionsInternes;

// One entry of the code table: a word of an NC block and the actions it runs.
struct _CODE {
    unsigned masque = 0;   // CTXT bits under which the code is valid; 0 when not given
    CString nom;           // the code's word
    CString mot2;          // the third field of the CODE line
    int format = 0;        // format that reads the code's value; 0 for none
    CString action;        // comma-separated actions run when the code is met
    bool rejet = false;    // reject the next occurrence once (set at run time)
    bool renumero = false; // declared with RENUM instead of a context mask
};

// Ids of the system variables: their row in the definition's table, from 1.
enum IdVariableSysteme : int {
    VS_CTXT = 1,
    VS_PRG,
    VS_AXE,
    VS_LASTV,
    VS_SCODE,
    VS_MODE,
    VS_INTERP,
    VS_FEEDRAT,
    VS_TOOL,
    VS_SPINDL,
    VS_ORG,
    VS_VAR,
    VS_LASTC,
    VS_CYCLE,
    VS_RAPID,
    VS_TCOR,
    VS_NCOR,
    VS_MILL,
    VS_COOLNT,
    VS_FEEDMODE,
    VS_TEMPO,
    VS_CIR,
    VS_CIRPLAN,
    VS_COMMENT,
    VS_SENS,
    VS_CURPOS,
    VS_MACHORG,
    VS_TLAXIS,
    VS_TOOLDIM,
    VS_SEQNO,
    VS_CURCIR,
    VS_UNITS,
    VS_LABEL,
    VS_CODES,
    VS_VALS,
    VS_NVAL,
    VS_TURN,
    VS_PGP,
    VS_HEAD,
    VS_MTRX,
    VS_TOOLDEF,
    VS_ORGS,
    VS_RTCP,
    VS_TRYCODE,
    VS_MPOS,
    VS_PRGNAME,
    VS_CPOLY,
    VS_DPOLY,
    VS_RTCPM,
    VS_LNUM,
    VS_MACPOS,
    VS_TPQR,
    VS_ORGNAMES,
    VS_TLCMPMODE,
    VS_FREE,
    VS_ORGSADD,
    VS_TOOLINFO,
    VS_RAPIDMODE,
    VS_PSENS,
    VS_SENSON,
    VS_SENSA,
    VS_PSENSA,
    VS_SENSB,
    VS_PSENSB,
    VS_CRPLNMODE,
    VS_SUPCYCLE,
    VS_LASTDEC,
    VS_PRGDIR,
    VS_TOUCHED,
    VS_CSSMODE,
    VS_CSSVAL,
    VS_CSSAXE,
    VS_CSSRAD,
    VS_SPINDLMIN,
    VS_SPINDLMAX,
    VS_TLCHGMODE,
    VS_HEAD_RTCP,
    VS_PHASE,
    VS_CSSMAX,
    VS_MU,
    VS_COPY_AXE,
    VS_JOBPRGDIR,
    VS_TOOLDEF_FR,
    VS_TOOLDEF_TR,
    VS_TCOR_MODE,
    VS_MOTOR,
    VS_MODE_CALL_MU,
    VS_CHANNEL_NUMBER,
    VS_TABLE
};

class DefinitionUlvo {
public:
    // Capacities of the definition.
    enum {
        NB_FORMATS_INITIAUX = 30,
        FORMAT_MAX = 999,
        NB_TABLES_SOUS_CODES = 11,
        SOUS_CODES_MAX = 1000,
        INDEX_SOUS_CODES = 1000,
        MACROS_MAX = 200,
        AXES_MAX = 100,
        OPSKIP_MAX = 20,
        TYPES_MAX = 10,
        PASSANT_MAX = 10,
        CONDITIONS_MAX = 90,
        ORIGINES_MAX = 1000,
        NB_VARIABLES_SYSTEME = 89,
    };

    struct SousCode {
        int numero = 0;
        CString texte;
    };
    struct MotFormat { // START, SPROG, SEQ and LABEL
        CValeur mot;
        int format = -1;
        CString texte;
    };
    struct LigneType { // a row of TYPE=
        CValeur valeurs[4];
        int taille = 0;
    };
    struct Passant { // a letter of the pass-through table
        char lettre = 0;
        int valeur = 0;
        int axe[2] = {-1, -1};
    };
    struct OpSkip {
        CValeur mot;
        int bit = 0;
    };
    struct VariableSysteme {
        const char* nom;
        int nbDimensions;
        int tailles[3];
        int id;
        CMacroVar* variable;
    };
    struct EntreeMenu { // machine-menu entries
        int genre = 0;  // 1 check box, 2 combo box, 3 edit box
        // An integer label stands for the channel's message of that number.
        CValeur libelle, element, libelle2;
        CString variable;
    };
    struct MessageControleur { // messages defined by AddMessage=
        CString nom;           // the language
        int numero = 0;
        CString texte;
    };

    DefinitionUlvo();
    DefinitionUlvo(const DefinitionUlvo&) = delete;
    DefinitionUlvo& operator=(const DefinitionUlvo&) = delete;
    ~DefinitionUlvo();

    // Codes: the file's first, then those added at run time.
    int GetNombreCodes() const { return int(codes.GetNombre()); }
    int GetNombreCodesFichier() const { return nbCodesFichier; }
    const _CODE& GetCode(int i) const { return *codes.Element(UINT(i)); }
    // The code of that name and context mask; -1 when none.
    int ChercheCode(const char* nom, unsigned masque) const;
    const std::vector<SousCode>& GetSousCodes(int table) const { return sousCodes[table]; }
    // The entry of that number in a sub-code table; null when none.
    const SousCode* TrouveSousCode(int table, int numero) const;

    // Formats by number; null past the last.
    const CFormat* GetFormat(int n) const
    {
        return n >= 0 && n < int(formats.GetNombre()) ? formats.Element(UINT(n)) : nullptr;
    }
    // Format 0, or a text format that reads no characters: the code takes no value.
    bool FormatSansValeur(int format) const
    {
        if (format == 0) return true;
        const CFormat* f = GetFormat(format);
        return f && f->m_genreA && f->m_longueurMax < 1;
    }
    int GetFormatExpression() const { return formatExpression; }
    bool IsFormatExpressionAuto() const { return formatExpressionAuto; }

    // Macros.
    int GetNombreMacros() const { return nbMacros; }
    CMacro* GetMacro(int i) const { return (i >= 0 && i < nbMacros) ? macros[i] : nullptr; }
    // Changes whenever the macro table changes (what a text may call).
    uint64_t GetVersionMacros() const { return versionMacros; }
    // Some macro's name may begin with that character (letter case folded with NOCASE).
    bool MacroPossible(char c) const
    {
        if (nbMacros == 0) return false;
        if (!macrosTriees) return true;
        if (noCase && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return premiereMacro[static_cast<unsigned char>(c)] >= 0;
    }
    const CValeur& GetRepertoireMacros() const { return repertoireMacros; }

    // System variables: row i (from 0) of the table, the variable of a name, and the
    // variable of an id (1 to 89; ids as in the table of the controller) and its elements.
    const VariableSysteme& GetVariableSysteme(int i) const { return variablesSysteme[size_t(i)]; }
    CMacroVar* GetVariableSysteme(const char* nom) const;
    CMacroVar* VarSysteme(int id) const
    {
        return id >= 1 && id <= int(variablesSysteme.size()) ? variablesSysteme[size_t(id - 1)].variable : nullptr;
    }
    CValeur* ElementSysteme(int id, int i = 0) const
    {
        const CMacroVar* v = VarSysteme(id);
        return v ? v->GetElement(i) : nullptr;
    }

    // Options.
    bool IsNoCase() const { return noCase; }
    bool IsImpliciteEgal() const { return impliciteEgal; }
    bool IsTab0() const { return tab0; }
    bool IsBexp0() const { return bexp0; }
    bool IsAtanDivise() const { return atanDivise; }
    bool IsPassant() const { return passantActif; }
    bool IsCommentaires() const { return commentaires; }
    bool IsDebugDemande() const { return debugDemande; }
    int GetModeAngle() const { return modeAngle; }
    unsigned GetMasqueCercle() const { return masqueCercle; }
    const CValeur& GetCaracteresNoms() const { return caracteresNoms; }
    const CValeur& GetMarqueSpeciale(int i) const { return marquesSpeciales[i]; }
    const CValeur& GetExpressionOuvrante(int i) const { return exprOuvrantes[i]; }
    const CValeur& GetExpressionFermante(int i) const { return exprFermantes[i]; }
    int GetNombreAxes() const { return nbAxes; }
    const CValeur& GetNomAxe(int i) const { return nomsAxes[i]; }
    int GetRegistreAxe(int i) const { return registresAxes[i]; }
    int GetNombreOpSkip() const { return nbOpSkip; }
    const OpSkip& GetOpSkip(int i) const { return opSkip[i]; }
    int GetNombreTypes() const { return nbTypes; }
    const LigneType& GetLigneType(int i) const { return types[i]; }
    int GetNombrePassants() const { return nbPassants; }
    const Passant& GetPassant(int i) const { return passants[i]; }
    const MotFormat& GetStart() const { return start; }
    const MotFormat& GetSprog() const { return sprog; }
    const MotFormat& GetSeq() const { return seq; }
    const MotFormat& GetLabel() const { return label; }
    bool IsContexteExclusif(int bit) const { return bit >= 0 && bit < 32 && contextesExclusifs[bit]; }
    int GetNombreOrigines() const { return nbOrigines; }
    const std::vector<CString>& GetInfosSupplementaires() const { return infosSupplementaires; }
    const std::vector<EntreeMenu>& GetMenuMachine() const { return menuMachine; }
    const std::vector<MessageControleur>& GetMessagesControleur() const { return messagesControleur; }
    const std::vector<int>& GetAxesOrigine() const { return axesOrigine; }
    const CValeur& GetCheminDefinition() const { return cheminDefinition; }
    const CValeur& GetRepertoireInclusion() const { return repertoireInclusion; }

    // Program tags declared by the definition and phases met by the programs; the index of
    // an entry is its number in the tag and phase records.
    NCListeBalises* GetBalises() const { return balises.Get(); }
    NCListePhases* GetPhases() const { return phases.Get(); }
    const NCRefPtr<NCListeBalises>& GetRefBalises() const { return balises; }
    const NCRefPtr<NCListePhases>& GetRefPhases() const { return phases; }

private:
    friend class CUlvo;
    friend class ChargeurDefinition;

    // What the word lookup reads and writes at every word, cached like the definition's other
    // system variables: they and their elements are made once with the definition.
    struct ElementsMot {
        CValeur* lastv = nullptr;
        CValeur* lastc = nullptr;
        CValeur* lastdec = nullptr;
        CValeur* trycode = nullptr;
        CValeur* ctxt = nullptr;
        CValeur* nval = nullptr;
        CValeur* commentaire = nullptr;
        CMacroVar* codes = nullptr;
        CMacroVar* vals = nullptr;
    };
    // What the block start, the block move and the block end read at every block, the same way.
    struct VariablesBloc {
        CMacroVar* curpos = nullptr;
        CMacroVar* axe = nullptr;
        CMacroVar* mode = nullptr;
        CMacroVar* cir = nullptr;
        CMacroVar* curcir = nullptr;
        CMacroVar* macpos = nullptr;
        CValeur* interp = nullptr;
        CValeur* rapid = nullptr;
    };

    MotFormat start; // the START word, its format and actions
    MotFormat sprog; // the SPROG word (internal program start)
    MotFormat seq;   // the SEQ word (sequence numbers) and its format
    MotFormat label; // the LABEL word and its format
    // The tables' element access is not const (reading a chunked list moves its cache).
    mutable NCListeTabFixe<CFormat> formats{50}; // formats by number (0 to 29 made at creation)
    int formatExpression = -1;                   // format of numbers in expressions (EXPFORMAT=), -1 for none
    bool formatExpressionAuto = false;           // EXPFORMAT= AUTO
    int nbCodesFichier = 0;                      // codes the file defined; codes after them were added at run time
    mutable NCTab<_CODE> codes{100, 100};        // the code table
    bool contextesExclusifs[32] = {};            // LIMITED_CONTEXT= bits
    std::vector<SousCode> sousCodes[NB_TABLES_SOUS_CODES]; // the sub-code tables
    // Where each number from 0 to INDEX_SOUS_CODES - 1 lies in its table (its place + 1,
    // 0 when absent), made again on the first look-up after the table has changed.
    mutable std::vector<int> indexSousCodes[NB_TABLES_SOUS_CODES];
    mutable bool sousCodesIndexes[NB_TABLES_SOUS_CODES] = {};
    int premiereMacro[256];          // first macro of each first character in the sorted table, -1 for none
    int nombreMacrosLettre[256];     // macros of each first character
    int nbMacros = 0;                // macros in the table
    CMacro* macros[MACROS_MAX] = {}; // the macro table (owned through the language)
    bool macrosTriees = true;        // the macro index is up to date
    uint64_t versionMacros = 0;      // changes whenever the macro table changes
    std::unique_ptr<TableFonctionsInternes> fonctionsInternes; // the controller's copy of the built-in names
    std::vector<VariableSysteme> variablesSysteme;             // the system variable table
    CMacroVar* varAxe = nullptr;                               // the cached AXE variable
    CMacroVar* varTool = nullptr;                              // the cached TOOL variable
    CMacroVar* varOrg = nullptr;                               // the cached ORG variable
    CMacroVar* varOrgs = nullptr;                              // the cached ORGS variable
    CMacroVar* varMotor = nullptr;                             // the cached MOTOR variable
    CMacroVar* varModeCallMu = nullptr;                        // the cached MODE_CALL_MU variable
    CMacroVar* varMachOrg = nullptr;                           // the cached MACHORG variable
    CValeur* phase = nullptr;                                  // element 1 of PHASE
    ElementsMot mot;                                           // the word lookup's elements
    VariablesBloc bloc;                                        // the block move's variables
    int nbOrigines = 0;                                        // origins declared (NORG=)
    int nbAxes = 9;                                            // axis names (NAXE=)
    CValeur nomsAxes[AXES_MAX];                                // the axis names
    int registresAxes[AXES_MAX] = {};                          // the register of each axis name
    int nbOpSkip = 0;                                          // entries of the optional-skip table (OPSKIP=)
    OpSkip opSkip[OPSKIP_MAX];                                 // the optional-skip words and their bits
    CValeur exprOuvrantes[3];                                  // opening marks of expressions (EXPR=)
    CValeur exprFermantes[3];                                  // closing marks of expressions
    bool impliciteEgal = false;                                // IMPLICITEQ: an assignment without "="
    bool noCase = false;                                       // NOCASE: names without regard to case
    bool tab0 = false;                                         // TAB0
    unsigned masqueCercle = 7;                                 // circle option mask
    CValeur marquesSpeciales[3];                               // SPCHARS= marks (continuation and others)
    CValeur cheminDefinition;                                  // the definition file
    CValeur secondChemin;                                      // the second definition file
    CValeur caracteresNoms;                                    // characters allowed in variable names
    int modeAngle = 1;                                         // ANGDEC: 1 radians, 2 degrees
    CValeur repertoireMachine;                                 // the machine folder
    CValeur repertoireUtilisateur;                             // the user's folder
    CValeur repertoireInclusion;                               // the folder of included files
    int nbTypes = 0;                                           // rows of the type table (TYPE=)
    LigneType types[TYPES_MAX];                                // the type rows
    int nbPassants = 0;                                        // counted entries of the pass-through table (PASSANT=)
    Passant passants[PASSANT_MAX];                             // the pass-through letters
    bool commentaires = true;                                  // comments are recorded (NOCOMMENT clears it)
    bool bexp0 = false;                                        // BEXP0
    bool atanDivise = false;                                   // ATANDIV: ATAN[y]/[x] is ATAN2
    bool passantActif = false;                                 // pass-through blocks are on
    bool debugDemande = false;                                 // DEBUG= asked for the debugger
    std::vector<CString> infosSupplementaires;                 // MachineAddInfo= lines
    std::vector<EntreeMenu> menuMachine;                       // machine-menu entries
    std::vector<MessageControleur> messagesControleur;         // AddMessage= messages
    std::vector<int> axesOrigine;                              // ORGAXES= axes
    NCRefPtr<NCListeBalises> balises{new NCListeBalises};      // tags declared by the definition
    NCRefPtr<NCListePhases> phases{new NCListePhases};         // phases met by the programs
    std::vector<std::unique_ptr<CMacroVar>>
        variablesInitiales;      // copies of the local context's variables at the end of loading
    CValeur repertoireMacros;    // the folder of macro files
    int premierCode[256];        // first sorted code of each first character
    int nombreCodesLettre[256];  // codes of each first character
    int codesIndexes = -1;       // the code count the index was built for
    unsigned masqueExclusif = 0; // the LIMITED_CONTEXT bits of the index
    bool indexNoCase = false;    // the index folds case
};
