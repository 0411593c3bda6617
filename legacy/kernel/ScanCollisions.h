#pragma once
// The collision checks of the older kernel over its solids: the scan of a machine step (machine
// elements 1 to 29 against each other, the 42 tool slots with their tool, holder, station and
// attached bodies, and the scene's clamps, objects and models, by seven option switches and
// three clearances), the check of an item placed by hand, the messages and the drawing of the
// recorded collision, the clearances form and the options list; and the travel clamp of the
// nine axes, the tool length search and its report. The first hit of a scan ends it and is
// kept in the kernel's collision result with its kind and two indices.
#include <string>
#include <vector>

#include "legacy/kernel/Collisions.h"

struct NoyauAncien;
struct ItemCommande;

constexpr int NB_ELEMENTS_COL = 30; // elements 1 to 29
constexpr int NB_SLOTS_OUTILS_COL = 42;

struct SlotOutilCol {
    int present = 0;
    ElementCol station;
    int elementAttache = 0; // 0 none
    ElementCol attache;
};

// The bodies and placements of one step, at its start and its end: per tool slot its tool and
// holder bodies (null: none), the carrier of the scene slots, and the machine elements.
struct EtapeCollision {
    const ElementCol* outils[NB_SLOTS_OUTILS_COL] = {};
    PlacementCol outilsDebut[NB_SLOTS_OUTILS_COL], outilsFin[NB_SLOTS_OUTILS_COL];
    const ElementCol* portes[NB_SLOTS_OUTILS_COL] = {};
    PlacementCol portesDebut[NB_SLOTS_OUTILS_COL], portesFin[NB_SLOTS_OUTILS_COL];
    PlacementCol porteurDebut, porteurFin;
    PlacementCol elementsDebut[NB_ELEMENTS_COL], elementsFin[NB_ELEMENTS_COL];
};

struct EtatCollisions {
    ResultatCollision resultat;
    // The seven switches: elements, objects, models, tool against objects, tool against models,
    // tool length search against objects, and against clamps too.
    int options[7] = {0, 0, 0, 0, 0, 0, 0};
    float margeElements = 0.0f, margeObjets = 0.0f, margeModeles = 0.0f;
    // The check lists (element numbers ended by a negative one): per element 1 to 9 its pairs,
    // the elements against tool slots, and against the scene.
    int paires[10][11];
    int listeOutils[11];
    int listeScene[11];
    ElementCol elements[NB_ELEMENTS_COL];
    ElementCol alternatifs[NB_ELEMENTS_COL];
    std::string noms[NB_ELEMENTS_COL];
    int elementTourelle = 0;
    // The travel limits of axes 1 to 9 (lower, upper).
    float courses[10][2];
    SlotOutilCol slots[NB_SLOTS_OUTILS_COL];
    int slotCourant = 0;
    int couleur = 2; // the collision colour (the colour of the polyhedra a tool cuts with)
    int afficheFacettes = 1;
    int comptage = 0; // collision counting mode
    int nombre = 0;   // collisions counted
    // The check tolerances: current (chord, largest step) and the pair of the configuration.
    float tolerances[2] = {0.1f, 5.0f};
    float tolerancesConfiguration[2] = {0.1f, 5.0f};
    // The tool lengths of the length search (one per tool of the table).
    std::vector<float> longueurs;
    // The check of an item placed by hand: its type (1 model, 2 object, 3 clamp, 4 tool, 5 clamp
    // element), the machine switch and the chosen slots.
    int typePlace = 0, machine = 0;
    int choixModeles[9] = {}, choixObjets[9] = {}, choixBrides[8] = {};
    // The tool bodies of the table, built on first use.
    std::vector<ElementCol> corpsOutils;
    std::vector<int> corpsOutilsFaits;
    EtatCollisions();
};

void ColPlageOutils(NoyauAncien& k, int courant, int* premier, int* dernier);
// The step's bodies placed at the machine's current axes (the same at its start and end).
void EtapeDeLaMachine(NoyauAncien& k, int courant, EtapeCollision& e);
// 1 when a collision was found (kind and indices recorded), else 0.
int ColVerifieMachine(NoyauAncien& k, int courant, const EtapeCollision& e, int balaye, int alternatifs);
int ColVerifieObjetPlace(NoyauAncien& k, int slot, int element);
int ColTesteObjetObjet(NoyauAncien& k, int slot, int element, int type, int autre, int classe);
// The body of tool index i of the table (its mesh's patches), built on first use; null outside
// the table.
const ElementCol* CorpsOutil(NoyauAncien& k, int i);
// The polyhedra and box of a scene slot: class 1 model, 2 object (the state shown at the current
// path element), 3 clamp, 5 element e of a clamp (placed by its offset); null when none.
const std::vector<ZBListeFacettes>* PolyedresSlot(NoyauAncien& k, int classe, int slot, int element, float* min,
                                                  float* max);

// Messages, display and forms.
std::string ColTexte(NoyauAncien& k, const ResultatCollision& r, int alternatif);
void ColMessage(NoyauAncien& k, const ResultatCollision& r, int alternatif);
void ColMontreFacettes(NoyauAncien& k);
void ColMontreContact(NoyauAncien& k, const EtapeCollision* e, int marque);
void ColTraceContour(NoyauAncien& k, int n, const float* points, const float* M, const float* T);
void ColMarqueCentre(NoyauAncien& k, int n, const float* points, const float* M, const float* T);
int ColFormulaireMarges(NoyauAncien& k, int courantes);
void ColFormulaireOptions(NoyauAncien& k, ItemCommande* item);
int ColRappelOptions(NoyauAncien& k, int liste, int commande, int evenement);

// Travel clamp, tool length search and report.
int ZBBorneCourses(NoyauAncien& k, float* valeurs);
void ColLongueurOutil(NoyauAncien& k, int courant, const EtapeCollision& e);
void ColRapportLongueurs(NoyauAncien& k);
