#pragma once
// The numbers of the windows' messages, [catalogue,groupe,numero,sous-numero] of the
// catalogues, one namespace a group of a catalogue: its GROUPE is the key's second
// number, a name the third (numero) or, written [a,b,c,d] in its comment, the fourth
// (sous-numero) of the number before it. A call site writes the catalogue's number and
// names the others; each name carries its English text. The groups the windows share
// with the simulation driver are named in NumerosSimulateur.h, the controller's in
// NumerosInterpreteur.h.
#include "services/messages/NumerosInterpreteur.h"
#include "services/messages/NumerosSimulateur.h"

// [1,1,n,d]: &File
namespace MsgFichier {
inline constexpr int GROUPE = 1;
inline constexpr int RAPPORT_XML = 15;           // &XML report...
inline constexpr int ECRIT_IMAGE_SCENE_JPEG = 1; // [1,1,15,1] Writes the picture of the scene as a JPEG file
} // namespace MsgFichier

// [1,4,n,d]: &Simulation
namespace MsgMenuSimulation {
inline constexpr int GROUPE = 4;
inline constexpr int SIMULATION = 0;       // &Simulation
inline constexpr int USINER_TF5 = 1;       // &Machine\tF5
inline constexpr int LANCE_SIMULATION = 1; // [1,4,1,1] Runs the simulation
} // namespace MsgMenuSimulation

// [1,11,n,d]: the scene view's context menus
namespace MsgMenusVue {
inline constexpr int GROUPE = 11;
inline constexpr int FILAIRE = 3;                // Wireframe
inline constexpr int OMBRE = 4;                  // Shaded
inline constexpr int VISIBLE = 6;                // Visible
inline constexpr int EXPORT_OBJET = 9;           // Export object
inline constexpr int MODE_TRANSPARENT = 11;      // Transparent
inline constexpr int CONTOUR_SEUL = 13;          // Contour only
inline constexpr int SUPPRIME_CHUTE = 14;        // Remove offcut
inline constexpr int GARDER_COMME_BRUT = 15;     // Keep as stock
inline constexpr int COMPARER_SUREPAISSEUR = 20; // Compare: material left
inline constexpr int RAZ_COULEUR = 23;           // Reset colours
inline constexpr int GESTIONNAIRE_VUES = 25;     // View manager
inline constexpr int NUMERO = 3;                 // [1,11,25,3] Number
inline constexpr int NOM = 4;                    // [1,11,25,4] Name
inline constexpr int VUES_SAUVEGARDEES = 5;      // [1,11,25,5] Sa&ved views
inline constexpr int GAMME_GARDE_PLUS_16 = 6;    // [1,11,25,6] A plan holds at most 16 saved views.
} // namespace MsgMenusVue

// [1,15,n,d]: Open all programs
namespace MsgOuvrirTousProgrammes {
inline constexpr int GROUPE = 15;
inline constexpr int OUVRIR_TOUS_PROGRAMMES = 1;           // Open all programs
inline constexpr int FERMER_TOUS_PROGRAMMES = 2;           // Close all programs
inline constexpr int AFFICHAGE_TRAJECTOIRE = 3;            // Toolpath display...
inline constexpr int OUVRIR_PROGRAMME_SOUS_PROGRAMMES = 4; // Open this program and its subprograms
inline constexpr int FERMER_PROGRAMME_SOUS_PROGRAMMES = 5; // Close this program and its subprograms
inline constexpr int OUVRIR_SOUS_PROGRAMME_CEUX = 6;       // Open this subprogram and those it calls
inline constexpr int FERMER_SOUS_PROGRAMME_CEUX = 7;       // Close this subprogram and those it calls
} // namespace MsgOuvrirTousProgrammes

// [1,16,n,d]: Print
namespace MsgImprimer {
inline constexpr int GROUPE = 16;
inline constexpr int IMPRIMER = 1; // Print
} // namespace MsgImprimer

// [2,4,n,d]: Machine installation
namespace MsgInstallationMachine {
inline constexpr int GROUPE = 4;
inline constexpr int RUBRIQUE_TEXTE_11 = 11;      // [2,4,11,d]: n/a
inline constexpr int TEXTE_2 = 2;                 // [2,4,11,2] n/a
inline constexpr int RUBRIQUE_PROGRAMME_ISO = 15; // [2,4,15,d]: "ISO program "
inline constexpr int BIBLIOTHEQUE_OUTILS = 5;     // [2,4,15,5] "Tool library "
} // namespace MsgInstallationMachine

// [2,5,n,d]: Keyboard shortcuts
namespace MsgRaccourcisClavier {
inline constexpr int GROUPE = 5;
inline constexpr int RACCOURCIS_CLAVIER = 0;                // Keyboard shortcuts
inline constexpr int APPUYEZ_TOUCHES_NOUVEAU_RACCOURCI = 7; // Press the new shortcut's keys (Escape: none)
} // namespace MsgRaccourcisClavier

// [2,6,n,d]: Customise toolbars
namespace MsgPersonnalisationBarres {
inline constexpr int GROUPE = 6;
inline constexpr int PERSONNALISER_BARRES = 0; // Customise toolbars
} // namespace MsgPersonnalisationBarres

// [2,7,n,d]: the customisation sheet's toolbars page
namespace MsgPageBarres {
inline constexpr int GROUPE = 7;
inline constexpr int BARRES_OUTILS = 0;  // Toolbars
inline constexpr int LISTE_BARRES = 1;   // Toolbars:
inline constexpr int NOM_BARRE = 2;      // Toolbar name:
inline constexpr int BULLES = 3;         // Show tooltips
inline constexpr int BOUTONS_PLATS = 4;  // Flat buttons
inline constexpr int GRANDS_BOUTONS = 5; // Large buttons
inline constexpr int NOUVELLE = 6;       // New...
inline constexpr int REINITIALISER = 7;  // Reset
} // namespace MsgPageBarres

// [2,8,n,d]: the customisation sheet's commands page
namespace MsgPageCommandes {
inline constexpr int GROUPE = 8;
inline constexpr int COMMANDES = 0;   // Commands
inline constexpr int CATEGORIES = 1;  // Categories:
inline constexpr int CONSIGNE = 2;    // Choose a category, then drag a button onto a toolbar.
inline constexpr int BOUTONS = 3;     // Buttons
inline constexpr int DESCRIPTION = 4; // Description:
} // namespace MsgPageCommandes

// [2,9,n,d]: New toolbar
namespace MsgNouvelleBarre {
inline constexpr int GROUPE = 9;
inline constexpr int NOUVELLE_BARRE = 0; // New toolbar
inline constexpr int NOM_BARRE = 1;      // Toolbar name:
} // namespace MsgNouvelleBarre

// [2,13,n,d]: Tool library
namespace MsgLibrairieOutils {
inline constexpr int GROUPE = 13;
inline constexpr int LIBRAIRIE_OUTILS = 0;                    // Tool library
inline constexpr int NOUVELLE = 10;                           // New
inline constexpr int CREE_NOUVELLE_LIBRAIRIE_OUTILS = 1;      // [2,13,10,1] Creates a new tool library
inline constexpr int RUBRIQUE_NUMERO = 11;                    // [2,13,11,d]: Number
inline constexpr int AUCUN = 9;                               // [2,13,11,9] None
inline constexpr int NOUVEL_OUTIL_FRAISAGE = 19;              // New milling tool
inline constexpr int SUPPRIME_OUTIL_SELECTIONNE = 20;         // Removes the selected tool
inline constexpr int NOUVEL_OUTIL_TOURNAGE = 22;              // New turning tool
inline constexpr int ENREGISTRE_OUTIL_SELECTIONNE_COMME = 33; // Stores the selected tool as the template of its type
inline constexpr int NOUVEAU_PALPEUR = 38;                    // New probe
inline constexpr int PARAMETRES_LIBRAIRIE = 39;               // Library parameters
} // namespace MsgLibrairieOutils

// [2,14,n,d]: Shape
namespace MsgForme {
inline constexpr int GROUPE = 14;
inline constexpr int FORME = 2;          // Shape
inline constexpr int AUTRES_OUTILS = 57; // Other tools
inline constexpr int ACCESSOIRE = 58;    // Accessory
} // namespace MsgForme

// [2,15,n,d]: Extension
namespace MsgRallonge {
inline constexpr int GROUPE = 15;
inline constexpr int RALLONGE = 0;     // Extension
inline constexpr int PAS_RALLONGE = 2; // No extension
inline constexpr int CYLINDRIQUE = 3;  // Cylindrical
} // namespace MsgRallonge

// [2,16,n,d]: Holder
namespace MsgAttachement {
inline constexpr int GROUPE = 16;
inline constexpr int ATTACHEMENT = 0;            // Holder
inline constexpr int PAS_ATTACHEMENT = 2;        // No holder
inline constexpr int CYLINDRIQUE = 3;            // Cylindrical
inline constexpr int CYLINDRIQUE_CHANFREINE = 4; // Cylindrical, chamfered
} // namespace MsgAttachement

// [2,20,n,d]: Start Kalvex
namespace MsgLancerKalvex {
inline constexpr int GROUPE = 20;
inline constexpr int LANCER_KALVEX = 16; // Start Kalvex
} // namespace MsgLancerKalvex

