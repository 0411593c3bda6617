#pragma once
// The program stack of a controller (CUlvo): the loaded programs, the reading position,
// the resume frames of the calls, the action lists being run, the call stack of programs
// and macros, jumps and marks, and the plan's callbacks on main-program lines. The
// controller runs it; callers read it and set its positions through the functions below.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controller/ulvo/NCGestionNouveauPrg.h"
#include "controller/values/CValeur.h"
#include "controller/values/ListeActions.h"
#include "platform/mfc/CString.h"

class CBloc;
class CMacro;
class CProgram;
class CUlvo;

// Where a block that a call interrupted goes on when the call has returned (the resume
// code; the SUPCYCLE macros take REPRISE_SUPCYCLE + their element, 0 to 4).
enum RepriseBloc : int {
    REPRISE_NOUVEAU_BLOC = 0, // no block under way: the next one starts
    REPRISE_ACTIONS_MOT = 1,  // the action list of a word
    REPRISE_ATEOB = 2,        // the end-of-block list
    REPRISE_AFTEREOB = 3,     // the after-end-of-block list
    REPRISE_CYCLE = 4,        // the CYCLE macro
    REPRISE_SUPCYCLE = 5,     // SUPCYCLE element 0; up to 9 for element 4
    REPRISE_INIT_BLOC = 10,   // the block's init macro
    REPRISE_EXIT_BLOC = 11,   // the block's exit macro
};

class PileProgrammes {
public:
    enum {
        APPELS_MAX = 50,           // depth of the call stack of programs and macros
        REPRISES_MAX = 20,         // nested program calls
        MARQUES_MAX = 10,          // SETMARK slots 1 to 10
        ACTIONS_MAX = 231,         // nested action lists
        LISTES_ACTIONS_MAX = 4096, // action lists kept split
    };
    // What plan execution installs on a channel: the callback of every main-program line
    // (with its text from the decoding start and its 0-based line number), the folder the
    // plan gives that line, and the callback of every recorded comment.
    typedef void (*RappelLigne)(void* donnees, CUlvo* ulvo, const char* texte, int ligne);
    typedef CString (*RepertoireLigne)(void* donnees, CUlvo* ulvo, int ligne);
    typedef void (*RappelCommentaire)(void* donnees, CUlvo* ulvo, const char* texte);

    PileProgrammes() = default;
    PileProgrammes(const PileProgrammes&) = delete;
    PileProgrammes& operator=(const PileProgrammes&) = delete;
    ~PileProgrammes() = default;

    // Program position: current program number and line of the channel.
    int GetNumeroProgramme() const { return numeroProgramme; }
    int GetNumeroLigne() const { return numeroLigne; }
    void SetPositionProgramme(int programme, int ligne)
    {
        numeroProgramme = programme;
        numeroLigne = ligne;
    }
    // The memory folder (undefined, or a folder ending with a backslash) where the
    // channel's programs are looked for.
    const CValeur& GetRepertoireMemoire() const { return repertoireMemoire; }
    void SetRepertoireMemoire(const char* dossier)
    {
        repertoireMemoire.Libere();
        if (dossier && *dossier) repertoireMemoire.SetValeur(dossier);
    }

    // The loaded programs, and the folders searched for program files (internal programs
    // are written in the first).
    CProgram* GetPremierProgramme() const { return programmes; }
    void SetPremierProgramme(CProgram* p) { programmes = p; }
    const CValeur& GetDossierProgrammes(int i) const { return dossiersProgrammes[i]; }
    void SetDossierProgrammes(int i, const char* dossier) { dossiersProgrammes[i].SetValeur(dossier); }
    // The program opened by the last NCTAPE/ line of a main program.
    CProgram* GetProgrammePrincipalCourant() const { return programmeLigne; }
    // The programs the output built-ins are writing.
    NCGestionNouveauPrg& GetNouveauxProgrammes() { return nouveauxProgrammes; }

    // The reading position.
    CProgram* GetProgrammeCourant() const { return programmeCourant; }
    CBloc* GetBlocCourant() const { return blocCourant; }
    char* GetPointeur() const { return pointeur; }
    void SetPointeur(char* p) { pointeur = p; }
    void SetPosition(CProgram* programme, CBloc* bloc, char* texte)
    {
        programmeCourant = programme;
        blocCourant = bloc;
        pointeur = texte;
    }

    // The current call: how decoding resumes, its resume frames, range, repeat count,
    // number, search and end block, and the stop code of the last step.
    int GetCodeReprise() const { return codeReprise; }
    void SetCodeReprise(int code) { codeReprise = code; }
    int GetNombreReprises() const { return int(reprises.size()); }
    int GetNumeroAppel() const { return numeroAppel; }
    int GetCompteurAppels() const { return compteurAppels; }
    const CValeur& GetFrom() const { return from; }
    const CValeur& GetTo() const { return to; }
    int GetRepetitions() const { return repetitions; }
    void SetRepetitions(int n) { repetitions = n; }
    int GetTypeRecherche() const { return typeRecherche; }
    CBloc* GetBlocFin() const { return blocFin; }
    int GetStatutArret() const { return statutArret; }

