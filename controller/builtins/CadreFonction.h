#pragma once
// The calling frame of a built-in function: its argument text split into values (the array
// lives for the call), the count checks and the readers of single arguments. Each check
// and reader reports its failure through the channel controller and throws the stop code 3.
#include "controller/values/CValeur.h"
#include "platform/mfc/CString.h"

class CMacro;
class CUlvo;

class CadreFonction {
public:
    enum { CAPACITE_MAX = 20 };

    // Splits the argument into at most `capacite` values (10 for most built-ins).
    CadreFonction(CMacro* macro, const char* nom, const CValeur* argument, int capacite = 10);
    CadreFonction(const CadreFonction&) = delete;
    CadreFonction& operator=(const CadreFonction&) = delete;

    CMacro* GetMacro() const { return m_macro; }
    CUlvo* GetUlvo() const;
    const char* GetNom() const { return m_nom; }
    int Nombre() const { return m_nombre; }
    CValeur& Valeur(int i) { return m_valeurs[i]; }

    // Exactly n values, else [16,0,29] with the name and n.
    void Exige(int n) const;
    // From min to max values, else [16,0,103] with the name, min and max.
    void Exige(int min, int max) const;

    // Value i (from 0) evaluated and read; a failure reports [16,0,36] with the name and
    // the position given (the built-ins count positions from 1, a few from 0).
    int Entier(int i, int position);
    float Float(int i, int position);
    double Reel(int i, int position);
    CString Chaine(int i, int position);
    // Value i evaluated in place (a number, an unquoted text or an expression's result).
    CValeur& Evalue(int i, int position);
    // The same readers without a report.
    bool LitEntier(int i, int& n);
    bool LitChaine(int i, CString& texte);

    [[noreturn]] void ErreurArgument(int position) const;

private:
    CMacro* m_macro;
    const char* m_nom;
    CValeur m_valeurs[CAPACITE_MAX];
    int m_nombre = 0;
};

// Reports through the channel controller, then throws 3.
[[noreturn]] void ErreurFatale(CUlvo* ulvo, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same through the numbered report that tags the record store.
[[noreturn]] void ErreurFataleInterpreteur(CUlvo* ulvo, const char* format, ...) __attribute__((format(printf, 2, 3)));
