#pragma once
// The numbers of the simulator's messages, [catalogue,groupe,numero,sous-numero] of the
// catalogues, one namespace a group of a catalogue: its GROUPE is the key's second number,
// and where one number of the group holds several texts, its RUBRIQUE the third. A call site
// writes the catalogue's number and names the others here (the controller's own are in
// NumerosInterpreteur.h). The windows name here the numbers of the groups they share with
// the simulator, their other groups in ui/ressources/NumerosFenetres.h.

// [2,1,n,0]: captions of the message boxes.
namespace MsgLegendes {
inline constexpr int GROUPE = 1;
inline constexpr int AVERTISSEMENT = 1; // Orvanix warning
inline constexpr int OK = 3;            // OK
} // namespace MsgLegendes

// [1,16,n,0]: the print, from the windows' menu to the files it writes (services/printing).
namespace MsgImprimer {
inline constexpr int GROUPE = 16;
inline constexpr int IMPRIMER = 1;     // Print
inline constexpr int IMPRIME_DANS = 2; // Printed into
inline constexpr int RIEN_IMPRIME = 3; // Nothing could be printed into
} // namespace MsgImprimer

// [3,11,n,0]: errors of the installation and the windows.
namespace MsgErreursFenetres {
inline constexpr int GROUPE = 11;
inline constexpr int ARRET_CODE_SANS_FENETRE = 23; // No program window is open: the stop at a code cannot be armed.
inline constexpr int FICHIER = 7;                  // The file
inline constexpr int DOSSIER_RAPPORT = 8;          // "The report folder "
inline constexpr int DOSSIER_INTROUVABLE = 2;      // Folder not found
inline constexpr int FICHIER_INTROUVABLE = 45;     // File not found:
inline constexpr int EXISTE_DEJA_REMPLACER = 1;    // [3,11,8,1] already exists. Replace it?
inline constexpr int EXTENSION_PAS_ACCEPTEE_DONNEZ = 12;     // This file extension is not accepted: give the name al...
inline constexpr int FICHIER_SOUS_GAMME_NE = 18;             // The sub-plan file cannot be loaded.
inline constexpr int NOM_REFUSE_SEUL_NOM = 21;               // "Name refused (one name, no folder): "
inline constexpr int FENETRE_ZOOM_OFFERTE_SIMULATION = 24;   // The zoom window is offered by the Z-buffer simulation...
inline constexpr int RUBRIQUE_ANGLE_POINTE_DOIT_VALOIR = 27; // [3,11,27,d]: The point angle must be at least
inline constexpr int ANGLE_POINTE_DOIT_VALOIR = 1;           // [3,11,27,1] The point angle must be at least
inline constexpr int DEGRES_SOIT = 2;                        // [3,11,27,2] degrees, or
inline constexpr int RADIANS_DIAMETRE_LONGUEUR_COUPE = 3;    // [3,11,27,3] radians, for this diameter and cutting le...
inline constexpr int DISPLAY_LISTS_SERVENT_FENETRES = 30;    // Display lists are used by the scene windows opened fr...
inline constexpr int ARRETEZ_SIMULATION_AVANT_CHARGER = 31;  // Stop the simulation before loading a video.
inline constexpr int VUE_FILM_ENREGISTRE_FERMEZ = 1;         // [3,11,31,1] A film view is recording: close it before...
inline constexpr int RUBRIQUE_ELEMENT = 33;                  // [3,11,33,d]: The element
inline constexpr int ELEMENT = 1;                            // [3,11,33,1] The element
inline constexpr int PAS_PU_ETRE_CHARGE = 2;                 // [3,11,33,2] could not be loaded: the plan stops loadi...
inline constexpr int EXISTE_DEJA = 1;                        // [3,11,7,1] already exists.
inline constexpr int REMPLACER = 3;                          // [3,11,7,3] Replace it?
inline constexpr int AUCUNE_GAMME_OUVERTE = 4;               // [3,11,8,4] No plan is open.
inline constexpr int DOSSIER_RAPPORT_NE_PEUT = 6;            // [3,11,8,6] The report folder cannot be written:
inline constexpr int MODELE_PAGE_NE_PEUT = 7;                // [3,11,8,7] A page model cannot be copied:
inline constexpr int IMPOSSIBLE_CREER_DOSSIER = 9;           // Cannot create the folder
inline constexpr int AUCUN_OBJET_SELECTIONNE_EXPORT = 17;    // No object is picked to export.
inline constexpr int OBJET_SELECTIONNE_RIEN_ECRIRE = 2;      // [3,11,17,2] The picked object has nothing to write in...
inline constexpr int IMPOSSIBLE_ECRIRE_FICHIER_BATCH = 19;   // Cannot write the batch file.
inline constexpr int GAMME_DEJA_BATCH = 20;                  // This plan is in the batch already.
inline constexpr int MOT_PASSE_VIDE_CONTINUER = 1;           // [3,11,21,1] The password is empty. Go on?
inline constexpr int EXECUTION_DOIT_ETRE_POSTERIEURE = 2;    // [3,11,21,2] The run must be later than now.
inline constexpr int HEURE_PAS_VALIDE = 6;                   // [3,11,21,6] This is not a time of day (HH:mm...
inline constexpr int DATE_PAS_VALIDE = 7;                    // [3,11,21,7] This is not a day of the calendar...
inline constexpr int BATCH_PAS_PU_ETRE = 3;                  // [3,11,21,3] The batch could not be scheduled.
inline constexpr int CLUSTER_OFFRE_PAS_NOEUD = 4;            // [3,11,21,4] The cluster offers no such node or partit...
inline constexpr int SLURM_PAS_INSTALLE_ORDINATEUR = 5;      // [3,11,21,5] Slurm is not installed on this computer:...
inline constexpr int NOM_EXISTE_DEJA = 22;                   // "This name exists already: "
inline constexpr int RENOMMAGE_REFUSE = 35;                  // [3,11,35,0] The system refused the rename of
inline constexpr int SIMULATION_COURS_BATCH_NE = 1;          // [3,11,22,1] A simulation is running: the batch cannot...
inline constexpr int BATCH_EN_COURS = 2;                     // [3,11,22,2] A batch run is under way: it cannot be s...
inline constexpr int RUBRIQUE_DOSSIER = 25;                  // [3,11,25,d]: The folder
inline constexpr int DOSSIER = 1;                            // [3,11,25,1] The folder
inline constexpr int EXISTE_PAS_CREER = 2;                   // [3,11,25,2] does not exist. Create it?
inline constexpr int PAS_ENREGISTREMENT_VIDEO_FILM = 2;      // [3,11,31,2] No video recording: the film cannot be wr...
inline constexpr int PAS_DE_FILM = 3;                        // [3,11,31,3] No film of this plan's runs: ...
inline constexpr int ORVANIX8_DEJA_LANCE_FENETRE = 44;       // Orvanix8 is running already: its window opens the pla...
inline constexpr int RUBRIQUE_FICHIER_IMAGE_EXISTE_PAS = 26; // [3,11,26,d]: The picture file does not exist.
inline constexpr int FICHIER_IMAGE_EXISTE_PAS = 3;           // [3,11,26,3] The picture file does not exist.
inline constexpr int TAPEZ_NOM_FICHIER_LIBRAIRIE = 28;       // Type the library's file name, without a folder.
inline constexpr int SIMULATION_COURS_ARRETEZ_AVANT =
    5; // [3,11,8,5] A simulation is running: stop it before exporting its rep...
inline constexpr int TOUT_CONTIENT_SERA_PERDU = 3;     // [3,11,8,3] Everything it holds will be lost.
inline constexpr int IMPOSSIBLE_COPIER_REPERTOIRE = 6; // Cannot copy the folder
inline constexpr int IMPOSSIBLE_COPIER_MODELE = 5;     // Cannot copy the model
inline constexpr int CATALOGUE_SYSTEME_ABSENT = 1;     // Cannot load the system message file
inline constexpr int DOSSIERS_ABSENTS_CREER = 15;      // Some folders of this user do not exist. Create them?
inline constexpr int CREER_DOSSIER = 16;               // "Create this folder? "
} // namespace MsgErreursFenetres

