/*
 * Turns a shown row into a display row by adding premiere, finds the program called there through
 * GetAppel, and opens or closes its link. CalculeAffichage has to follow each such change, because
 * the display rows depend on which links are open.
 */
#include "ui/programs/NCTextFileBloc.h"

void NCTextFileBloc::RemplitAffichage(NCListeProgString& lignes)
{
    lignes.Vide();
    if (visibles != 0) LitLignesAffichage(premiere, visibles, lignes);
}

NCTextProgLien* NCTextFileBloc::GetAppel(int rang)
{
    if (IsVide()) return nullptr;
    NCTextProgLien* appele = nullptr;
    int ligne = 0;
    return racine.TrouveAppel(rang, appele, ligne) ? appele : nullptr;
}

// True even when the row calls nothing; the result does not tell whether anything changed.
bool NCTextFileBloc::BasculeLigne(int n)
{
    if (NCTextProgLien* l = GetAppel(premiere + n)) {
        if (l->ouvert)
            l->Ferme(false);
        else
            l->Ouvre(false);
        CalculeAffichage();
    }
    return true;
}

bool NCTextFileBloc::OuvreLienLigne(int rang)
{
    NCTextProgLien* l = GetAppel(rang);
    if (!l || l->ouvert) return false;
    l->Ouvre(false);
    CalculeAffichage();
    return true;
}

bool NCTextFileBloc::FermeLienLigne(int rang, bool recursif)
{
    NCTextProgLien* l = GetAppel(rang);
    if (!l || !l->ouvert) return false;
    l->Ferme(recursif);
    CalculeAffichage();
    return true;
}

bool NCTextFileBloc::OuvreLigne(int n, bool recursif)
{
    NCTextProgLien* l = GetAppel(premiere + n);
    if (!l) return false;
    // Unlike OuvreLienLigne, this does not stop at a link already open, so a recursive request
    // still reaches the calls below it.
    l->Ouvre(recursif);
    CalculeAffichage();
    return true;
}

bool NCTextFileBloc::FermeLigne(int n, bool recursif) { return FermeLienLigne(premiere + n, recursif); }

bool NCTextFileBloc::IsLienOuvert(int rang)
{
    NCTextProgLien* l = GetAppel(rang);
    return l && l->ouvert;
}

bool NCTextFileBloc::IsLigneAppel(int n) { return GetAppel(premiere + n) != nullptr; }
