#pragma once
// The older kernel's Z-buffer screens: up to eight tiled depth grids of the engine kernel it
// holds (screen 0 the main one), each the stock seen from one direction; switched on and off,
// framed on a slot's object, model or clamp, loaded from and saved to material files, drawn
// into the raster view, and the picture files of a run named and saved. Tool moves are swept
// into the active screens through the engine's sweep.
#include <string>

struct NoyauAncien;
struct ZBGrilleTuiles;
struct ZBFacettes;
struct ZBMaillage;
struct SectionOutil;

// The request of a screen: its kind (0 free, 1 load the material, 2 frame ...) and its divisor.
struct RequeteEcran {
    int genre = 2;
    int diviseur = 1;
};

// The screen record beyond the engine's grid: its origin in the window, active value, loaded
// flag and value.
struct EcranNoyau {
    int origine[2] = {0, 0};
    int actif = 0;
    int charge = 0;
    int valeur = 0;
    int boite[4] = {0, 0, 0, 0};
    RequeteEcran requete;
};

ZBGrilleTuiles* Ecran(NoyauAncien& k, int i);
void RafraichitEcrans(NoyauAncien& k, int (*boites)[4], int* zone, const int* nouvelle);
int ActiveEcran(NoyauAncien& k, int i, int* boite, int redessine);
int BasculeEcran(NoyauAncien& k, int i, int marche, int marcheBride, int (*boites)[4], int code);
int CommandeEcran(NoyauAncien& k, int i, const RequeteEcran& requete);
int ChargeMatiere(NoyauAncien& k, int i, int valeur);
// Frames screen i on its slot's object (kind 200), model, or clamp (kind 230), seen along the
// view rotation at the pixel scale: the grid made and the object drawn in. 0, 1 on failure.
int CadreEcran(NoyauAncien& k, int i, const RequeteEcran& requete);
int NommeImage(NoyauAncien& k, int i, const char* extension);
int SauveImage(NoyauAncien& k, int i, int avecMatiere, int avecImage);
void CouleursParDefaut(NoyauAncien& k);
void TailleFenetre(NoyauAncien& k);
void ModeProfondeur(NoyauAncien& k, int i);
int NomMatiere(NoyauAncien& k, int id, const char* nom);
void ContourRectangle(NoyauAncien& k, int x, int y, int l, int h);
int OutilAffiche(NoyauAncien& k, int valeur);
// The screens drawn into the raster view's picture: 1, 0 without a picture.
int DessineEcransVue(NoyauAncien& k);
// A mesh's facets as the engine's faceted stock.
void FacettesDeMaillage(const ZBMaillage& m, ZBFacettes& out);
// Sweeps a tool section from start to end (tip then unit axis, six floats each) into every
// active screen; the number of screens it touched. With plages (one a screen), the changed
// ranges of the screens are widened there.
int OutilsDansEcrans(NoyauAncien& k, const SectionOutil& section, const float* debut, const float* fin,
                     unsigned identifiant, struct ZBPlageModifiee* plages = nullptr);