// [3,12,n,d]: what keeps a simulation from starting.
namespace MsgSimulationImpossible {
inline constexpr int GROUPE = 12;
inline constexpr int INTRODUCTION = 0;         // The simulation cannot run:
inline constexpr int BRUT_NON_USINABLE = 14;   // [3,12,14,d]: a stock element the engine cannot machine
inline constexpr int PAR_LE_KIT = 1;           // [3,12,14,1] ...neither a box, a cylinder nor a part model
inline constexpr int TROP_DE_ZBUFFERS = 15;    // Too many Z-buffer windows are open.
inline constexpr int MOTEUR_INDISPONIBLE = 19; // This simulation engine is not available in this program.
inline constexpr int RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME = 1; // [3,12,1,d]: Cannot start the program:
inline constexpr int IMPOSSIBLE_LANCER_PROGRAMME = 1;          // [3,12,1,1] Cannot start the program:
inline constexpr int IMPOSSIBLE_LIRE_FICHIER = 3;              // [3,12,1,3] Cannot read the file
inline constexpr int GAMME_VIENT_GAMME_2000 = 18;              // This plan comes from Gamme 2000 and cannot be opene...
inline constexpr int SIMULATION_COURS_ARRETEZ_AVANT = 8;       // A simulation is running: stop it before closing thi...
inline constexpr int LIGNE_APPARTIENT_AUCUN_PROGRAMME =
    8; // [3,12,1,8] The line belongs to no ISO or APT program of the plan.
inline constexpr int FILM_COURS_LECTURE_ARRETEZ = 11; // A film is playing: stop it before closing this window.
inline constexpr int RUBRIQUE_GAMME_CONTIENT_AUCUNE_PIECE =
    7;                                                // [3,12,7,d]: The plan holds no part to compare with the stock.
inline constexpr int GAMME_CONTIENT_AUCUNE_PIECE = 2; // [3,12,7,2] The plan holds no part to compare with the stock.
inline constexpr int AUCUNE_SIMULATION_CHARGEE_LANCEZ = 6; // No simulation is loaded: run or step the simulation first.
inline constexpr int PLANS_COUPE_DEMANDENT_SCENE = 10; // Cut planes need a scene in a plain or solid-machining dis...
inline constexpr int FICHIER_PAS_FORMAT_ATTENDU = 4;   // [3,12,1,4] The file is not in the expected format:
inline constexpr int MACHINE_NON_CHARGEE = 5;          // Cannot load the machine
inline constexpr int VERSION_ILLISIBLE = 16;           // This plan file comes from a version that cannot be read:
inline constexpr int MACHINE_PAS_PRETE = 17; // The machine is not ready to run (its definition or its controllers...
inline constexpr int FICHIER_INTERFACE_ILLISIBLE = 2; // [3,12,1,2] The decoder's model-entity file cannot be read.
inline constexpr int FORMAT_INATTENDU = 4;            // [3,12,1,4] The file is not in the expected format:
inline constexpr int ENTITE_ILLISIBLE = 6;            // [3,12,1,6] An entity of the model-entity file cannot be read...
inline constexpr int FILM_ABIME = 30;                 // This film is damaged and cannot be read:
} // namespace MsgSimulationImpossible

