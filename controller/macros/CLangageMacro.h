#pragma once
// The macro language as the channel controller reaches it: the local context "local" and
// the root macro "lvo" of one controller, the macro definitions of its macro table, and
// the evaluations the definition file and the formats ask for.
#include "controller/ulvo/CLangageUlvo.h"

class CLangageMacro : public CLangageUlvo {
public:
    explicit CLangageMacro(CUlvo* ulvo);
    ~CLangageMacro() override;

    void Reinitialise(const std::vector<CMacroVar*>& variablesSysteme) override;
    CMacro* GetContexteLocal() override { return m_local; }
    CMacro* GetRacine() override { return m_racine; }
    CMacro* GetMacroCourante() override;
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
    void DetruitMacro(CMacro* macro) override;
    const char* GetNomMacro(const CMacro* macro) override;
    int GetNiveauRecherche(const CMacro* macro) override;
    void VideMacro(CMacro* macro) override;
    void DeclareParametre(CMacro* macro, const char* nom) override;
    void SetDrapeau(CMacro* macro, Drapeau drapeau, int valeur) override;
    bool ChargeMacro(CMacro* macro, CLecteurDefinition& lecteur, bool vide) override;
    bool SupprimeBloc(CMacro* macro, const CValeur& a, const CValeur& b) override;
    void FinChargement() override;
    void GetVariablesContexte(std::vector<CMacroVar*>& variables) override;

private:
    CMacro* Evaluateur(CMacro* macro);

    CUlvo* m_ulvo;
    CMacro* m_local = nullptr;
    CMacro* m_racine = nullptr;
};

// The factory the channel controller makes its language with.
CLangageUlvo* CreeLangageMacro(CUlvo* ulvo);
