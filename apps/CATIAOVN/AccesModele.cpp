#include "apps/CATIAOVN/AccesModele.h"

#include <cstdio>
#include <cstring>

#include "apps/CATIAOVN/CatalogueCatia.h"
#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVN/ConvertisseursCatia.h"
#include "apps/CATIAOVN/EcrivainCatia.h"
#include "apps/CATIAOVN/LecteurEntites.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "platform/cad/InterfaceCatiaV4.h"

std::vector<std::string> file_nom, file_ddn;
int file_nbr = 0;
std::string file_ddcou, file_dscou;
std::vector<std::string> model_nom;
int model_nbr = 0;
std::string model_cou;
std::vector<std::string> filtre_nom{"ALL"};
std::vector<int> filtre_adr{0};
int filtre_nbr = 1;
std::string filtre_cou = "ALL";
int filtre_adc = 0;
int CONT_NCPL_VAL = 0;

namespace {
const char kTypeModele[8] = "MODEL  ";
} // namespace

int nbre_file()
{
    int liste = 0, nombre = 0, erreur = 0;
    gifdyn(kTypeModele, &liste, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return 0;
    }
    gusinf(&liste, &nombre, &erreur);
    if (erreur) interceptErreur(erreur);
    gusend(&liste, &erreur);
    return nombre;
}