// [3,15,n,0]: the solid kit's engine.
namespace MsgKit {
inline constexpr int GROUPE = 15;
inline constexpr int SANS_BRUT = 1;  // The solid kit has no stock to machine.
inline constexpr int CORPS_BRUT = 3; // The kit body of this stock cannot be built:
inline constexpr int SESSION = 4;    // The solid kit's machining session cannot be started.
inline constexpr int PLAGE_VIDE = 9; // Nothing to simulate: the end of the range does not come after its start.
inline constexpr int SIMULATION_COURS_ARRETEZ_AVANT = 5; // A simulation is running: stop it before closing the plan.
inline constexpr int CORPS_OUTIL = 6;                    // The kit body of this tool cannot be built: tool
inline constexpr int LIBRAIRIE_ABSENTE = 8; // A tool library of the plan is missing: the kit's tools cannot be built.
} // namespace MsgKit

// [3,16,n,d]: the alerts of the simulation journal.
namespace MsgAlertes {
inline constexpr int GROUPE = 16;
inline constexpr int BROCHE_ARRETEE = 1;       // Cut with the spindle stopped
inline constexpr int AVANCE_LIMITE = 2;        // Feed rate above the tool's limit
inline constexpr int NON_COUPANT = 3;          // Non-cutting part of the tool in the material
inline constexpr int ATTACHEMENT = 4;          // Tool holder in the material
inline constexpr int BRIDE = 5;                // Tool against the fixture
inline constexpr int VOLUME_RUPTURE = 6;       // Rupture volume reached by tool
inline constexpr int BRUT = 7;                 // Stock
inline constexpr int RAPIDE_MATIERE = 8;       // Rapid move in the material
inline constexpr int DEPLACE = 9;              // [3,16,9,d]: an element moved while machined
inline constexpr int DEPLACE_BRUT = 0;         // [3,16,9,0] Stock moved while machined
inline constexpr int DEPLACE_BRIDE = 2;        // [3,16,9,2] Fixture moved while machined
inline constexpr int FIN_BRUT = 10;            // End of stock
inline constexpr int SORTIE_OUTIL = 12;        // [3,16,12,d]: the tool's stick-out
inline constexpr int SORTIE_DE = 0;            // [3,16,12,0] Stick-out of
inline constexpr int SORTIE_MM = 1;            // [3,16,12,1] mm needed
inline constexpr int SORTIE_OUTIL_MOT = 2;     // [3,16,12,2] tool
inline constexpr int SORTIE_NUMERO = 3;        // [3,16,12,3] number
inline constexpr int SORTIE_PORTE_OUTIL = 4;   // [3,16,12,4] Holder length exceeded
inline constexpr int HORS_PLAGE = 13;          // Records outside the selected range or tools were not simulated.
inline constexpr int TOURNAGE_INTERROMPU = 14; // The turning stock's replay stopped here; ...
inline constexpr int ALERTE = 0;               // Alert
} // namespace MsgAlertes

// [3,21,n,0]: the files of a simulation.
namespace MsgFichiersSimulation {
inline constexpr int GROUPE = 21;
inline constexpr int JOURNAL_NON_ECRIT = 1; // The simulation journal (alerte.out) cannot be written.
} // namespace MsgFichiersSimulation

// [3,23,0,d]: failures of a simulation engine while it runs.
namespace MsgEchecsMoteur {
inline constexpr int GROUPE = 23;
inline constexpr int RUBRIQUE = 0;
inline constexpr int ECHEC = 0;               // The simulation engine failed; the run stops here.
inline constexpr int CELLULES_GROSSIERES = 4; // The Z-buffer's cells, which follow the view, are coarser than...
inline constexpr int KIT_SANS_PLACE = 3; // The solid kit ran out of room for the machined stock; the run stops here.
inline constexpr int KIT_CELLULES_AGRANDIES = 5; // The solid kit's cells were made coarser than the tolerance asks...
} // namespace MsgEchecsMoteur

// [4,2,8,d]: the volume report of a stop.
namespace MsgRapportVolume {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE = 8;
inline constexpr int VOLUME_ENLEVE = 0;        // Removed volume:
inline constexpr int OUTIL = 1;                // Tool
inline constexpr int ENLEVE_MOINS_RUPTURE = 2; // Removed minus rupture volume:
inline constexpr int INFORMATION = 0;          // Information
inline constexpr int ALERTES = 2;              // Alerts
inline constexpr int ERREURS = 3;              // Errors
inline constexpr int VARIABLES = 4;            // Variables
inline constexpr int MESURES = 5;              // Measures
inline constexpr int SELECTION = 9;            // Selection
} // namespace MsgRapportVolume

// [7,1,0,d]: the kinds of run.
namespace MsgModesSimulation {
inline constexpr int GROUPE = 1;
inline constexpr int RUBRIQUE = 0;
inline constexpr int SIMULATION = 1; // Simulation
inline constexpr int REJEU = 2;      // Replay
} // namespace MsgModesSimulation

