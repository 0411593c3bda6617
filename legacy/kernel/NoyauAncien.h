#pragma once
// The older procedural kernel: C-style routines over the kernel's tables, all held by one
// kernel-state object that its caller owns and hands to every routine as its first argument
// (no mutable global, as in the Z-buffer kernel it stands on, whose own state it holds).
//
// A caller opens a kernel on an installation (OuvreNoyau: the kernel root, its settings, the
// message files, the path table sizes, the Z-buffer kernel started), works with it, and closes
// it (FermeNoyau, or the destructor). The kernel runs on one thread: the thread that opened it.
// Its entry points check it (VerifieFilNoyau) and refuse to work from any other.
//
// Everything the kernel asks or shows goes through its interface object (InterfaceNoyau); the
// default one answers as cancelled and writes what was asked to the kernel's journal, so the
// kernel runs without a window.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EntitesApt.h"
#include "legacy/kernel/ChaineNoyau.h"
#include "legacy/decoder/ModesSelection.h"
#include "legacy/kernel/BibliothequeNoyau.h"
#include "legacy/kernel/BilanRun.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/CommandesOutils.h"
#include "legacy/kernel/CommandesSlots.h"
#include "legacy/kernel/Configurations.h"
#include "legacy/kernel/DeplacementsManuels.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/EcransReference.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/Instantanes.h"
#include "legacy/kernel/LectureMouvements.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/PlansCoupe.h"
#include "legacy/kernel/Poche.h"
#include "legacy/kernel/RapportControle.h"
#include "legacy/kernel/ScanCollisions.h"
#include "legacy/kernel/SimulationNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VuesNoyau.h"
#include "legacy/kernel/ZoomsNoyau.h"

// The view record of the raster view: a scale, offsets and a 3 x 3 matrix (rows).
struct VueRaster {
    int restauree = 0;
    float echelle = 1.0f;
    float decalageX = 0.0f;
    float decalageY = 0.0f;
    float matrice[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int extra[10] = {};
};

struct NoyauAncien {
    NoyauAncien();
    ~NoyauAncien();
    NoyauAncien(const NoyauAncien&) = delete;
    NoyauAncien& operator=(const NoyauAncien&) = delete;

    // The thread that owns the kernel, and whether it is open.
    std::thread::id fil;
    bool ouvert = false;

    // Settings (name to value) and the kernel root (XHM, else "."; ends with "\").
    std::map<std::string, std::string> parametres;
    std::string racine = ".\\";
    std::string tamponParametre; // the reused answer of the ini reader

    // The journal: every message, text display and default answer of the interface, in order;
    // also written to the journal file when one is named.
    std::vector<std::string> journal;
    std::string fichierJournal;

    // Interface.
    std::unique_ptr<InterfaceNoyau> interfaceDefaut;
    InterfaceNoyau* interface = nullptr; // the installed one (not owned), else the default
    RappelListe rappelEnregistre = nullptr;

    // Modes and switches.
    int modeBatch = 0;
    int silencieux = 1; // questions answered without being shown (on from the start)
    int affichage = 0;  // a display window exists
    int modeAffichage = 0;
    int enCours = 0; // a program runs
    int genreEnregistrementCourant = 0;
    int erreursRun = 0; // the status word of the current run
    int numeroBatch = 0;
    int modeInterface = 0;
    std::string programmeInterface;

    // Messages, forms, menus.
    MessagesNoyau messages;
    EtatListeChoix listeChoix, listeChoixSeconde;
    ListeChoix choix;
    float reelsSaisis[2] = {1.0f, 1.0f};
    int optionAffichageSecondaire = 0;
    int choixFichierEnCours = 0;
    std::string fichierCourant;
    MenusNoyau menus;
    int largeurFenetre = 640, hauteurFenetre = 480;
    int panneauxDessines = 0; // forms, choices, lists and panels drawn into the raster view

    // Files.
    std::string cheminBase; // the temporary base path of the current job
    std::string sousDossierCache = "cache";
    std::string modeleConverti; // the current converted model file
    std::string temporaires[4]; // four temporary files of the kernel
    std::string dossierTemporaire2;