// [2,21,n,d]: Associations
namespace MsgAssociations {
inline constexpr int GROUPE = 21;
inline constexpr int ETAT_INITIAL = 7;                       // Initial state
inline constexpr int FICHIERS_VARIABLES = 1;                 // [2,21,7,1] Variable files
inline constexpr int TOUS_FICHIERS = 2;                      // [2,21,7,2] All files
inline constexpr int FICHIER_VARIABLES_ETAT_INITIAL = 3;     // [2,21,7,3] Variable file of the initial state
inline constexpr int DEF = 8;                                // DEF
inline constexpr int INSTALLATION_PAS_PRETE_CINEMATIQUE = 1; // [2,21,8,1] The installation is not ready: its kinemat...
} // namespace MsgAssociations

// [2,25,n,d]: Stock
namespace MsgBrut {
inline constexpr int GROUPE = 25;
inline constexpr int VALIDE = 13;           // Validated
inline constexpr int NON_VALIDE = 1;        // [2,25,13,1] Not validated
inline constexpr int PIECE_VALIDEE = 2;     // [2,25,13,2] Part validated
inline constexpr int PIECE_NON_VALIDEE = 3; // [2,25,13,3] Part not validated
} // namespace MsgBrut

// [2,26,n,d]: Definition (the stock's)
namespace MsgDefinitionBrut {
inline constexpr int GROUPE = 26;
inline constexpr int DEFINITION = 0; // Definition
} // namespace MsgDefinitionBrut

// [2,27,n,d]: Placement (the stock's)
namespace MsgPlacementBrut {
inline constexpr int GROUPE = 27;
inline constexpr int MISE_POSITION = 0; // Placement
} // namespace MsgPlacementBrut

// [2,28,n,d]: New user
namespace MsgNouvelUtilisateur {
inline constexpr int GROUPE = 28;
inline constexpr int NOUVEL_UTILISATEUR = 0; // New user
inline constexpr int LOCAL = 5;              // Local
inline constexpr int PUBLIC = 6;             // Public
inline constexpr int AUTRE = 7;              // Other
} // namespace MsgNouvelUtilisateur

// [2,30,n,d]: Choose a folder
namespace MsgChoisissezDossier {
inline constexpr int GROUPE = 30;
inline constexpr int CHOISISSEZ_DOSSIER = 0;           // Choose a folder
inline constexpr int RAPPORT_ECRIT = 3;                // [2,30,0,3] The report is written.
inline constexpr int RAPPORT_PAS_PU_ETRE = 5;          // [2,30,0,5] The report could not be written.
inline constexpr int DOSSIER_ATTACHEMENTS = 4;         // Folder of the holders
inline constexpr int REGROUPER_EXPORT_ARCHIVE_ZIP = 5; // Pack the export into a zip archive
} // namespace MsgChoisissezDossier

// [2,31,n,d]: New machine installation
namespace MsgNouvelleInstallationMachine {
inline constexpr int GROUPE = 31;
inline constexpr int NOUVELLE_INSTALLATION_MACHINE = 0; // New machine installation
inline constexpr int NOM_INSTALLATION = 1;              // Name of the installation
} // namespace MsgNouvelleInstallationMachine

// [2,34,n,d]: Delete a user
namespace MsgSupprimerUtilisateur {
inline constexpr int GROUPE = 34;
inline constexpr int SUPPRIMER_UTILISATEUR = 0; // Delete a user
inline constexpr int UTILISATEUR = 1;           // User
inline constexpr int SUPPRIMER_REPERTOIRES = 2; // Delete his folders
} // namespace MsgSupprimerUtilisateur

// [2,35,n,d]: Change of user
namespace MsgChangerUtilisateur {
inline constexpr int GROUPE = 35;
inline constexpr int CHANGER_UTILISATEUR = 0; // Change of user
inline constexpr int UTILISATEUR = 1;         // User
inline constexpr int MOT_PASSE = 2;           // Password
} // namespace MsgChangerUtilisateur

// [2,41,n,d]: Source file
namespace MsgFichierSource {
inline constexpr int GROUPE = 41;
inline constexpr int FICHIER_SOURCE = 1;      // Source file
inline constexpr int CHOISIR_FICHIERS = 2;    // Choose files
inline constexpr int COUCHES_COUPANTES = 3;   // Cutting layers
inline constexpr int COUCHES = 5;             // Layers
inline constexpr int APPLIQUER = 6;           // Apply
inline constexpr int COUCHE_NE_PEUT_PAS = 7;  // A layer cannot be cutting and non-cutting at once.
inline constexpr int PROFIL_OUTIL_CAO_2D = 1; // [2,41,7,1] The profile of the 2-D CAD tool could not be built from i...
} // namespace MsgFichierSource

// [2,45,n,d]: New tool library
namespace MsgNouvelleLibrairieOutils {
inline constexpr int GROUPE = 45;
inline constexpr int NOUVELLE_LIBRAIRIE_OUTILS = 0; // New tool library
} // namespace MsgNouvelleLibrairieOutils

// [2,47,n,d]: Axis
namespace MsgAxe {
inline constexpr int GROUPE = 47;
inline constexpr int X = 6;       // X
inline constexpr int TEXTE_7 = 7; // Y
inline constexpr int Z = 8;       // Z
} // namespace MsgAxe

// [2,50,n,d]: User to modify
namespace MsgUtilisateurModifier {
inline constexpr int GROUPE = 50;
inline constexpr int NOM = 2;            // Name
inline constexpr int ADMINISTRATEUR = 3; // Administrator
inline constexpr int LOCAL = 6;          // Local
inline constexpr int PUBLIC = 7;         // Public
inline constexpr int AUTRE = 8;          // Other
} // namespace MsgUtilisateurModifier

// [2,51,n,d]: Machining parameters
namespace MsgParametresUsinage {
inline constexpr int GROUPE = 51;
inline constexpr int PARAMETRES_USINAGE = 0;                    // Machining parameters
inline constexpr int TYPE_SIMULATION = 3;                       // Simulation type
inline constexpr int ENLEVEMENT_MATIERE_SOLIDES_COLLISIONS = 6; // [2,51,3,6] Material removal on solid bodies, with...
inline constexpr int ENLEVEMENT_MATIERE_RAPIDE_MOULES = 7;      // [2,51,3,7] Fast material removal for moulds
inline constexpr int ENLEVEMENT_MATIERE_PLUSIEURS_COUPES = 8;   // [2,51,3,8] Material removal by several cuts
inline constexpr int ENLEVEMENT_MATIERE_IMAGE_PROFONDEUR = 9;   // [2,51,3,9] Material removal in a depth image
inline constexpr int PHASES = 6;                                // Phases
inline constexpr int OUTILS = 7;                                // Tools
inline constexpr int MODE = 8;                                  // Mode
inline constexpr int POINT_PILOTE_BROCHE = 6;                   // [2,51,8,6] Spindle gauge point
inline constexpr int POINTE_OUTIL_CORRECTEUR_LONGUEUR = 7;      // [2,51,8,7] Tool tip by the length corrector
inline constexpr int POINTE_OUTIL_LIBRAIRIE = 8;                // [2,51,8,8] Tool tip by the tool library
inline constexpr int SYMBOLES = 9;                              // Symbols
inline constexpr int AFFICHAGE_TRAJECTOIRE = 10;                // Toolpath display
} // namespace MsgParametresUsinage

// [2,52,n,d]: Loading the plan
namespace MsgChargementGamme {
inline constexpr int GROUPE = 52;
inline constexpr int CHARGEMENT_GAMME = 0;          // Loading the plan
inline constexpr int ELEMENTS_CHARGER = 1;          // Elements to load:
inline constexpr int ARRETER = 3;                   // Stop
inline constexpr int EXECUTION_PROGRAMMES = 4;      // Programs run
inline constexpr int CONSTRUCTION_BRUTS = 5;        // Stocks built
inline constexpr int CONSTRUCTION_OBJETS_SCENE = 1; // [2,52,5,1] Scene objects built
inline constexpr int OBJETS = 6;                    // Objects
inline constexpr int PROGRAMMES = 7;                // Programs
inline constexpr int FIN = 8;                       // Finishing
} // namespace MsgChargementGamme

// [2,53,n,d]: Display parameters
namespace MsgParametresAffichage {
inline constexpr int GROUPE = 53;
inline constexpr int PARAMETRES_AFFICHAGE = 0; // Display parameters
} // namespace MsgParametresAffichage

// [2,54,n,d]: General
namespace MsgGeneral {
inline constexpr int GROUPE = 54;
inline constexpr int RUBRIQUE_TEXTURE = 6;              // [2,54,6,d]: Texture
inline constexpr int AUCUNE_TEXTURE = 2;                // [2,54,6,2] No texture
inline constexpr int TOURNAGE = 17;                     // Turning
inline constexpr int ANGLE_DEPART = 1;                  // [2,54,17,1] Start angle
inline constexpr int ANGLE_OUVERTURE = 2;               // [2,54,17,2] Opening angle
inline constexpr int FAITES_GLISSER_FLECHES_ROUGES = 3; // [2,54,17,3] Drag the red arrows or type the angles (degrees).
} // namespace MsgGeneral