// [7,2,n,d]: the status of a run and the reasons it stops.
namespace MsgEtatSimulation {
inline constexpr int GROUPE = 2;
inline constexpr int ARRETS = 0;           // [7,2,0,d]: the status and the stops
inline constexpr int EN_COURS = 0;         // [7,2,0,0] Simulation running
inline constexpr int NOMBRE_BLOCS = 1;     // [7,2,0,1] Stop: block count reached
inline constexpr int CHANGEMENT_OUTIL = 2; // [7,2,0,2] Stop: tool change
inline constexpr int CODE_ARRET = 3;       // [7,2,0,3] Stop: stop code reached
inline constexpr int NOMBRE_ALARMES = 4;   // [7,2,0,4] Stop: alarm count reached
inline constexpr int VOLUME_RUPTURE = 5;   // [7,2,0,5] Stop: rupture volume of a tool reached
inline constexpr int POINT_ARRET = 6;      // [7,2,0,6] Stop: breakpoint
inline constexpr int MESURES = 1;          // [7,2,1,d]: the journal's measured values
inline constexpr int BLOCS_ECART = 0;      // [7,2,1,0] title of the alert-block report
inline constexpr int VALEUR = 1;           // [7,2,1,1] value
} // namespace MsgEtatSimulation

// [13,1,n,d]: collisions.
namespace MsgCollisions {
inline constexpr int GROUPE = 1;
inline constexpr int ENTRE = 1;    // [13,1,1,d]: the sentence's words
inline constexpr int ENTRE_DE = 0; // [13,1,1,0] Collision between
inline constexpr int ENTRE_ET = 1; // [13,1,1,1] and
inline constexpr int MACHINE = 2;  // machine
inline constexpr int BRUT = 3;     // stock
inline constexpr int PIECE = 4;    // part
inline constexpr int OUTIL = 5;    // tool
inline constexpr int BRIDE = 6;    // fixture
inline constexpr int A = 7;        // at
inline constexpr int OBJET = 10;   // object
inline constexpr int ELEMENT = 9;  // [13,1,9,0] element
} // namespace MsgCollisions

// [14,1,1,d]: measures on the machined stock.
namespace MsgMesures {
inline constexpr int GROUPE = 1;
inline constexpr int RUBRIQUE = 1;
inline constexpr int PLAN = 0;               // Plane
inline constexpr int POINT_1 = 1;            // Point 1
inline constexpr int DISTANCE = 2;           // Distance
inline constexpr int POINT = 3;              // Point
inline constexpr int DISTANCE_ENTRE = 4;     // Distance
inline constexpr int NORMALE = 8;            // Normal
inline constexpr int DX = 11;                // dX
inline constexpr int DY = 12;                // dY
inline constexpr int DZ = 13;                // dZ
inline constexpr int SUREPAISSEUR = 14;      // Material left
inline constexpr int TALONNAGE = 15;         // Gouge
inline constexpr int SUR_LA_PIECE = 16;      // On the part
inline constexpr int ANGLE = 18;             // Angle
inline constexpr int RAYON = 19;             // Radius
inline constexpr int PREMIER_POINT = 20;     // Point 1
inline constexpr int SECOND_POINT = 21;      // Point 2
inline constexpr int SANS_NORMALE = 7;       // No normal could be found at the picked point of the stock.
inline constexpr int DISTANCE_ILLISIBLE = 9; // The distance to the picked point of the stock could not be read.
inline constexpr int SANS_BRUT = 10;         // No stock under the cursor.
} // namespace MsgMesures

// [14,2,1,d]: measures of the tool's cuts.
namespace MsgMesuresOutil {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE = 1;
inline constexpr int COUPE = 0;              // Tool cut
inline constexpr int OUTIL = 1;              // Tool
inline constexpr int DIAMETRE = 2;           // Diameter
inline constexpr int DISTANCE_POSITIONS = 3; // Distance between tool positions
inline constexpr int COUPE_CIRCULAIRE = 4;   // Tool circular cut
inline constexpr int POSITION = 5;           // Position
inline constexpr int AXE = 6;                // Axis
inline constexpr int BOUT_PLAN = 8;          // Tool tip to plane
inline constexpr int POINTE_PLAN = 9;        // Tool point to plane
inline constexpr int PLAN_REFERENCE = 11;    // Reference plane
inline constexpr int RAYON = 12;             // Radius
} // namespace MsgMesuresOutil

// [14,3,n,0]: the search of the cut under a picked point.
namespace MsgCoupeTrouvee {
inline constexpr int GROUPE = 3;
inline constexpr int OUTIL_INTROUVABLE = 0; // The tool that cut this point could not be found.
} // namespace MsgCoupeTrouvee

// [3,30,n,d]: Not loaded:
namespace MsgNonCharge {
inline constexpr int GROUPE = 30;
inline constexpr int NON_CHARGE = 1;                 // Not loaded:
inline constexpr int NON_ECRIT_HORS_REPERTOIRES = 2; // Not written, outside the user's folders:
inline constexpr int IMPOSSIBLE_ECRIRE_FICHIER = 3;  // Cannot write the file
inline constexpr int REFUSE_HORS_REPERTOIRES = 4;    // Refused, outside your folders (File > Import takes...
inline constexpr int NON_LU_HORS_REPERTOIRES = 5;    // Not read, outside the user's folders:
} // namespace MsgNonCharge

// [9,1,n,d]: APT program
namespace MsgProgrammeApt {
inline constexpr int GROUPE = 1;
inline constexpr int BRIDES = 4;          // Fixtures
inline constexpr int GAMMES = 6;          // Process plans
inline constexpr int MACHINES = 7;        // Machines
inline constexpr int PROGRAMMES_ISO = 11; // ISO programs
inline constexpr int PROGRAMME_APT = 1;   // APT program
} // namespace MsgProgrammeApt

