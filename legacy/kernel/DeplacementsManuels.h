#pragma once
// Moves by hand: the machine's axes and the placement of a slot (a model, an object or a
// clamp, or a clamp element) stepped from the + and - boxes of a panel drawn beside the raster
// view, or typed into forms; moves up to contact, where a step into collision is taken back
// by bisection to the last free position; the step sizes, the axis and placement forms, and
// the choice of the slot and of the slots checked against it.
#include <vector>

struct NoyauAncien;
struct ItemCommande;

// One row of a panel: the + and - boxes, the register (or placement component) and the shown
// value with two characters of the name.
struct BoutonManuel {
    int gauchePlus = 0, gaucheMoins = 0, hautPlus = 0, hautMoins = 0;
    int droitePlus = 0, droiteMoins = 0, basPlus = 0, basMoins = 0;
    int registre = 0;
    float valeur = 0.0f;
    char nom[3] = {0, 0, 0};
};

struct EtatManuel {
    float pasLineaire = 1.0f, pasRotatif = 1.0f;
    float autres[18] = {}; // the further values of code functions 14 to 31 (entry f - 14)
    std::vector<BoutonManuel> axes, placement;
    int genreSlot = 0;         // 1 model, 2 object, 4 clamp, 5 clamp placement
    int tous = 0;              // the all flag of the slot choice
    int selections[3][9] = {}; // per table (models, objects, clamps) the chosen slots
    float angles[9] = {};      // the slots' angles about the machine's rotation axis
    int modeDecalage = 0;      // the tool-offset mode (1, 2, 3: offsets of kind 0, 3, 4)
    int modeDecalageManuel = 0;
    int passes = 0;
    int libre = 1; // the contact status shown: 1 free
    int compenseRotations = 0;
};

int FormulairePas(NoyauAncien& k);
int FormulaireAxesManuel(NoyauAncien& k);
int FormulairePlacement(NoyauAncien& k);
int ChoisitGenreSlot(NoyauAncien& k, int n);
int ChoisitSlots(NoyauAncien& k, int n, int type);

void DisposeAxesManuel(NoyauAncien& k);
int DisposePlacement(NoyauAncien& k);
void CorrectionOutilManuel(NoyauAncien& k, const float* axes, float* out);
// Row r (axis index 0 to 8, or 14 + j for further value j): steps times the step added, or
// with steps 0 the value given set; returns the shown value recomputed.
float DeplaceAxeManuel(NoyauAncien& k, int r, float pas, float valeur = 0.0f);
void DeplaceSlot(NoyauAncien& k, int applique, int ligne, float pas);
// The row under the kernel's pointer and its box (+1, -1); -1 when outside every row.
int BoutonSousCurseur(const std::vector<BoutonManuel>& panneau, const int* curseur, int* sens);
void CommandeDeplaceAxe(NoyauAncien& k);
void CommandeDeplaceSlot(NoyauAncien& k);
void CommandeDeplaceAxeLimite(NoyauAncien& k);
void CommandeDeplaceSlotLimite(NoyauAncien& k);
void CommandeManuel(NoyauAncien& k, ItemCommande* item);
void CommandePlacement(NoyauAncien& k, ItemCommande* item);
// The current slot's placement value of a row (X, Y, Z, angle; polar A, R, Z; or a clamp
// element's component), and its setting.
float ValeurPlacement(NoyauAncien& k, int ligne);
void PoseValeurPlacement(NoyauAncien& k, int ligne, float valeur);
