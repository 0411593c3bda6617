#pragma once
// The Z-buffer kernel: plain records and free functions over a kernel state, ZBEtatNoyau.
//
// How a caller owns and uses a kernel:
// - A simulation owns its kernel: one ZBEtatNoyau, held by value or on the heap. It holds its
//   own storage and pointers into it, so it is neither copied nor moved.
// - ZBDemarreNoyau(k, window) starts a run (the Z-buffer engine's construction): storage bound,
//   pictures of an earlier run released, state reset, palette built, display host created.
//   ZBFinNoyau(k) ends it. The destructor releases whatever the kernel still holds (tiles,
//   pictures, host), so a kernel may simply go out of scope.
// - Every kernel function that reads or writes kernel state takes the kernel as its first
//   argument: "the current kernel" of a routine is the one it is given. There is no global
//   kernel and no switch between kernels, so kernels on different threads never meet.
// - Routines of one tile take no kernel; what they have to report (a failure's message, an
//   alert face cut into the stock) goes into a ZBCompteRendu that the kernel routine calling
//   them hands back to its kernel with ZBRapporte.
// - The per-view members (grid table, cutting records, view table, view parameters) are
//   pointers. ZBLieStockageNoyau(k) aims them at the kernel's own storage; an engine with
//   several views keeps a ZBStockageVue for each and aims the kernel at the one it works on
//   with ZBLieStockage before it calls the kernel for that view.
// - A kernel is used by one thread at a time: its owner serialises its threads (the engine's
//   critical section). Different kernels run on different threads at once.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engines/zbuffer/kernel/ZBBrut.h"
#include "engines/zbuffer/kernel/ZBChaineMachine.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBModeles.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/sweep/ZBImageOutil.h"
#include "engines/zbuffer/tiles/ZBCoupes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tooltable/ZBDecodeurAncien.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"
#include "platform/gdi/WinGdi.h"
#include "platform/win32/WinTypes.h"

class CRasView;
class ZBEquipeCoupe;

constexpr int ZB_NB_GRILLES = 160;
constexpr int ZB_NB_ECRANS = 8;
constexpr int ZB_NB_VUES = 5;
constexpr int ZB_NB_PARAMETRES_VUES = 14;
constexpr int ZB_TAILLE_RACINES = 10010;

// One view-parameter entry of the screens.
struct ZBParametreVue {
    int drapeau;
    int decalageH;
    int decalageV;
    int diviseur;
    int taillePixel;
    int sens; // negative mirrors the screen horizontally
};

// The per-screen record of the simulation.
struct ZBEcranSimulation {
    int compteurs[2];
    int index;
    float matrice[12];
};

// How a screen colours its grid: shaded, by thickness, by deviation from a reference in the
// entries of the band layout, or by that deviation in the bands of the stock and part
// comparison (the simulator's comparison display).
enum { ZB_AFFICHAGE_OMBRE = 0, ZB_AFFICHAGE_EPAISSEUR = 1, ZB_AFFICHAGE_ECART = 2, ZB_AFFICHAGE_COMPARAISON = 3 };

// The per-view storage the kernel's per-view members point at.
struct ZBStockageVue {
    ZBGrilleTuiles grilles[ZB_NB_GRILLES];
    ZBImageOutil imagesOutil[2];
    ZBRepereVue vues[ZB_NB_VUES] = {};
    ZBParametreVue parametresVues[ZB_NB_PARAMETRES_VUES] = {};
    // Each screen's colouring, and the reference of its deviations (the part's depth map over
    // the screen's grid, with a border of one cell).
    int modesAffichage[ZB_NB_ECRANS] = {};
    ZBCarteProfondeur cartesReference[ZB_NB_ECRANS];
};

// Releases the tiles of every grid and the arrays of the cutting records of a view's storage.
void ZBLibereStockage(ZBStockageVue& stockage);

struct ZBEtatNoyau {
    ZBEtatNoyau();
    ~ZBEtatNoyau();
    ZBEtatNoyau(const ZBEtatNoyau&) = delete;
    ZBEtatNoyau& operator=(const ZBEtatNoyau&) = delete;

    // Units and tolerances (millimetres).
    int ZBUnitePouce = 0;
    float ZBToleranceOutil = 0.1f;
    float ZBToleranceAffichage = 0.1f;
    float ZBToleranceRevolution = 2.0f;
    float ZBToleranceArc = 1.0f;
    float ZBToleranceContour = 5.0f;

