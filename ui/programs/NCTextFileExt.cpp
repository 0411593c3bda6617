#include "ui/programs/NCTextFileExt.h"

#include <cstring>

#include "platform/win32/OuvreFichier.h"

bool NCTextFileExt::Cree(const char* chemin)
{
    FILE* f = chemin && *chemin ? OuvreFichier(chemin, "w") : nullptr;
    if (!f) return false;
    std::fclose(f);
    Vide();
    nom = chemin;
    nbLignes = 0;
    taille = 0;
    return true;
}

bool NCTextFileExt::AjouteLigne(const char* texte)
{
    const bool finMontree = premiere + visibles >= int(nbLignes);
    const size_t n = texte ? std::strlen(texte) : 0;
    FILE* f = OuvreFichier(nom, "a");
    if (!f) return false;
    // Written as it stands, never as a format.
    bool ok = std::fwrite(texte ? texte : "", 1, n, f) == n;
    if (n == 0 || texte[n - 1] != '\n') ok = std::fputc('\n', f) != EOF && ok;
    if (!blocs.empty() && blocs.back().nombre != lignesParBloc)
        ++blocs.back().nombre;
    else
        blocs.push_back(NCInfoLines{taille, 1});
    ++nbLignes;
    taille = std::ftell(f);
    ok = std::fclose(f) == 0 && ok;
    if (finMontree) premiere = visibles < int(nbLignes) ? int(nbLignes) - visibles + 1 : 0;
    return ok;
}

void NCTextFileExt::RemplitAffichage(NCListeProgString& lignes)
{
    lignes.Vide();
    if (visibles != 0) LitLignesOrigine(premiere, visibles, 0, 0, lignes);
}

void NCTextFileExt::Borne()
{
    if (visibles <= int(nbLignes) && premiere >= int(nbLignes) - visibles) premiere = int(nbLignes) - visibles + 1;
}

void NCTextFileExt::LigneSuivante()
{
    ++premiere;
    Borne();
}

void NCTextFileExt::LignePrecedente()
{
    if (premiere > 0) --premiere;
}

void NCTextFileExt::PagePrecedente()
{
    premiere -= visibles;
    if (premiere < 0) premiere = 0;
}

void NCTextFileExt::PageSuivante()
{
    if (visibles == 0) return;
    premiere += visibles - 1;
    Borne();
}
