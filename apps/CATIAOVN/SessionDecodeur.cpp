#include "apps/CATIAOVN/SessionDecodeur.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "apps/CATIAOVN/CatalogueCatia.h"
#include "platform/cad/InterfaceCatiaV4.h"

int NUM_M = 1;
int CATmnum = 1;
int mnum = 0;
double TOLIN = 1000.0;
int IsIhm_g = 0;
int IsCatia_g = 0;

void AfficheFormat(const char* format, ...)
{
    char tampon[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(tampon, sizeof tampon, format, args);
    va_end(args);
    affiche(tampon);
}

void interceptErreur(int code)
{
    if (!IsIhm_g) {
        gilerr(&code);
        return;
    }
    char lignes[10][70];
    for (auto& l : lignes)
        for (char& c : l) c = ' ';
    int nombre = 0, statut = 0;
    guerlm(&code, lignes, &nombre, &statut);
    if (statut > 4) {
        nombre = 1;
        guersm(&code, lignes[0], &statut);
    }
    if (statut != 0) return;
    for (int i = 0; i < nombre && i < 10; ++i) {
        const std::string texte = "\n  " + std::string(lignes[i], 70) + "\n";
        if (AfficheZoneMessage)
            affiche(texte.c_str());
        else
            std::fprintf(stderr, "%s", texte.c_str());
    }
}