// [2,57,n,d]: Display
namespace MsgAffichage {
inline constexpr int GROUPE = 57;
inline constexpr int MODE_AFFICHAGE_FENETRES_OPENGL = 1; // Display of the OpenGL windows in dialogs:
inline constexpr int OPENGL = 1;                         // [2,57,1,1] OpenGL
inline constexpr int IMAGE = 2;                          // [2,57,1,2] Picture
} // namespace MsgAffichage

// [2,59,n,d]: Definition (a fixture's)
namespace MsgDefinitionBride {
inline constexpr int GROUPE = 59;
inline constexpr int DEFINITION = 0; // Definition
} // namespace MsgDefinitionBride

// [2,61,n,d]: Loading
namespace MsgChargement {
inline constexpr int GROUPE = 61;
inline constexpr int CHARGEMENT = 0;            // Loading
inline constexpr int DYNAMIQUE = 1;             // Dynamic
inline constexpr int BATCH = 2;                 // Batch
inline constexpr int CHARGEMENT_PROGRAMMES = 3; // Load programs
} // namespace MsgChargement

// [2,62,n,d]: Placement (a fixture's)
namespace MsgPlacementBride {
inline constexpr int GROUPE = 62;
inline constexpr int MISE_POSITION = 0; // Placement
} // namespace MsgPlacementBride

// [2,63,n,d]: Positioning
namespace MsgMisePosition {
inline constexpr int GROUPE = 63;
inline constexpr int MISE_POSITION = 0; // Positioning
} // namespace MsgMisePosition

// [2,65,n,d]: Part
namespace MsgPiece {
inline constexpr int GROUPE = 65;
inline constexpr int REPERE_MANUEL = 9;  // Manual frame
inline constexpr int DEFINITION = 11;    // Definition
inline constexpr int MISE_POSITION = 12; // Placement
} // namespace MsgPiece

// [2,66,n,d]: Manual frame
namespace MsgRepereManuel {
inline constexpr int GROUPE = 66;
inline constexpr int REPERE_MANUEL = 0; // Manual frame
} // namespace MsgRepereManuel

// [2,67,n,d]: Position change
namespace MsgChangementPosition {
inline constexpr int GROUPE = 67;
inline constexpr int CHANGEMENT_POSITION = 0; // Position change
} // namespace MsgChangementPosition

// [2,68,n,d]: Mount
namespace MsgMontage {
inline constexpr int GROUPE = 68;
inline constexpr int MONTAGE = 0;        // Mount
inline constexpr int ELEMENT_MONTER = 1; // Element to mount
} // namespace MsgMontage

// [2,69,n,d]: Unmount
namespace MsgDemontage {
inline constexpr int GROUPE = 69;
inline constexpr int DEMONTAGE = 0; // Unmount
} // namespace MsgDemontage

// [2,74,n,d]: Tools
namespace MsgOutils {
inline constexpr int GROUPE = 74;
inline constexpr int LAYER_NOMBRE_ENTIER_POSITIF = 6; // A layer is a whole number from 0 up:
} // namespace MsgOutils

// [2,77,n,d]: Correctors
namespace MsgCorrecteurs {
inline constexpr int GROUPE = 77;
inline constexpr int CORRECTEURS = 10;                    // Correctors
inline constexpr int RUBRIQUE_AJOUTE_CORRECTEUR = 12;     // [2,77,12,d]: Adds a corrector
inline constexpr int AJOUTE_CORRECTEUR = 1;               // [2,77,12,1] Adds a corrector
inline constexpr int SUPPRIME_CORRECTEUR_SELECTIONNE = 2; // [2,77,12,2] Deletes the selected corrector
inline constexpr int AUCUNE_POSITION_POINTE = 3;          // [2,77,12,3] No tip position
inline constexpr int RUBRIQUE_OUTIL = 13;                 // [2,77,13,d]: Tool
inline constexpr int OUTIL = 1;                           // [2,77,13,1] Tool
inline constexpr int CORRECTEUR = 2;                      // [2,77,13,2] Corrector
inline constexpr int VALEUR_1 = 3;                        // [2,77,13,3] Value 1
inline constexpr int VALEUR_2 = 4;                        // [2,77,13,4] Value 2
inline constexpr int VALEUR_3 = 5;                        // [2,77,13,5] Value 3
inline constexpr int VALEUR_4 = 6;                        // [2,77,13,6] Value 4
inline constexpr int ITN = 7;                             // [2,77,13,7] ITN
inline constexpr int VALEUR_5 = 8;                        // [2,77,13,8] Value 5
inline constexpr int VALEUR_6 = 9;                        // [2,77,13,9] Value 6
inline constexpr int VALEUR_7 = 10;                       // [2,77,13,10] Value 7
inline constexpr int VALEUR_8 = 11;                       // [2,77,13,11] Value 8
} // namespace MsgCorrecteurs

// [2,79,n,d]: Origins
namespace MsgOrigines {
inline constexpr int GROUPE = 79;
inline constexpr int ORIGINES = 0;         // Origins
inline constexpr int RUBRIQUE_ORIGINE = 4; // [2,79,4,d]: Origin
inline constexpr int ORIGINE = 1;          // [2,79,4,1] Origin
inline constexpr int OBJET = 5;            // Object
inline constexpr int TABLE = 6;            // Table
inline constexpr int TETE = 1;             // [2,79,6,1] Head
inline constexpr int BRUT = 2;             // [2,79,6,2] Stock
inline constexpr int BRIDE = 3;            // [2,79,6,3] Fixture
inline constexpr int PIECE = 4;            // [2,79,6,4] Part
} // namespace MsgOrigines

// [2,81,n,d]: Variables
namespace MsgVariables {
inline constexpr int GROUPE = 81;
inline constexpr int VARIABLES = 0; // Variables
} // namespace MsgVariables

// [2,83,n,d]: Colours
namespace MsgCouleurs {
inline constexpr int GROUPE = 83;
inline constexpr int GENERALES = 1; // General
inline constexpr int MACHINE = 2;   // Machine
inline constexpr int OUTIL = 3;     // Tool
inline constexpr int USINAGE = 4;   // Machining
} // namespace MsgCouleurs

// [2,94,n,d]: Save
namespace MsgSauvegarde {
inline constexpr int GROUPE = 94;
inline constexpr int SAUVEGARDE = 0; // Save
} // namespace MsgSauvegarde

// [2,95,n,d]: Scene lights
namespace MsgLumieresScene {
inline constexpr int GROUPE = 95;
inline constexpr int LUMIERES_SCENE = 0;            // Scene lights
inline constexpr int INTENSITE = 3;                 // Intensity
inline constexpr int ANGLE_X = 1;                   // [2,95,3,1] Angle X
inline constexpr int ANGLE = 2;                     // [2,95,3,2] Angle Y
inline constexpr int SPECULARITE = 3;               // [2,95,3,3] Specularity
inline constexpr int SCENE_GARDE_MOINS_LUMIERE = 5; // The scene keeps at least one light.
inline constexpr int SCENE_PLUS_SEPT_LUMIERES = 6;  // The scene holds at most seven lights.
} // namespace MsgLumieresScene

// [2,96,n,d]: Export the object to a file
namespace MsgExporterObjetSous {
inline constexpr int GROUPE = 96;
inline constexpr int EXPORTER_OBJET_SOUS_FICHIER = 0; // Export the object to a file
inline constexpr int NOM_FICHIER = 1;                 // File name:
inline constexpr int FORMAT = 2;                      // Format:
inline constexpr int STL_BINAIRE = 3;                 // STL binary
inline constexpr int BRUT_Z_BUFFER = 4;               // [2,96,3,4] Z-buffer stock
inline constexpr int RESOLUTION = 4;                  // Resolution:
inline constexpr int RUBRIQUE_POSITION_COURANTE = 5;  // [2,96,5,d]: Current position
inline constexpr int POSITION_COURANTE = 1;           // [2,96,5,1] Current position
} // namespace MsgExporterObjetSous

// [2,97,n,d]: Import a PC setup of version 6
namespace MsgImportConfigPC {
inline constexpr int GROUPE = 97;
inline constexpr int IMPORT_CONFIG_PC = 0; // Import a PC setup of version 6
inline constexpr int CONFIG = 1;           // Setup:
inline constexpr int FICHIER_INI = 2;      // Ini file:
} // namespace MsgImportConfigPC