// [9,2,n,d]: Cabinet
namespace MsgArmoire {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE_AUCUN_ELEMENT = 3;                   // [9,2,3,d]: No element
inline constexpr int AUCUN_ELEMENT = 1;                            // [9,2,3,1] No element
inline constexpr int SYNCHRONISATION_CANAUX_DEMANDE_MACHINE = 2;   // [9,2,3,2] A channel synchronisation needs a mac...
inline constexpr int SYNCHRONISATION_CANAUX_DEMANDE_MACHINE_3 = 3; // [9,2,3,3] A channel synchronisation needs a mac...
inline constexpr int ELEMENT_NE_PEUT_PAS = 4;                      // [9,2,3,4] This element cannot be inserted here.
inline constexpr int RUBRIQUE_TYPES =
    2; // [9,2,2,d]: the names of the element types (0 Cabinet, 2 Fixture, 3 Stock ...)
} // namespace MsgArmoire

// [13,0,n,d]: the batch report's lines
namespace MsgJournalBatch {
inline constexpr int GROUPE = 0;
inline constexpr int BATCH_GAMME = 2;   // Batch run, plan
inline constexpr int BATCH_TERMINE = 1; // [13,0,2,1] Batch run ended
inline constexpr int BATCH_SIMULES = 2; // [13,0,2,2] simulated
inline constexpr int BATCH_ECHECS = 3;  // [13,0,2,3] failed
inline constexpr int BATCH_ATTENTE = 4; // [13,0,2,4] Waiting: another run holds the work folder
inline constexpr int BATCH_ARRETE = 5;  // [13,0,2,5] Batch run stopped
inline constexpr int BORNES = 1;        // [13,0,1,d]: a run's bounds
inline constexpr int DEBUT = 0;         // [13,0,1,0] Start
inline constexpr int FIN = 1;           // [13,0,1,1] End
} // namespace MsgJournalBatch

// [15,4,n,d]: Tool table
namespace MsgTableauOutils {
inline constexpr int GROUPE = 4;
inline constexpr int RUBRIQUE_PROGRAMMES_PLAN = 0;     // [15,4,0,d]: Programs of the plan
inline constexpr int OPTIONS_SIMULATION = 8;           // Simulation options
inline constexpr int MOTEUR = 1;                       // [15,4,8,1] Engine
inline constexpr int CONTROLES = 2;                    // [15,4,8,2] Checks
inline constexpr int RUBRIQUE_NON_SIMULE = 12;         // [15,4,12,d]: not simulated
inline constexpr int NON_SIMULE = 3;                   // [15,4,12,3] not simulated
inline constexpr int MACHINE = 10;                     // [15,4,0,10] Machine
inline constexpr int CANAL = 11;                       // [15,4,0,11] channel
inline constexpr int PROGRAMME = 20;                   // [15,4,0,20] Program
inline constexpr int PROGRAMMES_PLAN = 1;              // [15,4,0,1] Programs of the plan
inline constexpr int RUBRIQUE_CHANGEMENTS_OUTIL = 1;   // [15,4,1,d]: Tool changes
inline constexpr int CHANGEMENTS_OUTIL = 1;            // [15,4,1,1] Tool changes
inline constexpr int RUBRIQUE_OUTILS_UTILISES = 2;     // [15,4,2,d]: Tools used
inline constexpr int OUTILS_UTILISES = 1;              // [15,4,2,1] Tools used
inline constexpr int CHANGEMENTS_OUTIL_COMPTES = 2;    // [15,4,2,2] Tool changes counted
inline constexpr int TABLEAU_OUTILS = 3;               // Tool table
inline constexpr int CANAUX_PLAN = 2;                  // [15,4,0,2] Channels of the plan
inline constexpr int RUBRIQUE_PROGRAMMES = 6;          // [15,4,6,d]: Programs
inline constexpr int PROGRAMMES = 1;                   // [15,4,6,1] Programs
inline constexpr int CHANGEMENTS_OUTIL_TOTAL = 2;      // [15,4,6,2] Tool changes (total)
inline constexpr int OUTILS_UTILISES_TOTAL = 3;        // [15,4,6,3] Tools used (total)
inline constexpr int OUTILS_APPELES_CANAL = 4;         // [15,4,6,4] Tools called by the channel
inline constexpr int NUMEROS = 5;                      // [15,4,6,5] Numbers
inline constexpr int TEMPS_USINAGE = 6;                // [15,4,6,6] Cutting time
inline constexpr int TEMPS_RAPIDE = 7;                 // [15,4,6,7] Rapid time
inline constexpr int TEMPS_TOTAL = 8;                  // [15,4,6,8] Total time
inline constexpr int COURSES_AXES = 7;                 // Axis travel
inline constexpr int RESULTATS_SIMULATION = 3;         // [15,4,0,3] Simulation results
inline constexpr int RUBRIQUE_SIMULATION = 9;          // [15,4,9,d]: Simulation:
inline constexpr int SIMULATION = 1;                   // [15,4,9,1] Simulation:
inline constexpr int RUBRIQUE_ALERTES_COLLISIONS = 10; // [15,4,10,d]: Alerts and collisions
inline constexpr int ALERTES_COLLISIONS = 1;           // [15,4,10,1] Alerts and collisions
inline constexpr int FIN_SIMULATION = 3;               // [15,4,9,3] Simulation ended at
inline constexpr int ARRET = 2;                        // [15,4,9,2] Stopped at
inline constexpr int PROGRAMME_2 = 4;                  // [15,4,9,4] program
inline constexpr int BLOC = 5;                         // [15,4,9,5] , block
inline constexpr int RUBRIQUE_TEMPS_USINAGE = 5;       // [15,4,5,d]: Cutting time
inline constexpr int TEMPS_USINAGE_2 = 1;              // [15,4,5,1] Cutting time
inline constexpr int TEMPS_RAPIDE_2 = 2;               // [15,4,5,2] Rapid time
inline constexpr int TEMPS_TOTAL_2 = 3;                // [15,4,5,3] Total time
inline constexpr int VOLUME_ENLEVE = 11;               // Removed volume
inline constexpr int OUTIL = 1;                        // [15,4,11,1] Tool
inline constexpr int VOLUME = 2;                       // [15,4,11,2] Volume
inline constexpr int CM3 = 4;                          // [15,4,11,4] cm3
inline constexpr int VOLUME_TOTAL = 3;                 // [15,4,11,3] Total volume
inline constexpr int COLLISIONS_OUTIL = 13;            // Collisions by tool
inline constexpr int OUTIL_2 = 1;                      // [15,4,13,1] Tool
inline constexpr int ELEMENT = 4;                      // [15,4,13,4] Element
inline constexpr int DEBUT = 2;                        // [15,4,13,2] Start
inline constexpr int FIN = 3;                          // [15,4,13,3] End
inline constexpr int RUBRIQUE_MIN = 4;                 // [15,4,4,d]: (min)
inline constexpr int NON_SIMULE_PROGRAMME = 1;         // [15,4,12,1] Program
inline constexpr int NON_SIMULE_MACHINE = 2;           // [15,4,12,2] Machine
} // namespace MsgTableauOutils

