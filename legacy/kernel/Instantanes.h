#pragma once
// The machine state of the block being processed (motion mode, axis registers, tool point and
// axis, offsets, compensation, feed, circle data, current tool), snapshots of it, their move
// through a frame, and the NC block that joins a snapshot's state to the current one, written
// through the legacy decoder's block writer.
struct NoyauAncien;

constexpr int NB_REGISTRES_NOYAU = 30;
constexpr int NB_ENTREES_OUTILS = 250;

struct EtatMachineNoyau {
    int mode = 1; // 0 linear at feed, 1 rapid, 2 and 3 circular
    float axes[NB_REGISTRES_NOYAU] = {};
    float axesCibles[NB_REGISTRES_NOYAU] = {};
    float axesPrecedents[NB_REGISTRES_NOYAU] = {};
    float pointOutil[6] = {0, 0, 0, 0, 0, 1}; // tool point and tool axis
    float pointPrecedent[3] = {};
    float decalage[3] = {};
    float cercle[16] = {}; // words 1-3 centre, 5-7 start, 8-10 end, 11-13 normal (from 1)
    int compensation = 0;
    int cote = 1;
    int incremental = 0;
    int genreAvance = 0;
    float avances[2] = {};
    float avancePrecedente = 0.0f;
    int broche[7] = {};
    int motLecteur = 0;
    int motEtat = 0;
    int entreeOutil = -1;
    int numerosOutils[NB_ENTREES_OUTILS] = {};
    int etatChange = 0;
    int sensArc = 2;
    int classe = 0; // the display class of the state
};

struct InstantaneMachine {
    int mode = 0;
    float axes[NB_REGISTRES_NOYAU] = {};
    float pointOutil[6] = {};
    float decalage[3] = {};
    float cercle[16] = {};
    int compensation = 0;
    int cote = 0;
    int incremental = 0;
    int genreAvance = 0;
    float avance = 0.0f;
    float avanceSeconde = 0.0f;
    float pointProgramme[3] = {};
    float axeOutil[3] = {};
    int numeroOutil = -1;
    int motLecteur = 0;
    int broche[7] = {};
    int motEtat = 0;
    int entreeOutil = -1;
    int classe = 0;
};

void SauveInstantane(NoyauAncien& k, InstantaneMachine* s, int recalcule);
void RestaureInstantane(NoyauAncien& k, const InstantaneMachine* s);
void TransformeInstantane(NoyauAncien& k, InstantaneMachine* s, const float* repere);
void EcritBlocJonction(NoyauAncien& k, const InstantaneMachine* s, const InstantaneMachine* precedent);
void EcritBlocReprise(NoyauAncien& k, const InstantaneMachine* s, int forceLineaire);
void EcritBlocRepriseRepere(NoyauAncien& k, const InstantaneMachine* s, const float* repere, int forceLineaire);
void PointProgrammeEtape(NoyauAncien& k, float* out);
