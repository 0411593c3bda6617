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
inline constexpr int RAPPORT_XML = 15;                    // &XML report...
inline constexpr int ECRIT_IMAGE_SCENE_JPEG = 1;          // [1,1,15,1] Writes the picture of the scene as a JPEG file
inline constexpr int NOUVEAU = 1;                         // &New Ctrl+N
inline constexpr int OUVRIR = 2;                          // &Open... Ctrl+O
inline constexpr int FERMER = 3;                          // &Close
inline constexpr int EXPORTER = 13;                       // &Export
inline constexpr int ARCHIVE_GAMME = 25;                  // Plan &archive...
inline constexpr int IMAGE_SCENE = 14;                    // &Scene picture...
inline constexpr int IMPORTER = 26;                       // &Import
inline constexpr int ARCHIVE_GAMME_IMPORT = 31;           // Plan &archive...
inline constexpr int IMPRIMER = 32;                       // &Print
inline constexpr int ONGLET_ETAT = 1;                     // [1,1,32,1] &Status tab
inline constexpr int ONGLET_INFORMATIONS = 2;             // [1,1,32,2] &Information tab
inline constexpr int ONGLET_ALERTES = 3;                  // [1,1,32,3] &Alerts tab
inline constexpr int ONGLET_ERREURS = 4;                  // [1,1,32,4] &Errors tab
inline constexpr int ONGLET_MESURES = 5;                  // [1,1,32,5] &Measures tab
inline constexpr int TOUS_ONGLETS = 7;                    // [1,1,32,7] All &tabs
inline constexpr int ENREGISTRER = 4;                     // &Save Ctrl+S
inline constexpr int ENREGISTRER_SOUS = 5;                // Save &as...
inline constexpr int CHARGER_VIDEO = 30;                  // Load a &video...
inline constexpr int CHARGER = 7;                         // &Load
inline constexpr int MACHINE = 8;                         // &Machine...
inline constexpr int LIBRAIRIE_OUTILS = 9;                // &Tool library...
inline constexpr int BRUT = 10;                           // &Stock...
inline constexpr int PIECE = 11;                          // &Part...
inline constexpr int BRIDE = 12;                          // &Fixture...
inline constexpr int GAMME_RECENTE = 18;                  // Recent plan
inline constexpr int QUITTER = 24;                        // E&xit
inline constexpr int OUVRE_INSTALLATION_MACHINE = 1;      // [1,1,8,1] Opens a machine installation
inline constexpr int OUVRE_LIBRAIRIE_OUTILS = 1;          // [1,1,9,1] Opens a tool library
inline constexpr int OUVRE_BRUT = 1;                      // [1,1,10,1] Opens a stock
inline constexpr int OUVRE_BRIDE = 1;                     // [1,1,12,1] Opens a fixture
inline constexpr int RUBRIQUE_CHARGE_ELEMENTS_GAMME = 22; // [1,1,22,d]: Loads the plan's elements
inline constexpr int CHARGE_ELEMENTS_GAMME = 1;           // [1,1,22,1] Loads the plan's elements
inline constexpr int EXPORTE_OBJETS_SCENE = 1;            // [1,1,13,1] Exports the objects of the scene
inline constexpr int OUVRE_PIECE = 1;                     // [1,1,11,1] Opens a part
inline constexpr int EXPORTE_GAMME_ARCHIVE = 1;           // [1,1,25,1] Exports the plan as an archive
inline constexpr int IMPORTE_ARCHIVE_GAMME = 1;           // [1,1,26,1] Imports a plan archive
inline constexpr int ECRIT_RAPPORT_XML_GAMME = 1;         // [1,1,14,1] Writes the XML report of the plan
inline constexpr int CREE_NOUVELLE_GAMME = 1;             // [1,1,1,1] Creates a new process plan
inline constexpr int OUVRE_GAMME = 1;                     // [1,1,2,1] Opens a process plan
inline constexpr int FERME_GAMME = 1;                     // [1,1,3,1] Closes the process plan
inline constexpr int ENREGISTRE_GAMME = 1;                // [1,1,4,1] Saves the process plan
inline constexpr int ENREGISTRE_GAMME_SOUS_AUTRE = 1;     // [1,1,5,1] Saves the process plan under another name
inline constexpr int RUBRIQUE_CHOISIT_IMPRIMANTE = 19;    // [1,1,19,d]: Chooses the printer
inline constexpr int CHOISIT_IMPRIMANTE = 1;              // [1,1,19,1] Chooses the printer
inline constexpr int RUBRIQUE_IMPRIME = 21;               // [1,1,21,d]: Prints
inline constexpr int IMPRIME = 1;                         // [1,1,21,1] Prints
inline constexpr int RUBRIQUE_MONTRE_PAGE_IMPRIMEE = 20;  // [1,1,20,d]: Shows the printed page
inline constexpr int MONTRE_PAGE_IMPRIMEE = 1;            // [1,1,20,1] Shows the printed page
inline constexpr int OUVRE_CETTE_GAMME = 1;               // [1,1,18,1] Opens this plan
inline constexpr int QUITTE_PROGRAMME = 1;                // [1,1,24,1] Quits the program
} // namespace MsgFichier

// [1,2,n,d]: the Edit menu's prompts
namespace MsgMenuEdition {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE_VA_LIGNE = 8;                     // [1,2,8,d]: Goes to a line
inline constexpr int VA_LIGNE = 1;                              // [1,2,8,1] Goes to a line
inline constexpr int RUBRIQUE_CHERCHE_OCCURRENCE_SUIVANTE = 9;  // [1,2,9,d]: Finds the next occurrence
inline constexpr int CHERCHE_OCCURRENCE_SUIVANTE = 1;           // [1,2,9,1] Finds the next occurrence
inline constexpr int RUBRIQUE_CHERCHE_TEXTE = 6;                // [1,2,6,d]: Finds a text
inline constexpr int CHERCHE_TEXTE = 1;                         // [1,2,6,1] Finds a text
inline constexpr int RUBRIQUE_REMPLACE_TEXTE = 7;               // [1,2,7,d]: Replaces a text
inline constexpr int REMPLACE_TEXTE = 1;                        // [1,2,7,1] Replaces a text
inline constexpr int RUBRIQUE_COPIE_SELECTION = 4;              // [1,2,4,d]: Copies the selection
inline constexpr int COPIE_SELECTION = 1;                       // [1,2,4,1] Copies the selection
inline constexpr int RUBRIQUE_COUPE_SELECTION = 3;              // [1,2,3,d]: Cuts the selection
inline constexpr int COUPE_SELECTION = 1;                       // [1,2,3,1] Cuts the selection
inline constexpr int RUBRIQUE_EFFACE_SELECTION = 10;            // [1,2,10,d]: Clears the selection
inline constexpr int EFFACE_SELECTION = 1;                      // [1,2,10,1] Clears the selection
inline constexpr int RUBRIQUE_COLLE = 5;                        // [1,2,5,d]: Pastes
inline constexpr int COLLE = 1;                                 // [1,2,5,1] Pastes
inline constexpr int RUBRIQUE_SELECTIONNE_TOUT = 11;            // [1,2,11,d]: Selects everything
inline constexpr int SELECTIONNE_TOUT = 1;                      // [1,2,11,1] Selects everything
inline constexpr int RUBRIQUE_ANNULE_DERNIERE_MODIFICATION = 1; // [1,2,1,d]: Undoes the last change
inline constexpr int ANNULE_DERNIERE_MODIFICATION = 1;          // [1,2,1,1] Undoes the last change
inline constexpr int RUBRIQUE_RETABLIT_MODIFICATION = 2;        // [1,2,2,d]: Does the change again
inline constexpr int RETABLIT_MODIFICATION = 1;                 // [1,2,2,1] Does the change again
} // namespace MsgMenuEdition

// [1,3,n,d]: &View
namespace MsgMenuAffichage {
inline constexpr int GROUPE = 3;
inline constexpr int BARRES_OUTILS = 1;               // &Toolbars
inline constexpr int PERSONNALISER = 3;               // &Customise...
inline constexpr int BARRE_ETAT = 4;                  // &Status bar
inline constexpr int VUE_XY = 5;                      // View &XY
inline constexpr int VUE_XZ = 6;                      // View X&Z
inline constexpr int VUE_YZ = 7;                      // View &YZ
inline constexpr int VUE_AJUSTEE = 8;                 // &Fitted view
inline constexpr int VUE_DEPUIS_BOUT_OUTIL = 30;      // View from the tool &tip
inline constexpr int FILAIRE = 9;                     // &Wireframe
inline constexpr int ARETES_CACHEES = 10;             // &Hidden edges
inline constexpr int OMBRE = 11;                      // &Shaded
inline constexpr int TRAJECTOIRE = 12;                // Tool&path
inline constexpr int TRAJECTOIRE_CORRIGEE = 31;       // &Compensated toolpath
inline constexpr int OUVRIR_TOUS_PROGRAMMES = 34;     // &Open all programs
inline constexpr int FERMER_TOUS_PROGRAMMES = 35;     // C&lose all programs
inline constexpr int PLEIN_ECRAN = 19;                // F&ull screen
inline constexpr int LOUPE = 27;                      // &Zoom box
inline constexpr int RACCOURCIS_CLAVIER = 18;         // &Keyboard shortcuts...
inline constexpr int REGARDE_SCENE_SELON_Z = 1;       // [1,3,5,1] Looks at the scene along Z
inline constexpr int REGARDE_SCENE_SELON_Y = 1;       // [1,3,6,1] Looks at the scene along Y
inline constexpr int REGARDE_SCENE_SELON_X = 1;       // [1,3,7,1] Looks at the scene along X
inline constexpr int MONTRE_TRAJECTOIRE_CORRIGEE = 1; // [1,3,31,1] Shows the compensated toolpath
inline constexpr int MODIFIE_RACCOURCIS_CLAVIER = 1;  // [1,3,18,1] Edits the keyboard shortcuts
inline constexpr int DESSINE_OBJETS_FILAIRE = 1;      // [1,3,9,1] Draws the objects in wireframe
inline constexpr int DESSINE_OBJETS_SANS_ARETES = 1;  // [1,3,10,1] Draws the objects with their hidden edges removed
inline constexpr int DESSINE_OBJETS_OMBRES = 1;       // [1,3,11,1] Draws the objects shaded
inline constexpr int RUBRIQUE_MONTRE_OUTILS = 17;     // [1,3,17,d]: Shows the tools
inline constexpr int MONTRE_OUTILS = 1;               // [1,3,17,1] Shows the tools
inline constexpr int MONTRE_FENETRES_TOUT_ECRAN = 1;  // [1,3,19,1] Shows the windows on the whole screen
inline constexpr int RUBRIQUE_MONTRE_CACHE_BARRE_PRINCIPALE = 22; // [1,3,22,d]: Shows or hides the main toolbar
inline constexpr int MONTRE_CACHE_BARRE_PRINCIPALE = 1;           // [1,3,22,1] Shows or hides the main toolbar
inline constexpr int RUBRIQUE_MONTRE_CACHE_BARRE_CHARGEMENT = 23; // [1,3,23,d]: Shows or hides the loading toolbar
inline constexpr int MONTRE_CACHE_BARRE_CHARGEMENT = 1;           // [1,3,23,1] Shows or hides the loading toolbar
inline constexpr int RUBRIQUE_MONTRE_CACHE_BARRE_PROGRAMME = 26;  // [1,3,26,d]: Shows or hides the program toolbar
inline constexpr int MONTRE_CACHE_BARRE_PROGRAMME = 1;            // [1,3,26,1] Shows or hides the program toolbar
inline constexpr int RUBRIQUE_MONTRE_CACHE_BARRE_SCENE = 25;      // [1,3,25,d]: Shows or hides the scene toolbar
inline constexpr int MONTRE_CACHE_BARRE_SCENE = 1;                // [1,3,25,1] Shows or hides the scene toolbar
inline constexpr int RUBRIQUE_MONTRE_CACHE_BARRE_OUTILS = 24;     // [1,3,24,d]: Shows or hides the toolbar
inline constexpr int MONTRE_CACHE_BARRE_OUTILS = 1;               // [1,3,24,1] Shows or hides the toolbar
inline constexpr int PERSONNALISE_BARRES_OUTILS = 1;              // [1,3,3,1] Customises the toolbars
inline constexpr int AGRANDIT_ZONE_TRACEE = 1;                    // [1,3,27,1] Zooms on a drawn box
inline constexpr int MONTRE_CACHE_BARRE_DETAIL = 29;              // Shows or hides the detail toolbar
inline constexpr int MONTRE_CACHE_BARRE_VITESSE = 32;             // Shows or hides the speed toolbar
inline constexpr int RUBRIQUE_MONTRE_CACHE_BARRE_STANDARD = 2;    // [1,3,2,d]: Shows or hides the toolbar
inline constexpr int MONTRE_CACHE_BARRE_STANDARD = 1;             // [1,3,2,1] Shows or hides the toolbar
inline constexpr int MONTRE_CACHE_BARRE_ETAT = 1;                 // [1,3,4,1] Shows or hides the status bar
} // namespace MsgMenuAffichage

// [1,4,n,d]: &Simulation
namespace MsgMenuSimulation {
inline constexpr int GROUPE = 4;
inline constexpr int SIMULATION = 0;                      // &Simulation
inline constexpr int USINER_TF5 = 1;                      // &Machine\tF5
inline constexpr int LANCE_SIMULATION = 1;                // [1,4,1,1] Runs the simulation
inline constexpr int DEBUT = 7;                           // &Start Ctrl+F5
inline constexpr int PAS_PAS = 8;                         // Step &by step F10
inline constexpr int ARRETER = 5;                         // S&top F9
inline constexpr int PARAMETRES_USINAGE = 9;              // Machining &parameters...
inline constexpr int RUBRIQUE_EXECUTE_BLOC_SUIVANT = 2;   // [1,4,2,d]: Runs the next block
inline constexpr int EXECUTE_BLOC_SUIVANT = 1;            // [1,4,2,1] Runs the next block
inline constexpr int RUBRIQUE_EXECUTE_BLOC_PRECEDENT = 3; // [1,4,3,d]: Runs the previous block
inline constexpr int EXECUTE_BLOC_PRECEDENT = 1;          // [1,4,3,1] Runs the previous block
inline constexpr int MET_SIMULATION_PAUSE = 1;            // [1,4,5,1] Pauses the simulation
inline constexpr int RUBRIQUE_CHARGE_PROGRAMMES = 6;      // [1,4,6,d]: Loads the programs
inline constexpr int CHARGE_PROGRAMMES = 1;               // [1,4,6,1] Loads the programs
inline constexpr int RETOUR_DEBUT_SIMULATION = 1;         // [1,4,7,1] Back to the start of the simulation
inline constexpr int MODIFIE_PARAMETRES_USINAGE = 1;      // [1,4,9,1] Edits the machining parameters
inline constexpr int LANCE_SIMULATION_PAS_PAS = 1;        // [1,4,8,1] Runs the simulation step by step
} // namespace MsgMenuSimulation

