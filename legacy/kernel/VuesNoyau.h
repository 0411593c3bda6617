#pragma once
// The view commands of the older kernel's raster view: pan by a step in four directions,
// rotate about the screen axes by a step, the display switches of the command menus, the
// visibility rules of the slots, the enabled and state words of the view menu, the redraw of
// the slots, the path and the section planes, the axis symbol, and the step and arrow forms.
struct NoyauAncien;
struct ItemCommande;

struct EtatVues {
    float pasRotation = 15.0f; // degrees, at least 1
    int pasDeplacement = 20;   // pixels
    int choixVue = 0;
    float espacementFleches = 0.0f;
    int vueImageActive = 0;                             // the picture view (the second view record) is the one acted on
    int decalage3D[2] = {};                             // the integer pan of the 3-D view (display kind 7)
    float cible[3] = {};                                // the view's target point, kept in place by rotations
    int options3D[3] = {};                              // the 3-D option table
    int motPlage = 0;                                   // the further word tested before drawing the path in kind 8
    int afficheMachine = 1;                             // 9729
    int plageDepuisCourant = 0, plageJusquaCourant = 0; // 9732, 9733
    int debutPlage = 0, finPlage = 0;
    int finTable = 0;
    int bascule9740 = 0, bascule9744 = 0;
    int modeImage = 0;      // the picture output mode (9741: 0 or 1, 9743: 0 or 2)
    int etapeAffichage = 0; // the current display step
    int rafraichissements = 0;
};

int FormulairePasRotation(NoyauAncien& k);
int FormulaireVue(NoyauAncien& k);
int FormulaireFleches(NoyauAncien& k);

void CommandeVue(NoyauAncien& k, ItemCommande* item);
void DeplaceVue(NoyauAncien& k, int direction, int rafraichit = 1);
void TourneVue(NoyauAncien& k, int axe, int rafraichit = 1);
void CommandeBascule(NoyauAncien& k, int code, int valeur);
int RegleModeImage(NoyauAncien& k, int mode);
int SlotModeleVisible(NoyauAncien& k, int i);
int SlotObjetVisible(NoyauAncien& k, int i);
int SlotBrideVisible(NoyauAncien& k, int i);
void RedessineSlots(NoyauAncien& k, int avecTrajet = 1);
void EtatsMenuVue(NoyauAncien& k, int genre, int nombre, ItemCommande* items);
void RedessinePlans(NoyauAncien& k);
void DessineSymboleAxe(NoyauAncien& k, int colonne, float fleche, float tete);
// The view the commands act on: the picture view when it is active, else the current one.
struct VueRaster& VueActive(NoyauAncien& k);
// The view redrawn: its screens when some are active, the slots and the path.
void RafraichitVue(NoyauAncien& k);
