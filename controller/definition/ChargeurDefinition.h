#pragma once
// One reading of a controller's definition "control.lvo" and the files it includes into
// the controller (CUlvo::LitDefinition): included files, conditional lines, codes,
// sub-codes, macros, formats, options and statements (CUlvoDefinition.cpp, options in
// CUlvoOptions.cpp).
#include <string>
#include <unordered_set>
#include <vector>

#include "controller/ulvo/CLecteurDefinition.h"
#include "controller/ulvo/CUlvo.h"

class ChargeurDefinition {
public:
    explicit ChargeurDefinition(CUlvo& ulvo);
    // Reads the definition at the controller's stored path; false after an error, and the
    // definition is not marked loaded.
    bool Lit();

private:
    // The state of one reading: the files, the open conditional blocks and sub-code block,
    // the line and the codes met.
    struct Chargement {
        struct Niveau {
            bool actif = true; // this level's own branch
            bool pris = false; // a branch of this level was taken
            bool elseVu = false;
            int ligne = 0; // the IF line and its file, for a level left open
            CString fichier;
            CString texte;
        };
        CLecteurDefinition lecteur;
        std::vector<Niveau> conditions;
        int sousCode = -1; // table of the open STARTSUBCODE block
        int ligneSousCode = 0;
        CString fichierSousCode; // the file of that line: an included file may leave the block open
        bool erreur = false;
        bool arret = false; // loading stops at once
        int numeroLigne = 0;
        CString ligne;                         // the logical line being processed
        std::unordered_set<std::string> codes; // name and mask of every code, to refuse a second one

        bool Actif() const
        {
            for (const Niveau& n : conditions)
                if (!n.actif) return false;
            return true;
        }
        bool EnglobantsActifs() const
        {
            for (size_t i = 0; i + 1 < conditions.size(); ++i)
                if (!conditions[i].actif) return false;
            return true;
        }
    };
    void TraiteLigne(Chargement& c, CString& ligne);
    bool TraiteInclusion(Chargement& c, const CString& ligne);
    bool TraiteCondition(Chargement& c, const char* texte);
    bool TraiteSousCode(Chargement& c, const char* texte);
    bool TraiteCode(Chargement& c, const char* texte);
    void TraiteMacro(Chargement& c, const char* texte);
    bool TraiteFormat(Chargement& c, const char* texte);
    void ExecuteInstructions(Chargement& c, const char* texte);
    void SauteCorpsMacro(Chargement& c);
    void TermineChargement();
    void TrieCodes();
    void ErreurLigne(Chargement& c, int message);

    // Options. -1: not an option line; 0: refused (message 6 is issued by the caller);
    // 1: handled.
    int TraiteOption(Chargement& c, const char* ligne);
    void ResetOptionsChargement();
    bool OptionEfface(const char* texte);
    bool OptionExpFormat(const char* texte);
    bool OptionType(const char* texte);
    bool OptionSpchars(const char* texte);
    bool OptionCorrNames(const char* texte);
    bool OptionOptions(const char* texte);
    bool OptionPassant(const char* texte);
    bool OptionPassantAxe(const char* texte);
    bool OptionMotFormat(DefinitionUlvo::MotFormat& mot, const char* texte, bool avecFormat);
    bool OptionDebug(const char* texte);
    bool OptionSetBalise(const char* texte);
    bool OptionAddMessage(const char* texte);
    bool OptionMenu(int genre, const char* texte);
    bool OptionNorg(const char* texte);
    bool OptionExpr(const char* texte);
    bool OptionNaxe(Chargement& c, const char* texte);
    bool OptionOrgAxes(const char* texte);
    bool OptionOpSkip(const char* texte);
    bool EvalueEntierTexte(const char* texte, int& n);
    bool EssaieEntier(const char* texte, int& n);
    CValeur LibelleMenu(const CValeur& element);

    CUlvo& m_ulvo;
    DefinitionUlvo& m_def;
    CLangageUlvo* const m_langage;
};