// [1,6,n,d]: &Options
namespace MsgMenuOptions {
inline constexpr int GROUPE = 6;
inline constexpr int PREFERENCES = 1;         // &Preferences...
inline constexpr int MODIFIE_PREFERENCES = 1; // [1,6,1,1] Edits the preferences
} // namespace MsgMenuOptions

// [1,7,n,d]: &Window
namespace MsgMenuFenetre {
inline constexpr int GROUPE = 7;
inline constexpr int NOUVELLE_SCENE = 11;                   // New &scene
inline constexpr int NOUVEAU_PROGRAMME = 12;                // New &program
inline constexpr int NOUVELLE_FENETRE_CANAUX = 13;          // New &channels window
inline constexpr int RAFRAICHIR = 2;                        // &Refresh
inline constexpr int CASCADE = 3;                           // &Cascade
inline constexpr int MOSAIQUE_HORIZONTALE = 4;              // Tile &horizontally
inline constexpr int MOSAIQUE_VERTICALE = 5;                // Tile &vertically
inline constexpr int REORGANISER_ICONES = 6;                // &Arrange icons
inline constexpr int ESPACE_TRAVAIL = 8;                    // &Workspace
inline constexpr int INFORMATIONS = 9;                      // &Information
inline constexpr int RUBRIQUE_OUVRE_NOUVELLE_FENETRE = 7;   // [1,7,7,d]: Opens a new window
inline constexpr int OUVRE_NOUVELLE_FENETRE = 1;            // [1,7,7,1] Opens a new window
inline constexpr int MONTRE_CACHE_ESPACE_TRAVAIL = 1;       // [1,7,8,1] Shows or hides the workspace
inline constexpr int MONTRE_CACHE_PANNEAU_INFORMATIONS = 1; // [1,7,9,1] Shows or hides the information pane
inline constexpr int OUVRE_NOUVELLE_FENETRE_SCENE = 1;      // [1,7,11,1] Opens a new scene window
inline constexpr int OUVRE_NOUVELLE_FENETRE_PROGRAMME = 1;  // [1,7,12,1] Opens a new program window
inline constexpr int OUVRE_FENETRE_TOUS_CANAUX = 1;         // [1,7,13,1] Opens a window of every channel
inline constexpr int REDESSINE_TOUTES_FENETRES_DEPUIS = 1;  // [1,7,2,1] Draws every window again from the plan
inline constexpr int REORGANISE_ICONES_FENETRES = 1;        // [1,7,6,1] Arranges the icons of the windows
inline constexpr int DISPOSE_FENETRES_CASCADE = 1;          // [1,7,3,1] Arranges the windows in cascade
inline constexpr int DISPOSE_FENETRES_UNES_DESSUS = 1;      // [1,7,4,1] Tiles the windows one above the other
inline constexpr int DISPOSE_FENETRES_COTE_COTE = 1;        // [1,7,5,1] Tiles the windows side by side
} // namespace MsgMenuFenetre

// [1,8,n,d]: &Help
namespace MsgMenuAide {
inline constexpr int GROUPE = 8;
inline constexpr int AIDE = 4;                       // &Help
inline constexpr int PROPOS_ORVANIX8 = 5;            // &About Orvanix8...
inline constexpr int MONTRE_VERSION_PROGRAMME = 1;   // [1,8,5,1] Shows the program's version
inline constexpr int RUBRIQUE_MONTRE_INDEX_AIDE = 1; // [1,8,1,d]: Shows the help index
inline constexpr int MONTRE_INDEX_AIDE = 1;          // [1,8,1,1] Shows the help index
inline constexpr int MONTRE_AIDE = 1;                // [1,8,4,1] Shows the help
} // namespace MsgMenuAide

// [1,9,n,d]: the users tree's context menu
namespace MsgMenuDossiers {
inline constexpr int GROUPE = 9;
inline constexpr int PROPRIETES = 9;       // Properties
inline constexpr int OUVRIR = 1;           // [1,9,9,1] Open
inline constexpr int REPERTOIRE = 18;      // Folder
inline constexpr int EXPLORER = 17;        // Explorer
inline constexpr int COUPER = 1;           // Cut
inline constexpr int COPIER = 2;           // Copy
inline constexpr int COLLER = 3;           // Paste
inline constexpr int COLLER_RACCOURCI = 4; // Paste shortcut
inline constexpr int SUPPRIMER = 6;        // Delete
inline constexpr int RENOMMER = 7;         // Rename
inline constexpr int NOUVEAU_DOSSIER = 8;  // New folder
inline constexpr int METTRE_BATCH = 13;    // Into batch
inline constexpr int RETIRER_BATCH = 14;   // Out of batch
inline constexpr int OUVRIR_BATCH = 16;    // Open batch
inline constexpr int LANCER_BATCH = 15;    // Run batch
inline constexpr int IMPORTER = 10;        // Import
inline constexpr int EXPORTER = 11;        // Export
inline constexpr int NOUVEAU = 5;          // New
inline constexpr int NOUVELLE = 1;         // [1,9,5,1] New
} // namespace MsgMenuDossiers

// [1,10,n,d]: &User
namespace MsgMenuUtilisateur {
inline constexpr int GROUPE = 10;
inline constexpr int AJOUTER_UTILISATEUR = 1;      // &Add a user...
inline constexpr int SUPPRIMER_UTILISATEUR = 2;    // &Delete a user...
inline constexpr int CHANGER_UTILISATEUR = 3;      // &Change user...
inline constexpr int MODIFIER_UTILISATEURS = 4;    // &Modify the users...
inline constexpr int INFORMATIONS_UTILISATEUR = 5; // User &information...
} // namespace MsgMenuUtilisateur

// [1,11,n,d]: the scene view's context menus
namespace MsgMenusVue {
inline constexpr int GROUPE = 11;
inline constexpr int FILAIRE = 3;                  // Wireframe
inline constexpr int OMBRE = 4;                    // Shaded
inline constexpr int VISIBLE = 6;                  // Visible
inline constexpr int EXPORT_OBJET = 9;             // Export object
inline constexpr int MODE_TRANSPARENT = 11;        // Transparent
inline constexpr int CONTOUR_SEUL = 13;            // Contour only
inline constexpr int SUPPRIME_CHUTE = 14;          // Remove offcut
inline constexpr int GARDER_COMME_BRUT = 15;       // Keep as stock
inline constexpr int COMPARER_SUREPAISSEUR = 20;   // Compare: material left
inline constexpr int RAZ_COULEUR = 23;             // Reset colours
inline constexpr int GESTIONNAIRE_VUES = 25;       // View manager
inline constexpr int NUMERO = 3;                   // [1,11,25,3] Number
inline constexpr int NOM = 4;                      // [1,11,25,4] Name
inline constexpr int VUES_SAUVEGARDEES = 5;        // [1,11,25,5] Sa&ved views
inline constexpr int GAMME_GARDE_PLUS_16 = 6;      // [1,11,25,6] A plan holds at most 16 saved views.
inline constexpr int AJOUTER_VUE = 1;              // [1,11,25,1] &Add this view
inline constexpr int OMBRES = 29;                  // S&hadows
inline constexpr int PASSES_SUPPLEMENTAIRES = 30;  // Extra &passes
inline constexpr int TRAJECTOIRE_CORRIGEE = 17;    // Compensated toolpath
inline constexpr int MONTRER_TOUS_PROGRAMMES = 31; // Show all programs
inline constexpr int CACHER_TOUS_PROGRAMMES = 32;  // Hide all programs
inline constexpr int SUPPRIMER = 1;                // Delete
inline constexpr int UTILISER = 28;                // Use
inline constexpr int PROGRAMME = 16;               // Program
inline constexpr int FILAIRE_2 = 2;                // Wireframe
inline constexpr int PARAMETRES_AFFICHAGE = 5;     // Display parameters
inline constexpr int MISE_POSITION = 10;           // Positioning
inline constexpr int PROPRIETES = 8;               // Properties
inline constexpr int ECORCHE = 27;                 // Cut-away
inline constexpr int VUE_NORMALE_COUPE = 33;       // View normal to the cut
inline constexpr int ARETES_CACHEES = 34;          // Hidden edges
inline constexpr int EXPORT_ZBUFFER = 24;          // Export Z-buffer
inline constexpr int OUTILS = 1;                   // [1,11,4,1] Tools
inline constexpr int POSITION_AXES_MACHINE = 12;   // Machine axis positions
inline constexpr int OMBRES_2 = 26;                // Shadows
} // namespace MsgMenusVue

// [1,12,n,d]: &Batch
namespace MsgMenuBatch {
inline constexpr int GROUPE = 12;
inline constexpr int AJOUTER = 1;    // &Add...
inline constexpr int EXECUTER = 2;   // &Run...
inline constexpr int VISUALISER = 3; // &View
inline constexpr int GENERAL = 1;    // [1,12,3,1] &General...
inline constexpr int GAMMES = 2;     // [1,12,3,2] &Plans...
} // namespace MsgMenuBatch

// [1,13,n,d]: &Configuration
namespace MsgMenuConfiguration {
inline constexpr int GROUPE = 13;
inline constexpr int MISE_POSITION = 1;    // &Positioning...
inline constexpr int DEPLACEMENT_AXES = 2; // &Axis movement...
inline constexpr int LUMIERES = 3;         // &Lights...
} // namespace MsgMenuConfiguration

// [1,14,n,d]: A&nalysis
namespace MsgMenuAnalyse {
inline constexpr int GROUPE = 14;
inline constexpr int COMPARAISON = 1; // &Comparison...
inline constexpr int MESURE = 2;      // &Measure
inline constexpr int PLANS_COUPE = 3; // C&ut planes...
inline constexpr int FILM = 4;        // &Film
} // namespace MsgMenuAnalyse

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

// [2,2,n,d]: General
namespace MsgPreferencesGenerales {
inline constexpr int GROUPE = 2;
inline constexpr int GENERALES = 0;                          // General
inline constexpr int LANGUE = 1;                             // Language:
inline constexpr int POLICE = 2;                             // Font:
inline constexpr int TAILLE = 3;                             // Size:
inline constexpr int CHARGER_ESPACE_TRAVAIL_ASSOCIE = 4;     // Load the workspace saved with a plan
inline constexpr int AFFICHER_BARRES_OUTILS_DIFFERENTES = 5; // Show the toolbars in the views
inline constexpr int AFFICHER_TOUS_UTILISATEURS_ARBRE = 6;   // Show every user in the user tree
inline constexpr int TRAVAIL_SANS_CHARGEMENT_ELEMENTS = 7;   // Work without loading the elements
} // namespace MsgPreferencesGenerales

// [2,5,n,d]: Keyboard shortcuts
namespace MsgRaccourcisClavier {
inline constexpr int GROUPE = 5;
inline constexpr int RACCOURCIS_CLAVIER = 0;                // Keyboard shortcuts
inline constexpr int APPUYEZ_TOUCHES_NOUVEAU_RACCOURCI = 7; // Press the new shortcut's keys (Escape: none)
inline constexpr int RACCOURCIS = 6;                        // Shortcuts
inline constexpr int DESCRIPTION = 3;                       // Description
inline constexpr int COMMANDES = 1;                         // Commands
inline constexpr int CREER = 2;                             // Create
inline constexpr int TOUT_REINITIALISER = 4;                // Reset all
inline constexpr int SUPPRIMER = 5;                         // Remove
inline constexpr int REAFFECTATION = 8;                     // [2,5,8,0] is the shortcut of
inline constexpr int DONNER_A = 1;                          // [2,5,8,1] Give it to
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

// [2,10,n,d]: General
namespace MsgMachineGeneral {
inline constexpr int GROUPE = 10;
inline constexpr int UNITE = 16;                  // Unit
inline constexpr int MILLIMETRE = 5;              // Millimetre
inline constexpr int POUCE = 6;                   // Inch
inline constexpr int COMMENTAIRE_CONTROLEUR = 17; // Controller comment
} // namespace MsgMachineGeneral

// [2,12,n,d]: the linear moves in rapid (G0)
namespace MsgRapidesLineaires {
inline constexpr int GROUPE = 12;
inline constexpr int DEPLACEMENT_LINEAIRE_RAPIDE_G0 = 1; // Linear move in rapid (G0)
inline constexpr int DIRECT = 2;                         // Direct
inline constexpr int DECOMPOSE = 3;                      // Split move
inline constexpr int PLONGEE_ABORD = 15;                 // Plunge first
} // namespace MsgRapidesLineaires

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
inline constexpr int TOLERANCES_FACETTISATION = 1;            // [2,13,39,1] Faceting tolerances
inline constexpr int OUTILS_CAO = 2;                          // [2,13,39,2] CAD tools
inline constexpr int OUTILS_CAO_REVOLUTION = 3;               // [2,13,39,3] CAD tools of revolution
inline constexpr int ACCESSOIRES = 4;                         // [2,13,39,4] Accessories
inline constexpr int ACCESSOIRES_REVOLUTION = 5;              // [2,13,39,5] Accessories of revolution
inline constexpr int CORRECTEURS_DEFAUT = 23;                 // Default correctors
inline constexpr int RAYON = 24;                              // Radius
inline constexpr int LONGUEUR = 25;                           // Length
inline constexpr int LIBRAIRIE = 1;                           // Library
inline constexpr int OUTILS = 2;                              // Tools
inline constexpr int APPLIQUER_NOUVEAU_CORRECTEUR_DEFAUT =
    37;                                            // Apply the new default corrector to every tool of the libr...
inline constexpr int PAS_CORRECTION_LONGUEUR = 30; // No length correction
inline constexpr int LONGUEUR_OUTIL = 31;          // Length from the tool
inline constexpr int LONGUEUR_CORRECTEUR = 32;     // Length from the corrector
inline constexpr int LONGUEUR_MANUELLE = 35;       // Manual length
} // namespace MsgLibrairieOutils

