#pragma once
// Zoom windows of the Z-buffer picture: up to 19 rectangles drawn over the picture, each with
// a view set of eight screens of its own computed at a finer scale and a tolerance of its own
// (view set 0 is the whole view); drawing and editing a rectangle, choosing, setting and
// showing a zoom, and freeing them all.
struct NoyauAncien;
struct ItemCommande;

constexpr int NB_ZOOMS = 20;

struct EtatZooms {
    float entrees[NB_ZOOMS][5] = {}; // x0, y0, x1, y1, tolerance
    int parametresSauves[6] = {1, 0, 0, 1, 1, 1};
    int courant = 0;
    int choisi = 0;
    int pourcentage = 80;
    int optionA = 0, optionB = 0;
    float tolerance = 0.1f;        // the current tolerance
    int curseurRaz[NB_ZOOMS] = {}; // path cursor resets of each view set
};

void ChoisitVue(NoyauAncien& k, int n);
void ActiveVue(NoyauAncien& k, int n);
int ListeVues(NoyauAncien& k, int mode);
void CommandeZoom(NoyauAncien& k, ItemCommande* item);
int EditeFenetre(NoyauAncien& k);
void PointFenetre(NoyauAncien& k, float x, float y, int coin);
void NormaliseFenetre(NoyauAncien& k, int coin);
int FenetreValide(NoyauAncien& k);
void DessineFenetre(NoyauAncien& k);
void VueZoom(NoyauAncien& k, int ecran);
int ConstruitZoom(NoyauAncien& k, const char* nom, int n);
void LibereZooms(NoyauAncien& k);
void ReinitZooms(NoyauAncien& k);
int ParametresZoom(NoyauAncien& k);
// Whether zoom n's first screen holds tiles.
bool ZoomUtilise(NoyauAncien& k, int n);
