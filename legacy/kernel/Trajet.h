#pragma once
// The path record table of the older kernel: the decoded programs of every channel as one
// table of records (written by the legacy NC decoder), its per-channel block and step index
// tables, the cursors that walk it (a record and, inside a curve record, one of its
// sub-steps), the lookups that turn block numbers into record positions and tool points, and
// the drawing of the toolpath overlay and the programmed stops into the raster view.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct NoyauAncien;

// Record kinds.
enum {
    ENR_MOUVEMENT = 2,
    ENR_FONCTION = 3,
    ENR_DECALAGE = 5,
    ENR_ORIENTATION = 7,
    ENR_VARIABLE = 14,
    ENR_COURBE_XY = 29,
    ENR_COURBE_XZ = 30,
    ENR_COURBE_YZ = 31,
    ENR_COURBE_XYZ = 32,
};

struct EnregistrementTrajet {
    uint8_t genre = 0;
    uint8_t sousGenre = 0;
    int16_t canal = 0;
    int32_t bloc = 0;
    int16_t code = 0;  // kind 3: the function code; kind 2: the motion mode
    int16_t outil = 0; // the tool number in effect
    float valeurs[3] = {0.0f, 0.0f, 0.0f};
    float temps = 0.0f;
    int16_t classe = 0; // display class
    int32_t lien = 0;
    // Curve records: the points (two floats a point for kinds 29 to 31, three for 32).
    std::vector<float> points;
};

// The decoder's trace is this table: its records are the trace records of the display items.
using EnregistrementTrace = EnregistrementTrajet;

struct CurseurTrajet {
    int32_t indice = 0;
    int32_t sousEtape = 0;
};

struct IndexCanalTrajet {
    std::vector<int> blocs;  // for each block number, the index of its record
    std::vector<int> etapes; // for each display step, the record index
};

struct TableEnregistrements {
    std::vector<EnregistrementTrajet> enregistrements;
    size_t capaciteInitiale = 1000000;
    size_t pas = 1000000;
    int erreur = 0;                        // -1 after a failed allocation
    int affichages = 0;                    // the displays of the table counted
    std::map<int, IndexCanalTrajet> index; // by channel number
    int Nombre() const { return int(enregistrements.size()); }
};

// The kernel's state of path lookups and drawing.
struct EtatTrajet {
    int canalCourant = -1;          // an index into the channel-number table
    std::vector<int> numerosCanaux; // channel number of each index
    CurseurTrajet debut, fin;       // the display range
    CurseurTrajet courant;          // the current cursor (the cursor hook's)
    int blocCourant = 0;
    float espacementFleches = 0.0f; // millimetres along the path; 0 or less: one a segment
    int couleurDessin = 1;
    int montreArrets = 1;
    int montrePointsMarques = 1;
    int sousEtapeDerniere = 0;           // the sub-step of the last lookup
    int regroupementPoints = 0;          // the point-grouping setting
    float point[3] = {0.0f, 0.0f, 0.0f}; // the kernel buffer of a curve point
    // Origins of the current origin set (first and second origin tables, 9 floats each).
    float origines1[9] = {};
    float origines2[9] = {};
};

// Storage.
int NouvelEnregistrement(NoyauAncien& k, EnregistrementTrajet** enregistrement);
void TailleTableEnregistrements(NoyauAncien& k, size_t initiale, size_t pas);
void VideTableEnregistrements(NoyauAncien& k);
// Rebuilds the per-channel block and step tables from the records.
void IndexeTrajet(NoyauAncien& k);

// Curve records and cursors.
int EstCourbe(const EnregistrementTrajet& e);
int NombreSousEtapes(const EnregistrementTrajet& e);
void PointCourbe(const EnregistrementTrajet& e, float* point, int i);
void PointFinEnregistrement(const EnregistrementTrajet& e, float* point);
void BoiteCourbe(const EnregistrementTrajet& e, float* min, float* max);
void LibereCourbes(NoyauAncien& k);
int PremiereCourbe(NoyauAncien& k);
int CurseurPremier(NoyauAncien& k, CurseurTrajet* c);
int CurseurDernier(NoyauAncien& k, CurseurTrajet* c);
int CurseurSuivant(NoyauAncien& k, CurseurTrajet* c);
int CurseurSuivantBloc(NoyauAncien& k, CurseurTrajet* c);
int CurseurPrecedent(NoyauAncien& k, CurseurTrajet* c);
int CurseurPrecedentBloc(NoyauAncien& k, CurseurTrajet* c);
int CurseurAvant(const CurseurTrajet& a, const CurseurTrajet& b);
int CurseurApres(const CurseurTrajet& a, const CurseurTrajet& b);
int CurseurAvantOuEgal(const CurseurTrajet& a, const CurseurTrajet& b);
int CurseurApresOuEgal(const CurseurTrajet& a, const CurseurTrajet& b);
int CurseurEgal(const CurseurTrajet& a, const CurseurTrajet& b);
int CurseurSurMouvement(NoyauAncien& k, const CurseurTrajet& c);
int GenreCurseur(NoyauAncien& k, const CurseurTrajet& c);
int BlocCurseur(NoyauAncien& k, const CurseurTrajet& c);
int AvanceBlocs(NoyauAncien& k, CurseurTrajet* c, int n);
void CurseurDeEtape(NoyauAncien& k, int etape, CurseurTrajet* c);
void CurseurDeBloc(NoyauAncien& k, int bloc, int sousEtape, CurseurTrajet* c);
int CurseurOutilActif(NoyauAncien& k, CurseurTrajet* p, const CurseurTrajet& fin);
int NumeroPoint(NoyauAncien& k, int e, int s);
void CurseurDeNumero(NoyauAncien& k, int numero, int* indice, int* sousEtape);
int NumeroPointCurseur(NoyauAncien& k, const CurseurTrajet& c);

// Lookups on the current channel.
int IndiceBloc(NoyauAncien& k, int bloc);
int PositionFinBlocPrecedent(NoyauAncien& k, int bloc);
int BlocDeEnregistrement(NoyauAncien& k, int indice);
int LigneAffichageBloc(NoyauAncien& k, int bloc);
int BlocDeEtape(NoyauAncien& k, int etape, int decalage);
const float* PositionAvantBloc(NoyauAncien& k, int bloc);
const float* PositionPremierMouvement(NoyauAncien& k, int bloc);
int DecalagesAvantBloc(NoyauAncien& k, int bloc, float* sortie);
int PositionMouvementApresBloc(NoyauAncien& k, int bloc);
int BlocMouvementAvant(NoyauAncien& k, int bloc);
int BornesBloc(NoyauAncien& k, int bloc, int* p1, int* p2, int* p3);
int NumeroBloc(NoyauAncien& k, int indice);

// Drawing into the raster view.
int DessineTrajet(NoyauAncien& k, int points, int fleches);
void DessineArretsProgramme(NoyauAncien& k);
