#pragma once
// The initial origin table of a controller environment: the origin values a channel's
// controller starts with, as the two-dimension real variable "INIORGS" (origins x
// registers), and the number of the machine origin ("machorg").
#include "machine/values/CMacroVar.h"

class NCFile;

class NCOriginesInitiales {
public:
    NCOriginesInitiales() = default;
    NCOriginesInitiales(const NCOriginesInitiales&) = delete;
    // machorg and every value of the other's variable; a table without variable first makes
    // one of the other's sizes.
    NCOriginesInitiales& operator=(const NCOriginesInitiales& autre);
    ~NCOriginesInitiales();

    // Resizes the variable (the same object) or creates it with every value 0.0. Sizes of
    // more than MAX_VALEURS values, or negative ones, are refused (false).
    bool Dimensionne(int norg, int nreg);
    bool IsDimension(int norg, int nreg) const;
    int GetNbOrigines() const;
    int GetNbRegistres() const;
    // Value number index in the variable's storage order (origin after origin).
    void SetValeur(int index, double valeur);
    const CValeur* GetValeur(int index) const;
    // Both variables exist with two dimensions and the same sizes.
    bool operator==(const NCOriginesInitiales& autre) const;
    // machorg and the values of the variable (made first when missing).
    void Affecte(int machorg, const CMacroVar& variable);

    // "machorg", then "orgs%d" for every value; true.
    bool Echange(NCFile& fichier);

    int GetMachorg() const { return m_nMachorg; }
    void SetMachorg(int n) { m_nMachorg = n; }
    CMacroVar* GetVariable() const { return m_pOrigines; }

    enum { MAX_VALEURS = 1000000 };

private:
    int NombreValeurs() const;

    int m_nMachorg = 0;
    CMacroVar* m_pOrigines = nullptr;
};