// [2,98,n,d]: Import a UNIX setup of version 6
namespace MsgImportConfigUnix {
inline constexpr int GROUPE = 98;
inline constexpr int IMPORT_CONFIG_UNIX = 0;  // Import a UNIX setup of version 6
inline constexpr int CHEMINS_REPERTOIRES = 1; // Full paths of the folders of these version-6 variables:
inline constexpr int RUBRIQUE_CHAMPS = 2;     // [2,98,2,d]: the fields' labels
inline constexpr int XHMAPT = 1;              // [2,98,2,1] XHMAPT:
inline constexpr int XHMATT = 2;              // [2,98,2,2] XHMATT:
inline constexpr int XHMCLP = 3;              // [2,98,2,3] XHMCLP:
inline constexpr int XHMCONF = 4;             // [2,98,2,4] XHMCONF:
inline constexpr int FICHIER_DATA = 5;        // [2,98,2,5] Full path of the version-6 data file:
inline constexpr int VIDOZ = 6;               // [2,98,2,6] VIDOZ:
inline constexpr int XHMODEL = 7;             // [2,98,2,7] XHMODEL:
inline constexpr int XHMNCT = 8;              // [2,98,2,8] XHMNCT:
inline constexpr int XHMOUTIL = 9;            // [2,98,2,9] XHMOUTIL:
inline constexpr int XHMVAR = 10;             // [2,98,2,10] XHMVAR:
inline constexpr int CHEMIN_CONFIG = 3;       // Full path of the version-6 setup to import:
inline constexpr int FILTRE_DATA = 4;         // Data files (*.dat)|*.dat|All files (*.*)|*.*||
} // namespace MsgImportConfigUnix

// [2,99,n,d]: OPSKIP
namespace MsgOpskip {
inline constexpr int GROUPE = 99;
inline constexpr int OPSKIP = 0;                  // OPSKIP
inline constexpr int RUBRIQUE_BLOC_OPTIONNEL = 1; // [2,99,1,d]: Optional block
inline constexpr int BLOC_OPTIONNEL = 1;          // [2,99,1,1] Optional block
inline constexpr int ACTIF = 2;                   // [2,99,1,2] On
} // namespace MsgOpskip

// [2,101,n,d]: Offset
namespace MsgDecalage {
inline constexpr int GROUPE = 101;
inline constexpr int DECALAGE = 0;                   // Offset
inline constexpr int REGLAGES_DECALAGE_ONT_PAS = 13; // [2,101,0,13] The offset settings were not applied. Apply them?
} // namespace MsgDecalage

// [2,102,n,d]: Export the scene
namespace MsgExporterScene {
inline constexpr int GROUPE = 102;
inline constexpr int EXPORTER_SCENE = 0;         // Export the scene
inline constexpr int SCENE_ECRIT_IMAGE_JPEG = 1; // The scene is written as a JPEG picture only: give a name ending i...
inline constexpr int IMAGE_SCENE_ETE_ECRITE = 2; // The picture of the scene was written to
inline constexpr int IMAGE_SCENE_PAS_PU = 3;     // The picture of the scene could not be written.
} // namespace MsgExporterScene

// [2,103,n,d]: Stock and part comparison
namespace MsgComparaisonBrutPiece {
inline constexpr int GROUPE = 103;
inline constexpr int COMPARAISON_BRUT_PIECE = 0; // Stock and part comparison
} // namespace MsgComparaisonBrutPiece

// [2,104,n,d]: Colour scale
namespace MsgEchelleCouleurs {
inline constexpr int GROUPE = 104;
inline constexpr int ECHELLE_COULEURS = 0; // Colour scale
} // namespace MsgEchelleCouleurs

// [2,108,n,d]: Cut planes
namespace MsgPlansCoupe {
inline constexpr int GROUPE = 108;
inline constexpr int PLANS_COUPE = 0;      // Cut planes
inline constexpr int PLAN = 6;             // Plane
inline constexpr int INVERSER_NORMALE = 7; // Reverse the normal
inline constexpr int NOUVEAU_PLAN = 10;    // New plane
inline constexpr int SUPPRIMER_PLAN = 11;  // Delete the plane
} // namespace MsgPlansCoupe

// [2,109,n,d]: Axis positions
namespace MsgPositionAxes {
inline constexpr int GROUPE = 109;
inline constexpr int POSITION_AXES = 1;        // Axis positions
inline constexpr int REGISTRE = 2;             // Register
inline constexpr int RUBRIQUE_DEFINIR = 3;     // [2,109,3,d]: Define
inline constexpr int DEFINIR = 1;              // [2,109,3,1] Define
inline constexpr int POSITION_SPECIALE = 2;    // [2,109,3,2] Special position
inline constexpr int MIN = 4;                  // Min
inline constexpr int MAX = 5;                  // Max
inline constexpr int CHOIX_POSITION = 6;       // Choice of a position
inline constexpr int TOUS_AXES_0 = 1;          // [2,109,6,1] Every axis at 0
inline constexpr int POSITION = 2;             // [2,109,6,2] Position
inline constexpr int NOUVELLE_POSITION = 3;    // [2,109,6,3] New position
inline constexpr int ANIMATION = 7;            // Animation
inline constexpr int DEMARRER = 1;             // [2,109,7,1] Start
inline constexpr int ARRETER = 2;              // [2,109,7,2] Stop
inline constexpr int DETECTION_COLLISIONS = 8; // Collision detection
} // namespace MsgPositionAxes

// [2,113,n,d]: Batch run
namespace MsgExecutionBatch {
inline constexpr int GROUPE = 113;
inline constexpr int EXECUTION_BATCH = 0; // Batch run
inline constexpr int FREQUENCE = 3;       // Frequency
inline constexpr int FOIS = 1;            // [2,113,3,1] Once
inline constexpr int TOUS_JOURS = 2;      // [2,113,3,2] Every day
inline constexpr int TOUTES_SEMAINES = 3; // [2,113,3,3] Every week
inline constexpr int TOUS_MOIS = 4;       // [2,113,3,4] Every month
inline constexpr int POSTE_DISTANT = 4;   // Remote computer
inline constexpr int NOEUD_CLUSTER = 1;   // [2,113,4,1] Cluster node
} // namespace MsgExecutionBatch

// [2,114,n,d]: Batch results
namespace MsgResultatsBatch {
inline constexpr int GROUPE = 114;
inline constexpr int RESULTATS_BATCH = 0;      // Batch results
inline constexpr int GAMME_1 = 1;              // Plan
inline constexpr int DATE = 1;                 // [2,114,1,1] Date
inline constexpr int LIGNES_ERREUR = 2;        // [2,114,1,2] Error lines
inline constexpr int LIGNES_SORTIE = 3;        // [2,114,1,3] Output lines
inline constexpr int RAPPORT = 2;              // Report
inline constexpr int OUVRIR = 1;               // [2,114,2,1] Open
inline constexpr int RAPPORT_GAMME = 10;       // Report of the plan
inline constexpr int IMPRIMER = 11;            // Print
inline constexpr int RAPPORT_BATCH_20 = 20;    // Batch report
inline constexpr int RAPPORT_BATCH_GAMME = 21; // Batch report of one plan
inline constexpr int UTILISATEUR = 1;          // [2,114,21,1] User:
inline constexpr int GAMME = 2;                // [2,114,21,2] Plan:
inline constexpr int ERREURS = 3;              // [2,114,21,3] Errors:
inline constexpr int SORTIE = 4;               // [2,114,21,4] Output:
inline constexpr int RAPPORT_BATCH = 22;       // Batch report
} // namespace MsgResultatsBatch

// [2,115,n,d]: Batch
namespace MsgBatch {
inline constexpr int GROUPE = 115;
inline constexpr int BATCH = 0;                           // Batch
inline constexpr int GAMMES_BATCH_CHAQUE_UTILISATEUR = 1; // [2,115,0,1] The plans of every user's batch
inline constexpr int GAMME = 1;                           // Plan
inline constexpr int MACHINE = 1;                         // [2,115,1,1] Machine
inline constexpr int UTILISATEUR = 2;                     // [2,115,1,2] User
inline constexpr int PAS_MACHINE = 10;                    // (no machine)
} // namespace MsgBatch

// [2,117,n,d]: Correction
namespace MsgCorrection {
inline constexpr int GROUPE = 117;
inline constexpr int CORRECTION = 1; // Correction
} // namespace MsgCorrection

// [2,122,n,d]: Information
namespace MsgInformations {
inline constexpr int GROUPE = 122;
inline constexpr int INFORMATIONS = 0; // Information
} // namespace MsgInformations

// [2,123,n,d]: Source file
namespace MsgFichierSourceLancerKalvex {
inline constexpr int GROUPE = 123;
inline constexpr int FICHIER_PAS_PU_ETRE = 9; // The file could not be loaded.
} // namespace MsgFichierSourceLancerKalvex

// [2,126,n,d]: Load
namespace MsgCharger {
inline constexpr int GROUPE = 126;
inline constexpr int CHARGER = 2;                      // Load
inline constexpr int ENREGISTRER_SOUS = 3;             // Save as
inline constexpr int OK = 4;                           // OK
inline constexpr int ANNULER = 5;                      // Cancel
inline constexpr int CHAQUE_CORRECTEUR_DOIT_AVOIR = 6; // Every corrector needs a corrector number.
} // namespace MsgCharger