// [2,14,n,d]: Shape
namespace MsgForme {
inline constexpr int GROUPE = 14;
inline constexpr int FORME = 2;               // Shape
inline constexpr int AUTRES_OUTILS = 57;      // Other tools
inline constexpr int ACCESSOIRE = 58;         // Accessory
inline constexpr int PAS_ACCESSOIRE = 1;      // [2,14,58,1] No accessory
inline constexpr int JAUGE_X = 47;            // Gauge X
inline constexpr int JAUGE_Z = 48;            // Gauge Z
inline constexpr int STANDARD = 11;           // Standard
inline constexpr int FORET = 12;              // Drill
inline constexpr int TARAUD = 13;             // Tap
inline constexpr int CHANFREIN = 16;          // Chamfer
inline constexpr int APT = 17;                // APT
inline constexpr int TEXTE_3_TAILLES = 18;    // Three-sided
inline constexpr int CONIQUE = 19;            // Conical
inline constexpr int PLAQUETTE = 20;          // Insert
inline constexpr int PROFIL = 22;             // Profile
inline constexpr int CAO_2D = 23;             // 2-D CAD
inline constexpr int PALPEUR = 1;             // [2,14,57,1] Probe
inline constexpr int AUTRE = 2;               // [2,14,57,2] Other
inline constexpr int OUTIL_FIXE = 3;          // [2,14,57,3] Fixed tool
inline constexpr int VOLUME_RUPTURE_MM3 = 24; // Break volume (mm3)
inline constexpr int POSITION_BEC = 25;       // Cutting-edge position
inline constexpr int FRAISAGE = 50;           // Milling
inline constexpr int TOURNAGE = 49;           // Turning
inline constexpr int ROND = 37;               // Round
inline constexpr int TRIANGLE = 32;           // Triangle
inline constexpr int CARRE = 31;              // Square
inline constexpr int PENTAGONE = 46;          // Pentagon
inline constexpr int HEXAGONE = 44;           // Hexagon
inline constexpr int OCTOGONE = 45;           // Octagon
inline constexpr int LOSANGE = 33;            // Rhombic
inline constexpr int PARALLELOGRAMME = 40;    // Parallelogram
inline constexpr int PROFIL_CAO_2D = 51;      // 2-D CAD profile
} // namespace MsgForme

// [2,15|16,n,0]: the texts the extension's and the holder's groups share, a part of a tool's
// list row.
namespace MsgPartieOutil {
inline constexpr int AUCUNE = 2;                 // No extension, No holder
inline constexpr int CYLINDRIQUE = 3;            // Cylindrical
inline constexpr int CYLINDRIQUE_CHANFREINE = 4; // Cylindrical, chamfered
} // namespace MsgPartieOutil

// [2,15,n,d]: Extension
namespace MsgRallonge {
inline constexpr int GROUPE = 15;
inline constexpr int RALLONGE = 0;        // Extension
inline constexpr int PAS_RALLONGE = 2;    // No extension
inline constexpr int CYLINDRIQUE = 3;     // Cylindrical
inline constexpr int FORME_RALLONGE = 9;  // Extension shape
inline constexpr int TEXTE_0_GAUCHE = 10; // 0° left
inline constexpr int TEXTE_0_DROITE = 11; // 0° right
inline constexpr int FICHIER_CAO_3D = 7;  // 3-D CAD file
inline constexpr int RALLONGE_2 = 1;      // Extension
} // namespace MsgRallonge

// [2,16,n,d]: Holder
namespace MsgAttachement {
inline constexpr int GROUPE = 16;
inline constexpr int ATTACHEMENT = 0;            // Holder
inline constexpr int PAS_ATTACHEMENT = 2;        // No holder
inline constexpr int CYLINDRIQUE = 3;            // Cylindrical
inline constexpr int CYLINDRIQUE_CHANFREINE = 4; // Cylindrical, chamfered
inline constexpr int TYPE_ACCESSOIRE = 17;       // Accessory type
inline constexpr int FICHIER_CAO_3D = 7;         // 3-D CAD file
inline constexpr int MODELE = 18;                // Model
inline constexpr int TYPE_ATTACHEMENT = 9;       // Holder type
inline constexpr int PREDEFINI = 8;              // Predefined
inline constexpr int PRISMATIQUE_GAUCHE = 10;    // Prismatic, left
inline constexpr int PRISMATIQUE_DROITE = 11;    // Prismatic, right
inline constexpr int CYLINDRIQUE_2 = 12;         // Cylindrical
inline constexpr int ROTATIONS = 13;             // Rotations
inline constexpr int AUTOUR_X_DEGRES = 14;       // About X (degrees)
inline constexpr int AUTOUR_Y_DEGRES = 15;       // About Y (degrees)
inline constexpr int AUTOUR_Z_DEGRES = 16;       // About Z (degrees)
inline constexpr int ATTACHEMENT_2 = 1;          // Holder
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
inline constexpr int FICHIER_OUTIL = 1;                      // Tool file
inline constexpr int REPERTOIRE_MEMOIRE = 6;                 // Memory folder
} // namespace MsgAssociations

// [2,25,n,d]: Stock
namespace MsgBrut {
inline constexpr int GROUPE = 25;
inline constexpr int VALIDE = 13;           // Validated
inline constexpr int NON_VALIDE = 1;        // [2,25,13,1] Not validated
inline constexpr int PIECE_VALIDEE = 2;     // [2,25,13,2] Part validated
inline constexpr int PIECE_NON_VALIDEE = 3; // [2,25,13,3] Part not validated
inline constexpr int TOLERANCES = 17;       // Tolerances
inline constexpr int FACETTES = 14;         // Facets
inline constexpr int REVOLUTION = 15;       // Revolution
inline constexpr int TOL = 16;              // Tol
inline constexpr int NOUVEAU_BRUT = 8;      // New stock
} // namespace MsgBrut

// [2,26,n,d]: Definition (the stock's)
namespace MsgDefinitionBrut {
inline constexpr int GROUPE = 26;
inline constexpr int DEFINITION = 0; // Definition
inline constexpr int BOITE = 2;      // Box
inline constexpr int CYLINDRE = 3;   // Cylinder
inline constexpr int MODELE = 4;     // Model
inline constexpr int SIMULATION = 5; // Simulation
inline constexpr int CAO_2D = 6;     // 2-D CAD
inline constexpr int PROFIL = 7;     // Profile
} // namespace MsgDefinitionBrut

// [2,27,n,d]: Placement (the stock's)
namespace MsgPlacementBrut {
inline constexpr int GROUPE = 27;
inline constexpr int MISE_POSITION = 0; // Placement
} // namespace MsgPlacementBrut

// [2,28,n,d]: New user
namespace MsgNouvelUtilisateur {
inline constexpr int GROUPE = 28;
inline constexpr int NOUVEL_UTILISATEUR = 0;   // New user
inline constexpr int LOCAL = 5;                // Local
inline constexpr int PUBLIC = 6;               // Public
inline constexpr int AUTRE = 7;                // Other
inline constexpr int NOM = 1;                  // Name
inline constexpr int ADMINISTRATEUR = 2;       // Administrator
inline constexpr int MOT_PASSE = 3;            // Password
inline constexpr int CONFIRMATION = 4;         // Confirmation
inline constexpr int REPERTOIRE_PRINCIPAL = 8; // Main folder
} // namespace MsgNouvelUtilisateur

// [2,29,n,d]: the login dialog
namespace MsgConnexion {
inline constexpr int GROUPE = 29;
inline constexpr int UTILISATEUR = 1;                  // User
inline constexpr int MOT_PASSE = 2;                    // Password
inline constexpr int GAMMES = 3;                       // Process plans
inline constexpr int OUVRIR = 4;                       // Open
inline constexpr int NOUVELLE = 5;                     // New
inline constexpr int SUPPRIMER = 6;                    // Delete
inline constexpr int CHARGER_ESPACE_TRAVAIL_GAMME = 8; // Load the plan's workspace
} // namespace MsgConnexion

// [2,30,n,d]: Choose a folder
namespace MsgChoisissezDossier {
inline constexpr int GROUPE = 30;
inline constexpr int CHOISISSEZ_DOSSIER = 0;           // Choose a folder
inline constexpr int RAPPORT_ECRIT = 3;                // [2,30,0,3] The report is written.
inline constexpr int RAPPORT_PAS_PU_ETRE = 5;          // [2,30,0,5] The report could not be written.
inline constexpr int DOSSIER_ATTACHEMENTS = 4;         // Folder of the holders
inline constexpr int REGROUPER_EXPORT_ARCHIVE_ZIP = 5; // Pack the export into a zip archive
inline constexpr int DOSSIERS = 1;                     // Folders:
inline constexpr int LECTEURS = 2;                     // Drives:
inline constexpr int NOM_DOSSIER = 3;                  // Folder name:
inline constexpr int OK = 6;                           // OK
inline constexpr int ANNULER = 7;                      // Cancel
inline constexpr int AIDE = 8;                         // Help
inline constexpr int RESEAU = 9;                       // Network...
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

// [2,38,n,d]: the chamfer cutter dialog
namespace MsgFraiseChanfrein {
inline constexpr int GROUPE = 38;
inline constexpr int FRAISE_CHANFREINER = 1; // Chamfer cutter
} // namespace MsgFraiseChanfrein

// [2,39,n,d]: the conical cutter dialog
namespace MsgFraiseConique {
inline constexpr int GROUPE = 39;
inline constexpr int FRAISE_CONIQUE = 1; // Conical cutter
} // namespace MsgFraiseConique

// [2,40,n,d]: the insert cutter dialog
namespace MsgFraisePlaquette {
inline constexpr int GROUPE = 40;
inline constexpr int FRAISE_PLAQUETTES = 1; // Insert cutter
} // namespace MsgFraisePlaquette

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
inline constexpr int COUCHES_NON_COUPANTES = 4; // Non-cutting layers
inline constexpr int AXE = 8;                   // Axis
} // namespace MsgFichierSource

// [2,42,n,d]: the tap dialog
namespace MsgTaraud {
inline constexpr int GROUPE = 42;
inline constexpr int TARAUD = 1; // Tap
} // namespace MsgTaraud

// [2,43,n,d]: the standard cutter dialog
namespace MsgFraiseStandard {
inline constexpr int GROUPE = 43;
inline constexpr int FRAISE_STANDARD = 1; // Standard cutter
} // namespace MsgFraiseStandard

// [2,44,n,d]: the drill dialog
namespace MsgForet {
inline constexpr int GROUPE = 44;
inline constexpr int FORET = 1; // Drill
} // namespace MsgForet

// [2,45,n,d]: New tool library
namespace MsgNouvelleLibrairieOutils {
inline constexpr int GROUPE = 45;
inline constexpr int NOUVELLE_LIBRAIRIE_OUTILS = 0; // New tool library
inline constexpr int NOM = 1;                       // Name
inline constexpr int COMPENSATION_DEFAUT = 2;       // Default compensation
inline constexpr int RAYON = 3;                     // Radius
inline constexpr int LONGUEUR = 4;                  // Length
} // namespace MsgNouvelleLibrairieOutils

// [2,46,n,d]: a box's limits
namespace MsgLimitesBoite {
inline constexpr int GROUPE = 46;
inline constexpr int XMIN = 1;               // Xmin
inline constexpr int YMIN = 2;               // Ymin
inline constexpr int ZMIN = 3;               // Zmin
inline constexpr int XMAX = 4;               // Xmax
inline constexpr int YMAX = 5;               // Ymax
inline constexpr int ZMAX = 6;               // Zmax
inline constexpr int AUTOUR_TRAJECTOIRE = 7; // Around the tool path
inline constexpr int AUTOUR_PIECES = 8;      // Around the parts
} // namespace MsgLimitesBoite

// [2,47,n,d]: Axis
namespace MsgAxe {
inline constexpr int GROUPE = 47;
inline constexpr int X = 6;                  // X
inline constexpr int TEXTE_7 = 7;            // Y
inline constexpr int Z = 8;                  // Z
inline constexpr int AXE = 1;                // Axis
inline constexpr int HMIN = 2;               // Hmin
inline constexpr int HMAX = 3;               // Hmax
inline constexpr int RMIN = 4;               // Rmin
inline constexpr int RMAX = 5;               // Rmax
inline constexpr int AUTOUR_TRAJECTOIRE = 9; // Around the tool path
inline constexpr int AUTOUR_PIECES = 10;     // Around the parts
} // namespace MsgAxe

// [2,48,n,d]: the model file of a shape
namespace MsgFichierModele {
inline constexpr int GROUPE = 48;
inline constexpr int FICHIER_MODELE = 1;   // Model file
inline constexpr int DOSSIER_MODELES = 2;  // Models folder
inline constexpr int AUTRE_FICHIER = 3;    // Other file
inline constexpr int FILTRE = 8;           // Filter
inline constexpr int COUCHES = 4;          // Layers
inline constexpr int APPLIQUER = 6;        // Apply
inline constexpr int REPERE_REFERENCE = 5; // Reference frame
} // namespace MsgFichierModele

// [2,49,n,d]: New stock
namespace MsgNouveauBrut {
inline constexpr int GROUPE = 49;
} // namespace MsgNouveauBrut

