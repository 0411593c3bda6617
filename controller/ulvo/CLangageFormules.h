#pragma once
// The language of a controller that has no macro language: conditions, integer items and
// expressions are formulas (CExpression), or a system variable standing alone; the IF
// words of the conditional lines are recognised. Statements, declarations, macro definitions and
// the options that configure the macro language are refused with a clear message, so a
// definition that needs them fails to load instead of loading wrong.
#include <memory>
#include <vector>

#include "controller/expressions/CExpression.h"
#include "controller/ulvo/CLangageUlvo.h"
#include "controller/values/CValeur.h"

class CLangageFormules : public CLangageUlvo {
public:
    explicit CLangageFormules(CUlvo* ulvo);
    ~CLangageFormules() override;

    void Reinitialise(const std::vector<CMacroVar*>& variablesSysteme) override;
    CMacro* GetContexteLocal() override { return nullptr; }
    CMacro* GetRacine() override { return nullptr; }
    CMacro* GetMacroCourante() override { return nullptr; }
    bool Configure(Option option, const char* texte) override;
    int ReconnaitMotCle(const char* texte, const char** reste) override;
    bool EvalueCondition(CMacro* macro, const char* texte, const char** reste, bool& vrai) override;
    bool SauteCondition(CMacro* macro, const char* texte, const char** reste) override;
    bool EvalueExpression(CMacro* macro, const char* texte, const char** reste, CValeur& v) override;
    bool EvalueEntier(CMacro* macro, const char* texte, const char** reste, int& n) override;
    bool IsOperateurCalcul(CMacro* macro, const char* texte) override;
    bool TrouveVariable(CMacro* macro, const char* texte, const char** reste, CValeur*& element) override;
    void ExecuteSimple(const char* texte, const char** reste) override;
    void Declare(const char* texte) override;
    bool SupprimeVariable(const char* nom) override;
    bool AppelleMacro(const char* nom, const CValeur* arguments, int n, CValeur& resultat) override;
    CMacro* CreeMacro(const char* nom, const char* entete) override;
    void DetruitMacro(CMacro*) override {}
    const char* GetNomMacro(const CMacro*) override { return ""; }
    int GetNiveauRecherche(const CMacro*) override { return 1; }
    void VideMacro(CMacro*) override {}
    void DeclareParametre(CMacro*, const char*) override {}
    void SetDrapeau(CMacro*, Drapeau, int) override {}
    bool ChargeMacro(CMacro*, CLecteurDefinition&, bool) override { return false; }
    bool SupprimeBloc(CMacro*, const CValeur&, const CValeur&) override { return false; }
    void FinChargement() override {}
    void GetVariablesContexte(std::vector<CMacroVar*>& variables) override;

private:
    struct MotCle {
        CValeur mot;
        int code;
        bool parenthese;
    };
    void LibereVariables();

    CUlvo* m_ulvo;
    CExpression m_expression;
    MotCle m_motsIf[5];
    std::vector<CValeur> m_noControl;
    std::vector<CMacroVar*> m_variables;
};