void list_file()
{
    // The lists are sized from the count before they are filled.
    const int taille = nbre_file();
    file_nom.clear();
    file_ddn.clear();
    file_nbr = 0;
    int liste = 0, erreur = 0, fin = 0;
    gifdyn(kTypeModele, &liste, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    while (file_nbr < taille) {
        char nom[44], ddn[8];
        guspop(&liste, nom, &fin, &erreur);
        if (erreur) {
            interceptErreur(erreur);
            break;
        }
        if (fin == 1) break;
        gifddn(kTypeModele, nom, ddn, &erreur);
        if (erreur) {
            interceptErreur(erreur);
            break;
        }
        file_nom.push_back(TexteCatia(nom, 44));
        file_ddn.push_back(TexteCatia(ddn, 8));
        ++file_nbr;
    }
    gusend(&liste, &erreur);
}

void list_model()
{
    char ddn[8];
    ChampCatia(ddn, 8, file_ddcou);
    int nombre = 0, erreur = 0;
    model_nom.clear();
    model_nbr = 0;
    gimnum(ddn, &nombre, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    if (nombre > kModelesMax) {
        AfficheFormat(" Erreur : Nombre de model > a %d \n", kModelesMax);
        nombre = kModelesMax;
    }
    if (nombre <= 0) return;
    std::vector<char> noms(size_t(nombre) * 80, ' ');
    gimlis(ddn, &nombre, noms.data(), &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    for (int i = 0; i < nombre; ++i) model_nom.push_back(TexteCatia(&noms[size_t(i) * 80], 80));
    model_nbr = nombre;
}

void lire_model(int& erreur)
{
    erreur = 0;
    if (mnum == 1) gimdel(&NUM_M, &erreur);
    mnum = 1;
    char ddn[8], nom[80];
    ChampCatia(ddn, 8, file_ddcou);
    ChampCatia(nom, 80, model_cou);
    gimrea(&NUM_M, ddn, nom, &erreur);
    if (erreur == 205) erreur = 0;
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    double tolerances[5] = {};
    girtol(&NUM_M, tolerances, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    TOLIN = tolerances[2];
    int precedent = 0, ensemble = 0, fin = 0, ignore = 0;
    bool premier = true;
    for (;;) {
        gisset(&NUM_M, &precedent, &ensemble, &fin, &erreur);
        if (erreur || fin == 1) break;
        char nomEnsemble[80];
        int longueur = 0;
        giride(&NUM_M, &ensemble, &longueur, nomEnsemble, &ignore);
        if (premier)
            gicset(&NUM_M, &ensemble, &ignore);
        else
            giclse(&NUM_M, &ensemble, &ignore);
        premier = false;
        precedent = ensemble;
    }
    if (erreur) interceptErreur(erreur);
    extract_skd();
}

void list_filtre()
{
    const int erreur = ListeFiltresModele(NUM_M, kFiltresMax, filtre_nom, filtre_adr);
    filtre_nbr = int(filtre_nom.size());
    // A full table: the model's further filters are not listed.
    if (erreur == kFiltresTablePleine)
        AfficheFormat(" Erreur : Nombre de filtres > a %d \n", kFiltresMax - 1);
    else if (erreur)
        interceptErreur(erreur);
}

void app_filtre()
{
    int erreur = 0, tous = filtre_adc == 0 ? 1 : 0;
    gicfil(&NUM_M, &filtre_adc, &tous, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    if (filtre_adc == 0) return;
    int couches[255] = {};
    girfil(&NUM_M, &filtre_adc, couches, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    for (int c = 0; c < 255; ++c)
        if (couches[c] == 1) {
            giccla(&NUM_M, &c, &erreur);
            if (erreur) interceptErreur(erreur);
            return;
        }
}

void lect_axis()
{
    int longueur = 4, deux = 2, zero = 0, selection = 0, erreur = 0, nombre = 0;
    gumsel(&NUM_M, "*AXS", &longueur, &deux, &zero, &zero, &zero, &selection, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    gusinf(&selection, &nombre, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    CONT_NCPL_VAL = nombre;
    write_ncpl(nombre);
    for (int i = 1; i <= nombre; ++i) {
        int element = 0;
        gusrea(&selection, &i, &element, &erreur);
        if (erreur) {
            interceptErreur(erreur);
            break;
        }
        axis_record axes;
        catia_8(element, axes);
        write_cpl(axes);
    }
    gusend(&selection, &erreur);
}

void lect_entity()
{
    int erreur = 0, un = 1, deux = 2, selection = 0, nombre = 0;
    // The "*DIT" elements, until a round erases none.
    for (;;) {
        int longueur = 4;
        gumsel(&NUM_M, "*DIT", &longueur, &deux, &un, &un, &un, &selection, &erreur);
        if (erreur) break;
        gusinf(&selection, &nombre, &erreur);
        int effaces = 0;
        for (int i = 1; !erreur && i <= nombre; ++i) {
            int element = 0, liste = 0;
            gusrea(&selection, &i, &element, &erreur);
            if (erreur) break;
            int e = 0;
            giwxdi(&NUM_M, &element, &liste, &e);
            if (e == 0) {
                gieras(&NUM_M, &element, &e);
                ++effaces;
            }
        }
        gusend(&selection, &erreur);
        if (effaces == 0) break;
    }
    static const char kTypes[] = "*SOL+*VOL+*FAC+*SUR+*CCV+*CRV+*LN+*PT";
    int longueur = int(std::strlen(kTypes));
    gumsel(&NUM_M, kTypes, &longueur, &deux, &un, &un, &un, &selection, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    gusinf(&selection, &nombre, &erreur);
    AfficheFormat(" %s : %d \n\n", g_str(8), nombre);
    for (int passe = 0; passe < 3; ++passe)
        for (int i = 1; i <= nombre; ++i) {
            int element = 0, type = 0, sous = 0, troisieme = 0, couche = 0;
            gusrea(&selection, &i, &element, &erreur);
            if (erreur) continue;
            girtps(&NUM_M, &element, &type, &sous, &troisieme, &erreur);
            if (erreur) continue;
            const bool pris = passe == 0 ? type == 17 : passe == 1 ? type == 7 : (type != 17 && type != 7);
            if (!pris) continue;
            girlay(&NUM_M, &element, &couche, &erreur);
            catia_read_ent(element, type, sous, couche, 0);
        }
    gusend(&selection, &erreur);
    affiche("\n\n");
}

void extract_skd() {}
void extract_skin() {}