// [2,128,n,d]: Import of a plan
namespace MsgImportGamme {
inline constexpr int GROUPE = 128;
inline constexpr int IMPORT_GAMME = 0;     // Import of a plan
inline constexpr int NOUVEAU = 2;          // New
inline constexpr int REMPLACER = 3;        // Replace
inline constexpr int GAMME = 4;            // Plan
inline constexpr int MACHINE = 1;          // [2,128,4,1] Machine
inline constexpr int LIBRAIRIE_OUTILS = 2; // [2,128,4,2] Tool library
inline constexpr int BRIDE = 3;            // [2,128,4,3] Fixture
inline constexpr int BRUT = 4;             // [2,128,4,4] Stock
inline constexpr int PIECE = 5;            // [2,128,4,5] Part
inline constexpr int PROGRAMME_ISO = 6;    // [2,128,4,6] ISO program
inline constexpr int PROGRAMME_APT = 7;    // [2,128,4,7] APT program
} // namespace MsgImportGamme

// [2,129,n,d]: Tolerances
namespace MsgTolerances {
inline constexpr int GROUPE = 129;
inline constexpr int FICHIERS_CAO = 10;             // CAD files
inline constexpr int FICHIER = 10;                  // [2,129,10,10] File
inline constexpr int FACETTES = 11;                 // [2,129,10,11] Facets
inline constexpr int REVOLUTION = 12;               // [2,129,10,12] Revolution
inline constexpr int TOLERANCE_NOMBRE_DECIMAL = 30; // [2,129,10,30] A tolerance is a decimal number:
} // namespace MsgTolerances

// [2,131,n,d]: Plan report
namespace MsgRapportGamme {
inline constexpr int GROUPE = 131;
inline constexpr int RAPPORT_GAMME = 0;                       // Plan report
inline constexpr int SUIVANT = 5;                             // [2,131,0,5] Next >
inline constexpr int PRECEDENT = 6;                           // [2,131,0,6] < Previous
inline constexpr int ANNULER = 7;                             // [2,131,0,7] Cancel
inline constexpr int TERMINER = 8;                            // [2,131,0,8] Finish
inline constexpr int RAPPORT_GAMME_1 = 1;                     // Plan report
inline constexpr int ASSISTANT_ECRIT_RAPPORT_CONSULTABLE = 1; // [2,131,1,1] This wizard writes a browsable report of...
inline constexpr int RAPPORT_GAMME_MODELES_PAGES = 2;         // Plan report: page models
inline constexpr int CHOISISSEZ_DOSSIER_MODELES_PAGES = 1;    // [2,131,2,1] Choose the folder of page models, and th...
inline constexpr int RAPPORT_GAMME_PAGES = 3;                 // Plan report: pages
inline constexpr int TEXTE_1 = 1;                             // [2,131,3,1] >>
inline constexpr int TEXTE_2 = 2;                             // [2,131,3,2] <<
inline constexpr int TEXTE_3 = 3;                             // [2,131,3,3] >
inline constexpr int TEXTE_4 = 4;                             // [2,131,3,4] <
inline constexpr int CHOISISSEZ_PAGES_RAPPORT_ORDRE = 5;      // [2,131,3,5] Choose the pages of the report, in the o...
inline constexpr int PAGES_NON_CHOISIES = 6;                  // [2,131,3,6] Pages not chosen
inline constexpr int PAGES_CHOISIES = 7;                      // [2,131,3,7] Pages chosen
inline constexpr int RUBRIQUE_PARCOURIR = 4;                  // [2,131,4,d]: Browse...
inline constexpr int PARCOURIR = 1;                           // [2,131,4,1] Browse...
inline constexpr int DESTINATION = 2;                         // [2,131,4,2] Destination:
inline constexpr int CHOISISSEZ_DOSSIER_SOUS_LEQUEL = 3;      // [2,131,4,3] Choose the folder under which the report...
inline constexpr int MODELES_PAGES = 4;                       // [2,131,4,4] Page models:
inline constexpr int PAGES = 5;                               // [2,131,4,5] Pages:
inline constexpr int DESTINATION_6 = 6;                       // [2,131,4,6] Destination:
inline constexpr int OUVRIR_RAPPORT_FOIS_ECRIT = 7;           // [2,131,4,7] Open the report once it is written
inline constexpr int RESUME = 8;                              // [2,131,4,8] Summary
inline constexpr int TEXTE_9 = 9;                             // [2,131,4,9] ...
inline constexpr int RAPPORT_GAMME_DESTINATION = 10;          // [2,131,4,10] Plan report: destination
inline constexpr int IMAGES = 11;                             // [2,131,4,11] Pictures:
inline constexpr int IMAGES_IMPORTEES = 12;                   // [2,131,4,12] Imported pictures:
inline constexpr int IMAGES_OUTILS = 13;                      // [2,131,4,13] Tool pictures:
inline constexpr int RAPPORT_GAMME_IMAGES = 5;                // Plan report: pictures
inline constexpr int CAPTURER_IMAGES = 1;                     // [2,131,5,1] Capture the pictures...
inline constexpr int EFFACER_FICHIERS_IMAGES_CAPTUREES = 2;   // [2,131,5,2] Delete the captured picture files once t...
inline constexpr int IMAGES_GAMME = 3;                        // [2,131,5,3] Pictures of the plan
inline constexpr int CHOISISSEZ_IMAGES_RAPPORT = 4;           // [2,131,5,4] Choose the pictures of the report.
inline constexpr int USINAGE = 5;                             // [2,131,5,5] Machining
inline constexpr int PIECES = 6;                              // [2,131,5,6] Parts
inline constexpr int MACHINE = 7;                             // [2,131,5,7] Machine
inline constexpr int BRUTS = 8;                               // [2,131,5,8] Stocks
inline constexpr int BRIDES = 9;                              // [2,131,5,9] Fixtures
inline constexpr int IMPORTER_IMAGES = 10;                    // [2,131,5,10] Import pictures...
inline constexpr int AUTRES_IMAGES = 11;                      // [2,131,5,11] Other pictures
inline constexpr int IMAGES_OUTILS_FAITES_PASSANT = 12;       // [2,131,5,12] Pictures of the tools (made when you go...
inline constexpr int CHOISISSEZ_DOSSIER = 6;                  // Choose a folder
inline constexpr int IMAGES_RAPPORT = 7;                      // Pictures of the report
inline constexpr int TYPES_IMAGES = 1;                        // [2,131,7,1] Kinds of pictures
inline constexpr int TERMINER_2 = 2;                          // [2,131,7,2] Finish
inline constexpr int CAPTURER = 3;                            // [2,131,7,3] Capture
inline constexpr int ANNULER_4 = 4;                           // [2,131,7,4] Cancel
inline constexpr int TYPE = 5;                                // [2,131,7,5] Kind
inline constexpr int ELEMENT = 6;                             // [2,131,7,6] Element
inline constexpr int CHOISISSEZ_TYPE_ELEMENT_ORIENTEZ = 7;    // [2,131,7,7] Choose a kind and an element, turn the v...
inline constexpr int MACHINE_8 = 8;                           // [2,131,7,8] Machine
inline constexpr int BRUTS_9 = 9;                             // [2,131,7,9] Stocks
inline constexpr int BRIDES_10 = 10;                          // [2,131,7,10] Fixtures
inline constexpr int AUCUNE_IMAGE_CHOISIE = 13;               // [2,131,7,13] (no picture chosen)
inline constexpr int CHOISISSEZ_ABORD_ELEMENT_CAPTURER = 14;  // [2,131,7,14] Choose the element to capture first.
inline constexpr int MODE = 15;                               // [2,131,7,15] Mode
inline constexpr int EFFACER_IMAGE = 16;                      // [2,131,7,16] Delete the picture
inline constexpr int TERMINER_TOUT_CAPTURE = 17;              // [2,131,7,17] Finish (all captured)
inline constexpr int FOND_BLANC = 18;                         // [2,131,7,18] White background
inline constexpr int CAPTURE = 19;                            // [2,131,7,19] Capture
inline constexpr int VISUALISATION = 20;                      // [2,131,7,20] View
inline constexpr int IMAGES_IMPORTEES_8 = 8;                  // Imported pictures
inline constexpr int IMAGE = 1;                               // [2,131,8,1] Picture
inline constexpr int TERMINER_2_2 = 2;                        // [2,131,8,2] Finish
inline constexpr int ANNULER_3 = 3;                           // [2,131,8,3] Cancel
inline constexpr int AFFECTER = 4;                            // [2,131,8,4] Assign
inline constexpr int FICHIER = 5;                             // [2,131,8,5] File:
inline constexpr int CHOISISSEZ_IMAGE = 6;                    // [2,131,8,6] Choose a picture
inline constexpr int EFFACER = 7;                             // [2,131,8,7] Clear
inline constexpr int CHOISISSEZ_VARIABLE_IMAGE_PUIS = 8;      // [2,131,8,8] Choose a picture variable, then a JPEG f...
inline constexpr int TERMINER_IMAGES_MANQUANTES = 9;          // [2,131,8,9] Finish (pictures missing)
inline constexpr int IMAGES_OUTILS_9 = 9;                     // Pictures of the tools
inline constexpr int ARRETER = 1;                             // [2,131,9,1] Stop
} // namespace MsgRapportGamme

// [2,132,n,d]: Film playback
namespace MsgLectureFilm {
inline constexpr int GROUPE = 132;
inline constexpr int LECTURE_FILM = 0;            // Film playback
inline constexpr int DELAI_ENTRE_DEUX_IMAGES = 2; // Delay between two images
} // namespace MsgLectureFilm

