#pragma once
// The section planes of the older kernel: a table of ten planes (free, cutting or of the second
// set; shown; a point and a normal; attached to a model slot with a frame relative to it), the
// plane being edited with its steps and its shown offset and angles, the menu, lists and forms
// that choose, attach, move and turn it, and the hand-over of the planes to the engine's
// section list, from which the cut of the current slot's screen is recomputed.
struct NoyauAncien;
struct ItemCommande;

constexpr int NB_PLANS_COUPE = 10;

struct PlanCoupe {
    int genre = 0; // 0 free, 1 plane, 2 plane of the second set
    int montre = 0;
    float point[3] = {0, 0, 0};
    float normale[3] = {0, 0, 1};
    int slot = -1;
    float repere[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}; // rotation rows, then translation
    float decalage[3] = {0, 0, 0};
};

struct EtatPlans {
    PlanCoupe plans[NB_PLANS_COUPE];
    int courant = 0;
    float point[3] = {0, 0, 0};
    float normale[3] = {0, 0, 1};
    int edition = 0;
    float pasTranslation = 1.0f, pasRotation = 5.0f;
    float decalageAffiche = 0.0f;
    float angles[3] = {0, 0, 0}; // about X, Y, Z (degrees)
    int couleurs[3] = {0, 0, 0};
    int commandeInteractive = 0; // the interactive placement command started (15 or 16)
    int bouton = -1, signe = 0;  // the + / - button under the pointer (none: -1)
};

int PlanMenu(NoyauAncien& k, ItemCommande* appelant);
int PlanListe(NoyauAncien& k, ItemCommande* appelant);
int PlanListeRappel(NoyauAncien& k, int liste, int commande, int evenement);
void PlanChoixModele(NoyauAncien& k);
void PlanEnregistre(NoyauAncien& k, const float* point, const float* normale);
void PlanCouleur(NoyauAncien& k, const int* couleurs);
void PlanCommande(NoyauAncien& k, int code);
int PlanPas(NoyauAncien& k);
void PlanDeplace(NoyauAncien& k);
void PlanAngles(NoyauAncien& k);
void PlanDansRepereModele(NoyauAncien& k, int i);
// The engine's section list from the table, and the cut of the current slot's screen
// recomputed and drawn.
void RecalculeCoupe(NoyauAncien& k);
void DessineSymbolePlan(NoyauAncien& k, int i);
