#pragma once
// Assembly of the older kernel's machine description into a chain it can move, the placement
// of every element, frame and station for axis values, and the loading of a machine from the
// suite's machine model ("control.kin"): its linear axes become axis elements of the chain
// from the tool end to the table, its rotary head axes head axes, its rotary table axes the
// table chain, and its tool holder the station.
#include "legacy/kernel/ChaineNoyau.h"

struct NoyauAncien;
class NCMachine;

void OrdonneChaine(NoyauAncien& k);
void AssembleMachine(NoyauAncien& k, int partiel);
void ReassembleMachine(NoyauAncien& k);
void NoteSensAxes(NoyauAncien& k);
int FonctionAxeType(NoyauAncien& k, int type);
void PropageChaines(NoyauAncien& k);
void TranslateGeometrie(ZBMaillage* geometrie, const float* v);
void PointStationMachine(NoyauAncien& k, const float* valeurs, float* out);
void VecteurAxe(const ElementMachine& e, const float* valeurs, float* out);
void TroisAxesChaine(NoyauAncien& k, const float* valeurs, const ElementMachine& e, float* out);

struct PlacementMachine {
    float stations[NB_STATIONS][9];
    float principal[9];
    float corps[NB_ELEMENTS_MACHINE][9];
    float pointsOutils[NB_STATIONS][3];
    float positionsStations[NB_STATIONS][3];
    float pointOutil[3];
    float positionsCorps[NB_ELEMENTS_MACHINE][3];
};
void PlaceMachine(NoyauAncien& k, const int* numeros, int s, const float* valeurs, PlacementMachine* sortie);

int ComposanteStation(NoyauAncien& k, int c);
int SensRegistre(NoyauAncien& k, int r);
float FacteurUnite(NoyauAncien& k);

// Fills the description from a machine model: 0, or 1 when the model has no tool holder or no
// linear axis chain the kernel can describe. The kernel's registers are 1 X, 2 Y, 3 Z, 4 A,
// 5 B, 6 C (the model's register n drives the kernel register of its axis letter).
int ChargeMachineModele(NoyauAncien& k, NCMachine& machine);
// Reads a "control.kin" machine file and loads it: 0, or 1 when it cannot be read or loaded.
int ChargeMachineFichier(NoyauAncien& k, const char* chemin);