// [2,133,n,d]: Axes
namespace MsgAxes {
inline constexpr int GROUPE = 133;
inline constexpr int CORRESPONDANCE_AXES = 4; // Axis correspondence
inline constexpr int REGISTRE_SUIVANT = 1;    // [2,133,4,1] (next register)
} // namespace MsgAxes

// [2,134,n,d]: Machines
namespace MsgMachines {
inline constexpr int GROUPE = 134;
inline constexpr int MACHINES = 0; // Machines
} // namespace MsgMachines

// [2,135,n,d]: Machine synchronisation
namespace MsgSynchronisationMachines {
inline constexpr int GROUPE = 135;
inline constexpr int SYNCHRONISATION_MACHINES = 1; // Machine synchronisation
inline constexpr int NOMBRE_MACHINES = 1;          // [2,135,1,1] Number of machines
inline constexpr int SYNCHRONISATION_CANAUX = 2;   // Channel synchronisation
inline constexpr int NOMBRE_CANAUX = 1;            // [2,135,2,1] Number of channels
} // namespace MsgSynchronisationMachines

// [2,136,n,d]: Block numbering
namespace MsgNumerotationBlocs {
inline constexpr int GROUPE = 136;
inline constexpr int NUMEROTATION_BLOCS = 0;     // Block numbering
inline constexpr int SUPPRIMER_NUMEROTATION = 1; // Remove the numbering
inline constexpr int MODIFIER_NUMEROTATION = 2;  // Modify the numbering
inline constexpr int PREMIER_NUMERO = 1;         // [2,136,2,1] First number
inline constexpr int INCREMENT = 2;              // [2,136,2,2] Increment
inline constexpr int NUMERO_MAXIMUM = 3;         // [2,136,2,3] Largest number
inline constexpr int FREQUENCE = 4;              // [2,136,2,4] Frequency
inline constexpr int BLOCS_G0_SEULEMENT = 5;     // [2,136,2,5] Only G0 blocks
inline constexpr int OK = 3;                     // OK
inline constexpr int ANNULER = 4;                // Cancel
} // namespace MsgNumerotationBlocs

// [2,151,n,d]: Films (*.avi;*.pic)|*.avi;*.pic|All files (*.*)|*.*||
namespace MsgFilmsAviPic {
inline constexpr int GROUPE = 151;
inline constexpr int FILMS_AVI_PIC_AVI = 0; // Films (*.avi;*.pic)|*.avi;*.pic|All files (*.*)|*.*||
} // namespace MsgFilmsAviPic

// [2,154,n,d]: Display reference
namespace MsgReferenceAffichage {
inline constexpr int GROUPE = 154;
inline constexpr int REFERENCE_AFFICHAGE = 0; // Display reference
inline constexpr int CANAL = 4;               // Channel
} // namespace MsgReferenceAffichage

// [2,157,n,d]: Name
namespace MsgNom {
inline constexpr int GROUPE = 157;
inline constexpr int RUBRIQUE_NOM = 1; // [2,157,1,d]: Name
inline constexpr int NOM = 1;          // [2,157,1,1] Name
inline constexpr int VALEUR = 2;       // [2,157,1,2] Value
} // namespace MsgNom

// [2,158,n,d]: Selection
namespace MsgSelection {
inline constexpr int GROUPE = 158;
inline constexpr int SELECTION = 0;      // Selection
inline constexpr int POSITION = 7;       // Position
inline constexpr int TABLE = 8;          // Table
inline constexpr int TETE = 9;           // Head
inline constexpr int SANS_RTCP = 10;     // No RTCP
inline constexpr int CONFIGURATION = 11; // Configuration
inline constexpr int OUTIL = 12;         // Tool
} // namespace MsgSelection

// [2,159,n,d]: Parameters
namespace MsgParametres {
inline constexpr int GROUPE = 159;
inline constexpr int PARAMETRES = 0; // Parameters
inline constexpr int PHASE = 1;      // Phase
} // namespace MsgParametres

// [2,161,n,d]: Mouse and keys
namespace MsgSourisClavier {
inline constexpr int GROUPE = 161;
inline constexpr int SOURIS_CLAVIER = 0;              // Mouse and keys
inline constexpr int RUBRIQUE_AUCUN = 1;              // [2,161,1,d]: None
inline constexpr int RUBRIQUE_TRANSLATION = 2;        // [2,161,2,d]: Pan
inline constexpr int RUBRIQUE_PROFIL_UTILISATEUR = 3; // [2,161,3,d]: User profile
} // namespace MsgSourisClavier

// [2,162,n,d]: Machine activation
namespace MsgActivationMachine {
inline constexpr int GROUPE = 162;
inline constexpr int ACTIVATION_MACHINE = 0; // Machine activation
inline constexpr int AUCUNE_MACHINE = 5;     // [2,162,0,5] No machine
} // namespace MsgActivationMachine

// [2,163,n,d]: Film compressor
namespace MsgCompresseurFilm {
inline constexpr int GROUPE = 163;
inline constexpr int COMPRESSEUR_FILM = 0; // Film compressor
} // namespace MsgCompresseurFilm

// [2,164,n,d]: Validation
namespace MsgValidation {
inline constexpr int GROUPE = 164;
inline constexpr int VALIDATION = 0;                     // Validation
inline constexpr int REFACETTISATION = 3;                // [2,164,0,3] Refaceting...
inline constexpr int ELEMENT_ENTIEREMENT_VALIDE = 4;     // [2,164,0,4] The element is fully validated.
inline constexpr int ELEMENT_PAS_PIECE_REFACETTISER = 5; // [2,164,0,5] The element has no part to refacet.
inline constexpr int ELEMENT_PAS_VALIDE = 7;             // [2,164,0,7] The element is not valid.
inline constexpr int ELEMENT_PAS_VALIDE_MEME_9 = 9;      // [2,164,0,9] The element is not valid, even refaceted.
inline constexpr int ELEMENT_PAS_VALIDE_MEME = 10;       // [2,164,0,10] The element is not valid, even refaceted and...
inline constexpr int APPROXIMATION = 11;                 // [2,164,0,11] Approximating...
inline constexpr int VALIDATION_13 = 13;                 // [2,164,0,13] Validating...
inline constexpr int VALIDATION_COMPLETE = 14;           // [2,164,0,14] The validation is complete.
inline constexpr int VALIDATION_PAS_ABOUTI = 15;         // [2,164,0,15] The validation did not complete.
inline constexpr int ELEMENT_VALIDE = 16;                // [2,164,0,16] The element is valid.
inline constexpr int ETAPE = 18;                         // [2,164,0,18] Step
} // namespace MsgValidation

// [2,165,n,d]: Add to selection
namespace MsgSelectionner {
inline constexpr int GROUPE = 165;
inline constexpr int RUBRIQUE_SELECTIONNER = 0; // [2,165,0,d]: Add to selection
inline constexpr int SELECTIONNER = 1;          // [2,165,0,1] Add to selection
} // namespace MsgSelectionner

// [2,166,n,d]: Remove
namespace MsgRetirer {
inline constexpr int GROUPE = 166;
inline constexpr int RUBRIQUE_RETIRER = 0; // [2,166,0,d]: Remove
inline constexpr int RETIRER = 1;          // [2,166,0,1] Remove
inline constexpr int VIDER = 2;            // [2,166,0,2] Clear
} // namespace MsgRetirer

// [2,167,n,d]: New variable file
namespace MsgNouveauFichierVariables {
inline constexpr int GROUPE = 167;
inline constexpr int NOUVEAU_FICHIER_VARIABLES = 0; // New variable file
} // namespace MsgNouveauFichierVariables

// [2,171,n,d]: Measure
namespace MsgMesure {
inline constexpr int GROUPE = 171;
inline constexpr int MESURE = 0;                // Measure
inline constexpr int MONDE = 6;                 // World
inline constexpr int OUTIL_POINTS_POINTES = 10; // Tool %d, points picked: %d
} // namespace MsgMesure

// [3,1,n,d]: Tool
namespace MsgOutil {
inline constexpr int GROUPE = 1;
inline constexpr int INTERFACE_UTILISE_MAINTENANT_LANGUE = 7; // The interface now uses the chosen language.
inline constexpr int NE_POUVEZ_PAS_ECRIRE = 8;                // You may not write this file: it is not in your own f...
inline constexpr int FICHIER_PAS_PU_ETRE = 9;                 // The file could not be written.
inline constexpr int LIBRAIRIE_OUTILS_REFERENCE_PAS = 10;     // The reference tool library could not be written.
inline constexpr int LIBRAIRIE_OUTILS_REFERENCE_NE = 1;       // [3,1,10,1] The reference tool library cannot be read...
inline constexpr int CHAMPS_DOIVENT_ETRE_REMPLIS = 20;        // Every field must be filled in.
} // namespace MsgOutil

