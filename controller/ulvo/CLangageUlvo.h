#pragma once
// The macro language of one channel controller, as the controller and its definition file
// use it: the local context ("local") and the root macro ("lvo"), the macro definitions of
// MACRO= blocks, and the evaluation of statements, declarations, conditions and
// expressions. The controller reaches the language only through this interface.
//
// Evaluations report their own errors through the controller and throw its stop codes or
// the value errors of CValeur; the controller catches them where the definition file or
// decoding says.
#include <vector>

class CMacro;
class CMacroVar;
class CUlvo;
class CValeur;
class CLecteurDefinition;

class CLangageUlvo {
public:
    // Options of the definition file that configure the local context.
    enum Option { COMMENT, TESTTOL, TEST, OPS, USROP, EQUALS, WHILE, FOR, REPEAT, IF, IF_LINE, GOTO, NOCONTROL, DEBUG };
    // Flags of a macro definition (the MACRO= options and the bracket-parameters flag).
    enum Drapeau { RECORD, RECORDONCE, DRAPEAU_DEBUG, FAST, NOSEP, DECODE, SEARCH, CROCHETS };
    // Keyword codes of the IF group.
    enum { MOT_IF = 11, MOT_THEN = 12, MOT_ELSEIF = 13, MOT_ELSE = 14, MOT_ENDIF = 15 };

    virtual ~CLangageUlvo() = default;

    // Deletes the local context and the root macro and makes them anew; the local context
    // takes the system variables, in order, and owns them from then on.
    virtual void Reinitialise(const std::vector<CMacroVar*>& variablesSysteme) = 0;
    virtual CMacro* GetContexteLocal() = 0;
    virtual CMacro* GetRacine() = 0;
    // The macro in which the controller evaluates now (top of the call stack, else the local
    // context).
    virtual CMacro* GetMacroCourante() = 0;

    // A configuration option applied to the local context; false when its text is refused.
    virtual bool Configure(Option option, const char* texte) = 0;

    // Control keyword at the start of texte (the NOCONTROL words excluded): its code, and
    // *reste after the word and its blanks; 0 when there is none.
    virtual int ReconnaitMotCle(const char* texte, const char** reste) = 0;
    virtual bool EvalueCondition(CMacro* macro, const char* texte, const char** reste, bool& vrai) = 0;
    virtual bool SauteCondition(CMacro* macro, const char* texte, const char** reste) = 0;
    virtual bool EvalueExpression(CMacro* macro, const char* texte, const char** reste, CValeur& v) = 0;
    virtual bool EvalueEntier(CMacro* macro, const char* texte, const char** reste, int& n) = 0;
    // An arithmetic or user operator symbol begins the text.
    virtual bool IsOperateurCalcul(CMacro* macro, const char* texte) = 0;
    // A variable reference at the start of the text: its element and the rest.
    virtual bool TrouveVariable(CMacro* macro, const char* texte, const char** reste, CValeur*& element) = 0;

    // Runs one statement at texte with the root macro; *reste after it (texte itself when
    // nothing was consumed).
    virtual void ExecuteSimple(const char* texte, const char** reste) = 0;
    // A declaration of the local context (the text after "DECLARE ").
    virtual void Declare(const char* texte) = 0;
    // Removes a declared variable of the local context; false when there is none.
    virtual bool SupprimeVariable(const char* nom) = 0;
    // Runs a macro with text arguments; false when it does not exist or is disabled.
    virtual bool AppelleMacro(const char* nom, const CValeur* arguments, int n, CValeur& resultat) = 0;

    // Macro definitions of the controller's macro table.
    virtual CMacro* CreeMacro(const char* nom, const char* entete) = 0;
    virtual void DetruitMacro(CMacro* macro) = 0;
    virtual const char* GetNomMacro(const CMacro* macro) = 0;
    virtual int GetNiveauRecherche(const CMacro* macro) = 0;
    // Clears the lines and variables of a macro that is defined again.
    virtual void VideMacro(CMacro* macro) = 0;
    virtual void DeclareParametre(CMacro* macro, const char* nom) = 0;
    virtual void SetDrapeau(CMacro* macro, Drapeau drapeau, int valeur) = 0;
    // Reads the body up to "ENDMACRO" from the definition file; false when it cannot.
    virtual bool ChargeMacro(CMacro* macro, CLecteurDefinition& lecteur, bool vide) = 0;
    // Deletes the lines from the line labelled a to the line labelled b.
    virtual bool SupprimeBloc(CMacro* macro, const CValeur& a, const CValeur& b) = 0;

    // End of a successful load: the local context finalises its automatic declarations.
    virtual void FinChargement() = 0;
    // The variables of the local context, in order.
    virtual void GetVariablesContexte(std::vector<CMacroVar*>& variables) = 0;
};
