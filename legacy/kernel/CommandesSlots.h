#pragma once
// The slot commands of the older kernel: slot states and the slot list shared by the model and
// clamp menus, the clamp menu and the clamp-element menu, the reference clamp of a placement,
// positions relative to it and in polar form, the clamp and model reports; the model menu, the
// couples of a model (its frames, the kernel's own "ORVANIX cpl" edited by a form), the layer
// list, the conversion of couple points to machine coordinates and the extents of a slot's
// model, object or clamp in a view.
#include <cstdint>
#include <string>
#include <vector>

struct NoyauAncien;
struct ItemCommande;
struct ZBMaillage;
struct PlacementBride;

struct Couple {
    char nom[20] = {};
    float repere[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}; // 3 rows of rotation and translation
    float decalages[3] = {0, 0, 0};
    float rotations[3] = {0, 0, 0};
    int plan = 0; // 0 none, 1 YZ, 2 XZ, 3 XY
};

struct EtatSlotsCommandes {
    int elementCourant = 0;                    // the current clamp element
    int modeNoyau = 0;                         // 0 normal, 5 clamp-element editing
    int drapeaux[3][9] = {};                   // three per-slot flag tables
    const PlacementBride* reference = nullptr; // the reference placement of the scene
    float precision = 0.01f, pas = 0.1f;
    // The couple edit values kept from one edit to the next.
    float decalages[3] = {0, 0, 0};
    float rotations[3] = {0, 0, 0};
    int plan = 0;
    // The axis panel of a clamp element: per axis bit, the axis, the value, the letter and the
    // label and value boxes.
    struct EntreeAxe {
        int axe = 0;
        float valeur = 0.0f;
        char lettre[2] = {};
        int libelle[4] = {}, boite[4] = {};
    } panneau[6];
    int nbPanneau = 0;
    // Per model slot: its couples, the copy of its current couple, its layer flags (0 absent,
    // positive shown, negative hidden) and the model record's word printed in its report.
    std::vector<Couple> couples[9];
    Couple copies[9];
    int16_t calques[9][256] = {};
    int entiers16[9] = {};
};

int SlotEtat(NoyauAncien& k, int slot);
int SlotChoix(NoyauAncien& k, ItemCommande* entree);
int SlotChoixRetour(NoyauAncien& k, int liste, int commande, int evenement);
void SlotTitreBride(NoyauAncien& k);
int SlotBrideLibre(NoyauAncien& k);
int SlotModeleLibre(NoyauAncien& k);
void MenuBride(NoyauAncien& k, ItemCommande* entree);
int BrideCharge(NoyauAncien& k);
void BrideSupprime(NoyauAncien& k, int slot);
int BrideRapport(NoyauAncien& k);
void MenuBrideElement(NoyauAncien& k, ItemCommande* entree);
int BrideElementChoix(NoyauAncien& k, int bride, int courant);
int BrideElementModifie(NoyauAncien& k, int element);
int BrideElementPanneau(NoyauAncien& k, int element);
const PlacementBride* BrideReferenceChoix(NoyauAncien& k, const PlacementBride* placement);
// Direction 1: position = the slot's position relative to the reference; 0: the slot's
// position set from it.
void PlacementRelatif(NoyauAncien& k, int direction, int slot, float* position);
void PositionPolaire(NoyauAncien& k, int direction, float* angle, float* rayon, float* axial);

int MenuModele(NoyauAncien& k, ItemCommande* entree);
void SlotTitreModele(NoyauAncien& k);
int CoupleChoix(NoyauAncien& k, int slot);
int CoupleListe(NoyauAncien& k, int slot, int courant);
void CoupleModifie(NoyauAncien& k, Couple* couple);
void CoupleInit(Couple* couple);
void CoupleCopie(const Couple* de, Couple* vers);
void CoupleRepere(Couple* couple);
int CalquesListe(NoyauAncien& k, int slot);
int CalquesListeRetour(NoyauAncien& k, int liste, int commande, int evenement);
int ModeleRapport(NoyauAncien& k);
void CouplePointMachine(NoyauAncien& k, int slot, const float* repere, const float* p, float* out);
void CoupleDirectionMachine(NoyauAncien& k, int slot, const float* repere, const float* d, float* out);
void EncombrementPoint(const float* vue, const float* matrice, const float* origine, const float* p, float* limites);
void MaillageEncombrement(NoyauAncien& k, int slot, const ZBMaillage* m, const float* vue, float* limites);
void ObjetEncombrement(NoyauAncien& k, int slot, const float* vue, float* limites);
void ModeleEncombrement(NoyauAncien& k, int slot, const float* vue, float* limites, const float* extrusion);