// [3,2,n,d]: The user's name is empty.
namespace MsgNomUtilisateurVideRepertoirePrincipal {
inline constexpr int GROUPE = 2;
inline constexpr int NOM_UTILISATEUR_VIDE = 1;             // The user's name is empty.
inline constexpr int REPERTOIRE_PRINCIPAL_VIDE = 2;        // The main folder is empty.
inline constexpr int UTILISATEUR_NOM_EXISTE_DEJA = 3;      // A user of that name already exists.
inline constexpr int MOT_PASSE_CONFIRMATION_DIFFERENT = 4; // The password and its confirmation differ.
} // namespace MsgNomUtilisateurVideRepertoirePrincipal

// [3,3,n,d]: Wrong password.
namespace MsgMotPasseIncorrect {
inline constexpr int GROUPE = 3;
inline constexpr int MOT_PASSE_INCORRECT = 1; // Wrong password.
} // namespace MsgMotPasseIncorrect

// [3,4,n,d]: The user's name is empty.
namespace MsgNomUtilisateurVide {
inline constexpr int GROUPE = 4;
inline constexpr int NOM_UTILISATEUR_VIDE = 1;             // The user's name is empty.
inline constexpr int MOT_PASSE_CONFIRMATION_DIFFERENT = 2; // The password and its confirmation differ.
inline constexpr int ENREGISTRER_GAMME_OUVERTE_AVANT = 3;  // Save the open process plan before the user changes?
inline constexpr int SEUL_ADMINISTRATEUR_PEUT_FAIRE = 4;   // Only an administrator may do this.
} // namespace MsgNomUtilisateurVide

// [3,7,n,d]: "Delete the folder and everything in it: "
namespace MsgSupprimerRepertoireTout {
inline constexpr int GROUPE = 7;
inline constexpr int SUPPRIMER_REPERTOIRE_TOUT_CONTENU = 1;         // "Delete the folder and everything in it: "
inline constexpr int IMPOSSIBLE_SUPPRIMER_TOUT_REPERTOIRE = 2;      // "Cannot delete the whole folder "
inline constexpr int REPERTOIRE_PRINCIPAL_CONTIENT_REPERTOIRES = 3; // This main folder holds another user's folders...
} // namespace MsgSupprimerRepertoireTout

// [3,8,n,d]: Cannot create the installation's registry key.
namespace MsgImpossibleCreerCle {
inline constexpr int GROUPE = 8;
inline constexpr int IMPOSSIBLE_ECRIRE_REGISTRE_REGLAGES = 2; // Cannot write the installation's default settings to...
} // namespace MsgImpossibleCreerCle

// [3,11,n,d]: files and folders not found
namespace MsgIntrouvable {
inline constexpr int GROUPE = 11;
inline constexpr int DOSSIER_INTROUVABLE = 2;  // Folder not found
inline constexpr int FICHIER_INTROUVABLE = 45; // File not found:
} // namespace MsgIntrouvable

// [3,13,n,d]: This file already exists.
namespace MsgFichierExisteDeja {
inline constexpr int GROUPE = 13;
inline constexpr int FICHIER_EXISTE_DEJA = 1;         // This file already exists.
inline constexpr int CINEMATIQUE_NOM_EXISTE_DEJA = 1; // [3,13,1,1] A kinematics of this name already exists.
} // namespace MsgFichierExisteDeja

// [3,17,n,d]: Give a file name.
namespace MsgDonnezNomFichier {
inline constexpr int GROUPE = 17;
inline constexpr int DONNEZ_NOM_FICHIER = 1; // Give a file name.
} // namespace MsgDonnezNomFichier

// [3,25,n,d]: This is not an expression:
namespace MsgCeciPasExpression {
inline constexpr int GROUPE = 25;
inline constexpr int CECI_PAS_EXPRESSION = 0; // This is not an expression:
} // namespace MsgCeciPasExpression

// [3,30,n,d]: Not loaded:
namespace MsgNonCharge {
inline constexpr int GROUPE = 30;
inline constexpr int NON_CHARGE = 1;                 // Not loaded:
inline constexpr int NON_ECRIT_HORS_REPERTOIRES = 2; // Not written, outside the user's folders:
inline constexpr int IMPOSSIBLE_ECRIRE_FICHIER = 3;  // Cannot write the file
} // namespace MsgNonCharge

// [3,46,n,d]: The help file cannot be opened:
namespace MsgFichierAideNe {
inline constexpr int GROUPE = 46;
inline constexpr int FICHIER_AIDE_NE_PEUT = 1; // The help file cannot be opened:
} // namespace MsgFichierAideNe

// [3,48,n,d]: a plan that gives no motion to simulate
namespace MsgGammeSansMouvement {
inline constexpr int GROUPE = 48;
inline constexpr int GAMME_NE_DONNE_AUCUN = 1;          // This plan gives no motion to simulate: it has no machine,...
inline constexpr int GAMME_PAS_ENREGISTREE_DOSSIER = 2; // The plan is not saved: this folder does not exist:
inline constexpr int AUCUN_UTILISATEUR_NE_PORTE = 3;    // No user has this name:
inline constexpr int PRET = 5;                          // Ready
} // namespace MsgGammeSansMouvement

// [4,1,n,d]: Workspace
namespace MsgEspaceTravail {
inline constexpr int GROUPE = 1;
inline constexpr int ESPACE_TRAVAIL = 0; // Workspace
inline constexpr int UTILISATEURS = 1;   // Users
inline constexpr int FONCTIONS = 2;      // Functions
} // namespace MsgEspaceTravail

// [4,3,n,d]: Status
namespace MsgStatut {
inline constexpr int GROUPE = 3;
inline constexpr int STATUT = 0;             // Status
inline constexpr int MACHINE = 1;            // Machine
inline constexpr int CANAL = 1;              // [4,3,1,1] channel
inline constexpr int POSITION_PROGRAMME = 2; // Program position
inline constexpr int PROGRAMME = 1;          // [4,3,2,1] Program
inline constexpr int LIGNE = 2;              // [4,3,2,2] Line
inline constexpr int BLOC = 3;               // [4,3,2,3] Block
inline constexpr int POSITION = 3;           // Position
inline constexpr int OUTIL_COUPE = 4;        // Tool and cutting
inline constexpr int OUTIL = 1;              // [4,3,4,1] Tool
inline constexpr int AVANCE_MM_MIN = 2;      // [4,3,4,2] Feed (mm/min)
inline constexpr int BROCHE_TR_MIN = 3;      // [4,3,4,3] Spindle (rpm)
inline constexpr int TEMPS = 5;              // Time
inline constexpr int TEMPS_CUMULE = 1;       // [4,3,5,1] Cumulated time (s)
inline constexpr int TEMPS_BLOC = 2;         // [4,3,5,2] Block time (s)
} // namespace MsgStatut

// [4,4,n,d]: Info
namespace MsgInfo {
inline constexpr int GROUPE = 4;
inline constexpr int INFO = 0; // Info
} // namespace MsgInfo

// [5,1,n,d]: Preferences
namespace MsgPreferences {
inline constexpr int GROUPE = 1;
inline constexpr int PREFERENCES = 0; // Preferences
} // namespace MsgPreferences

// [5,2,n,d]: Controller initialisation
namespace MsgInitialisationControleur {
inline constexpr int GROUPE = 2;
inline constexpr int INITIALISATION_CONTROLEUR = 0; // Controller initialisation
} // namespace MsgInitialisationControleur

// [6,1,n,d]: the dialogs' common buttons and the plan document's strings
namespace MsgCommandesDialogues {
inline constexpr int GROUPE = 1;
inline constexpr int OK = 1;                             // OK
inline constexpr int ANNULER = 2;                        // Cancel
inline constexpr int OUI = 3;                            // Yes
inline constexpr int NON = 4;                            // No
inline constexpr int AIDE = 5;                           // Help
inline constexpr int DETAILS = 7;                        // Details >>
inline constexpr int DETAILS_8 = 8;                      // << Details
inline constexpr int NGAMME_NGAMME_NFICHIERS_GAMME = 11; // \nGamme\nGamme\nPlan files (*.ovn)\n.ovn\nOrvanix2000.Doc...
} // namespace MsgCommandesDialogues

// [19,0,n,d]: the customisation sheet's buttons
namespace MsgBoutonsFeuille {
inline constexpr int GROUPE = 0;
inline constexpr int OK = 1;        // OK
inline constexpr int ANNULER = 2;   // Cancel
inline constexpr int APPLIQUER = 3; // Apply
inline constexpr int AIDE = 4;      // Help
} // namespace MsgBoutonsFeuille

