#pragma once
// A one-line arithmetic expression evaluated into a CValeur: numbers, quoted strings and
// characters, parentheses, unary minus, NOT, eight two-operand operators on three priority
// levels and eight one-argument functions, with angles in degrees or radians. The numeric
// edit fields of the dialogs use it for formulas typed where a number is expected.
//
// A malformed expression throws the integer 3; operator type errors throw the value errors
// of CValeur. An incomplete expression is not an error: reading stops where the expression
// ends and the caller decides.
#include <memory>
#include <vector>

#include "controller/values/CValeur.h"

class CExpression {
public:
    enum { UNITE_DEGRES = 2 };
    // Most operands one expression may hold.
    enum { MAX_OPERANDES = 20 };

    struct Operateur {
        CValeur symbole;
        int priorite = 0;
        int code = 0;
        int longueur = 0;            // of the symbol
        const char* texte = nullptr; // the symbol's text
    };
    struct Fonction {
        int longueur = 0;
        char* nom = nullptr; // upper case, owned
        int code = 0;
        int arguments = 1;
    };

    CExpression();
    CExpression(const CExpression&) = delete;
    CExpression& operator=(const CExpression&) = delete;
    virtual ~CExpression();

    // Evaluates the expression at the start of texte into resultat (undefined when nothing
    // could be read); *reste points where reading stopped. True when an operand was read.
    bool Evalue(const char* texte, const char** reste, CValeur& resultat);
    bool Evalue(char* texte, char** reste, CValeur& resultat);

    // A string in double quotes loses its quotes; other text is evaluated and, when wholly
    // consumed, replaced by the result; a number is left unchanged. True when v holds a value.
    bool EvalueValeur(CValeur& v);
    bool EvalueEntier(CValeur& v, int& n);
    bool EvalueReel(CValeur& v, double& x);

    void SetUniteAngle(int unite) { m_uniteAngle = unite; }
    int GetUniteAngle() const { return m_uniteAngle; }

    // The ordering of symbol tables: defined before undefined, then character by character
    // (signed), a symbol before every symbol that is its prefix. Negative when a sorts first.
    static int CompareSymboles(const char* a, const char* b);

private:
    bool EvalueEntre(const char* debut, const char* fin, const char** reste, CValeur& resultat);
    const char* LitOperande(const char* p, const char* fin, CValeur& operande, bool& lu);
    const char* LitFonction(const char* p, const char* fin, CValeur& operande, bool& lu);
    const Operateur* OperateurEn(const char* p, const char* fin) const;
    void Applique(int code, CValeur& a, const CValeur& b) const;
    void AppliqueFonction(int code, const CValeur& argument, CValeur& resultat) const;

    // Operands of each nesting level, kept between evaluations.
    CValeur* Operandes(int niveau);

    Operateur m_operateurs[8];
    std::vector<std::unique_ptr<CValeur[]>> m_operandes;
    int m_niveau = 0;
    CValeur m_not;
    int m_uniteAngle = 0;
    char m_ouvrante = '(';
    char m_fermante = ')';
    int m_nbFonctions = 0;
    Fonction* m_fonctions = nullptr;
};
