#pragma once
// The older kernel's tool table: at most 2000 tools in the fields of its fixed-width tool line
// file (one line of 230 columns a tool, the format the CAD decoders write too), its reader
// and writer, the cleaning of a tool by its kind, the defaults of a new tool, and the run-time
// services over the table (preparation and release of an entry, links, effective gauges,
// radii, families, offsets).
#include <string>
#include <vector>

#include "legacy/kernel/MaillageNoyau.h"

struct NoyauAncien;

constexpr int NB_OUTILS_TABLE = 2000;
constexpr int NB_FENETRES_NOYAU = 42;
constexpr int TAILLE_TEXTE_OUTIL = 40;

struct OutilAncien {
    std::string nom, designation, reference, reference2;
    int role = 0;
    int genre = 0;
    int numero = 0;
    float champ05 = 0, champ06 = 0, rayon = 0, rayonCoin = 0, rayonCoin2 = 0, champ09 = 0;
    float jauge1 = 0, jauge2 = 0, champ13 = 0, champ14 = 0, champ15 = 100000.0f;
    int itn = 0;
    float champ17 = 0;
    float orientation = -1.0f;
    int fenetre = 0;
    float jaugeEffective[2] = {0, 0};
    float champ176 = 0;
    float reserve = 0; // the spare float the cleaning clears
    int lien = -1;
    float angleDerive = -1.0f;
    bool prepare = false;
    // The two geometry records (the wire mesh of the tool and its holder), built on demand.
    ZBMaillage geometries[2];
    bool geometriesFaites = false;
};

struct FenetreNoyau {
    int outilChoisi = -1;
    int outilRetenu = -1;
    float angleTournage = -1.0f;
    int existe = 0;
    int famille = 0; // the tool family of the window's machine: 0 milling, 30 turning, 60 other
};

struct TableOutils {
    std::vector<OutilAncien> outils = std::vector<OutilAncien>(NB_OUTILS_TABLE);
    int nombre = 0;
    std::string nomFichier = "defaut.lib";
    int fenetreSansOutil = 0; // some window works without a tool
    FenetreNoyau fenetres[NB_FENETRES_NOYAU];
    int fenetreCourante = 0;
};

// The internal kind of an external code, and back.
int GenreDeCodeExterne(int code);
int CodeExterneDeGenre(int genre);

int LitTableOutils(NoyauAncien& k, const char* dossier, const char* nom);
void EcritTableOutils(NoyauAncien& k, const char* chemin);
void NettoieOutil(NoyauAncien& k, int i);
void InitOutilDefaut(NoyauAncien& k, int i, int genre);

int PrepareOutil(NoyauAncien& k, int i);
void LibereOutil(NoyauAncien& k, int i);
void LieOutils(NoyauAncien& k);
void CalculeJauges(NoyauAncien& k);
void RefaitGeometrieOutil(NoyauAncien& k, int i);
int ChargeTableOutils(NoyauAncien& k);
void SauveTableOutils(NoyauAncien& k);

// 0 for kinds 1 to 29, 30 for 31 to 59, 60 for 61 to 69, -1 otherwise or for no tool.
int FamilleGenre(int genre);
int FamilleOutil(NoyauAncien& k, int i);
float RayonOutil(NoyauAncien& k, int i);
float RayonCoinOutil(NoyauAncien& k, int i);
float RayonCalcule(NoyauAncien& k, int i);
float RayonAffiche(NoyauAncien& k, int i);
void PointReferenceOutil(NoyauAncien& k, int i, float* out);
// The offset vector of a tool (tip from the spindle reference): milling tools along -Z by the
// effective gauge, turning tools in X and Z by their two gauges.
void VecteurDecalageOutil(NoyauAncien& k, int i, float* out);
void VecteurOutilOriente(NoyauAncien& k, int i, float* out);
int NumeroOutilSlot(NoyauAncien& k, int slot, int numero);
// The tool's wire mesh (its profile turned into meridians), built when first asked.
const ZBMaillage* MaillageOutil(NoyauAncien& k, int i);
// Draws the tool's wire mesh placed by a frame at a position into the raster view.
void DessineOutilRaster(NoyauAncien& k, int i, const float* repere, const float* position);
