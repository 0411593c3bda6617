#pragma once
// Plain moves read straight from a channel's program file: lines that are nothing but a move
// in the current motion mode (axis words, the same feed, the block number) are gathered, up to
// 100, into one curve record of the path table, their move times added to the running
// machining time (a time no float holds is an error and adds nothing, as in the decoder) and
// the travel of the axes checked; any other line is left for the decoder,
// the file put back at its start. The points read are placed by a frame (a matrix and a
// translation) that the kernel composes.
#include <cstdio>
#include <vector>

struct NoyauAncien;

struct EtatLecturePoints {
    char lettres[3] = {'X', 'Y', 'Z'};
    float matrice[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float translation[3] = {0, 0, 0};
    float point[3] = {0, 0, 0}; // the current point
    int constants[3] = {1, 1, 1};
    std::vector<float> tampon; // three floats a point
    int capacite = 200;
    int troisieme = 0;
    // The channel's program being read, its line counter and its copy, the position of the
    // line being read and of the last line read, the first line of the batch.
    FILE* fichier = nullptr;
    int lignes = 0, copieLignes = 0;
    long positionLigne = 0, derniereLigne = -1;
    int premiereLigne = 0;
    // Units: divisors of values with a decimal point or comma, and without one.
    float diviseursDecimaux[3] = {1, 1, 1};
    float diviseursEntiers[3] = {1, 1, 1};
    // Move times.
    float vitessesMax[3] = {10000, 10000, 10000};
    float tempsMinimum = 0.0f;
    float vitesseBroche = 1000.0f;
    int genreControleur = 1;
    float tempsUsinage = 0.0f; // seconds
    float dernierPoint[3] = {0, 0, 0};
    // Travel envelope.
    float minimums[3] = {1e8f, 1e8f, 1e8f}, maximums[3] = {-1e8f, -1e8f, -1e8f};
    int couleurs[3] = {5, 2, 3}; // colours of motion mode -1, rapid, feed
};

void InitialiseLecturePoints(NoyauAncien& k);
void LettresAxes(NoyauAncien& k);
int PositionneFichierBinaire(FILE* f, long decalage, int origine);
int LitLigneMouvement(NoyauAncien& k);
int LitMouvementsSimples(NoyauAncien& k, int canal);
void AjoutePointLu(NoyauAncien& k, const float* point);
void ComposeReperePoints(NoyauAncien& k, const float* matrice, const float* vecteur);
void CreeEnregistrementCourbe(NoyauAncien& k);
// The frame from the program's origin and offsets, and from the machine side.
void ReperePointsProgramme(NoyauAncien& k);
void ReperePointsMachine(NoyauAncien& k);