// [3,22,0,d]: why an element of the plan cannot be deleted or moved.
namespace MsgEditionRefusee {
inline constexpr int GROUPE = 22;
inline constexpr int RUBRIQUE = 0;
inline constexpr int SUPPRESSION_LUMIERE = 0; // [3,22,0,0] The light element cannot be deleted.
inline constexpr int SUPPRESSION_PENDANT = 1; // [3,22,0,1] Elements cannot be deleted while a simulation runs.
inline constexpr int DEPLACEMENT_LUMIERE = 2; // [3,22,0,2] The light element cannot be moved.
inline constexpr int DEPLACEMENT_PENDANT = 3; // [3,22,0,3] Elements cannot be moved while a simulation runs.
} // namespace MsgEditionRefusee

// [1,n] of the system catalogue (systeme.txt): the key words of the users directory. A name
// here is the key's second number; the key has no third or fourth.
namespace MsgSystemeDossiers {
inline constexpr int NOM = 1;            // Nom: the user's name
inline constexpr int ADMINISTRATEUR = 2; // Administrateur: the user's right
inline constexpr int PUBLIC = 41;        // Public: the shared user's chapter
inline constexpr int MOT_DE_PASSE = 42;  // Mot de passe: the user's password
// The directory slots' type and folder keys.
inline constexpr int TYPE_PRINCIPAL = 39;         // RT MAIN
inline constexpr int DOSSIER_PRINCIPAL = 40;      // RN MAIN
inline constexpr int TYPE_APT = 25;               // RT APT
inline constexpr int DOSSIER_APT = 26;            // RN APT
inline constexpr int TYPE_CONTROLEUR = 4;         // RT CONTROLEUR
inline constexpr int DOSSIER_CONTROLEUR = 5;      // RN CONTROLEUR
inline constexpr int TYPE_MODELE_OUTIL = 7;       // RT MODELE OUTIL
inline constexpr int DOSSIER_MODELE_OUTIL = 8;    // RN MODELE OUTIL
inline constexpr int TYPE_BRIDE = 10;             // RT BRIDE
inline constexpr int DOSSIER_BRIDE = 11;          // RN BRIDE
inline constexpr int TYPE_BRUT = 13;              // RT BRUT
inline constexpr int DOSSIER_BRUT = 14;           // RN BRUT
inline constexpr int TYPE_GAMME = 16;             // RT GAMME
inline constexpr int DOSSIER_GAMME = 17;          // RN GAMME
inline constexpr int TYPE_MACHINE = 19;           // RT MACHINE
inline constexpr int DOSSIER_MACHINE = 20;        // RN MACHINE
inline constexpr int TYPE_MODELE = 22;            // RT MODELE
inline constexpr int DOSSIER_MODELE = 23;         // RN MODELE
inline constexpr int TYPE_OUTIL = 28;             // RT OUTIL
inline constexpr int DOSSIER_OUTIL = 29;          // RN OUTIL
inline constexpr int TYPE_ISO = 31;               // RT ISO
inline constexpr int DOSSIER_ISO = 32;            // RN ISO
inline constexpr int TYPE_SAUVEGARDE = 34;        // RT SAUVEGARDE
inline constexpr int DOSSIER_SAUVEGARDE = 35;     // RN SAUVEGARDE
inline constexpr int TYPE_TRAVAIL = 37;           // RT TRAVAIL
inline constexpr int DOSSIER_TRAVAIL = 38;        // RN TRAVAIL
inline constexpr int TYPE_PIECE = 44;             // RT PIECE
inline constexpr int DOSSIER_PIECE = 45;          // RN PIECE
inline constexpr int TYPE_INITIALISATION = 47;    // RT INITIALISATION
inline constexpr int DOSSIER_INITIALISATION = 48; // RN INITIALISATION
// The default sub-folders.
inline constexpr int DEFAUT_CONTROLEURS = 3;      // Controleurs\ by default
inline constexpr int DEFAUT_MODELES_OUTILS = 6;   // Modeles Outils\ by default
inline constexpr int DEFAUT_BRIDES = 9;           // Brides\ by default
inline constexpr int DEFAUT_BRUTS = 12;           // Bruts\ by default
inline constexpr int DEFAUT_GAMMES = 15;          // Gammes\ by default
inline constexpr int DEFAUT_MACHINES = 18;        // Machines\ by default
inline constexpr int DEFAUT_MODELES = 21;         // Modeles\ by default
inline constexpr int DEFAUT_APT = 24;             // APT\ by default
inline constexpr int DEFAUT_OUTILS = 27;          // Outils\ by default
inline constexpr int DEFAUT_ISO = 30;             // ISO\ by default
inline constexpr int DEFAUT_SAUVEGARDES = 33;     // Sauvegardes\ by default
inline constexpr int DEFAUT_TRAVAIL = 36;         // Travail\ by default
inline constexpr int DEFAUT_PIECES = 43;          // Pieces\ by default
inline constexpr int DEFAUT_INITIALISATIONS = 46; // Initialisations\ by default
} // namespace MsgSystemeDossiers