// [2,50,n,d]: User to modify
namespace MsgUtilisateurModifier {
inline constexpr int GROUPE = 50;
inline constexpr int TITRE = 0;                // Modify the users (the caption)
inline constexpr int NOM = 2;                  // Name
inline constexpr int ADMINISTRATEUR = 3;       // Administrator
inline constexpr int LOCAL = 6;                // Local
inline constexpr int PUBLIC = 7;               // Public
inline constexpr int AUTRE = 8;                // Other
inline constexpr int UTILISATEUR_MODIFIER = 1; // User to modify
inline constexpr int NOUVEAU_MOT_PASSE = 4;    // New password
inline constexpr int CONFIRMATION = 5;         // Confirmation
inline constexpr int REPERTOIRE_PRINCIPAL = 9; // Main folder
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
inline constexpr int TRAJECTOIRE_JUSQU_POSITION_COURANTE = 1;   // [2,51,8,1] Path up to the current position
inline constexpr int TRAJECTOIRE_CORRIGEE = 2;                  // [2,51,8,2] Compensated path
inline constexpr int AFFICHAGE = 5;                             // [2,51,8,5] Display
inline constexpr int PAS_DYNAMIQUE = 3;                         // [2,51,8,3] Dynamic steps
inline constexpr int LIGNES_PAS = 4;                            // [2,51,8,4] Lines per step
inline constexpr int TOUS = 2;                                  // [2,51,7,2] All
inline constexpr int AUCUN = 1;                                 // [2,51,7,1] None
inline constexpr int TRAJECTOIRES_OUTILS_CHARGES_SEULEMENT = 3; // [2,51,7,3] Paths of the loaded tools only
inline constexpr int DEPLACEMENTS_SANS_OUTIL = 4;               // [2,51,7,4] Moves without a tool
inline constexpr int TOUTES = 2;                                // [2,51,6,2] All
inline constexpr int AUCUNE = 1;                                // [2,51,6,1] None
inline constexpr int TOUS_2 = 1;                                // [2,51,9,1] All
inline constexpr int AUCUN_2 = 2;                               // [2,51,9,2] None
inline constexpr int DISTANCE_ENTRE_FLECHES = 4;                // [2,51,9,4] Distance between arrows
inline constexpr int FLECHES_DIRECTION = 3;                     // [2,51,9,3] Direction arrows
inline constexpr int MM = 5;                                    // [2,51,9,5] mm
inline constexpr int AFFICHER_FLECHES = 6;                      // [2,51,9,6] Draw the arrows
inline constexpr int AFFICHAGE_2 = 1;                           // Display
inline constexpr int ALERTES = 2;                               // Alerts
inline constexpr int COLLISIONS = 4;                            // Collisions
inline constexpr int PAS = 5;                                   // Steps
inline constexpr int TYPE_AFFICHAGE = 1;                        // [2,51,1,1] Display type
inline constexpr int TEMPS_REEL = 2;                            // [2,51,1,2] Real time
inline constexpr int TEMPS_MACHINE_ENTRE_DEUX = 3;              // [2,51,1,3] Machine time between two pictures
inline constexpr int IMAGE_TOUS_BLOCS = 4;                      // [2,51,1,4] A picture every N blocks
inline constexpr int BLOCS_ENTRE_DEUX_IMAGES = 5;               // [2,51,1,5] Blocks between two pictures
inline constexpr int RENDU_FIN_USINAGE = 6;                     // [2,51,1,6] Rendering at the end of machining
inline constexpr int VOLUME_MATIERE_ENLEVEE = 7;                // [2,51,1,7] Removed volume
inline constexpr int DEGRE_PRECISION = 8;                       // [2,51,1,8] Precision degree
inline constexpr int GESTION_CHUTES = 9;                        // [2,51,1,9] Waste handling
inline constexpr int ESPACE_TRAVAIL_PROPRE_SIMULATION = 10;     // [2,51,1,10] Own window layout during the simulation
inline constexpr int MACHINE_REFERENCE = 11;                    // [2,51,1,11] Reference machine
inline constexpr int CANAL_REFERENCE = 12;                      // [2,51,1,12] Reference channel
inline constexpr int PIECES_FERMEES_COMPARAISON = 13;           // [2,51,1,13] Closed parts in the comparison
inline constexpr int BRUT_SIMULE_SEUL = 14;                     // [2,51,1,14] Single simulated stock
inline constexpr int PIECE_SIMULEE_SEULE = 15;                  // [2,51,1,15] Single simulated part
inline constexpr int ALERTES_OUTIL = 10;                        // [2,51,2,10] Tool alerts
inline constexpr int COUPE_RAPIDE = 1;                          // [2,51,2,1] Cutting in a rapid move
inline constexpr int BROCHE_ARRETEE = 2;                        // [2,51,2,2] Stopped spindle
inline constexpr int PARTIE_NON_COUPANTE_MATIERE = 3;           // [2,51,2,3] Non-cutting edge in the material
inline constexpr int MARQUE_ALERTE = 4;                         // [2,51,2,4] A scratch mark is an alert
inline constexpr int PARTIE_NON_COUPANTE_TANGENTE = 5;          // [2,51,2,5] Non-cutting part tangent to the material
inline constexpr int ATTACHEMENT_MATIERE = 6;                   // [2,51,2,6] Holder in the material
inline constexpr int BRIDE_TOUCHEE = 8;                         // [2,51,2,8] Fixture touched
inline constexpr int VOLUME_LIMITE_OUTIL_ATTEINT = 9;           // [2,51,2,9] Tool volume limit reached
inline constexpr int ENLEVEMENT_MATIERE_ALERTE = 11;            // [2,51,2,11] Material removal with an alert
inline constexpr int VERIFIER_LONGUEUR_SOUS_ATTACHEMENT = 12;   // [2,51,2,12] Check the length under the holder
inline constexpr int MM_2 = 13;                                 // [2,51,2,13] mm
inline constexpr int CALCULER_LONGUEUR_MINIMALE_SOUS = 14;    // [2,51,2,14] Compute the minimal length under the holder
inline constexpr int DISTANCE_GARDE = 15;                     // [2,51,2,15] Guard distance
inline constexpr int MACHINE_MACHINE = 1;                     // [2,51,4,1] Machine / machine
inline constexpr int MACHINE_BRUT = 2;                        // [2,51,4,2] Machine / stock
inline constexpr int MACHINE_PIECE = 3;                       // [2,51,4,3] Machine / part
inline constexpr int MACHINE_BRIDE = 4;                       // [2,51,4,4] Machine / fixture
inline constexpr int MACHINE_OUTIL = 5;                       // [2,51,4,5] Machine / tool
inline constexpr int OUTIL_BRUT = 6;                          // [2,51,4,6] Tool / stock
inline constexpr int OUTIL_BRIDE = 7;                         // [2,51,4,7] Tool / fixture
inline constexpr int OUTIL_PIECE = 8;                         // [2,51,4,8] Tool / part
inline constexpr int RESERVE_MACHINE = 9;                     // [2,51,4,9] Machine clearance
inline constexpr int RESERVE_BRUT = 10;                       // [2,51,4,10] Stock clearance
inline constexpr int RESERVE_PIECE = 11;                      // [2,51,4,11] Part clearance
inline constexpr int RESERVE_BRIDE = 12;                      // [2,51,4,12] Fixture clearance
inline constexpr int ARRET = 1;                               // [2,51,5,1] Stop
inline constexpr int CHAQUE_CHANGEMENT_OUTIL = 2;             // [2,51,5,2] At each tool change
inline constexpr int CODE = 3;                                // [2,51,5,3] On the code
inline constexpr int TOUS_3 = 4;                              // [2,51,5,4] Every
inline constexpr int MOTS_ENTIERS_SEULEMENT = 7;              // [2,51,5,7] Whole words only
inline constexpr int BLOCS = 5;                               // [2,51,5,5] blocks
inline constexpr int ALARMES = 6;                             // [2,51,5,6] alarms
inline constexpr int VOLUME_LIMITE_OUTIL = 13;                // [2,51,5,13] When the tool's volume limit is reached
inline constexpr int IMAGES = 8;                              // [2,51,5,8] Pictures
inline constexpr int IMAGE_TOUS_BLOCS_2 = 9;                  // [2,51,5,9] A picture every N blocks
inline constexpr int IMAGE_TOUTES_ALARMES = 10;               // [2,51,5,10] A picture every N alarms
inline constexpr int IMAGE_CHAQUE_CHANGEMENT_OUTIL = 11;      // [2,51,5,11] A picture at each tool change
inline constexpr int FICHIER = 12;                            // [2,51,5,12] File
inline constexpr int COMPRESSEUR = 14;                        // [2,51,5,14] Compressor
inline constexpr int IMAGE = 16;                              // [2,51,5,16] One picture for
inline constexpr int TRAMES = 17;                             // [2,51,5,17] frames
inline constexpr int AFFICHAGE_DYNAMIQUE_SANS_ENLEVEMENT = 1; // [2,51,3,1] Dynamic display without material removal
inline constexpr int ARBEL_USINAGE_SOLIDE = 2;                // [2,51,3,2] ARBEL: solid machining
inline constexpr int DELLOW_COUPE_RAPIDE = 3;                 // [2,51,3,3] DELLOW: rapid cut
inline constexpr int FENNIC_MULTI_COUPE = 4;                  // [2,51,3,4] FENNIC: multi-cut
inline constexpr int CORVIN_Z_BUFFER = 5;                     // [2,51,3,5] CORVIN: Z-buffer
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
inline constexpr int GENERAL = 1;                       // General
inline constexpr int COULEUR = 2;                       // Colour
inline constexpr int MATIERE_DEFAUT = 5;                // Default material
inline constexpr int RUBRIQUE_SOMBRE = 4;               // [2,54,4,d]: Dark
inline constexpr int SOMBRE = 1;                        // [2,54,4,1] Dark
inline constexpr int CLAIR = 2;                         // [2,54,4,2] Light
inline constexpr int RUBRIQUE_MAT = 3;                  // [2,54,3,d]: Matt
inline constexpr int MAT = 1;                           // [2,54,3,1] Matt
inline constexpr int BRILLANT = 2;                      // [2,54,3,2] Glossy
inline constexpr int RUBRIQUE_OPAQUE = 15;              // [2,54,15,d]: Opaque
inline constexpr int OPAQUE_TEXTE = 1;                  // [2,54,15,1] Opaque
inline constexpr int TRANSPARENT_TEXTE = 2;             // [2,54,15,2] Transparent
inline constexpr int RAYONNEMENT = 16;                  // Radiance
inline constexpr int TEXTURE = 1;                       // [2,54,6,1] Texture
inline constexpr int ECHELLE_PIXELS_MM = 3;             // [2,54,6,3] Scale (pixels/mm)
inline constexpr int EFFETS_MIROIR = 4;                 // [2,54,6,4] Mirror effects
inline constexpr int RUBRIQUE_PIECE = 13;               // [2,54,13,d]: Part
inline constexpr int PIECE = 1;                         // [2,54,13,1] Part
inline constexpr int RUBRIQUE_BRIDE = 11;               // [2,54,11,d]: Fixture
inline constexpr int BRIDE = 1;                         // [2,54,11,1] Fixture
inline constexpr int RUBRIQUE_BRUT = 12;                // [2,54,12,d]: Stock
inline constexpr int BRUT = 1;                          // [2,54,12,1] Stock
inline constexpr int RUBRIQUE_PARTIE_COUPANTE = 9;      // [2,54,9,d]: Cutting part
inline constexpr int PARTIE_COUPANTE = 1;               // [2,54,9,1] Cutting part
inline constexpr int PARTIE_NON_COUPANTE = 2;           // [2,54,9,2] Non-cutting part
inline constexpr int RALLONGE = 3;                      // [2,54,9,3] Extension
inline constexpr int ATTACHEMENT = 4;                   // [2,54,9,4] Holder
inline constexpr int RUBRIQUE_SOL_1 = 14;               // [2,54,14,d]: Floor 1
inline constexpr int SOL_1 = 1;                         // [2,54,14,1] Floor 1
inline constexpr int SOL_2 = 2;                         // [2,54,14,2] Floor 2
} // namespace MsgGeneral

// [2,57,n,d]: Display
namespace MsgAffichage {
inline constexpr int GROUPE = 57;
inline constexpr int MODE_AFFICHAGE_FENETRES_OPENGL = 1;        // Display of the OpenGL windows in dialogs:
inline constexpr int OPENGL = 1;                                // [2,57,1,1] OpenGL
inline constexpr int IMAGE = 2;                                 // [2,57,1,2] Picture
inline constexpr int AFFICHAGE = 0;                             // Display
inline constexpr int RENDU_REALISTE = 3;                        // Realistic rendering
inline constexpr int AFFICHAGES_SIMPLIFIES_LORS_MOUVEMENTS = 2; // Simplified display during manual moves
inline constexpr int OMBRE = 4;                                 // Shadow
inline constexpr int DISPLAY_LIST = 14;                         // Display lists
inline constexpr int EXTENSIONS_OPENGL = 15;                    // OpenGL extensions
inline constexpr int SIMULATION_EXACTE = 5;                     // Exact simulation
inline constexpr int UTILISATION_CARTE_OPENGL = 6;              // Use the OpenGL card
inline constexpr int AFFICHAGE_REPERE_RGB = 7;                  // RGB axes
inline constexpr int FILTRES = 8;                               // Filters
inline constexpr int PROGRAMME = 9;                             // Program:
inline constexpr int PIECE_BRUT_BRIDE = 10;                     // Part/Stock/Fixture:
inline constexpr int AFFICHAGE_GRANDES_ICONES = 11;             // Large icons
inline constexpr int BARRES_OUTILS = 12;                        // In the toolbars
inline constexpr int ARBRES = 13;                               // In the trees
} // namespace MsgAffichage

// [2,58,n,d]: Fixture
namespace MsgBride {
inline constexpr int GROUPE = 58;
inline constexpr int NOUVELLE_BRIDE = 8; // New fixture
} // namespace MsgBride

// [2,59,n,d]: Definition (a fixture's)
namespace MsgDefinitionBride {
inline constexpr int GROUPE = 59;
inline constexpr int DEFINITION = 0; // Definition
inline constexpr int BOITE = 2;      // Box
inline constexpr int CYLINDRE = 3;   // Cylinder
inline constexpr int MODELE = 4;     // Model
inline constexpr int CAO_2D = 5;     // 2-D CAD
inline constexpr int PROFIL = 6;     // Profile
} // namespace MsgDefinitionBride

// [2,60,n,d]: New fixture
namespace MsgNouvelleBride {
inline constexpr int GROUPE = 60;
} // namespace MsgNouvelleBride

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
inline constexpr int MISE_POSITION = 0;        // Positioning
inline constexpr int ELEMENTS_POSITIONNER = 1; // Elements to place
inline constexpr int SANS_CALAGE = 2;          // Without clamping
inline constexpr int CALAGE = 3;               // With clamping
inline constexpr int TRANSLATION = 4;          // Translation
inline constexpr int X = 5;                    // X
inline constexpr int Y = 6;                    // Y
inline constexpr int Z = 7;                    // Z
inline constexpr int PAS = 8;                  // Step
inline constexpr int ROTATION = 9;             // Rotation
inline constexpr int REMISE_ZERO = 10;         // Reset
inline constexpr int MACHINE = 13;             // Machine
inline constexpr int TABLE = 14;               // Table
} // namespace MsgMisePosition

// [2,64,n,d]: New part
namespace MsgNouvellePiece {
inline constexpr int GROUPE = 64;
} // namespace MsgNouvellePiece

// [2,65,n,d]: Part
namespace MsgPiece {
inline constexpr int GROUPE = 65;
inline constexpr int REPERE_MANUEL = 9;  // Manual frame
inline constexpr int DEFINITION = 11;    // Definition
inline constexpr int MISE_POSITION = 12; // Placement
inline constexpr int MODELE_CAO = 1;     // [2,65,11,1] CAD model
inline constexpr int CAO_2D = 2;         // [2,65,11,2] 2-D CAD
inline constexpr int NOUVELLE_PIECE = 2; // New part
} // namespace MsgPiece

// [2,66,n,d]: Manual frame
namespace MsgRepereManuel {
inline constexpr int GROUPE = 66;
inline constexpr int REPERE_MANUEL = 0;     // Manual frame
inline constexpr int ORIGINE_X = 1;         // Origin X
inline constexpr int ORIGINE_Y = 2;         // Origin Y
inline constexpr int ORIGINE_Z = 3;         // Origin Z
inline constexpr int ROTATION_AUTOUR_X = 4; // Rotation about X (°)
inline constexpr int ROTATION_AUTOUR_Y = 5; // Rotation about Y (°)
inline constexpr int ROTATION_AUTOUR_Z = 6; // Rotation about Z (°)
inline constexpr int SYMETRIE = 7;          // Symmetry
} // namespace MsgRepereManuel

