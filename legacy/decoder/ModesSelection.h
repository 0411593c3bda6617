#pragma once
// Pick modes of the raster view: entering an interaction mode with its status
// message, the snap grid forms and the snaps (on a grid placed in an origin, and on a grid in
// an axis view), the zone under the cursor, the orientation of picked chain elements, the
// choice of the current object set, and the colour lists of the colour groups and the tools.
#include <cstdint>
#include <map>
#include <vector>

struct NoyauAncien;

struct GrilleAccroche {
    int genre = 1; // 1 cartesian, 2 polar
    float pas1 = 10.0f, pas2 = 15.0f;
    float placement[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float bornes[4] = {-100, -100, 100, 100}; // cartesian min x, min y, max x, max y; polar: max radius first
    float origine[3] = {0, 0, 0};
    int tableOrigine = -1;
};

struct ZoneEcran {
    int premier[4] = {}; // x0, y0, x1, y1 (side +1)
    int second[4] = {};  // (side -1)
};

struct EtatSelection {
    bool avecGrille = false;
    GrilleAccroche grille;
    int axeGrilleVue = 2;
    float hauteurGrilleVue = 0.0f, pasGrilleVue = 10.0f;
    float planGrilleVue[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<int> chaine;       // the picked path elements
    std::vector<int> orientations; // +1 or -1 each
    int signeChaine = 1;
    int drapeauChaine = 0;
    std::map<int, std::vector<float>> extremites; // element: start and end points (6 floats)
    std::vector<ZoneEcran> zones;
    std::vector<int> groupes; // colour index of each colour group
    std::vector<uint32_t> couleurs = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0x00ffff, 0xff00ff};
    std::vector<int> couleursOutils, marquesOutils; // per tool of the table
    int ensembles[9] = {};
    int ensembleCourant = 0;
    int entreeModeImage = 0;
    // What the last click of the view gave: a snapped point, the zone and its side.
    float pointChoisi[3] = {0, 0, 0};
    int pointTrouve = 0;
    int zoneChoisie = -1, coteZone = 0;
};

void ChoisitMode(NoyauAncien& k, int mode);
int SaisitGrille(NoyauAncien& k);
int SaisitGrilleVue(NoyauAncien& k, int formulaireAxe);
void FermeListeMode(NoyauAncien& k);
int ZoneSousCurseur(NoyauAncien& k, int* cote);
int AccrocheGrille(NoyauAncien& k, const int* curseur, float* point);
int AxesVue(NoyauAncien& k, int* premier, int* second, int* profondeur);
int AccrocheGrilleVue(NoyauAncien& k, const int* curseur, float* point);
void OrienteMaillon(NoyauAncien& k, int i);
int ChoisitEnsemble(NoyauAncien& k);
int ListeCouleurs(NoyauAncien& k);
int ColoreOutils(NoyauAncien& k, int groupe);
int ListeGroupesCouleurs(NoyauAncien& k, int nombre);
// The view's click at a window point in the current interaction mode: the snaps on the grid
// (mode 22) and on the axis view's grid (8, 23) give the picked point; the chain modes (3,
// 21, 24) add the path move nearest the click (within 10 pixels) to the chain, oriented after
// the one before it; otherwise the zone under the click and its side are taken. 1 when the
// click picked something.
int CliqueVue(NoyauAncien& k, int x, int y);
// The point of space at depth 0 of a view that projects to a screen point.
void EcranVersEspace(NoyauAncien& k, const struct VueRaster& vue, int x, int y, float* out);