    // The innermost action list being run; null when none.
    ListeActions* GetListeActions() const
    {
        return profondeurActions > 0 ? actions[size_t(profondeurActions - 1)].liste.get() : nullptr;
    }

    // The call stack of programs and macros.
    int GetProfondeurAppels() const { return nbAppels; }
    CMacro* GetAppel(int i) const { return (i >= 0 && i < nbAppels) ? appels[i].contexte : nullptr; }

    // The pending jump (program, block, text) that the next step applies, and the marks set.
    bool IsSautEnAttente() const { return saut.bloc != nullptr; }
    CBloc* GetBlocSaut() const { return saut.bloc; }
    void AnnuleSaut() { saut = Position(); }
    void PoseSaut(CProgram* programme, CBloc* bloc, char* texte) { saut = Position{programme, bloc, texte}; }
    unsigned GetMasqueSauts() const { return masqueSauts; }
    void SetMasqueSauts(unsigned masque) { masqueSauts = masque; }

    // The plan's callbacks (see the types above).
    void SetRappelLigne(RappelLigne rappel, RepertoireLigne repertoire, void* donnees)
    {
        rappelLigne = rappel;
        repertoireLigne = repertoire;
        donneesLigne = donnees;
    }
    void SetRappelCommentaire(RappelCommentaire rappel, void* donnees)
    {
        rappelCommentaire = rappel;
        donneesCommentaire = donnees;
    }

private:
    friend class CUlvo;

    // A place in a program: the program, its block and the text in it.
    struct Position {
        CProgram* programme = nullptr;
        CBloc* bloc = nullptr;
        char* texte = nullptr;
    };
    // A resume frame: what a call saved of the call it interrupted.
    struct Reprise {
        CProgram* programme = nullptr;
        CBloc* bloc = nullptr;
        char* pointeur = nullptr;
        CValeur from, to;
        int repetitions = 1;
        int numeroAppel = 0;
        int codeReprise = REPRISE_NOUVEAU_BLOC;
        int typeRecherche = 0;
        CBloc* blocFin = nullptr;
    };
    // An entry of the call stack; popping an entry pushed with fin ends its instance.
    struct Appel {
        CMacro* contexte = nullptr;
        bool fin = false;
    };
    // Action lists: each text split once and kept by its text; a level of the stack reads
    // one list.
    struct NiveauActions {
        std::shared_ptr<ListeActions> liste;
        size_t suivante = 0; // the next action to run
    };
    using ListesActions = std::unordered_map<std::string_view, std::shared_ptr<ListeActions>>;
    // The lists last found for a text, by its address: the table's entry (valid until
    // the table is emptied) and the text it was found for.
    struct ListeRetenue {
        const char* texte = nullptr;
        const std::shared_ptr<ListeActions>* liste = nullptr;
    };

    std::vector<CString> messagesEnAttente;         // messages reported at the next program start
    CValeur repertoireMemoire;                      // the memory folder, undefined or ending with a backslash
    int numeroProgramme = 0;                        // the program number of the channel
    int numeroLigne = 0;                            // the line of the channel
    CProgram* programmes = nullptr;                 // the loaded programs
    CValeur dossiersProgrammes[2];                  // folders searched for program files
    CProgram* programmeCourant = nullptr;           // the current program
    CBloc* blocCourant = nullptr;                   // the current block
    char* pointeur = nullptr;                       // the reading position in the block
    CValeur from{"m_From"};                         // start of the searched range
    CValeur to{"m_To"};                             // end of the searched range
    int repetitions = 1;                            // repeat count of the current call
    int numeroAppel = 0;                            // number of the current call
    int codeReprise = REPRISE_NOUVEAU_BLOC;         // how decoding resumes
    int typeRecherche = 0;                          // kind of the pending search
    CBloc* blocFin = nullptr;                       // block that ends the call
    std::vector<std::unique_ptr<Reprise>> reprises; // the resume frames
    std::vector<NiveauActions> actions;             // action lists being run, innermost last
    ListesActions listesActions;                    // the action lists met, split once
    ListeRetenue listesRetenues[64];
    uint64_t serieActions = 0;                     // the last list number given
    Appel appels[APPELS_MAX];                      // the call stack of programs and macros
    int nbAppels = 0;                              // its depth
    int profondeurActions = 0;                     // action readers in use
    int statutArret = 0;                           // the stop code of the last step
    int compteurAppels = 0;                        // calls made
    int compteurInternes = 0;                      // internal programs made
    Position saut;                                 // the pending jump
    Position retourSaut;                           // where a jump returns
    bool sautRetour = false;                       // the jump returns
    Position marques[MARQUES_MAX];                 // SETMARK marks
    unsigned masqueSauts = 0;                      // marks set
    CProgram* programmeLigne = nullptr;            // the main program of plan lines
    RappelLigne rappelLigne = nullptr;             // the plan line callback
    RepertoireLigne repertoireLigne = nullptr;     // the plan line folder callback
    void* donneesLigne = nullptr;                  // their data
    RappelCommentaire rappelCommentaire = nullptr; // the plan comment callback
    void* donneesCommentaire = nullptr;            // its data
    NCGestionNouveauPrg nouveauxProgrammes;        // the new-program list
};