// [2,67,n,d]: Position change
namespace MsgChangementPosition {
inline constexpr int GROUPE = 67;
inline constexpr int CHANGEMENT_POSITION = 0; // Position change
inline constexpr int ELEMENT_DEPLACER = 1;    // Element to move
inline constexpr int TRANSLATION = 2;         // Translation
inline constexpr int ROTATION = 3;            // Rotation
} // namespace MsgChangementPosition

// [2,68,n,d]: Mount
namespace MsgMontage {
inline constexpr int GROUPE = 68;
inline constexpr int MONTAGE = 0;        // Mount
inline constexpr int ELEMENT_MONTER = 1; // Element to mount
inline constexpr int TABLE_INITIALE = 2; // Initial table
} // namespace MsgMontage

// [2,69,n,d]: Unmount
namespace MsgDemontage {
inline constexpr int GROUPE = 69;
inline constexpr int DEMONTAGE = 0;        // Unmount
inline constexpr int ELEMENT_DEMONTER = 1; // Element to unmount
} // namespace MsgDemontage

// [2,74,n,d]: Tools
namespace MsgOutils {
inline constexpr int GROUPE = 74;
inline constexpr int LAYER_NOMBRE_ENTIER_POSITIF = 6; // A layer is a whole number from 0 up:
inline constexpr int OUTILS = 0;                      // Tools
inline constexpr int OUTILS_CAO_2D = 5;               // 2-D CAD tools
inline constexpr int LAYER_COUPANT = 1;               // Cutting layer:
inline constexpr int LAYER_NON_COUPANT = 2;           // Non-cutting layer:
inline constexpr int LAYER_RALLONGE = 3;              // Extension layer:
inline constexpr int AXE_DEFINITION = 4;              // Definition axis:
} // namespace MsgOutils

// [2,76,n,d]: Tolerances
namespace MsgTolerancesSimulation {
inline constexpr int GROUPE = 76;
inline constexpr int TOLERANCES = 0;                   // Tolerances
inline constexpr int TOLERANCE_ENLEVEMENT_MATIERE = 4; // Material-removal tolerance
inline constexpr int EBAUCHE = 5;                      // Roughing
inline constexpr int SEMI_FINITION = 6;                // Semi-finishing
inline constexpr int FINITION = 7;                     // Finishing
inline constexpr int FILTRAGE_TRAJECTOIRES = 12;       // Trajectory filtering
inline constexpr int DEGRE_PRECISION = 13;             // Precision degree
} // namespace MsgTolerancesSimulation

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
inline constexpr int RUBRIQUE_NOUVEAU = 11;               // [2,77,11,d]: New
inline constexpr int NOUVEAU = 2;                         // [2,77,11,2] New
inline constexpr int SUPPRIMER = 3;                       // [2,77,11,3] Delete
inline constexpr int LIGNES = 1;                          // [2,77,11,1] Rows
inline constexpr int POINTE_OUTIL = 4;                    // [2,77,11,4] Tool tip
inline constexpr int POSITION_POINTE_ITN = 5;             // [2,77,11,5] Tip position (ITN)
inline constexpr int AUCUNE = 6;                          // [2,77,11,6] None
} // namespace MsgCorrecteurs

// [2,79,n,d]: Origins
namespace MsgOrigines {
inline constexpr int GROUPE = 79;
inline constexpr int ORIGINES = 0;                              // Origins
inline constexpr int RUBRIQUE_ORIGINE = 4;                      // [2,79,4,d]: Origin
inline constexpr int ORIGINE = 1;                               // [2,79,4,1] Origin
inline constexpr int OBJET = 5;                                 // Object
inline constexpr int TABLE = 6;                                 // Table
inline constexpr int TETE = 1;                                  // [2,79,6,1] Head
inline constexpr int BRUT = 2;                                  // [2,79,6,2] Stock
inline constexpr int BRIDE = 3;                                 // [2,79,6,3] Fixture
inline constexpr int PIECE = 4;                                 // [2,79,6,4] Part
inline constexpr int ORIGINES_REMPLACENT_CELLES_CONTROLEUR = 1; // These origins replace the controller's at start
inline constexpr int ORIGINE_ACTIVE = 2;                        // Active origin
inline constexpr int RELATIF = 3;                               // Relative to
inline constexpr int TABLE_2 = 7;                               // Table
inline constexpr int TETE_2 = 1;                                // [2,79,7,1] Head
inline constexpr int ELEMENT = 2;                               // [2,79,7,2] Element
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
inline constexpr int COULEURS = 0;  // Colours
} // namespace MsgCouleurs

// [2,84,n,d]: general colours
namespace MsgCouleursGenerales {
inline constexpr int GROUPE = 84;
inline constexpr int FOND = 1;                 // Background
inline constexpr int SOL = 7;                  // Floor
inline constexpr int PIECE = 2;                // Part
inline constexpr int BRUT = 3;                 // Stock
inline constexpr int BRIDE = 4;                // Fixture
inline constexpr int DEPLACEMENTS_RAPIDES = 5; // Rapid moves
inline constexpr int DEPLACEMENTS_TRAVAIL = 6; // Work moves
inline constexpr int PLANS_COUPE = 9;          // Cut planes
inline constexpr int FOND_DEGRADE = 8;         // Gradient background
} // namespace MsgCouleursGenerales

// [2,85,n,d]: the tool's colours
namespace MsgCouleursOutil {
inline constexpr int GROUPE = 85;
inline constexpr int PARTIE_COUPANTE = 1;     // Cutting part
inline constexpr int PARTIE_NON_COUPANTE = 2; // Non-cutting part
inline constexpr int RALLONGE = 3;            // Extension
inline constexpr int PORTE_OUTIL = 4;         // Holder
} // namespace MsgCouleursOutil

// [2,86,n,d]: the machining colours by tool
namespace MsgCouleursUsinage {
inline constexpr int GROUPE = 86;
inline constexpr int OUTILS_FINISSANT_0 = 1;  // Tools ending in 0
inline constexpr int OUTILS_FINISSANT_1 = 2;  // Tools ending in 1
inline constexpr int OUTILS_FINISSANT_2 = 3;  // Tools ending in 2
inline constexpr int OUTILS_FINISSANT_3 = 4;  // Tools ending in 3
inline constexpr int OUTILS_FINISSANT_4 = 5;  // Tools ending in 4
inline constexpr int OUTILS_FINISSANT_5 = 6;  // Tools ending in 5
inline constexpr int OUTILS_FINISSANT_6 = 7;  // Tools ending in 6
inline constexpr int OUTILS_FINISSANT_7 = 8;  // Tools ending in 7
inline constexpr int OUTILS_FINISSANT_8 = 9;  // Tools ending in 8
inline constexpr int OUTILS_FINISSANT_9 = 10; // Tools ending in 9
} // namespace MsgCouleursUsinage

// [2,87,n,d]: the machine's colours by axis
namespace MsgCouleursMachine {
inline constexpr int GROUPE = 87;
inline constexpr int AXE_X = 1; // Axis X
inline constexpr int AXE_Y = 2; // Axis Y
inline constexpr int AXE_Z = 3; // Axis Z
inline constexpr int AXE = 4;   // Axis A
inline constexpr int AXE_B = 5; // Axis B
inline constexpr int AXE_C = 6; // Axis C
inline constexpr int AXE_U = 7; // Axis U
inline constexpr int AXE_V = 8; // Axis V
inline constexpr int AXE_W = 9; // Axis W
} // namespace MsgCouleursMachine

// [2,94,n,d]: Save
namespace MsgSauvegarde {
inline constexpr int GROUPE = 94;
inline constexpr int SAUVEGARDE = 0;              // Save
inline constexpr int BRUTS = 1;                   // Stocks
inline constexpr int NOM_FICHIER = 2;             // File name
inline constexpr int STL_BINAIRE = 3;             // Binary STL
inline constexpr int FORMAT_INTERNE = 4;          // Internal format
inline constexpr int FORMAT_INTERNE_TOURNAGE = 5; // Internal turning format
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
inline constexpr int LUMIERES = 1;                  // Lights
inline constexpr int LUMIERE_AMBIANTE = 2;          // Ambient light
inline constexpr int COULEUR = 7;                   // Colour
inline constexpr int DIRECTION = 9;                 // Direction
inline constexpr int SPOT = 8;                      // Spot
inline constexpr int LUMIERE_SPOT = 1;              // [2,95,8,1] Spot light
inline constexpr int OMBRE = 10;                    // [2,95,8,10] Shadow
inline constexpr int ANGLE_CONE = 2;                // [2,95,8,2] Cone angle
inline constexpr int EXPOSANT = 3;                  // [2,95,8,3] Exponent
inline constexpr int ATTENUATION_CONSTANTE = 4;     // [2,95,8,4] Constant attenuation
inline constexpr int ATTENUATION_LINEAIRE = 5;      // [2,95,8,5] Linear attenuation
inline constexpr int ATTENUATION_QUADRATIQUE = 6;   // [2,95,8,6] Quadratic attenuation
inline constexpr int X = 7;                         // [2,95,8,7] X
inline constexpr int Y = 8;                         // [2,95,8,8] Y
inline constexpr int Z = 9;                         // [2,95,8,9] Z
inline constexpr int REINITIALISER = 11;            // [2,95,8,11] Reset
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
inline constexpr int PROFIL_TOURNAGE = 5;             // [2,96,3,5] Turning profile
inline constexpr int IGES = 6;                        // [2,96,3,6] IGES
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
inline constexpr int OPSKIP = 0;                     // OPSKIP
inline constexpr int RUBRIQUE_BLOC_OPTIONNEL = 1;    // [2,99,1,d]: Optional block
inline constexpr int BLOC_OPTIONNEL = 1;             // [2,99,1,1] Optional block
inline constexpr int ACTIF = 2;                      // [2,99,1,2] On
inline constexpr int RUBRIQUE_APPELER_PROGRAMME = 2; // [2,99,2,d]: Call a program
inline constexpr int APPELER_PROGRAMME = 1;          // [2,99,2,1] Call a program
inline constexpr int BLOCS_OPTIONNELS = 3;           // Optional blocks
inline constexpr int PROGRAMME = 4;                  // Program
inline constexpr int BLOCS_ISO = 5;                  // ISO blocks
} // namespace MsgOpskip

// [2,100,n,d]: Simulations
namespace MsgPreferencesSimulations {
inline constexpr int GROUPE = 100;
inline constexpr int SIMULATIONS = 0;                           // Simulations
inline constexpr int RUBRIQUE_OPTIMISATION_GROS_PROGRAMMES = 1; // [2,100,1,d]: Large programs
inline constexpr int OPTIMISATION_GROS_PROGRAMMES = 4;          // [2,100,1,4] Large programs
inline constexpr int PAS_UTILISER_VUES_ISO = 2;                 // [2,100,1,2] Do not use the isometric views
inline constexpr int PAS_AFFICHER_FILAIRE_PROGRAMME = 3;        // [2,100,1,3] Do not show the program's wire display
inline constexpr int PARCOURS_PROGRAMME_DURANT_SIMULATION = 2;  // Program followed during the simulation
inline constexpr int PARCOURS_PROGRAMME_ARBEL = 1;              // [2,100,2,1] Follow the program in ARBEL
inline constexpr int PARCOURS_PROGRAMME_FENNIC = 2;             // [2,100,2,2] Follow the program in FENNIC
inline constexpr int PARCOURS_PROGRAMME_DELLOW = 3;             // [2,100,2,3] Follow the program in DELLOW
inline constexpr int PARCOURS_PROGRAMME_CORVIN = 4;             // [2,100,2,4] Follow the program in CORVIN
} // namespace MsgPreferencesSimulations

// [2,101,n,d]: Offset
namespace MsgDecalage {
inline constexpr int GROUPE = 101;
inline constexpr int DECALAGE = 0;                   // Offset
inline constexpr int REGLAGES_DECALAGE_ONT_PAS = 13; // [2,101,0,13] The offset settings were not applied. Apply them?
inline constexpr int AUCUN = 1;                      // [2,101,0,1] Unchanged
inline constexpr int DECALAGE_2 = 2;                 // [2,101,0,2] Offset
inline constexpr int SURFACE_PROJETEE = 3;           // [2,101,0,3] Projected surface
inline constexpr int VALEUR_DECALAGE = 4;            // [2,101,0,4] Offset value
inline constexpr int PROJECTION = 5;                 // [2,101,0,5] Projection
inline constexpr int Z_MINIMUM = 6;                  // [2,101,0,6] Minimum Z
inline constexpr int DIRECTION = 7;                  // [2,101,0,7] Direction
inline constexpr int AXE_MODELE = 8;                 // [2,101,0,8] Model axis
inline constexpr int AXE_ROTATION = 9;               // [2,101,0,9] Rotation axis
inline constexpr int PROFIL_REVOLUTION = 10;         // [2,101,0,10] Revolution profile
inline constexpr int APPLIQUER = 11;                 // [2,101,0,11] Apply
inline constexpr int BRIDE_TOURNAGE = 12;            // [2,101,0,12] Turning fixture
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
inline constexpr int ETAPES = 1;                 // Phases
inline constexpr int ALERTES = 4;                // Alerts
inline constexpr int ARRETER = 5;                // Stop
inline constexpr int PROGRESSION = 9;            // Progress
inline constexpr int CLIC_DROIT = 6;             // Right click
inline constexpr int MESURE_COMPARAISON = 7;     // Measures the comparison
inline constexpr int EXPORTE = 8;                // Exports
inline constexpr int OBJETS_COMPARES = 10;       // Compared objects
inline constexpr int BRUT = 1;                   // [2,103,10,1] Stock
inline constexpr int PIECE = 2;                  // [2,103,10,2] Part
} // namespace MsgComparaisonBrutPiece

