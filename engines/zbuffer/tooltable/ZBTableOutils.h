#pragma once
// The kernel tool table: 2000 rows that describe every tool of a simulation, defined by the
// engine from the plan's tool libraries and read by the rasteriser and the tool displays.
#include "engines/zbuffer/kernel/ZBObjetAffichage.h"
#include "platform/mfc/CString.h"

struct ZBEtatNoyau;

struct ZBOutil {
    CString nom;
    CString fichierAttachement;
    CString fichierOutil;
    float angleAffichage = 0.0f;
    float angleAffichageBase = 0.0f;
    CString fichierOutilTour;
    int typeFichier = 0;
    int type = 0;
    int numero = 0;
    float longueurCoupe = 0.0f;
    float rayon = 0.0f;
    float rayonBout = 0.0f;
    float rayonHaut = 0.0f;
    float angle = 0.0f;
    float angleBase = 0.0f;
    float angleConicite = 0.0f;
    float rayonQueue = 0.0f;
    float valeurLimite = 100000.0f;
    int correcteur = 0;
    float longueurTotale = 0.0f;
    float position[2] = {0.0f, 0.0f};
    float hauteurAffichage = 0.0f;
    int genre = 0; // 0 alone, 1 made of parts, 2 part of a tool, 3 combined row
    int lien = -1;
    int positionBec = 0;
    float positionReglage[2] = {0.0f, 0.0f};
    float angleTourelle = -1.0f; // negative: none
};

constexpr int ZB_NB_LIGNES_OUTILS = 2000;
constexpr int ZB_NB_OUTILS_COURANTS = 42;

struct ZBTableOutils {
    ZBOutil lignes[ZB_NB_LIGNES_OUTILS];
    // Each row's tool display and holder display, built on first demand.
    ZBObjetAffichage affichagesOutils[ZB_NB_LIGNES_OUTILS];
    ZBObjetAffichage affichagesAttachements[ZB_NB_LIGNES_OUTILS];
};

// Definitions: 1, or 0 for a row outside 0 to 1999.
int ZBDefinitFraise(ZBEtatNoyau& k, int ligne, float longueur, float rayon, float rayonBout);
int ZBDefinitForet(ZBEtatNoyau& k, int ligne, float rayon, float x, float y);
int ZBDefinitPlaquette(ZBEtatNoyau& k, int ligne, float taille, float rayonBout, float x, float y);
int ZBNommeOutil(ZBEtatNoyau& k, int ligne, int numero, int pot, int ordinal, const char* nom);
void ZBFixePositionBec(ZBEtatNoyau& k, int ligne, int numero);
void ZBFixeCorrecteurs(ZBEtatNoyau& k, int mode, int correctionLongueur);
void ZBLieOutils(ZBEtatNoyau& k);

// Queries; a row that is not valid answers the neutral value.
int ZBFamilleOutil(const ZBEtatNoyau& k, int ligne);
int ZBFamilleType(int type);
int ZBOutilAffiche(const ZBEtatNoyau& k, int ligne);
void ZBDecalagePointe(const ZBEtatNoyau& k, int ligne, float* out);
float ZBRayonNominal(const ZBEtatNoyau& k, int ligne);
float ZBRayonCorrige(const ZBEtatNoyau& k, int ligne);
float ZBCorrectionRayon(const ZBEtatNoyau& k, int ligne);
void ZBPointReferencePlaquette(const ZBEtatNoyau& k, int ligne, float* out);
void ZBTournePoint2D(float* point, float degres);

// Positions of turning tools, nose offsets and the release of rows.
void ZBTournePointDegres(const float* point, float degres, float* out);
void ZBDecalageBec(const ZBEtatNoyau& k, int ligne, int position, float* out, bool tourne);
void ZBAppliqueDecalagesBec(ZBEtatNoyau& k);
void ZBCalculePositionsOutils(ZBEtatNoyau& k);
// A point turned by the rotation of tool carrier h and brought back through the inverse of
// carrier 0's (row vectors).
void ZBPlaceParPorteOutil(const ZBEtatNoyau& k, int porte, const float* point, float* out);
// The row's tool and holder displays released (unbuilt), with the tool display of the row a
// part links to; the row's texts too; every row, the count set to 0.
void ZBLibereAffichageOutil(ZBEtatNoyau& k, int ligne);
void ZBLibereOutil(ZBEtatNoyau& k, int ligne);
void ZBLibereTousOutils(ZBEtatNoyau& k);
void ZBReinitialiseOutils(ZBEtatNoyau& k);
