#pragma once
// The older kernel's Z-buffer screens: up to eight tiled depth grids of the engine kernel it
// holds (screen 0 the main one), each the stock seen from one direction; switched on and off,
// framed on a slot's object, model or clamp, loaded from and saved to material files, drawn
// into the raster view, and the picture files of a run named and saved. Tool moves are swept
// into the active screens through the engine's sweep.
#include <string>

struct NoyauAncien;
struct ZBGrilleTuiles;
struct ZBFacettes;
struct ZBMaillage;
struct SectionOutil;

// The request of a screen: its kind (0 free, 1 load the material, 2 frame ...) and its divisor.
struct RequeteEcran {
    int genre = 2;
    int diviseur = 1;
};

// The screen record beyond the engine's grid: its origin in the window, active value, loaded
// flag and value.
struct EcranNoyau {
    int origine[2] = {0, 0};
    int actif = 0;
    int charge = 0;
    int valeur = 0;
    int boite[4] = {0, 0, 0, 0};
    RequeteEcran requete;
};

// The tool's drawing frame: its last two directions, the side vector between them, the frame
// they make (rows: side, second side, direction) and the tool frame of the machine.
struct RepereDessinOutil {
    float precedente[3] = {0, 0, 1}, direction[3] = {0, 0, 1}, cote[3] = {1, 0, 0};
    float dessin[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float outil[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

ZBGrilleTuiles* Ecran(NoyauAncien& k, int i);
void RafraichitEcrans(NoyauAncien& k, int (*boites)[4], int* zone, const int* nouvelle);
int ActiveEcran(NoyauAncien& k, int i, int* boite, int redessine);
int BasculeEcran(NoyauAncien& k, int i, int marche, int marcheBride, int (*boites)[4], int code);
int CommandeEcran(NoyauAncien& k, int i, const RequeteEcran& requete);
int ChargeMatiere(NoyauAncien& k, int i, int valeur);
// Frames screen i on its slot's object (kind 200), model, or clamp (kind 230), seen along the
// view rotation at the pixel scale: the grid made and the object drawn in. 0, 1 on failure.
int CadreEcran(NoyauAncien& k, int i, const RequeteEcran& requete);
int NommeImage(NoyauAncien& k, int i, const char* extension);
int SauveImage(NoyauAncien& k, int i, int avecMatiere, int avecImage);
void CouleursParDefaut(NoyauAncien& k);
void TailleFenetre(NoyauAncien& k);
void ModeProfondeur(NoyauAncien& k, int i);
int NomMatiere(NoyauAncien& k, int id, const char* nom);
void ContourRectangle(NoyauAncien& k, int x, int y, int l, int h);
int OutilAffiche(NoyauAncien& k, int valeur);
// The screens drawn into the raster view's picture: 1, 0 without a picture.
int DessineEcransVue(NoyauAncien& k);
// A mesh's facets as the engine's faceted stock.
void FacettesDeMaillage(const ZBMaillage& m, ZBFacettes& out);
// Sweeps a tool section from start to end (tip then unit axis, six floats each) into every
// active screen; the number of screens it touched. With plages (one a screen), the changed
// ranges of the screens are widened there.
int OutilsDansEcrans(NoyauAncien& k, const SectionOutil& section, const float* debut, const float* fin,
                     unsigned identifiant, struct ZBPlageModifiee* plages = nullptr);
// A move of the tools (nombre sections) from debut to fin (tip then unit axis, six floats each)
// swept into the active screens, the changed tile boxes widened in boites (one a screen). In
// the trajectory mode the move is also drawn into the view's picture. A non-empty nouvelle
// (x0 y0 x1 y1, pixels, inclusive) is recorded into the open film as a frame of kind second
// tagged premier; in the trajectory mode it then becomes the box of the drawn segment (empty
// for a single point), otherwise it is emptied and not refreshed. Ends with RafraichitEcrans.
// The number of screens touched; 0 without a view.
int DessineMouvement(NoyauAncien& k, const SectionOutil* outils, int nombre, const float* debut, const float* fin,
                     int objet, int (*boites)[4], int* zone, int* nouvelle, int premier, int second);
// The same without any film output; the segment is drawn only in the trajectory mode and
// when an object is given (objet >= 0).
int DessineMouvementSimple(NoyauAncien& k, const SectionOutil* outils, int nombre, const float* debut, const float* fin,
                           int objet, int (*boites)[4], int* zone, int* nouvelle);
// A view colour (requete: colour, red, green, blue, 0 to 255) given new values, the palette
// rebuilt. 0, 1 for an unknown colour.
int ChangeCouleur(NoyauAncien& k, const int* requete);
// Draws a model's geometry (model slot) into every active screen it touches, placed so that
// its couple a lies on couple b of the object slot (either couple null: the identity frame):
// material of colour and identifier premier; the changed boxes widened (one a screen, or
// null). The number of screens touched.
int CoupleDansEcrans(NoyauAncien& k, const struct Couple* a, const struct Couple* b, int modele, int objet, int premier,
                     int second, int couleur, int (*boites)[4]);
// The machine refreshed for axis values (NB_REGISTRES_NOYAU, or null): valeur becomes the
// current one; in batch mode or without drawing the values are only recorded (the previous
// ones kept); a machine of kind 7 without a tool is left as it is; otherwise the window is
// drawn: the view sized, the machine posed, the tool's position marked, the buffered segments
// drawn. Without a display the values go into the history only.
void RafraichitMachine(NoyauAncien& k, int a, int b, const float* positions, int valeur, int avecDessin);
// The tool's drawing frame for a new direction (a unit vector) of tool entry outil.
void RepereOutil(NoyauAncien& k, int outil, const float* direction);
// The machine placed for the current axis values (plus the machine's axis offsets while they
// are on) and handed to the interface's pose hook.
void PoseMachine(NoyauAncien& k);
// The origins in use of the current program drawn as their markers.
void DessineOrigines(NoyauAncien& k);
// The view's offset shifted so that the window box of screen i's stock, grown by the slots'
// models, objects and clamps, keeps 80 pixels from the window's edges (unchanged when it
// already does, or when it cannot fit). 0, 1 without a view or anything to frame.
int CadreMatiere(NoyauAncien& k, int i);