// [2,104,n,d]: Colour scale
namespace MsgEchelleCouleurs {
inline constexpr int GROUPE = 104;
inline constexpr int ECHELLE_COULEURS = 0;             // Colour scale
inline constexpr int EXECUTION_APRES_MODIFICATION = 3; // Run after each change
inline constexpr int BRUT_PIECE = 1;                   // Stock - part
inline constexpr int ECHELLE = 2;                      // [2,104,1,2] Scale
inline constexpr int PAS = 3;                          // [2,104,1,3] Step
inline constexpr int BORNE_BASSE = 10;                 // [2,104,1,10] Lower bound
inline constexpr int BORNE_HAUTE = 4;                  // [2,104,1,4] Upper bound
inline constexpr int MATIERE_AFFICHEE = 5;             // [2,104,1,5] Material shown
inline constexpr int SURPLUS_MATIERE = 6;              // [2,104,1,6] Excess material
inline constexpr int MANQUE_MATIERE = 7;               // [2,104,1,7] Missing material
inline constexpr int REFERENCE = 9;                    // [2,104,1,9] Reference
inline constexpr int PIECE_BRUT = 1;                   // [2,104,1,1] Part - stock
inline constexpr int COMPARAISON = 2;                  // Comparison
inline constexpr int DEUX_COULEURS = 1;                // [2,104,2,1] Two colours
inline constexpr int ZONES = 2;                        // [2,104,2,2] Zones
inline constexpr int DISTANCES = 3;                    // [2,104,2,3] Distances
inline constexpr int COMPARAISON_SOLIDES = 4;          // [2,104,2,4] Solid comparison
} // namespace MsgEchelleCouleurs

// [2,108,n,d]: Cut planes
namespace MsgPlansCoupe {
inline constexpr int GROUPE = 108;
inline constexpr int PLANS_COUPE = 0;             // Cut planes
inline constexpr int PLAN = 6;                    // Plane
inline constexpr int INVERSER_NORMALE = 7;        // Reverse the normal
inline constexpr int NOUVEAU_PLAN = 10;           // New plane
inline constexpr int SUPPRIMER_PLAN = 11;         // Delete the plane
inline constexpr int COUPE_AFFICHEE_SCENE = 12;   // Cut display in the scene
inline constexpr int TOUS_BRUTS = 13;             // Every stock
inline constexpr int ORIENTATION = 1;             // Orientation
inline constexpr int AXE_X = 1;                   // [2,108,1,1] X axis
inline constexpr int AXE_Y = 2;                   // [2,108,1,2] Y axis
inline constexpr int AXE_Z = 3;                   // [2,108,1,3] Z axis
inline constexpr int NORMALE_SURFACE_CLIQUEE = 4; // [2,108,1,4] Normal of a picked surface
inline constexpr int COMPOSANTES = 5;             // [2,108,1,5] Components
inline constexpr int CENTRE_ALESAGE = 9;          // [2,108,1,9] Bore centre
inline constexpr int I = 6;                       // [2,108,1,6] I
inline constexpr int J = 7;                       // [2,108,1,7] J
inline constexpr int K = 8;                       // [2,108,1,8] K
inline constexpr int POSITION = 2;                // Position
inline constexpr int X = 1;                       // [2,108,2,1] X
inline constexpr int Y = 2;                       // [2,108,2,2] Y
inline constexpr int Z = 3;                       // [2,108,2,3] Z
inline constexpr int COORDONNEES = 4;             // [2,108,2,4] Coordinates
inline constexpr int POINT_CLIQUE = 5;            // [2,108,2,5] Picked point
inline constexpr int BRUT = 6;                    // [2,108,2,6] Stock
inline constexpr int DEPLACEMENT_DYNAMIQUE = 3;   // Dynamic move
inline constexpr int MIN_TEXTE = 1;               // [2,108,3,1] Min
inline constexpr int MAX_TEXTE = 2;               // [2,108,3,2] Max
inline constexpr int PAS = 9;                     // Step
inline constexpr int RESTAURER = 4;               // Restore
inline constexpr int ENLEVER_COUPES = 8;          // Remove the cuts
inline constexpr int ASPECT = 5;                  // Appearance
inline constexpr int CONTOUR = 1;                 // [2,108,5,1] Contour
inline constexpr int COULEUR = 3;                 // [2,108,5,3] Colour
inline constexpr int COUPE = 2;                   // [2,108,5,2] Section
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
inline constexpr int AXE = 1;                  // [2,109,2,1] Axis
inline constexpr int VALEUR = 4;               // [2,109,2,4] Value
inline constexpr int MINIMUM = 2;              // [2,109,2,2] Minimum
inline constexpr int MAXIMUM = 3;              // [2,109,2,3] Maximum
inline constexpr int ZERO = 5;                 // [2,109,2,5] Zero
} // namespace MsgPositionAxes

// [2,110,n,d]: a turning insert's orientation and thickness
namespace MsgPlaquetteTournage {
inline constexpr int GROUPE = 110;
inline constexpr int EPAISSEUR = 2;   // Thickness
inline constexpr int ORIENTATION = 1; // Orientation (°)
} // namespace MsgPlaquetteTournage

// [2,111,n,d]: the simulation file of a stock
namespace MsgFichierSimulation {
inline constexpr int GROUPE = 111;
inline constexpr int FICHIER_SIMULATION = 1;  // Simulation file
inline constexpr int DOSSIER_SIMULATIONS = 2; // Simulations folder
inline constexpr int AUTRE_FICHIER = 3;       // Other file
} // namespace MsgFichierSimulation

// [2,113,n,d]: Batch run
namespace MsgExecutionBatch {
inline constexpr int GROUPE = 113;
inline constexpr int EXECUTION_BATCH = 0;              // Batch run
inline constexpr int FREQUENCE = 3;                    // Frequency
inline constexpr int FOIS = 1;                         // [2,113,3,1] Once
inline constexpr int TOUS_JOURS = 2;                   // [2,113,3,2] Every day
inline constexpr int TOUTES_SEMAINES = 3;              // [2,113,3,3] Every week
inline constexpr int TOUS_MOIS = 4;                    // [2,113,3,4] Every month
inline constexpr int POSTE_DISTANT = 4;                // Remote computer
inline constexpr int NOEUD_CLUSTER = 1;                // [2,113,4,1] Cluster node
inline constexpr int EXECUTER_MAINTENANT = 1;          // [2,113,0,1] Run now
inline constexpr int EXECUTER_PLUS_TARD = 2;           // [2,113,0,2] Run later
inline constexpr int ANNULER_EXECUTION_PROGRAMMEE = 3; // [2,113,0,3] Cancel the scheduled run
inline constexpr int HEURE_HH_MM = 1;                  // Time (HH:mm)
inline constexpr int DATE_JJ_MM_AAAA = 1;              // [2,113,1,1] Date (dd-mm-yyyy)
inline constexpr int UTILISATEUR = 2;                  // User
inline constexpr int MOT_PASSE = 1;                    // [2,113,2,1] Password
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
inline constexpr int AUCUN_BATCH = 1;          // [2,114,20,1] No batch has run yet.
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
inline constexpr int CORRECTION = 1;         // Correction
inline constexpr int CORRECTEURS_DEFAUT = 2; // Default correctors
inline constexpr int RAYON = 3;              // Radius
inline constexpr int LONGUEUR = 5;           // Length
inline constexpr int RAYON_TORE = 4;         // Torus radius
} // namespace MsgCorrection

// [2,122,n,d]: Information
namespace MsgInformations {
inline constexpr int GROUPE = 122;
inline constexpr int INFORMATIONS = 0; // Information
inline constexpr int SOCIETE = 1;      // Company
inline constexpr int NOM = 1;          // [2,122,1,1] Name
inline constexpr int ADRESSE = 2;      // [2,122,1,2] Address
inline constexpr int CODE_POSTAL = 3;  // [2,122,1,3] Postcode
inline constexpr int VILLE = 4;        // [2,122,1,4] Town
inline constexpr int TELEPHONE = 5;    // [2,122,1,5] Telephone
inline constexpr int FAX = 6;          // [2,122,1,6] Fax
inline constexpr int E_MAIL = 7;       // [2,122,1,7] E-mail
inline constexpr int UTILISATEUR = 2;  // User
inline constexpr int NOM_2 = 1;        // [2,122,2,1] Name
inline constexpr int E_MAIL_2 = 2;     // [2,122,2,2] E-mail
} // namespace MsgInformations

// [2,123,n,d]: Source file
namespace MsgFichierSourceLancerKalvex {
inline constexpr int GROUPE = 123;
inline constexpr int FICHIER_PAS_PU_ETRE = 9; // The file could not be loaded.
inline constexpr int FICHIER_SOURCE = 0;      // Source file
inline constexpr int COUCHES = 8;             // Layers
inline constexpr int APPLIQUER = 5;           // Apply
inline constexpr int LANCER_KALVEX = 4;       // Start Kalvex
} // namespace MsgFichierSourceLancerKalvex

// [2,124,n,d]: Source file
namespace MsgFichierSourceCao {
inline constexpr int GROUPE = 124;
inline constexpr int FICHIER_SOURCE = 0; // Source file
inline constexpr int COUCHES = 1;        // Layers
inline constexpr int APPLIQUER = 2;      // Apply
} // namespace MsgFichierSourceCao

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
inline constexpr int IMPORT_GAMME = 0;                  // Import of a plan
inline constexpr int NOUVEAU = 2;                       // New
inline constexpr int REMPLACER = 3;                     // Replace
inline constexpr int GAMME = 4;                         // Plan
inline constexpr int MACHINE = 1;                       // [2,128,4,1] Machine
inline constexpr int LIBRAIRIE_OUTILS = 2;              // [2,128,4,2] Tool library
inline constexpr int BRIDE = 3;                         // [2,128,4,3] Fixture
inline constexpr int BRUT = 4;                          // [2,128,4,4] Stock
inline constexpr int PIECE = 5;                         // [2,128,4,5] Part
inline constexpr int PROGRAMME_ISO = 6;                 // [2,128,4,6] ISO program
inline constexpr int PROGRAMME_APT = 7;                 // [2,128,4,7] APT program
inline constexpr int COCHEZ_TYPES_FICHIERS_PEUVENT = 1; // Tick the kinds of files that may replace yours:
inline constexpr int CONSERVER_FICHIERS_REMPLACES_SAUVEGARDES =
    8; // [2,128,4,8] Keep the replaced files as _old backups
} // namespace MsgImportGamme

// [2,129,n,d]: Tolerances
namespace MsgTolerances {
inline constexpr int GROUPE = 129;
inline constexpr int FICHIERS_CAO = 10;             // CAD files
inline constexpr int FICHIER = 10;                  // [2,129,10,10] File
inline constexpr int FACETTES = 11;                 // [2,129,10,11] Facets
inline constexpr int REVOLUTION = 12;               // [2,129,10,12] Revolution
inline constexpr int TOLERANCE_NOMBRE_DECIMAL = 30; // [2,129,10,30] A tolerance is a decimal number:
inline constexpr int TOLERANCES = 0;                // Tolerances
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
inline constexpr int USINAGE_2 = 11;                          // [2,131,7,11] Machining
inline constexpr int PIECES_2 = 12;                           // [2,131,7,12] Parts
} // namespace MsgRapportGamme

// [2,132,n,d]: Film playback
namespace MsgLectureFilm {
inline constexpr int GROUPE = 132;
inline constexpr int LECTURE_FILM = 0;            // Film playback
inline constexpr int DELAI_ENTRE_DEUX_IMAGES = 2; // Delay between two images
inline constexpr int MONTRER_IMAGE = 1;           // Show only one image in n
inline constexpr int IMAGES = 1;                  // [2,132,1,1] Images (n)
inline constexpr int MS = 1;                      // [2,132,2,1] ms
} // namespace MsgLectureFilm

// [2,133,n,d]: Axes
namespace MsgAxes {
inline constexpr int GROUPE = 133;
inline constexpr int CORRESPONDANCE_AXES = 4; // Axis correspondence
inline constexpr int REGISTRE_SUIVANT = 1;    // [2,133,4,1] (next register)
inline constexpr int TRIEDRE_PRINCIPAL = 5;   // Principal trihedron
inline constexpr int CANAL = 6;               // Channel
inline constexpr int REGISTRE_MACHINE = 1;    // Machine register
inline constexpr int REGISTRE_CONTROLEUR = 2; // Controller register
inline constexpr int AXE_PRINCIPAL = 3;       // Principal axis
} // namespace MsgAxes

// [2,134,n,d]: Machines
namespace MsgMachines {
inline constexpr int GROUPE = 134;
inline constexpr int MACHINES = 0; // Machines
inline constexpr int OK = 1;       // OK
inline constexpr int ANNULER = 2;  // Cancel
inline constexpr int DOSSIER = 3;  // Folder
inline constexpr int FICHIER = 4;  // File
inline constexpr int TYPE = 5;     // Type
} // namespace MsgMachines

// [2,135,n,d]: Machine synchronisation
namespace MsgSynchronisationMachines {
inline constexpr int GROUPE = 135;
inline constexpr int SYNCHRONISATION_MACHINES = 1; // Machine synchronisation
inline constexpr int NOMBRE_MACHINES = 1;          // [2,135,1,1] Number of machines
inline constexpr int SYNCHRONISATION_CANAUX = 2;   // Channel synchronisation
inline constexpr int NOMBRE_CANAUX = 1;            // [2,135,2,1] Number of channels
inline constexpr int OK = 3;                       // OK
inline constexpr int ANNULER = 4;                  // Cancel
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

// [2,153,n,d]: inserting an element
namespace MsgInsertion {
inline constexpr int GROUPE = 153;
inline constexpr int DEVANT = 3;    // In front
inline constexpr int DERRIERE = 4;  // Behind
inline constexpr int PLAQUETTE = 1; // Insert
inline constexpr int SECTION = 2;   // Section
} // namespace MsgInsertion

// [2,154,n,d]: Display reference
namespace MsgReferenceAffichage {
inline constexpr int GROUPE = 154;
inline constexpr int REFERENCE_AFFICHAGE = 0;            // Display reference
inline constexpr int CANAL = 4;                          // Channel
inline constexpr int REFERENCE = 1;                      // Reference
inline constexpr int NUMEROS = 2;                        // Numbers
inline constexpr int HEAD = 3;                           // Head
inline constexpr int SUIVRE_BRUT_PENDANT_SIMULATION = 5; // Follow the stock during the simulation
} // namespace MsgReferenceAffichage

// [2,155,n,d]: the axes' limits
namespace MsgLimitesAxes {
inline constexpr int GROUPE = 155;
inline constexpr int RUBRIQUE_SANS_OUTIL = 4; // [2,155,4,d]: No tool
inline constexpr int SANS_OUTIL = 24;         // [2,155,4,24] No tool
inline constexpr int OUTIL = 23;              // [2,155,4,23] Tool
inline constexpr int RUBRIQUE_AXE = 3;        // [2,155,3,d]: Axis
} // namespace MsgLimitesAxes

// [2,156,n,d]: Tolerances
namespace MsgTolerancesMachine {
inline constexpr int GROUPE = 156;
inline constexpr int RUBRIQUE_DECOUPAGE_MOUVEMENTS = 1;         // [2,156,1,d]: Subdivision of moves
inline constexpr int DECOUPAGE_MOUVEMENTS = 1;                  // [2,156,1,1] Subdivision of moves
inline constexpr int ARCS_G2_G3 = 2;                            // [2,156,1,2] Arcs (G2, G3)
inline constexpr int MOUVEMENTS_ROTATIFS_DEGRES = 3;            // [2,156,1,3] Rotary moves (degrees)
inline constexpr int MOUVEMENTS_ROTATIFS_RAPIDE_DEGRES = 4;     // [2,156,1,4] Rotary moves in rapid (degrees)
inline constexpr int ERREUR_CORDALE_NURBS = 5;                  // [2,156,1,5] NURBS chordal error
inline constexpr int MOUVEMENTS_LINEAIRES_TETES_PARALLELES = 6; // [2,156,1,6] Linear moves of parallel heads
inline constexpr int NOMBRE_MAXIMAL_POINTS = 7;                 // [2,156,1,7] Maximum number of points
inline constexpr int ERREUR_MAXIMALE_INTERPOLATION_CIRCULAIRE =
    8;                                                        // [2,156,1,8] Maximum error of circular interpolation
inline constexpr int LONGUEUR_ARC_MINIMALE = 9;               // [2,156,1,9] Minimum arc length
inline constexpr int MOUVEMENT_MINIMAL_CORRECTION_RAYON = 10; // [2,156,1,10] Minimum move in radius compensation
inline constexpr int FILTRE_TRAJECTOIRE = 11;                 // [2,156,1,11] Trajectory filter
inline constexpr int CONTROLES_TRAJECTOIRE = 12;              // [2,156,1,12] Trajectory checks
} // namespace MsgTolerancesMachine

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
inline constexpr int POSITION_2 = 1;     // Position
inline constexpr int RTCP = 2;           // RTCP
inline constexpr int MODE_RAPIDE = 3;    // Rapid mode
inline constexpr int TABLE_2 = 4;        // Table
inline constexpr int TETE_2 = 5;         // Head
inline constexpr int OUTIL_2 = 6;        // Tool
} // namespace MsgSelection

