#pragma once
// The older kernel's shaded pictures: a depth image over the raster view (for each pixel the
// depth of the nearest surface drawn so far, larger nearer) with the palette byte in the
// view's picture; filled facets with depth interpolation and flat shading, the depth-tested
// line, the path filter, the colour-scale legend and the small symbols drawn over the picture.
#include <vector>

struct NoyauAncien;

struct EchelleCouleurs {
    float minimum = 0.0f;
    float seuils[4] = {1, 2, 3, 4};
    float maximum = 5.0f;
    int decimales = 2;
    float positions[5] = {};
    int couleurPremiere = 2;
    int couleurs[5] = {3, 4, 5, 6, 7};
};

struct EtatImageProfondeur {
    std::vector<float> profondeurs; // width x height, row by row
    int largeur = 0, hauteur = 0;
    int prete = 0;
    std::vector<int> identifiants1, identifiants2;
    int identifiant = 0, identifiantSecond = 0;
    int genreAffichage = 0; // 8 with output mode 2: identifiers captured
    int modeSortie = 0;
    // Path filter.
    int tousOutils = 1;
    int outilCourantSeul = 0;
    int outilCourant = -1;
    std::vector<int> outilsMontres;
    int sansOutil = 1;
    std::vector<int> classesMontrees; // by class from 1; missing classes are shown
    int couleurVue = 1;               // the single view colour of DessineSegmentVue
    int couleurMarque = 5;            // the marker colour of origins
    EchelleCouleurs echelle;
};

// Allocates the depth image for the raster view's size, every depth at -100000; false when the
// view has no picture.
bool PrepareImageProfondeur(NoyauAncien& k);
void LibereImageProfondeur(NoyauAncien& k);
void RemplitFacette(NoyauAncien& k, int nombre, const float* sommets, int couleur, int ombre);
void DessineLigneProfondeur(NoyauAncien& k, const float* p, const float* q, int couleur);
int FiltreTrajet(NoyauAncien& k, int outil, int classe);
void DessineSegmentVue(NoyauAncien& k, const float* p, const float* q);
void DessineNumero(NoyauAncien& k, int n, const int* point, int couleur);
void DessineLabelM(NoyauAncien& k, const int* point, int couleur, int n);
void DessinePointMarque(NoyauAncien& k, const int* point, int couleur);
void DessineCible(NoyauAncien& k, const int* point, int couleur);
void DessineOrigine(NoyauAncien& k, int origine);
void DessineSymboleOrigine(NoyauAncien& k, int x, int y);
void DessineLegende(NoyauAncien& k);