// [2,n] of the system catalogue (systeme.txt, GetMotCleSysteme): the key words of a plan's
// comments. A name here is the key's second number.
namespace MsgMotsClesGamme {
inline constexpr int TOURNE_BRUT = 1;    // rotate_stock
inline constexpr int TOURNE_BRIDE = 2;   // rotate_fixture
inline constexpr int TOURNE_PIECE = 3;   // rotate_part
inline constexpr int TOURNE_OBJET = 4;   // rotate_object
inline constexpr int INFO_GAMME = 9;     // plan_info
inline constexpr int DECALE_OBJET = 10;  // shift_object
inline constexpr int MONTE_PIECE = 11;   // mount_part
inline constexpr int MONTE_BRUT = 12;    // mount_stock
inline constexpr int MONTE_BRIDE = 13;   // mount_fixture
inline constexpr int DEMONTE_PIECE = 14; // take_off_part
inline constexpr int DEMONTE_BRUT = 15;  // take_off_stock
inline constexpr int DEMONTE_BRIDE = 16; // take_off_fixture
inline constexpr int DECALE_BRUT = 17;   // shift_stock
inline constexpr int DECALE_BRIDE = 18;  // shift_fixture
inline constexpr int DECALE_PIECE = 19;  // shift_part
inline constexpr int DEBUT_GAMME = 20;   // plan_start
inline constexpr int FIN_GAMME = 21;     // plan_stop
inline constexpr int REPERE_OBJET = 22;  // frame_object
} // namespace MsgMotsClesGamme

// [8,7,n,d]: Measure
namespace MsgBarreMesure {
inline constexpr int GROUPE = 7;
inline constexpr int MESURE = 0;                 // Measure
inline constexpr int EPAISSEUR = 1;              // Thickness
inline constexpr int OPTION_MESURE = 2;          // Measure option
inline constexpr int POINT = 3;                  // Point
inline constexpr int PLAN = 4;                   // Plane
inline constexpr int EFFACER_MESURES = 5;        // Clear the measures
inline constexpr int DISTANCE = 6;               // Distance
inline constexpr int DIAMETRE = 8;               // Diameter
inline constexpr int POSITION_OUTIL = 9;         // Tool position
inline constexpr int ANGLE = 11;                 // Angle
inline constexpr int CERCLE = 10;                // Circle
inline constexpr int OUTIL_PLAN = 12;            // Tool and plane
inline constexpr int TYPES_COMPARAISON = 13;     // Comparison kinds
inline constexpr int RUBRIQUE_TYPES_MESURE = 14; // [8,7,14,d]: the kinds of a measure
inline constexpr int TYPE_AUCUN = 1;             // [8,7,14,1] None
inline constexpr int TYPE_DISTANCE = 2;          // [8,7,14,2] Distance
inline constexpr int TYPE_ANGLE = 3;             // [8,7,14,3] Angle
inline constexpr int TYPE_RAYON = 4;             // [8,7,14,4] Radius
inline constexpr int TYPE_EPAISSEUR = 5;         // [8,7,14,5] Thickness
inline constexpr int TYPE_HAUTEUR = 6;           // [8,7,14,6] Height
inline constexpr int TYPE_VOLUME = 7;            // [8,7,14,7] Volume
} // namespace MsgBarreMesure

// [11,1,n,d]: Element
namespace MsgElement {
inline constexpr int GROUPE = 1;
inline constexpr int ELEMENT = 0; // Element
} // namespace MsgElement

// [11,2,n,d]: Box
namespace MsgBoite {
inline constexpr int GROUPE = 2;
inline constexpr int BOITE = 0; // Box
} // namespace MsgBoite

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
inline constexpr int REFACETTISER = 1;                   // [2,164,0,1] Refacet
inline constexpr int APPROXIMER = 8;                     // [2,164,0,8] Approximate
inline constexpr int VALIDATION_COMPLETE_2 = 12;         // [2,164,0,12] Full validation
inline constexpr int ARRET = 17;                         // [2,164,0,17] Stop
inline constexpr int VALIDATION_2 = 2;                   // [2,164,0,2] Validation
inline constexpr int OBJET_TROP_PETIT = 19;              // [2,164,0,19] The object is too small to be repaired.
} // namespace MsgValidation