    // Shading.
    float ZBDirectionLumiere[3] = {0.0f, 0.0f, 1.0f};
    float (*ZBLoiOmbrage)(float) = nullptr;
    float ZBTableRacines[ZB_TAILLE_RACINES] = {};
    int ZBProfondeurCouleur = 1;
    float ZBBandes[16] = {};

    // Palette.
    PALETTEENTRY ZBPaletteAffichage[256] = {};
    RGBQUAD ZBTableCouleurs[256] = {};
    uint32_t ZBCouleursPackees[256] = {};
    int ZBNbCouleursAttente = 0;
    int ZBTamponPalette = 0;
    int ZBPremiereEntreeLibre = 0;
    int ZBIndexPalette[256] = {};
    int ZBNbCouleursOmbrees = ZB_NB_COULEURS_OMBREES;
    std::vector<ZBCouleurNommee> ZBCouleursNommees;
    ZBRampeCouleur ZBRampesMatiere[2];
    ZBRampeCouleur ZBRampesOutils[ZB_NB_RAMPES_OUTILS];
    int ZBNbRampesOutils = ZB_NB_RAMPES_OUTILS;
    float ZBEchelleOmbre = 0.0f;
    int ZBCouleurFond = 0;
    int ZBCouleurCoupante = 0;
    int ZBCouleurNonCoupante = 0; // the tools' parts that do not cut, in display objects
    int ZBCouleurAttachement = 0; // the holders' display objects
    int ZBCouleurAlerte = 0;      // the faces cut under alert by the holder's pass
    int ZBTableRampesOutils[256] = {};
    // The deviation bands: eleven decreasing limits (model units) and the display entry of
    // each of the ten bands (-1: the background).
    float ZBBornesEcarts[11] = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, -0.1f, -0.2f, -0.3f, -0.4f, -0.5f};
    int ZBEntreesBandes[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ZBSegmentEcran ZBSegments[ZB_NB_SEGMENTS] = {};
    int ZBNbSegments = 0;
    int ZBCouleurSegments = -1;
    CRasView* ZBHoteAffichage = nullptr;

    // Screens and grids.
    int ZBEcranCourant = 0;
    ZBGrilleTuiles* ZBGrilles = nullptr; // ZB_NB_GRILLES, the first eight are the screens
    ZBGrilleTuiles ZBGrillesSupplementaires[2];
    int ZBCompteurGrilles = 50;
    int ZBPasGrilles = 1;
    float ZBValeurGrilles = 0.0f;
    ZBImageOutil* ZBImagesOutil = nullptr; // two records
    ZBRepereVue* ZBVues = nullptr;         // ZB_NB_VUES
    ZBParametreVue* ZBParametresVues = nullptr;
    int* ZBModesAffichage = nullptr;                // ZB_NB_ECRANS
    ZBCarteProfondeur* ZBCartesReference = nullptr; // ZB_NB_ECRANS
    ZBRepereVue ZBVueCourante{};                    // the current view frame
    ZBEcranSimulation ZBEcrans[10] = {};
    ZBImage* ZBImageEcran = nullptr;
    ZBImage* ZBImageAffichee = nullptr;
    float* ZBProfondeurEcran = nullptr;
    int ZBLargeurEcran = 0;
    int ZBHauteurEcran = 0;
    int ZBModeDessin = 0;    // 2: model segments drawn through the screen depth
    int ZBCouleurDessin = 0; // the named colour of marks drawn over the screen
    // The engine's section list and the two section sets prepared from it for a screen.
    ZBSection ZBSections[ZB_NB_SECTIONS];
    // The model rows: the slots models load into (the first nine), and the surfaces that
    // sections name by their row.
    std::vector<ZBModele> ZBModeles;
    ZBCoupes ZBJeuxCoupes[2];
    // Whether the tool is drawn over the screens.
    int ZBMontreOutil = 1;

    // Files.
    std::string ZBNomFilm = ".pic";
    std::string ZBNomAlertes = ".alt";
    FILE* ZBFichierImage = nullptr;
    // Display palette index to film colour index, for the film writer; and the rectangle the
    // film readers changed (minimum x, minimum y, maximum x, maximum y).
    int ZBIndexFilm[256] = {};
    int ZBRectangleFilm[4] = {9999, 9999, 0, 0};

    // Tool table.
    ZBTableOutils* ZBOutils = nullptr;
    int ZBNbOutils = 0;
    int ZBParametresDefinition[8] = {0, 1, 1, 1, 2, 1, 3, 3};
    int ZBModeCorrection = 0;
    int ZBCorrectionLongueur = 0;
    int ZBOutilsCourants[ZB_NB_OUTILS_COURANTS] = {};
    int ZBOutilsPortes[ZB_NB_OUTILS_COURANTS] = {};
    int ZBCorrespondanceBecs[10] = {};
    // The older decoder's variable space, where the correctors are looked up.
    ZBDecodeurAncien ZBDecodeur;
    int ZBEnUsinage = 0;
    // The machine's axis chains.
    ZBChaineMachine ZBChaine;
    // The outline-and-solid record, and the colour of display objects built from outlines.
    ZBBrut ZBBrutNoyau;
    int ZBCouleurObjets = 0;
    // The model slots' placements and surface sets, and the CAD reader hooks.
    ZBTablesModeles ZBEmplacements;

    // Cutting.
    int ZBAlerteMouvement = 0; // alert kind of the current motion (5: the holder's pass)
    int ZBAlerteGrille = 0;    // alert code of the grid being cut
    int ZBDerniereAlerte = 0;  // set when a marked tool surface enters the stock
    int ZBPorteOutilSimule = 0;

    // The last kernel message number of a failure (0 none).
    int ZBDernierMessage = 0;
    int ZBCurseurActif = 0;

    // The kernel's own storage of the per-view members and its tool table.
    std::unique_ptr<ZBStockageVue> stockage;
    std::unique_ptr<ZBTableOutils> outils;
    // The threads and scratch of its cuts, made when it first cuts.
    std::unique_ptr<ZBEquipeCoupe> equipe;
};

