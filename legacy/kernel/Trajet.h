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

// Record kinds of the path table, which is also the decoder's trace.
enum GenresEnregistrement {
    ENR_AUCUN = 0,              // a trace record taken back
    ENR_POSITION = 1,           // a point the path's box holds (no writer of its own)
    ENR_MOUVEMENT = 2,          // a tool position reached; its code is the motion mode
    ENR_FONCTION = 3,           // a function state; its code is the function
    ENR_POINTE_OUTIL = 4,       // the tool tip
    ENR_DECALAGE = 5,           // an offset vector
    ENR_AXES_UVW = 6,           // the U, V, W axis values
    ENR_CYCLE_APT = 6,          // an APT cycle statement: its code the cycle, its values the reference point
    ENR_ORIENTATION = 7,        // the rotary axis values A, B, C
    ENR_CENTRE_ARC = 8,         // an arc's centre
    ENR_NORMALE_ARC = 9,        // the normal of an arc's plane
    ENR_TRACE_POINT = 10,       // trace: a point of a display item
    ENR_TRACE_PREMIER = 11,     // trace: the first point of a polyline
    ENR_TRACE_SUIVANT = 12,     // trace: a next point of a polyline
    ENR_TRACE_DERNIER = 13,     // trace: the last point of a polyline
    ENR_VARIABLE = 14,          // a variable's value
    ENR_CYCLE = 15,             // a canned cycle: its G number and its bottom point
    ENR_ARC = 16,               // an arc's radius, total angle and step count
    ENR_CERCLE_REVOLUTION = 17, // a point of a revolution circle; its code is the step
    ENR_VARIABLE_LIBEREE = 18,  // a variable removed
    ENR_PARAMETRE = 24,         // the value of a declared variable
    ENR_MARQUE = 28,            // a mark: a declared variable cleared
    ENR_COURBE_XY = 29,
    ENR_COURBE_XZ = 30,
    ENR_COURBE_YZ = 31,
    ENR_COURBE_XYZ = 32,
    ENR_GROUPE_AXES = 33, // axis group g is kind 33 + g; a curve header is kind 33 with its link set
    ENR_COMPTE = 100,     // counted by the variable list, written by none here
};

// Motion modes: the decoder's current move and the code of a motion record. The records of the
// last step of a move cut into steps (an arc, a curve) carry its mode plus MODE_DERNIER_PAS.
enum ModesMouvement {
    MODE_DESSIN = -1,  // no move: a tool placed, drawn in the drawing colour
    MODE_LINEAIRE = 0, // at feed
    MODE_RAPIDE = 1,
    MODE_ARC_HORAIRE = 2,          // the first circular entry (G2)
    MODE_ARC_ANTIHORAIRE = 3,      // the second circular entry (G3)
    MODE_DEGAGEMENT = 4,           // the rapid retraction of a cycle
    MODE_SPLINE = 6,               // spline segments
    MODE_DERNIER_PAS = 10,         // added on a move's last step
    MODE_ARC_TROIS_POINTS = 20,    // an arc through three points
    MODE_CERCLE_TROIS_POINTS = 21, // a whole circle through three points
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