// [2,159,n,d]: Parameters
namespace MsgParametres {
inline constexpr int GROUPE = 159;
inline constexpr int PARAMETRES = 0;                // Parameters
inline constexpr int PHASE = 1;                     // Phase
inline constexpr int ASSEMBLAGE = 12;               // Assembly
inline constexpr int ANGLE_DEPOUILLE = 3;           // Clearance angle (°)
inline constexpr int ANGLE_ACCOUPLEMENT_X = 4;      // Coupling angle X (°)
inline constexpr int ANGLE_ACCOUPLEMENT_Z = 5;      // Coupling angle Z (°)
inline constexpr int DEFINITION = 10;               // Definition
inline constexpr int LONGUEUR_SOUS_BROCHE = 1;      // [2,159,12,1] Length under spindle
inline constexpr int LONGUEUR_SOUS_ATTACHEMENT = 2; // [2,159,12,2] Length under holder
inline constexpr int PAS = 3;                       // [2,159,12,3] Step
inline constexpr int BLOQUER = 4;                   // [2,159,12,4] Block
inline constexpr int GENERAL = 13;                  // General
inline constexpr int NUMERO_APPEL = 1;              // [2,159,13,1] Call number
inline constexpr int NUMERO_POSTE = 2;              // [2,159,13,2] Pot number
inline constexpr int REFERENCE = 3;                 // [2,159,13,3] Reference
inline constexpr int COULEUR_USINAGE = 8;           // Machining colour
inline constexpr int DEFAUT = 7;                    // Default
inline constexpr int RUPTURE = 11;                  // Break
inline constexpr int AVANCE_MAXIMALE_MM_MIN = 2;    // Maximum feed (mm/min)
} // namespace MsgParametres

// [2,160,n,d]: the APT cutter dialog
namespace MsgFraiseApt {
inline constexpr int GROUPE = 160;
inline constexpr int FRAISE_APT = 1; // APT cutter
} // namespace MsgFraiseApt

// [2,161,n,d]: Mouse and keys
namespace MsgSourisClavier {
inline constexpr int GROUPE = 161;
inline constexpr int SOURIS_CLAVIER = 0;                // Mouse and keys
inline constexpr int RUBRIQUE_AUCUN = 1;                // [2,161,1,d]: None
inline constexpr int RUBRIQUE_TRANSLATION = 2;          // [2,161,2,d]: Pan
inline constexpr int RUBRIQUE_PROFIL_UTILISATEUR = 3;   // [2,161,3,d]: User profile
inline constexpr int ACTION = 1;                        // [2,161,0,1] Action:
inline constexpr int SELECTIONNER_PROFIL = 2;           // [2,161,0,2] Choose a profile
inline constexpr int TRANSLATION = 1;                   // [2,161,2,1] Pan
inline constexpr int SELECTION_OBJET = 2;               // [2,161,2,2] Pick an object
inline constexpr int SELECTION_SECONDAIRE = 3;          // [2,161,2,3] Secondary pick
inline constexpr int ZOOM = 4;                          // [2,161,2,4] Zoom
inline constexpr int ORBITE = 6;                        // [2,161,2,6] Orbit
inline constexpr int ORBITE_AUTOUR_AXE_BOITE = 7;       // [2,161,2,7] Orbit about the box axis
inline constexpr int ROTATION_AUTOUR_X = 8;             // [2,161,2,8] Rotation about X
inline constexpr int ROTATION_AUTOUR_Y = 9;             // [2,161,2,9] Rotation about Y
inline constexpr int ROTATION_AUTOUR_Z = 10;            // [2,161,2,10] Rotation about Z
inline constexpr int TRACKBALL_AUTOUR_ORIGINE = 11;     // [2,161,2,11] Trackball about the origin
inline constexpr int TRACKBALL_AUTOUR_AXE_BOITE = 12;   // [2,161,2,12] Trackball about the box axis
inline constexpr int CENTRE_ROTATION_SOUS_CURSEUR = 13; // [2,161,2,13] Rotation centre under the cursor
inline constexpr int CENTRE_ROTATION_DESACTIVE = 14;    // [2,161,2,14] Rotation centre off
inline constexpr int ACTION_VUE = 15;                   // [2,161,2,15] View's action
inline constexpr int SELECTION_MULTIPLE = 16;           // [2,161,2,16] Multiple pick
inline constexpr int MENU_CONTEXTUEL = 17;              // [2,161,2,17] Context menu
} // namespace MsgSourisClavier

// [2,162,n,d]: Machine activation
namespace MsgActivationMachine {
inline constexpr int GROUPE = 162;
inline constexpr int ACTIVATION_MACHINE = 0; // Machine activation
inline constexpr int AUCUNE_MACHINE = 5;     // [2,162,0,5] No machine
inline constexpr int NUMERO_MACHINE = 1;     // [2,162,0,1] Machine number
inline constexpr int OK = 2;                 // [2,162,0,2] OK
inline constexpr int ANNULER = 3;            // [2,162,0,3] Cancel
inline constexpr int MACHINE = 4;            // [2,162,0,4] Machine
} // namespace MsgActivationMachine

// [2,163,n,d]: Film compressor
namespace MsgCompresseurFilm {
inline constexpr int GROUPE = 163;
inline constexpr int COMPRESSEUR_FILM = 0; // Film compressor
inline constexpr int COMPRESSEUR = 1;      // Compressor
inline constexpr int QUALITE = 2;          // Quality (%)
inline constexpr int OK = 3;               // OK
inline constexpr int ANNULER = 4;          // Cancel
} // namespace MsgCompresseurFilm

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
inline constexpr int NOM = 1;                       // Name
} // namespace MsgNouveauFichierVariables

// [2,168,n,d]: a frame's angles
namespace MsgAnglesRepere {
inline constexpr int GROUPE = 168;
inline constexpr int POSITION = 6;    // Position
inline constexpr int ORIENTATION = 7; // Orientation
inline constexpr int ANGLES = 4;      // Angles
inline constexpr int DIRECTION = 5;   // Direction
inline constexpr int ANGLE_X = 1;     // Angle X (°)
inline constexpr int ANGLE_Y = 2;     // Angle Y (°)
inline constexpr int ANGLE_Z = 3;     // Angle Z (°)
} // namespace MsgAnglesRepere

// [2,169,n,d]: the layers and frames of a CAD file
namespace MsgCouchesReperes {
inline constexpr int GROUPE = 169;
inline constexpr int COUCHES = 1;           // Layers
inline constexpr int REPERES = 2;           // Frames
inline constexpr int APPLIQUER_COUCHES = 3; // Apply the layers
} // namespace MsgCouchesReperes

// [2,130,5,n]: the measure dialog's pick instructions (n 1 to 16), how a point is picked (17)
// and how a typed point is taken (18)
namespace MsgConsigneMesure {
inline constexpr int GROUPE = 130;
inline constexpr int CONSIGNE = 5;
} // namespace MsgConsigneMesure

// [2,171,n,d]: Measure
namespace MsgMesure {
inline constexpr int GROUPE = 171;
inline constexpr int MESURE = 0;                // Measure
inline constexpr int MONDE = 6;                 // World
inline constexpr int OUTIL_POINTS_POINTES = 10; // Tool %d, points picked: %d
inline constexpr int ACCROCHAGE = 1;            // Snap
inline constexpr int OBJETS_POINTES = 2;        // Objects picked
inline constexpr int NOM = 3;                   // Name
inline constexpr int REPERE = 4;                // Frame
inline constexpr int POINT_SAISI = 5;           // Typed point
} // namespace MsgMesure

// [2,172,n,d]: the measure's snapping
namespace MsgAccrochageMesure {
inline constexpr int GROUPE = 172;
} // namespace MsgAccrochageMesure

// [2,173,n,d]: the measured object
namespace MsgObjetMesure {
inline constexpr int GROUPE = 173;
} // namespace MsgObjetMesure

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
inline constexpr int MOT_PASSE_INCORRECT = 1;     // Wrong password.
inline constexpr int CHOISISSEZ_GAMME_OUVRIR = 2; // Choose a process plan to open.
} // namespace MsgMotPasseIncorrect

// [3,4,n,d]: The user's name is empty.
namespace MsgNomUtilisateurVide {
inline constexpr int GROUPE = 4;
inline constexpr int NOM_UTILISATEUR_VIDE = 1;             // The user's name is empty.
inline constexpr int MOT_PASSE_CONFIRMATION_DIFFERENT = 2; // The password and its confirmation differ.
inline constexpr int ENREGISTRER_GAMME_OUVERTE_AVANT = 3;  // Save the open process plan before the user changes?
inline constexpr int SEUL_ADMINISTRATEUR_PEUT_FAIRE = 4;   // Only an administrator may do this.
} // namespace MsgNomUtilisateurVide

// [3,5,n,d]: a file of that name exists
namespace MsgNomFichierExiste {
inline constexpr int GROUPE = 5;
inline constexpr int FICHIER_NOM_EXISTE_DEJA = 1; // A file of that name already exists.
} // namespace MsgNomFichierExiste

// [3,6,n,d]: a stock of that name exists
namespace MsgBrutExisteDeja {
inline constexpr int GROUPE = 6;
} // namespace MsgBrutExisteDeja

// [3,7,n,d]: "Delete the folder and everything in it: "
namespace MsgSupprimerRepertoireTout {
inline constexpr int GROUPE = 7;
inline constexpr int SUPPRIMER_REPERTOIRE_TOUT_CONTENU = 1;         // "Delete the folder and everything in it: "
inline constexpr int IMPOSSIBLE_SUPPRIMER_TOUT_REPERTOIRE = 2;      // "Cannot delete the whole folder "
inline constexpr int REPERTOIRE_PRINCIPAL_CONTIENT_REPERTOIRES = 3; // This main folder holds another user's folders...
} // namespace MsgSupprimerRepertoireTout

// [3,9,n,d]: a controller and kinematics are missing
namespace MsgControleurCinematique {
inline constexpr int GROUPE = 9;
inline constexpr int CHOISISSEZ_ABORD_CONTROLEUR_CINEMATIQUE = 1; // Choose a controller and a kinematics first.
inline constexpr int INSTALLATION_NOMME_PAS_CONTROLEUR = 2;       // the installation names no controller or kinematics
inline constexpr int CHOISISSEZ_ABORD_INSTALLATION = 3;           // Choose an installation or a kinematics first...
} // namespace MsgControleurCinematique

// [3,10,n,d]: a fixture of that name exists
namespace MsgBrideExisteDeja {
inline constexpr int GROUPE = 10;
} // namespace MsgBrideExisteDeja

// [3,13,n,d]: This file already exists.
namespace MsgFichierExisteDeja {
inline constexpr int GROUPE = 13;
inline constexpr int FICHIER_EXISTE_DEJA = 1;         // This file already exists.
inline constexpr int CINEMATIQUE_NOM_EXISTE_DEJA = 1; // [3,13,1,1] A kinematics of this name already exists.
} // namespace MsgFichierExisteDeja

// [3,14,n,d]: a part of that name exists
namespace MsgPieceExisteDeja {
inline constexpr int GROUPE = 14;
} // namespace MsgPieceExisteDeja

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
inline constexpr int ENREGISTRER = 6;                    // Save
inline constexpr int PARCOURIR = 9;                      // Browse...
} // namespace MsgCommandesDialogues

// [8,2,n,d]: Windows
namespace MsgBarreFenetres {
inline constexpr int GROUPE = 2;
inline constexpr int FENETRES = 0;                   // Windows
inline constexpr int NOUVELLE_FENETRE_SCENE = 1;     // New scene window
inline constexpr int NOUVELLE_FENETRE_PROGRAMME = 2; // New program window
inline constexpr int FENETRE_TOUS_CANAUX = 7;        // Window of every channel
inline constexpr int ARBRE_GAMME_SEUL = 3;           // Plan tree only
inline constexpr int ARBRE_GAMME_BATCH = 4;          // Plan tree and batch
inline constexpr int MONTRER_CANAUX = 6;             // Show the channels
inline constexpr int BATCH_SEUL = 5;                 // Batch only
} // namespace MsgBarreFenetres

