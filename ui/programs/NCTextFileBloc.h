#pragma once
// The window of display rows a program view shows over its program tree (first row shown,
// number of rows shown), the filling of the view's row list from it, and the opening and
// closing of the programs called on its rows. "Shown row n" is display row premiere + n.
#include "ui/programs/NCTextProg.h"

class NCTextFileBloc : public NCTextProg {
public:
    virtual void RemplitAffichage(NCListeProgString& lignes);

    void SetPremiereLigne(int rang) { premiere = rang; }
    void SetNbLignesVisibles(int n) { visibles = n; }
    int GetPremiereLigne() const { return premiere; }
    int GetNbLignesVisibles() const { return visibles; }
    void LigneSuivante() { ++premiere; }
    void LignePrecedente()
    {
        if (premiere > 0) --premiere;
    }
    void PagePrecedente() { premiere = premiere < visibles ? 0 : premiere - visibles; }
    void PageSuivante()
    {
        if (visibles != 0) premiere += visibles - 1;
    }

    bool BasculeLigne(int n);
    bool OuvreLienLigne(int rang);
    bool FermeLienLigne(int rang, bool recursif);
    bool OuvreLigne(int n, bool recursif);
    bool FermeLigne(int n, bool recursif);
    bool IsLienOuvert(int rang);
    bool IsLigneAppel(int n);
    // The link called at a display row, or null.
    NCTextProgLien* GetAppel(int rang);

protected:
    int premiere = 0;
    int visibles = 0;
};
