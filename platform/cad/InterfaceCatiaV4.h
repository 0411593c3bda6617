#pragma once
// Our own stand-in for the CATIA V4 geometry interface as the CATIA V4 decoder and its user
// function call it: routines with six-letter names, every argument by address, an error
// code last (0 on success). Texts are fixed-width fields padded with blanks, without
// terminator. Behind the routines stands a scripted session (SessionCatiaScriptee) that
// serves the CATIA files and models of a text description; nothing here reads a CATIA file.
//
// Math blocks are arrays of 8-byte slots: a double, or up to four 16-bit integers packed at
// the start of the slot (EmplacementCatia).
#include <cstdint>

union EmplacementCatia {
    double d;
    int16_t i[4];
};

// Session.
void catgeo();
void glogon(char a[8], char b[8], char c[8], const char* groupe, const char* utilisateur, int* erreur);
void gilerr(int* code);
void guerlm(int* code, char lignes[10][70], int* nombre, int* statut);
void guersm(int* code, char ligne[70], int* statut);

// CATIA files (documents) and their models.
void gifdyn(const char type[7], int* liste, int* erreur);
void guspop(int* liste, char nom[44], int* fin, int* erreur);
void gusinf(int* liste, int* nombre, int* erreur);
void gusend(int* liste, int* erreur);
void gifddn(const char type[7], const char nom[44], char ddn[8], int* erreur);
void gifdsn(const char type[7], const char ddn[8], char nom[80], int* erreur);
void gimnum(const char ddn[8], int* nombre, int* erreur);
void gimlis(const char ddn[8], int* nombre, char* noms, int* erreur);
void gimrea(int* modele, const char ddn[8], const char nom[80], int* erreur);
void gimdel(int* modele, int* erreur);
void gimnam(int* modele, char ddn[8], char nom[80], int* erreur);
void gimwri(int* modele, const char ddn[8], const char nom[80], int* erreur);
void gifdel(const char ddn[8], const char nom[80], int* erreur);
void gimsiz(int* modele, int* taille, int* erreur);
void girtol(int* modele, double tolerances[5], int* erreur);

// Sets, filters and layers.
void gisset(int* modele, int* precedent, int* ensemble, int* fin, int* erreur);
void gicset(int* modele, int* ensemble, int* erreur);
void giclse(int* modele, int* ensemble, int* erreur);
void gisfil(int* modele, int* precedent, int* filtre, int* fin, int* erreur);
void gicfil(int* modele, int* filtre, int* tous, int* erreur);
void girfil(int* modele, int* filtre, int couches[255], int* erreur);
void giccla(int* modele, int* couche, int* erreur);
void gircfi(int* modele, int* genre, int couches[255], int* erreur);

// Selections and elements.
void gumsel(int* modele, const char* types, int* longueur, int* a, int* b, int* c, int* d, int* selection, int* erreur);
void gusrea(int* selection, int* position, int* element, int* erreur);
void gusini(int* valeur, int* liste, int* erreur);
void giride(int* modele, int* element, int* longueur, char* nom, int* erreur);
void girtps(int* modele, int* element, int* type, int* soustype, int* troisieme, int* erreur);
void girlay(int* modele, int* element, int* couche, int* erreur);
void girsiz(int* modele, int* element, int* emplacements, int* erreur);
void girmat(int* modele, int* element, int* emplacements, EmplacementCatia* bloc, int* erreur);
void gieras(int* modele, int* element, int* erreur);
void giwxdi(int* modele, int* element, int* liste, int* erreur);
void girbas(int* modele, int* face, int* support, int* type, int* erreur);
void gislim(int* modele, int* element, int* precedent, int* suivant, int* fin, int* erreur);
void girbrp(int* modele, int* mode, int* erreur);
void gicbrp(int* modele, int* mode, int* erreur);
void girnum(int* modele, int* solide, int* valeur, int* nombre, int* erreur);
void gcwvsf(int* modele, int* solide, int* indice, int* composant, int* erreur);
void gsntcc(int* modele, int* courbe, int* nombre, int* erreur);
void gsctcc(int* modele, int* courbe, int* nombre, int* composants, int* erreur);

// Axis systems, curves and surfaces made in the model (the planar-face conversion). While the
// axis-system mode is on (gicaxm 1), coordinates are given and read in the current system,
// and a system made with the value 1 (gcwaxs) becomes the current one.
void gircsa(int* modele, int* axes, int* erreur);
void gcwaxs(int* modele, double origine[3], double u[3], double v[3], int* valeur, int* axes, int* erreur);
void gicaxm(int* mode, int* erreur);
void giccax(int* modele, int* axes, int* erreur);
void gictmm(int* mode, int* erreur);
void gidelt(int* modele, int* valeur, int* erreur);
void gscted(int* modele, int* arete, int* courbe, int* marque, int* erreur);
void gsdicv(int* modele, int* courbe, double a[3], int* nombre, double* longueur, double b[3], int* erreur);
void gsctcv(int* modele, int* courbe, int* nombre, double* tolerance, int* nouvelle, int* erreur);
void gsoicl(int* modele, int* courbe, int* debut, int* fin, int* erreur);
void gscccv(int* modele, int* nombre, int courbes[2], int* courbe, int* erreur);
void gsctsm(int* modele, int* courbe, int* inverse, int* erreur);
void gsoic2(int* modele, int* courbe, double* s, int* point, double* a, double* b, int* erreur);
void gsucpb(int* modele, double poles[12], int* nu, int* nv, int* surface, int* erreur);
void gscpcs(int* modele, int* courbe, int* surface, int* element, int* marque, int* erreur);
void gisedg(int* modele, int* element, int* precedent, int* courant, int* marqueArete, int* dernier, int* erreur);
