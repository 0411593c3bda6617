#pragma once
// Clamp files (".clp" in the clamp folder): a clamp is made of elements cut out of a model
// (each takes layers of it, may move along machine axes, and one may become a body of
// revolution), with a placement. Lines are "keyword value", the keywords those of the kernel's
// keyword file; the reader makes two passes, loads the model into the scratch slot, builds the
// clamp's mesh and, when asked, its body of revolution (cached beside the model as a ".rev"
// stamped with the model's time).
#include <string>

struct NoyauAncien;
struct BrideNoyau;
struct ElementBride;
struct PlacementBride;
struct ZBMaillage;

void RepertoireBride(NoyauAncien& k, std::string& out);
void RepertoireBrideAbsolu(NoyauAncien& k, std::string& out);
void CheminBride(NoyauAncien& k, std::string& out, const char* nom);
void CheminRelatifBride(NoyauAncien& k, std::string& out, const char* nom);
int BrideNumero(NoyauAncien& k, const char* nom);
int BrideLit(NoyauAncien& k, int slot, const char* nom);
int BrideGeometrie(NoyauAncien& k, int reconstruit, BrideNoyau* bride);
int BrideElementLit(NoyauAncien& k, int genre, const char* valeur, ElementBride* element);
void BrideEntiteChoisit(NoyauAncien& k, const char* nom);
void BridePlacementLit(NoyauAncien& k, int slot, int v, PlacementBride* placement, const char* valeur);
void BrideLibere(NoyauAncien& k, BrideNoyau* bride);
void PlacementLibere(NoyauAncien& k, PlacementBride* placement);
const ZBMaillage* BrideAffiche(NoyauAncien& k, int slot, int* nombre, float* min, float* max);
const ZBMaillage* BrideElementAffiche(NoyauAncien& k, int slot, int element, int* nombre, float* min, float* max);
int BrideEncombrement(NoyauAncien& k, int slot, const float* repere, float* limites);
void BrideContact(PlacementBride* placement, const ZBMaillage* maillage, const float* reference);

// Loads a model into a model slot: STL facets, a profile of revolution (".rev", ".rgh");
// other kinds are not read here and leave the slot empty. 0 when read.
int ModeleCharge(NoyauAncien& k, int slot, int type, const char* chemin);
void GeometrieModeleLibere(NoyauAncien& k, int slot);