// The shading law of a kernel run: x (x^2 + 1) / 2 of the cosine to the light.
inline float ZBLoiOmbrageCubique(float x) { return x * (x * x + 1.0f) / 2.0f; }

// Aims the per-view members at the kernel's own storage.
void ZBLieStockageNoyau(ZBEtatNoyau& k);
// Aims the per-view members at a view's storage; the tool table stays.
void ZBLieStockage(ZBEtatNoyau& k, ZBStockageVue& stockage);
// Starts a kernel run; always 0.
int ZBInitialiseNoyau(ZBEtatNoyau& k);
void ZBInitialiseVues(ZBEtatNoyau& k);
// The start of a run as the engine makes it: storage bound, pictures of an earlier run
// released, the state started, the palette built and the display host created.
void ZBDemarreNoyau(ZBEtatNoyau& k, HWND fenetre);
// The end of a run: no pictures, no screen depth, a 0 x 0 screen, no display host.
void ZBFinNoyau(ZBEtatNoyau& k);

// Settings lookup: no kind and no name has a value here, so both answer none.
const char* ZBLitParametre(const char* genre, const char* nom, const char* defaut);
const char* ZBLitVariable(const char* nom, const char* defaut);
// The kernel work folder ("tmp\" under the current folder), created level by level.
void ZBDossierSimulation(std::string& out);
// The work folder as an absolute path ending in "\"; empty when it cannot be resolved.
void ZBDossierSimulationAbsolu(std::string& out);
void ZBCheminComplet(std::string& out, const char* nom);
void ZBCheminRelatif(std::string& out, const char* chemin);
// The path rules shared by the kernel's folders (texts ending in "\"): a folder as an
// absolute path ending in "\"; a name under a folder unless it begins with ".", "/" or "\" or
// has a drive letter; a path made relative to a folder (or its absolute form), case ignored.
// The folder is asked for only when needed.
void ZBDossierAbsolu(const std::string& dossier, std::string& out);
void ZBCheminCompletDans(std::string& out, const char* nom, void (*dossier)(std::string&));
void ZBCheminRelatifA(std::string& out, const char* chemin, void (*dossier)(std::string&));
// Starts a program from an argument vector; unless interval is INFINITE, polls every interval
// milliseconds until it ends and gives its exit code. 1 when it started, else 0.
int ZBLanceProcessus(const char* programme, const std::vector<std::string>& arguments, DWORD* code, DWORD intervalle);
// The message pump of long kernel work on the interface thread, installed by the
// application; ZBEcranPompe runs it count times (20 for count <= 0).
typedef void (*ZBCrochetPompe)();
extern ZBCrochetPompe ZBPompeMessages;
void ZBEcranPompe(int nombre);
// Copies view 0 of the view table into the current view frame.
void ZBRepereCourant(ZBEtatNoyau& k);
// Records a kernel failure: the message is looked up and handed to the display hook.
void ZBEchec(ZBEtatNoyau& k, int numero, const char* origine);
// Hands what tile routines reported to the kernel: their last failure through ZBEchec, and a
// face cut under alert as the grid's alert code in the last alert.
void ZBRapporte(ZBEtatNoyau& k, const ZBCompteRendu& compteRendu);