// [8,4,n,d]: Program
namespace MsgBarreProgramme {
inline constexpr int GROUPE = 4;
inline constexpr int PROGRAMME = 0;                // Program
inline constexpr int TRAJECTOIRE_CORRIGEE = 8;     // Compensated toolpath
inline constexpr int PREMIERE_LIGNE = 1;           // First line
inline constexpr int DERNIERE_LIGNE = 4;           // Last line
inline constexpr int CHERCHER = 5;                 // Find
inline constexpr int BLOC_SUIVANT = 3;             // Next block
inline constexpr int BLOC_PRECEDENT = 2;           // Previous block
inline constexpr int DEBUT_PLAGE_TRAJECTOIRE = 6;  // Start of the toolpath range
inline constexpr int FIN_PLAGE_TRAJECTOIRE = 7;    // End of the toolpath range
inline constexpr int OUVRIR_PROGRAMME = 9;         // Open the program
inline constexpr int FERMER_PROGRAMME = 10;        // Close the program
inline constexpr int MODIFIER_PROGRAMME = 11;      // Edit the program
inline constexpr int SUPPRIMER_MARQUES_ARRET = 12; // Remove every stop mark
inline constexpr int AFFICHAGE_TRAJECTOIRE = 13;   // Toolpath display
inline constexpr int TRAJECTOIRE_OUTIL = 1;        // [8,4,13,1] Toolpath of the tool
inline constexpr int TRAJECTOIRE_PHASE = 2;        // [8,4,13,2] Toolpath of the phase
inline constexpr int VARIABLES_CANAL = 16;         // Channel variables
inline constexpr int NUMEROTATION_BLOCS = 17;      // Block numbering
inline constexpr int BLOC_COURANT = 18;            // Current block
} // namespace MsgBarreProgramme

// [8,5,n,d]: Loading
namespace MsgBarreChargement {
inline constexpr int GROUPE = 5;
inline constexpr int CHARGEMENT = 0;               // Loading
inline constexpr int CHARGER_MACHINE = 1;          // Load a machine
inline constexpr int CHARGER_LIBRAIRIE_OUTILS = 2; // Load a tool library
inline constexpr int CHARGER_BRUT = 3;             // Load a stock
inline constexpr int CHARGER_BRIDE = 5;            // Load a fixture
inline constexpr int EXPORTER_OBJETS = 6;          // Export the objects
inline constexpr int CHARGER_PIECE = 4;            // Load a part
} // namespace MsgBarreChargement

// [8,8,n,d]: the film toolbar's picture buttons
namespace MsgBarreImages {
inline constexpr int GROUPE = 8;
inline constexpr int PREMIERE_IMAGE = 1;   // First picture
inline constexpr int IMAGE_PRECEDENTE = 2; // Previous picture
inline constexpr int IMAGE_SUIVANTE = 3;   // Next picture
inline constexpr int DERNIERE_IMAGE = 4;   // Last picture
} // namespace MsgBarreImages

// [8,12,n,d]: Detail
namespace MsgBarreDetail {
inline constexpr int GROUPE = 12;
inline constexpr int DETAIL = 0; // Detail
} // namespace MsgBarreDetail

// [11,6,n,d]: Revolution profile
namespace MsgProfilRevolution {
inline constexpr int GROUPE = 6;
inline constexpr int PROFIL_REVOLUTION = 0; // Revolution profile
} // namespace MsgProfilRevolution

// [11,9,n,d]: (no source file)
namespace MsgPasFichierSource {
inline constexpr int GROUPE = 9;
inline constexpr int PAS_FICHIER_SOURCE = 0; // (no source file)
} // namespace MsgPasFichierSource

// [15,2,n,d]: Program information
namespace MsgInformationsProgramme {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE_INFORMATIONS_PROGRAMME = 0; // [15,2,0,d]: Program information
inline constexpr int INFORMATIONS_PROGRAMME = 1;          // [15,2,0,1] Program information
} // namespace MsgInformationsProgramme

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
inline constexpr int PROGRAMMES_GAMME_ONT_ETE = 1;              // Programs of the plan were changed. Save them?
inline constexpr int NOUVEAU_DOSSIER = 3;                       // New folder
inline constexpr int SUPPRIMER_GAMME = 4;                       // "Delete the process plan "
inline constexpr int RUBRIQUE_QUITTER_ORVANIX = 6;              // [6,4,6,d]: Quit Orvanix?
inline constexpr int QUITTER_ORVANIX = 1;                       // [6,4,6,1] Quit Orvanix?
inline constexpr int INSTALLATION_ETE_MODIFIEE_ENREGISTRER = 2; // The installation was changed. Save it?
inline constexpr int RETIRER_BATCH = 7;                         // Take out of the batch
inline constexpr int CHOISISSEZ_DOSSIER = 5;                    // Choose a folder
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
inline constexpr int PRINCIPALE = 0;        // Main
inline constexpr int CHARGER_VIDEO = 13;    // Load a video
inline constexpr int NOUVELLE_GAMME = 1;    // New plan
inline constexpr int OUVRIR_GAMME = 2;      // Open a plan
inline constexpr int ENREGISTRER_GAMME = 3; // Save the plan
inline constexpr int IMPRIMER = 10;         // Print
inline constexpr int COUPER = 6;            // Cut
inline constexpr int COPIER = 5;            // Copy
inline constexpr int COLLER = 7;            // Paste
inline constexpr int ANNULER = 8;           // Undo
inline constexpr int RETABLIR = 9;          // Redo
inline constexpr int AIDE = 12;             // Help
} // namespace MsgBarrePrincipale

// [8,3,n,d]: Scene
namespace MsgScene {
inline constexpr int GROUPE = 3;
inline constexpr int IMAGE_FILM = 13;          // Film frame
inline constexpr int VUE_STANDARD = 15;        // Standard view
inline constexpr int SCENE = 0;                // Scene
inline constexpr int VUE_XY = 4;               // View XY
inline constexpr int VUE_XZ = 6;               // View XZ
inline constexpr int VUE_YZ = 5;               // View YZ
inline constexpr int FILAIRE = 7;              // Wireframe
inline constexpr int ARETES_CACHEES = 8;       // Hidden edges
inline constexpr int OMBRE = 9;                // Shaded
inline constexpr int TRAJECTOIRE = 10;         // Toolpath
inline constexpr int REPERE_MACHINE = 1;       // Machine frame
inline constexpr int VUE_AJUSTEE = 3;          // Fitted view
inline constexpr int REFERENCE_AFFICHAGE = 14; // Display reference
inline constexpr int REPERE_PIECE = 2;         // Part frame
inline constexpr int LOUPE = 12;               // Zoom box
} // namespace MsgScene

// [8,6,n,d]: Simulation
namespace MsgSimulation {
inline constexpr int GROUPE = 6;
inline constexpr int PAUSE = 3;              // Pause
inline constexpr int USINER = 4;             // Machine
inline constexpr int SIMULATION = 0;         // Simulation
inline constexpr int RETOUR_DEBUT = 1;       // Back to the start
inline constexpr int CHARGER_PROGRAMMES = 2; // Load the programs
inline constexpr int PARAMETRES_USINAGE = 5; // Machining parameters
inline constexpr int COMPARAISON_PIECE = 6;  // Comparison with the part
inline constexpr int MESURE = 7;             // Measure
inline constexpr int PAS_PAS = 8;            // Step by step
inline constexpr int PLANS_COUPE = 9;        // Cut planes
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
inline constexpr int DELAI_ENTRE_AFFICHAGES = 1;     // Delay between displays
inline constexpr int DELAI_AFFICHAGE = 2;            // Display delay
inline constexpr int BLOCS_ENTRE_AFFICHAGES = 3;     // Blocks between displays
inline constexpr int BLOC_PLUS = 4;                  // One block more
inline constexpr int BLOC_MOINS = 5;                 // One block less
inline constexpr int SANS_ATTENTE = 6;               // Without waiting
} // namespace MsgVitesseSimulation

// [8,17,n,d]: View along ZX
namespace MsgVueSuivantZx {
inline constexpr int GROUPE = 17;
inline constexpr int RUBRIQUE_VUE_SUIVANT_ZX = 0; // [8,17,0,d]: View along ZX
inline constexpr int VUE_SUIVANT_ZX = 1;          // [8,17,0,1] View along ZX
inline constexpr int VUE_SUIVANT_XZ = 2;          // [8,17,0,2] View along XZ
} // namespace MsgVueSuivantZx

// [11,4,n,d]: Model
namespace MsgModele {
inline constexpr int GROUPE = 4;
inline constexpr int MODELE = 0; // Model
} // namespace MsgModele

// [15,3,n,d]: Program//Text
namespace MsgProgrammeTexte {
inline constexpr int GROUPE = 3;
inline constexpr int PROGRAMME_TEXTE = 1;            // Program//Text
inline constexpr int RUBRIQUE_OUTIL = 2;             // [15,3,2,d]: Tool
inline constexpr int CANAL = 3;                      // [15,3,3,0] Channel (a column's heading)
inline constexpr int OUTIL = 1;                      // [15,3,2,1] Tool
inline constexpr int TYPE_DEPLACEMENT = 5;           // [15,3,2,5] Motion
inline constexpr int CONDITIONS_TECHNOLOGIQUES = 12; // [15,3,2,12] Cutting conditions
inline constexpr int POSITIONS = 21;                 // [15,3,2,21] Positions
inline constexpr int CORRECTION_LONGUEUR = 32;       // [15,3,2,32] Length compensation
inline constexpr int CORRECTION_RAYON = 36;          // [15,3,2,36] Radius compensation
inline constexpr int DIVERS = 42;                    // [15,3,2,42] Other
inline constexpr int TEMPS = 51;                     // [15,3,2,51] Time
inline constexpr int TOUS = 54;                      // [15,3,2,54] All
inline constexpr int AUCUN = 55;                     // [15,3,2,55] None
inline constexpr int COMMENTAIRES = 56;              // [15,3,2,56] Comments
inline constexpr int NUMERO = 2;                     // [15,3,2,2] Number
inline constexpr int REFERENCE = 3;                  // [15,3,2,3] Reference
inline constexpr int TYPE = 4;                       // [15,3,2,4] Type
inline constexpr int INTERPOLATION = 6;              // [15,3,2,6] Interpolation
inline constexpr int VITESSE = 8;                    // [15,3,2,8] Speed
inline constexpr int PROGRAMMATION = 10;             // [15,3,2,10] Programming
inline constexpr int BROCHE_ROTATION = 13;           // [15,3,2,13] Spindle, rotation
inline constexpr int AVANCE_TYPE = 17;               // [15,3,2,17] Feed, type
inline constexpr int ARROSAGE = 19;                  // [15,3,2,19] Coolant
inline constexpr int NUMERO_PROGRAMME = 22;          // [15,3,2,22] Program number
inline constexpr int NUMERO_SEQUENCE = 23;           // [15,3,2,23] Sequence number
inline constexpr int NOM_MACHINE = 24;               // [15,3,2,24] Machine name
inline constexpr int NUMERO_CANAL = 25;              // [15,3,2,25] Channel number
inline constexpr int PROGRAMME = 27;                 // [15,3,2,27] Program
inline constexpr int ORIGINE_ACTIVE = 28;            // [15,3,2,28] Active origin
inline constexpr int MACHINE = 29;                   // [15,3,2,29] Machine
inline constexpr int MODULO = 30;                    // [15,3,2,30] Modulo
inline constexpr int POSITION_VECTEUR_OUTIL = 31;    // [15,3,2,31] Tool position and vector
inline constexpr int PLAN = 33;                      // [15,3,2,33] Plane
inline constexpr int NUMERO_CORRECTEUR = 34;         // [15,3,2,34] Offset number
inline constexpr int CORRECTEUR = 35;                // [15,3,2,35] Offset
inline constexpr int TYPE_2 = 37;                    // [15,3,2,37] Type
inline constexpr int PLAN_2 = 39;                    // [15,3,2,39] Plane
inline constexpr int NUMERO_CORRECTEUR_2 = 40;       // [15,3,2,40] Offset number
inline constexpr int CORRECTEUR_2 = 41;              // [15,3,2,41] Offset
inline constexpr int ORIGINE_ACTIVE_2 = 43;          // [15,3,2,43] Active origin
inline constexpr int PLAN_INTERPOLATION = 44;        // [15,3,2,44] Interpolation plane
inline constexpr int RTCP = 45;                      // [15,3,2,45] RTCP
inline constexpr int TETE_ACTIVE = 48;               // [15,3,2,48] Active head
inline constexpr int TABLE_ACTIVE = 49;              // [15,3,2,49] Active table
inline constexpr int MATRICE = 50;                   // [15,3,2,50] Matrix
inline constexpr int TEMPS_CUMULE = 52;              // [15,3,2,52] Cumulated time
inline constexpr int TEMPS_BLOC = 53;                // [15,3,2,53] Block time
} // namespace MsgProgrammeTexte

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

// [2,n,k,0]: the numbers that pages of one layout share, the group being the page's kind.
// The profile element of a stock [2,120] or of a fixture [2,121].
namespace MsgPageProfilElement {
inline constexpr int FICHIER_PROFIL = 1; // [2,120,1,0] Profile file
inline constexpr int AXE = 2;            // [2,120,2,0] Axis of revolution
inline constexpr int EDITEUR = 3;        // [2,120,3,0] Profile editor
inline constexpr int TOLERANCE = 4;      // [2,120,4,0] Faceting tolerance
} // namespace MsgPageProfilElement
// The shape page of a tool's holder [2,16] or extension [2,15].
namespace MsgPageFormeOutil {
inline constexpr int AUCUNE = 2;      // [2,16,2,0] No holder
inline constexpr int CYLINDRIQUE = 3; // [2,16,3,0] Cylindrical
inline constexpr int CONIQUE = 4;     // [2,16,4,0] Cylindrical, chamfered
inline constexpr int AUTRE = 5;       // [2,16,5,0] Other
inline constexpr int CAO_2D = 6;      // [2,16,6,0] 2-D CAD file
inline constexpr int CAO_3D = 7;      // [2,16,7,0] 3-D CAD file
inline constexpr int TYPE = 9;        // [2,16,9,0] Holder type
} // namespace MsgPageFormeOutil
// The name dialog of a new stock [2,49] or fixture [2,60], and the refusal of a name that
// exists [3,6], [3,10].
namespace MsgDialogueNomObjet {
inline constexpr int LIBELLE = 1; // [2,49,1,0] Name of the new stock
inline constexpr int EXISTE = 1;  // [3,6,1,0] A stock of this name already exists.
} // namespace MsgDialogueNomObjet
// The object dialogs of fixtures [2,58] and parts [2,65]: the name's label, the list's label
// and its columns.
namespace MsgDialogueObjet {
inline constexpr int NOM = 1;            // [2,58,1,0] Name
inline constexpr int LISTE = 2;          // [2,58,2,0] Elements
inline constexpr int COLONNE_NUMERO = 5; // [2,58,5,0] No.
inline constexpr int COLONNE_TYPE = 6;   // [2,58,6,0] Kind
inline constexpr int COLONNE_DETAIL = 7; // [2,58,7,0] Details
} // namespace MsgDialogueObjet