    // Path table and machine state.
    TableEnregistrements trajet;
    EtatTrajet etatTrajet;
    EtatMachineNoyau etat;
    InstantaneMachine instantanePrecedent, instantaneCourant;
    MachineListe machines;
    DescriptionMachineNoyau machine;
    float slotsOriginesAffichage[6][4] = {};
    float axesDepart[NB_REGISTRES_NOYAU] = {};
    int unitePouce = 0;     // the kernel works in inches
    int uniteProgramme = 0; // the program's data are in inches
    std::string dossierMacrosUtilisateur;
    std::string cheminDescription;
    int tablesObjets[3][8] = {}; // three settings of the eight objects (codes 40 to 47)
    int nbEnregistrementsObjets = 0;
    float positionsStationsFixes[NB_STATIONS][3] = {};

    // The tool table and the slots.
    TableOutils outils;
    SlotsNoyau slots;

    // The decoder's tables that the kernel reads and writes.
    TablesDecodeur decodeur;

    // The raster view and the Z-buffer kernel the older kernel draws through.
    VueRaster vue;
    VueRaster vue2;                                    // the current view of the second view set
    VueRaster vuesSauvees[2][4];                       // four saved views of each set
    float matriceVue[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}; // the kernel's view matrix
    int ecranMachine = 0;                              // the machine-view switch: smaller marks
    int couleurSeconde = 1;                            // the second drawing colour
    int afficheOutil = 1;                              // the tool-display flag
    int montreOutil = 1;                               // the tool display switch
    int typeAffichage = 0;                             // the display type value
    int redessineOutil = 0;                            // the tool-redraw request
    float decalageOutil[3] = {};                       // the kernel's tool offset vector
    EtatImageProfondeur imageProfondeur;
    float decalagesOrigines[250][3] = {}; // the second offset table of the origins

    // Screens, material images and the reference comparison.
    EcranNoyau ecrans[8];
    int optionBrides = 0;                // clamps have their own screens
    std::string nomImageDefaut = "ovn";  // the default material image name
    std::string nomAlternatif, nomImage; // the current alternate and picture files
    int modeProfondeur = 0, modeProfondeurObjet = 0;
    std::vector<std::pair<std::string, int>> matieres; // material names and their ids
    int couleurContour = 15;
    int modeTrajectoire = 0; // tool moves are also drawn as segments into the view's picture
    EtatComparaison comparaison;

    // Turning: the simulated element and the trace list.
    int elementSimulation = 0;
    int lignesTraceTournage = 0;
    int fenetreTraceTournage = -1;

    // Interaction: the mode of the view (the panel mode of the commands), the pointer, the
    // mode word and the one after it, the manual-move and pick flags, the turning switch.
    int modeInteraction = 0;
    int curseur[2] = {0, 0};
    int motMode[2] = {0, 0};
    int deplacementManuel = 0;
    int drapeauPick = 0;
    int tournage = 0;
    std::string fichierTrace; // the log file (empty: "ovn.log" in the scratch folder)
    int modeTrace = 0;

    // Collisions, views, section planes, manual moves, slot commands, pick modes.
    EtatCollisions collisions;
    EtatVues vues;
    EtatPlans plans;
    EtatManuel manuel;
    EtatSlotsCommandes slotsCommandes;
    EtatSelection selection;
    EtatConfiguration configuration;
    EtatLecturePoints lecture;
    EtatControle controle;
    EtatApt apt;
    EtatSimulation simulation;
    EtatCommandesOutils commandesOutils;
    CyclePoche poche;
    EtatBibliotheque bibliotheque;
    EtatZooms zooms;
    EtatRun run; // the decoding run: its journal, report and usage tables
    // The interrupt a front end makes pending (a key, a stop button), and a second value.
    int interruptions[2] = {0, 0};
    // The kernel's text list (rebuilt when marked).
    std::vector<std::string> textes;
    int textesAReconstruire = 0;
    ZBEtatNoyau zb;
};

// Opens the kernel on its root folder (a stored path; empty: the XHM setting, else "."):
// settings, message files, decoder defaults, the Z-buffer kernel started. The calling thread
// becomes the kernel's. 0, or 1 when the kernel is already open.
int OuvreNoyau(NoyauAncien& k, const char* racine);
// Closes it: scratch files cleaned, tables released. 0.
int FermeNoyau(NoyauAncien& k);
// True on the kernel's own thread; otherwise writes the refusal to stderr (the journal
// belongs to the owner's thread) and returns false.
bool VerifieFilNoyau(NoyauAncien& k, const char* routine);
// Appends a line to the journal (and its file when named).
void Journal(NoyauAncien& k, const char* texte);
void JournalFormat(NoyauAncien& k, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The kernel root's folder of a kind: the setting, else the root followed by the default
// name; ends with "\".
void DossierNoyau(NoyauAncien& k, const char* parametre, const char* defaut, std::string& out);