// [2,4,n,d]: Machine installation
namespace MsgInstallationMachine {
inline constexpr int GROUPE = 4;
inline constexpr int RUBRIQUE_TEXTE_11 = 11;      // [2,4,11,d]: n/a
inline constexpr int TEXTE_2 = 2;                 // [2,4,11,2] n/a
inline constexpr int RUBRIQUE_PROGRAMME_ISO = 15; // [2,4,15,d]: "ISO program "
inline constexpr int BIBLIOTHEQUE_OUTILS = 5;     // [2,4,15,5] "Tool library "
inline constexpr int INSTALLATION_MACHINE = 0;    // Machine installation
inline constexpr int INSTALLATION = 1;            // Installation
inline constexpr int CONTROLEUR = 2;              // Controller
inline constexpr int CINEMATIQUE = 4;             // Kinematics
inline constexpr int NOUVELLE = 7;                // New
inline constexpr int CONSTRUCTEUR_MACHINE = 16;   // Machine builder
inline constexpr int ERREURS = 17;                // Errors
inline constexpr int AUCUN_CONTROLEUR = 9;        // (no controller)
inline constexpr int NOUVELLE_CINEMATIQUE = 10;   // (new kinematics)
inline constexpr int PROGRAMME_ISO = 1;           // [2,4,15,1] ISO program
inline constexpr int PROGRAMME_APT = 2;           // [2,4,15,2] APT program
inline constexpr int BRIDE = 3;                   // [2,4,15,3] Fixture
inline constexpr int BRUT = 4;                    // [2,4,15,4] Stock
inline constexpr int INITIALISATION = 6;          // [2,4,15,6] Initialisation
inline constexpr int CHANGEMENT_POSITION = 7;     // [2,4,15,7] Change of position
inline constexpr int TRANSLATION = 14;            // [2,4,15,14] translation
inline constexpr int ROTATION = 15;               // [2,4,15,15] rotation
inline constexpr int MONTAGE = 8;                 // [2,4,15,8] Mounting
inline constexpr int DEMONTAGE = 9;               // [2,4,15,9] Unmounting
inline constexpr int SAUVEGARDE = 10;             // [2,4,15,10] Save
inline constexpr int RUBRIQUE_AUCUNE = 14;        // [2,4,14,d]: None
inline constexpr int AUCUNE = 1;                  // [2,4,14,1] None
inline constexpr int COMPENSATION_RAYON = 2;      // [2,4,14,2] Radius compensation
} // namespace MsgInstallationMachine

// [3,8,n,d]: Cannot create the installation's registry key.
namespace MsgImpossibleCreerCle {
inline constexpr int GROUPE = 8;
inline constexpr int IMPOSSIBLE_CREER_CLE = 1;                // Cannot create the installation's registry key.
inline constexpr int IMPOSSIBLE_ECRIRE_REGISTRE_REGLAGES = 2; // Cannot write the installation's default settings to...
} // namespace MsgImpossibleCreerCle

// [11,3,n,d]: Cylinder
namespace MsgCylindre {
inline constexpr int GROUPE = 3;
inline constexpr int CYLINDRE = 0; // Cylinder
} // namespace MsgCylindre

// [11,5,n,d]: Saved result
namespace MsgResultatSauve {
inline constexpr int GROUPE = 5;
inline constexpr int RESULTAT_SAUVE = 0; // Saved result
} // namespace MsgResultatSauve

// [11,7,n,d]: Profile
namespace MsgProfilElement {
inline constexpr int GROUPE = 7;
inline constexpr int PROFIL = 0; // Profile
} // namespace MsgProfilElement

// [3,19,n,0]: the height grid of a part.
namespace MsgGrilleHauteur {
inline constexpr int GROUPE = 19;
inline constexpr int MEMOIRE_INSUFFISANTE = 1; // Not enough memory for the height grid.
} // namespace MsgGrilleHauteur

// [3,31,n,0]: what an import of machine data or tool lines passes over.
namespace MsgImportDonnees {
inline constexpr int GROUPE = 31;
inline constexpr int NOM_HORS_DOSSIER = 1;      // Name refused, it would leave the target folder
inline constexpr int LIGNE_OUTIL_COURTE = 2;    // Tool line shorter than a record
inline constexpr int LIGNE_OUTIL_SANS_CODE = 3; // Tool line without a kind code, passed over
} // namespace MsgImportDonnees

// [17,0,1,d]: the kinds of a machine link and their parameters.
namespace MsgLiaisons {
inline constexpr int GROUPE = 0;
inline constexpr int RUBRIQUE = 1;
inline constexpr int FIXE = 1;        // [17,0,1,1] Fixed
inline constexpr int TRANSLATION = 2; // [17,0,1,2] Translation
inline constexpr int ROTATION = 4;    // [17,0,1,4] Rotation
inline constexpr int ROTULE = 5;      // [17,0,1,5] Ball joint
inline constexpr int LIBRE = 6;       // [17,0,1,6] Free
inline constexpr int DIRECTION = 7;   // [17,0,1,7] Direction
inline constexpr int CENTRE = 8;      // [17,0,1,8] Centre
inline constexpr int REPERE = 9;      // [17,0,1,9] Frame
inline constexpr int AUCUNE = 10;     // [17,0,1,10] None
} // namespace MsgLiaisons

// [7,0,0,d]: the names of the machine's entities.
namespace MsgEntitesMachine {
inline constexpr int GROUPE = 0;
inline constexpr int RUBRIQUE = 0;
inline constexpr int REPERE = 1; // [7,0,0,1] Frame
} // namespace MsgEntitesMachine

// [2,3,n,d]: the report of a machine entity.
namespace MsgRapportEntite {
inline constexpr int GROUPE = 3;
inline constexpr int RUBRIQUE_ENTITE = 1; // [2,3,1,d]: the entity
inline constexpr int NOM = 1;             // [2,3,1,1] Name
inline constexpr int IDENTIFIANT = 2;     // [2,3,1,2] Identifier
inline constexpr int REGISTRE = 3;        // [2,3,1,3] Register
inline constexpr int CANAL = 4;           // [2,3,1,4] Channel
inline constexpr int LIAISON = 2;         // Link
inline constexpr int PARENT = 4;          // Parent
inline constexpr int AUCUN = 5;           // none
} // namespace MsgRapportEntite

// [6,7,1,d]: the name of a copy ("Copy of plan.ovn").
namespace MsgNomCopie {
inline constexpr int GROUPE = 7;
inline constexpr int RUBRIQUE = 1;
inline constexpr int DE = 1; // [6,7,1,1] of (the text [6,7,1,0] is "Copy")
} // namespace MsgNomCopie
