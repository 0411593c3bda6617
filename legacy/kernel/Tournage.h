#pragma once
// Turning stock removal along the path: the stock of a turned object is a closed polygon in the
// half-plane (axial position u, radius r) of its axis; every cutting move of the decoded path
// cuts the tool's swept section out of it, giving a new turning state tagged with the path
// element that made it. Rapid moves that cut are written to a trace.
#include <vector>

struct NoyauAncien;
struct ObjetNoyau;
struct EtatTournage;
struct ZBMaillage;

struct IntersectionTournage {
    float positionBrut; // edge index plus the fraction along it
    float positionOutil;
    int cote; // 1: the tool edge crosses with a non-negative determinant
    float point[2];
};

struct CoupeTournage {
    int slot = 0;
    int indiceU = 2, indiceCote = 0;
    float signe = 1.0f;
    int element = 0;
    int outil = -1;
    const float* repereOutil = nullptr;
    float debut[3] = {}, fin[3] = {};
    int genreMouvement = 0;
};

void TournageSimule(NoyauAncien& k, int slot);
int TournageEtatInitial(NoyauAncien& k, int slot, int* indiceU, int* second, int* troisieme);
EtatTournage* TournageEtatAjoute(NoyauAncien& k, int slot, int element);
int TournageCoupe(NoyauAncien& k, const CoupeTournage& c, std::vector<IntersectionTournage>& tampon);
void ProfilAjoutePoint(EtatTournage* etat, const float* point);
int CroiseSegments(const float* a, const float* b, const float* c, const float* d, float* point, float* s, float* t,
                   int* cote);
int PointHorsContour(int nombre, const float* polygone, const float* point);
int PointAvance(NoyauAncien& k, const float* a, const float* b, float* out);
// The outline of the tool's section swept from start to end in the (u, r) plane: the insert of
// a turning tool (its kind, size, nose radius and orientation) at the two ends and the hull of
// both; empty for a tool the table does not hold.
std::vector<float> SectionOutilTournage(NoyauAncien& k, const CoupeTournage& c);
// The closed polygon's volume of revolution about its axis (Pappus), for measures.
double VolumeRevolution(const std::vector<float>& polygone);

const ZBMaillage* TournageEtatAffiche(NoyauAncien& k, int slot, int* nombre, float* min, float* max, int decalage);
const ZBMaillage* TournageSecondAffiche(NoyauAncien& k, int slot, EtatTournage** etat, float* min, float* max);
int TournageEtatsLibere(NoyauAncien& k, int slot);
void TournageTraceInit(NoyauAncien& k);
void TournageTraceRapide(NoyauAncien& k, int element);
void TournageTraceAffiche(NoyauAncien& k);
void TournageTraceFerme(NoyauAncien& k);