// [6,2,n,d]: the file dialogs' filters
namespace MsgFiltresFichiers {
inline constexpr int GROUPE = 2;
inline constexpr int BIBLIOTHEQUES_OUTILS_LIB_LIB = 1;       // Tool libraries (*.lib)|*.lib|All files (*.*)|*.*||
inline constexpr int FICHIERS_VARIABLES_VAR_VAR = 2;         // Variable files (*.var)|*.var|All files (*.*)|*.*||
inline constexpr int SIMULATIONS_SAUVEGARDEES_ARBEL_STL = 3; // Saved simulations (*.arbel;*.stl;*.mat;*.rgh;*.igs)|*...
inline constexpr int IMAGES_JPEG_JPG_JPG = 8;                // JPEG pictures (*.jpg)|*.jpg||
inline constexpr int PROFILS_NCP_NCP_TOUS = 10;              // Profiles (*.ncp)|*.ncp|All files (*.*)|*.*||
inline constexpr int FICHIERS_CAO_IGS_IGES = 11;             // CAD files (*.igs;*.iges;*.dxf;*.stl;*.too;*.ncp)|*.ig...
inline constexpr int FICHIERS_OUTILS_TOURNAGE_TOO = 15;      // Turning tool files (*.too;*.ncp;*.dxf;*.igs)|*.too;*....
inline constexpr int CONFIGS_VERSION_6 = 6;                  // Version-6 setups (*.cnf)|*.cnf|All files (*.*)|*.*||
inline constexpr int FICHIERS_INI = 7;                       // Ini files (*.ini)|*.ini|All files (*.*)|*.*||
} // namespace MsgFiltresFichiers

// [6,3,n,d]: The plan was imported.
namespace MsgGammeEteImportee {
inline constexpr int GROUPE = 3;
inline constexpr int ENREGISTRER_MODIFICATIONS_GAMME_OUVERTE = 3; // Save the changes of the open process plan?
inline constexpr int DISPOSITION_FENETRES_GAMME_PERIMEE = 2;      // [6,3,3,2] The window layout of this plan is out...
} // namespace MsgGammeEteImportee

// [6,4,n,d]: Programs of the plan were changed. Save them?
namespace MsgProgrammesGammeOnt {
inline constexpr int GROUPE = 4;
inline constexpr int PROGRAMMES_GAMME_ONT_ETE = 1; // Programs of the plan were changed. Save them?
inline constexpr int NOUVEAU_DOSSIER = 3;          // New folder
inline constexpr int CHOISISSEZ_DOSSIER = 5;       // Choose a folder
inline constexpr int SUPPRIMER_GAMME = 4;          // "Delete the process plan "
inline constexpr int RUBRIQUE_QUITTER_ORVANIX = 6; // [6,4,6,d]: Quit Orvanix?
inline constexpr int QUITTER_ORVANIX = 1;          // [6,4,6,1] Quit Orvanix?
} // namespace MsgProgrammesGammeOnt

// [6,9,n,d]: Keep only the picked piece of the stock?
namespace MsgGarderSeulementMorceau {
inline constexpr int GROUPE = 9;
inline constexpr int GARDER_SEULEMENT_MORCEAU_BRUT = 0; // Keep only the picked piece of the stock?
inline constexpr int SUPPRIMER_MORCEAU_BRUT_CHOISI = 1; // [6,9,0,1] Remove the picked piece of the stock?
} // namespace MsgGarderSeulementMorceau

// [6,10,n,d]: Keep the changes made to the program?
namespace MsgConserverModificationsProgramme {
inline constexpr int GROUPE = 10;
inline constexpr int CONSERVER_MODIFICATIONS_PROGRAMME = 0; // Keep the changes made to the program?
} // namespace MsgConserverModificationsProgramme

// [7,3,n,d]: Press a key
namespace MsgAppuyerTouche {
inline constexpr int GROUPE = 3;
inline constexpr int APPUYER_TOUCHE = 0; // Press a key
} // namespace MsgAppuyerTouche

// [7,4,n,d]: dynamic
namespace MsgDynamique {
inline constexpr int GROUPE = 4;
inline constexpr int DYNAMIQUE = 1; // dynamic
inline constexpr int AUCUN = 2;     // none
} // namespace MsgDynamique

// [8,1,n,d]: the main toolbar and its buttons
namespace MsgBarrePrincipale {
inline constexpr int GROUPE = 1;
inline constexpr int PRINCIPALE = 0; // Main
} // namespace MsgBarrePrincipale

// [8,3,n,d]: Scene
namespace MsgScene {
inline constexpr int GROUPE = 3;
inline constexpr int IMAGE_FILM = 13;   // Film frame
inline constexpr int VUE_STANDARD = 15; // Standard view
} // namespace MsgScene

// [8,6,n,d]: Simulation
namespace MsgSimulation {
inline constexpr int GROUPE = 6;
inline constexpr int PAUSE = 3;  // Pause
inline constexpr int USINER = 4; // Machine
} // namespace MsgSimulation

// [8,9,n,d]: Images
namespace MsgImages {
inline constexpr int GROUPE = 9;
inline constexpr int IMAGES = 0; // Images
} // namespace MsgImages

// [8,14,n,d]: "Channel "
namespace MsgCanal {
inline constexpr int GROUPE = 14;
inline constexpr int CANAL = 0; // "Channel "
} // namespace MsgCanal

// [8,16,n,d]: Simulation speed
namespace MsgVitesseSimulation {
inline constexpr int GROUPE = 16;
inline constexpr int VITESSE_SIMULATION = 0;         // Simulation speed
inline constexpr int RUBRIQUE_AJOUTER_SELECTION = 7; // [8,16,7,d]: Add to selection
inline constexpr int AJOUTER_SELECTION = 1;          // [8,16,7,1] Add to selection
inline constexpr int RETIRER_SELECTION = 2;          // [8,16,7,2] Remove from selection
inline constexpr int TOUT_RETIRER = 3;               // [8,16,7,3] Remove all
} // namespace MsgVitesseSimulation

// [8,17,n,d]: View along ZX
namespace MsgVueSuivantZx {
inline constexpr int GROUPE = 17;
inline constexpr int RUBRIQUE_VUE_SUIVANT_ZX = 0; // [8,17,0,d]: View along ZX
inline constexpr int VUE_SUIVANT_ZX = 1;          // [8,17,0,1] View along ZX
inline constexpr int VUE_SUIVANT_XZ = 2;          // [8,17,0,2] View along XZ
} // namespace MsgVueSuivantZx

// [9,1,n,d]: APT program
namespace MsgProgrammeApt {
inline constexpr int GROUPE = 1;
inline constexpr int BRIDES = 4;          // Fixtures
inline constexpr int GAMMES = 6;          // Process plans
inline constexpr int MACHINES = 7;        // Machines
inline constexpr int PROGRAMMES_ISO = 11; // ISO programs
} // namespace MsgProgrammeApt

// [9,2,n,d]: Cabinet
namespace MsgArmoire {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE_AUCUN_ELEMENT = 3;                   // [9,2,3,d]: No element
inline constexpr int AUCUN_ELEMENT = 1;                            // [9,2,3,1] No element
inline constexpr int SYNCHRONISATION_CANAUX_DEMANDE_MACHINE = 2;   // [9,2,3,2] A channel synchronisation needs a mac...
inline constexpr int SYNCHRONISATION_CANAUX_DEMANDE_MACHINE_3 = 3; // [9,2,3,3] A channel synchronisation needs a mac...
inline constexpr int ELEMENT_NE_PEUT_PAS = 4;                      // [9,2,3,4] This element cannot be inserted here.
} // namespace MsgArmoire

// [11,2,n,d]: Box
namespace MsgBoite {
inline constexpr int GROUPE = 2;
inline constexpr int BOITE = 0; // Box
} // namespace MsgBoite

// [11,4,n,d]: Model
namespace MsgModele {
inline constexpr int GROUPE = 4;
inline constexpr int MODELE = 0; // Model
} // namespace MsgModele

// [13,0,n,d]: the batch report's lines
namespace MsgJournalBatch {
inline constexpr int GROUPE = 0;
inline constexpr int BATCH_GAMME = 2;   // Batch run, plan
inline constexpr int BATCH_TERMINE = 1; // [13,0,2,1] Batch run ended
} // namespace MsgJournalBatch

// [15,3,n,d]: Program//Text
namespace MsgProgrammeTexte {
inline constexpr int GROUPE = 3;
inline constexpr int PROGRAMME_TEXTE = 1; // Program//Text
inline constexpr int RUBRIQUE_OUTIL = 2;  // [15,3,2,d]: Tool
} // namespace MsgProgrammeTexte

// [15,4,n,d]: Tool table
namespace MsgTableauOutils {
inline constexpr int GROUPE = 4;
inline constexpr int RUBRIQUE_PROGRAMMES_PLAN = 0; // [15,4,0,d]: Programs of the plan
inline constexpr int OPTIONS_SIMULATION = 8;       // Simulation options
inline constexpr int MOTEUR = 1;                   // [15,4,8,1] Engine
inline constexpr int CONTROLES = 2;                // [15,4,8,2] Checks
} // namespace MsgTableauOutils

// [17,1,n,d]: Key
namespace MsgTouche {
inline constexpr int GROUPE = 1;
inline constexpr int TOUCHE = 0;      // Key
inline constexpr int MAJ = 1;         // [17,1,0,1] Shift
inline constexpr int CTRL = 2;        // [17,1,0,2] Ctrl
inline constexpr int PAVE = 37;       // [17,1,0,37] Num *
inline constexpr int ALT_GAUCHE = 44; // [17,1,0,44] Left Alt
} // namespace MsgTouche

// [18,1,n,d]: ORVANIX8
namespace MsgOrvanix {
inline constexpr int GROUPE = 1;
inline constexpr int ORVANIX8 = 0; // ORVANIX8
} // namespace MsgOrvanix
