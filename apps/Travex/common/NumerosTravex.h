#pragma once
// The numbers of the machine builder's messages, [catalogue,groupe,numero,sous-numero] of
// its catalogue (travex_*.txt), one namespace a group of a catalogue: its GROUPE is the
// key's second number, a name the third (numero) or, written [a,b,c,d] in its comment, the
// fourth (sous-numero) of the number before it; where one number holds several texts and has
// none of its own, its RUBRIQUE names the third. A call site writes the catalogue's number
// and names the others; each name carries its English text. The builder's catalogue is its
// own: these groups are not the simulator's of the same numbers.

namespace travex {

// [1,1,n,d]: &File
namespace MsgMenuFichier {
inline constexpr int GROUPE = 1;
inline constexpr int FICHIER = 0;                       // &File
inline constexpr int NOUVELLE_MACHINE_SERIE = 1;        // &New serial machine...
inline constexpr int CREE_MACHINE_SERIE = 1;            // [1,1,1,1] Creates a serial machine
inline constexpr int OUVRIR = 2;                        // &Open...
inline constexpr int OUVRE_MACHINE_CONTROL_KIN = 1;     // [1,1,2,1] Opens a machine (control.kin)
inline constexpr int ENREGISTRER = 3;                   // &Save
inline constexpr int ENREGISTRE_MACHINE = 1;            // [1,1,3,1] Saves the machine
inline constexpr int ENREGISTRER_SOUS = 4;              // Save &as...
inline constexpr int ENREGISTRE_MACHINE_SOUS_AUTRE = 1; // [1,1,4,1] Saves the machine under another name
inline constexpr int IMPORTER_MACHINE = 5;              // &Import a machine...
inline constexpr int OUVRE_MACHINE = 6;                 // Opens this machine
inline constexpr int QUITTER = 7;                       // E&xit
inline constexpr int FERMER = 9;                        // &Close
inline constexpr int NOUVELLE_MACHINE_PARALLELE = 10;   // New &parallel machine...
inline constexpr int CREE_MACHINE_PARALLELE = 1;        // [1,1,10,1] Creates a parallel machine
} // namespace MsgMenuFichier

// [1,3,n,d]: &View
namespace MsgMenuAffichage {
inline constexpr int GROUPE = 3;
inline constexpr int AFFICHAGE = 0;                       // &View
inline constexpr int BARRE_PRINCIPALE = 1;                // &Main toolbar
inline constexpr int AFFICHE_OU_MASQUE_BARRE = 1;         // [1,3,1,1] Shows or hides the main toolbar
inline constexpr int BARRE_VUE = 2;                       // &View toolbar
inline constexpr int BARRE_MACHINE = 2;                   // [1,3,2,2] Mac&hine toolbar
inline constexpr int AFFICHE_OU_MASQUE_BARRE_MACHINE = 3; // [1,3,2,3] Shows or hides the machine toolbar
inline constexpr int BARRE_GEOMETRIE = 4;                 // [1,3,2,4] &Geometry toolbar
inline constexpr int BARRE_ETAT = 4;                      // &Status bar
inline constexpr int VUE_XY = 5;                          // View &XY
inline constexpr int REGARDE_PLAN_XY = 1;                 // [1,3,5,1] Looks at the XY plane
inline constexpr int VUE_XZ = 6;                          // View X&Z
inline constexpr int REGARDE_PLAN_XZ = 1;                 // [1,3,6,1] Looks at the XZ plane
inline constexpr int VUE_YZ = 7;                          // View &YZ
inline constexpr int REGARDE_PLAN_YZ = 1;                 // [1,3,7,1] Looks at the YZ plane
inline constexpr int VUE_ISOMETRIQUE = 8;                 // &Isometric view
inline constexpr int REGARDE_MACHINE_VUE_ISOMETRIQUE = 1; // [1,3,8,1] Looks at the machine in an isometric view
inline constexpr int FILAIRE = 9;                         // &Wireframe
inline constexpr int DESSINE_MACHINE_FILAIRE = 1;         // [1,3,9,1] Draws the machine as wires
inline constexpr int FACETTES = 10;                       // &Facets
inline constexpr int DESSINE_FACETTES_MACHINE = 1;        // [1,3,10,1] Draws the facets of the machine
inline constexpr int OMBRE = 11;                          // &Shaded
inline constexpr int DESSINE_MACHINE_OMBREE = 1;          // [1,3,11,1] Draws the machine shaded
inline constexpr int POSITIONS_AXES = 12;                 // Axis &positions...
inline constexpr int DEPLACE_AXES_MACHINE = 1;            // [1,3,12,1] Moves the axes of the machine
inline constexpr int REPERE_RGB = 13;                     // RGB &frame
inline constexpr int AFFICHE_OU_MASQUE_REPERE = 1;        // [1,3,13,1] Shows or hides the frame in the corner
inline constexpr int SOL = 14;                            // F&loor
inline constexpr int AFFICHE_OU_MASQUE_SOL = 1;           // [1,3,14,1] Shows or hides the floor
inline constexpr int OMBRE_PORTEE = 16;                   // Cast &shadow
inline constexpr int CHANGE_ECLAIRAGE_VUE = 1;            // [1,3,16,1] Changes the lighting of the view
inline constexpr int NAVIGATION = 17;                     // &Navigation
inline constexpr int LUMIERE = 18;                        // &One light
inline constexpr int DEUX_LUMIERES = 19;                  // &Two lights
inline constexpr int ZOOM_FENETRE = 27;                   // &Zoom window
inline constexpr int ZOOME_RECTANGLE_VUE = 1;             // [1,3,27,1] Zooms on a rectangle of the view
} // namespace MsgMenuAffichage

// [1,4,n,d]: &Machine
namespace MsgMenuMachine {
inline constexpr int GROUPE = 4;
inline constexpr int MACHINE = 0;                       // &Machine
inline constexpr int AJOUTER_AXE = 1;                   // Add an &axis...
inline constexpr int AJOUTE_AXE_SOUS_ENTITE = 1;        // [1,4,1,1] Adds an axis under the selected entity
inline constexpr int AJOUTER_TABLE = 2;                 // Add a &table...
inline constexpr int AJOUTE_TABLE_SOUS_ENTITE = 1;      // [1,4,2,1] Adds a table under the selected entity
inline constexpr int AJOUTER_TETE = 3;                  // Add a &head...
inline constexpr int AJOUTE_TETE_SOUS_ENTITE = 1;       // [1,4,3,1] Adds a spindle head under the selected entity
inline constexpr int AJOUTER_BATI = 4;                  // Add a &frame...
inline constexpr int AJOUTE_BATI_FIXE_SOUS = 1;         // [1,4,4,1] Adds a fixed frame under the selected entity
inline constexpr int INSERER_CINEMATIQUE = 6;           // &Insert a kinematics...
inline constexpr int COPIE_CHAINE_AUTRE_MACHINE = 1;    // [1,4,6,1] Copies the chain of another machine under an entity
inline constexpr int MONTAGE_ACTIF = 7;                 // Active mounting
inline constexpr int AJOUTER_ENTITE_PARALLELE = 8;      // Add a &parallel entity...
inline constexpr int AJOUTE_ENTITE_DEPLACEE_VERINS = 1; // [1,4,8,1] Adds an entity moved by jacks
inline constexpr int RENUMEROTER_REGISTRES = 9;         // &Renumber the registers
inline constexpr int NUMEROTE_REGISTRES_PARTIR_0 = 1;   // [1,4,9,1] Numbers the registers from 0 in chain order
inline constexpr int REGISTRES_ZERO = 10;               // Registers to &zero
inline constexpr int MET_TOUS_REGISTRES_MACHINE = 1;    // [1,4,10,1] Puts every register of the machine at 0
inline constexpr int POSITIONS_SPECIALES = 16;          // &Special positions...
inline constexpr int MODIFIE_POSITIONS_SPECIALES_MACHINE = 1;  // [1,4,16,1] Edits the special positions of the machine
inline constexpr int RUBRIQUE_MODIFIE_PROPRIETES_MACHINE = 18; // [1,4,18,d]: Edits the properties of the machine
inline constexpr int MODIFIE_PROPRIETES_MACHINE = 1;           // [1,4,18,1] Edits the properties of the machine
inline constexpr int PARAMETRES_AFFICHAGE = 20;                // &Display parameters...
inline constexpr int REGLE_COULEURS_ELEMENTS = 1;              // [1,4,20,1] Sets the colours of the elements
} // namespace MsgMenuMachine

// [1,5,n,d]: &User
namespace MsgMenuUtilisateur {
inline constexpr int GROUPE = 5;
inline constexpr int UTILISATEUR = 0;         // &User
inline constexpr int CHANGER_UTILISATEUR = 1; // [1,5,0,1] &Change user...
} // namespace MsgMenuUtilisateur

// [1,6,n,d]: &Help
namespace MsgMenuAide {
inline constexpr int GROUPE = 6;
inline constexpr int AIDE = 0;            // &Help
inline constexpr int A_PROPOS_TRAVEX = 1; // [1,6,0,1] &About Travex...
} // namespace MsgMenuAide

// [1,7,n,d]: &Geometry
namespace MsgMenuGeometrie {
inline constexpr int GROUPE = 7;
inline constexpr int GEOMETRIE = 0;           // &Geometry
inline constexpr int POINT = 1;               // &Point
inline constexpr int MILIEU_DEUX_POINTS = 1;  // [1,7,1,1] Middle of two points
inline constexpr int CENTRE_TROIS_POINTS = 2; // [1,7,1,2] Centre of three points
inline constexpr int ARETE = 2;               // &Edge
inline constexpr int ENTRE_DEUX_POINTS = 1;   // [1,7,2,1] Between two points
} // namespace MsgMenuGeometrie

// [1,9,n,d]
namespace MsgMenuEdition {
inline constexpr int GROUPE = 9;
inline constexpr int COUPER = 1;    // Cut
inline constexpr int COPIER = 2;    // Copy
inline constexpr int COLLER = 3;    // Paste
inline constexpr int SUPPRIMER = 6; // Delete
} // namespace MsgMenuEdition

// [1,11,n,d]
namespace MsgMenuEntite {
inline constexpr int GROUPE = 11;
inline constexpr int FILAIRE = 2;                // Wireframe
inline constexpr int FACETTES = 3;               // Facets
inline constexpr int OMBRE = 4;                  // Shaded
inline constexpr int VISIBLE = 6;                // Visible
inline constexpr int PROPRIETES = 8;             // Properties...
inline constexpr int AFFICHAGE_TRANSPARENT = 11; // Transparent
inline constexpr int DUPLIQUER = 13;             // Duplicate
inline constexpr int DEPLACER_AXE = 14;          // Move the axis
inline constexpr int MISE_POSITION = 15;         // Set-up...
inline constexpr int CHOISIR_BRUT = 16;          // Choose the stock...
inline constexpr int CHOISIR_OUTIL = 17;         // Choose the tool...
inline constexpr int PARAMETRES_AFFICHAGE = 18;  // Display parameters...
inline constexpr int PARAMETRES_SOL = 19;        // Floor parameters...
} // namespace MsgMenuEntite

// [1,50,n,d]
namespace MsgMenuSelection {
inline constexpr int GROUPE = 50;
inline constexpr int RUBRIQUE_SELECTION = 0;          // [1,50,0,d]: Show
inline constexpr int AFFICHER = 1;                    // [1,50,0,1] Show
inline constexpr int MASQUER = 2;                     // [1,50,0,2] Hide
inline constexpr int AFFICHER_CELUI_CI_SEULEMENT = 3; // [1,50,0,3] Show only this one
inline constexpr int TOUT_AFFICHER = 4;               // [1,50,0,4] Show all
inline constexpr int TOUT_MASQUER = 5;                // [1,50,0,5] Hide all
inline constexpr int SUPPRIMER = 6;                   // [1,50,0,6] Delete
inline constexpr int TOUT_SUPPRIMER = 7;              // [1,50,0,7] Delete all
} // namespace MsgMenuSelection

// [2,1,n,d]: About
namespace MsgAPropos {
inline constexpr int GROUPE = 1;
inline constexpr int A_PROPOS = 0;                      // About
inline constexpr int TRAVEX = 1;                        // Travex
inline constexpr int COMPILE = 2;                       // built on
inline constexpr int CONSTRUCTEUR_MACHINES_ORVANIX = 3; // The machine builder of Orvanix.
} // namespace MsgAPropos

// [2,2,n,d]: Machine entity
namespace MsgEntite {
inline constexpr int GROUPE = 2;
inline constexpr int ENTITE_MACHINE = 0;      // Machine entity
inline constexpr int GENERAL = 1;             // General
inline constexpr int ELEMENTS_GRAPHIQUES = 2; // Graphic elements
inline constexpr int ELEMENTS_COLLISION = 1;  // [2,2,2,1] Collision elements
inline constexpr int DEFINITION = 3;          // Definition
inline constexpr int POSITION = 4;            // Position
inline constexpr int VERINS = 5;              // Jacks
inline constexpr int LIAISON = 6;             // Link
} // namespace MsgEntite

// [2,3,n,d]
namespace MsgEntiteGeneral {
inline constexpr int GROUPE = 3;
inline constexpr int ENTITE = 1;        // Entity
inline constexpr int NOM = 1;           // [2,3,1,1] Name
inline constexpr int IDENTIFIANT = 2;   // [2,3,1,2] Identifier
inline constexpr int REGISTRE = 3;      // [2,3,1,3] Register
inline constexpr int CANAL = 4;         // [2,3,1,4] Channel
inline constexpr int TYPE = 2;          // Kind
inline constexpr int AXE = 1;           // [2,3,2,1] Axis
inline constexpr int TABLE = 2;         // [2,3,2,2] Table
inline constexpr int TETE = 3;          // [2,3,2,3] Head
inline constexpr int BATI = 4;          // [2,3,2,4] Frame
inline constexpr int MONTAGE = 5;       // [2,3,2,5] Mounting
inline constexpr int LIAISON = 3;       // Link
inline constexpr int PARENT = 4;        // Parent
inline constexpr int SANS_REGISTRE = 5; // no register
inline constexpr int PILOTE = 1;        // [2,3,5,1] Driven
} // namespace MsgEntiteGeneral

// [2,4,n,d]
namespace MsgEntiteDetails {
inline constexpr int GROUPE = 4;
inline constexpr int POSITION = 1;                   // Position
inline constexpr int X = 1;                          // [2,4,1,1] X
inline constexpr int Y = 2;                          // [2,4,1,2] Y
inline constexpr int Z = 3;                          // [2,4,1,3] Z
inline constexpr int RUBRIQUE_ORIENTATION = 2;       // [2,4,2,d]: About X
inline constexpr int AUTOUR_X = 1;                   // [2,4,2,1] About X
inline constexpr int AUTOUR_Y = 2;                   // [2,4,2,2] About Y
inline constexpr int AUTOUR_Z = 3;                   // [2,4,2,3] About Z
inline constexpr int INVERSER = 4;                   // [2,4,2,4] Invert
inline constexpr int PLUS_X = 5;                     // [2,4,2,5] +X
inline constexpr int PLUS_Y = 6;                     // [2,4,2,6] +Y
inline constexpr int PLUS_Z = 7;                     // [2,4,2,7] +Z
inline constexpr int MOINS_X = 8;                    // [2,4,2,8] -X
inline constexpr int MOINS_Y = 9;                    // [2,4,2,9] -Y
inline constexpr int MOINS_Z = 10;                   // [2,4,2,10] -Z
inline constexpr int DIRECTION = 11;                 // [2,4,2,11] Direction
inline constexpr int AFFICHER_LIAISON = 12;          // [2,4,2,12] Show the link
inline constexpr int AFFICHER_NOM = 13;              // [2,4,2,13] Show the name
inline constexpr int ANGLES = 14;                    // [2,4,2,14] Angles
inline constexpr int VECTEUR = 15;                   // [2,4,2,15] Vector
inline constexpr int ROTATIONS_DEGRES_AUTOUR_X = 16; // [2,4,2,16] Rotations in degrees about X, then Y, then Z
inline constexpr int SOMMET = 17;                    // [2,4,2,17] Vertex
inline constexpr int ARETE = 18;                     // [2,4,2,18] Edge
inline constexpr int COURSE = 3;                     // Travel
inline constexpr int MINIMUM = 1;                    // [2,4,3,1] Minimum
inline constexpr int MAXIMUM = 2;                    // [2,4,3,2] Maximum
} // namespace MsgEntiteDetails

// [2,5,n,d]
namespace MsgElementsGraphiques {
inline constexpr int GROUPE = 5;
inline constexpr int ELEMENTS = 1;   // Elements
inline constexpr int NUMERO = 1;     // [2,5,1,1] Number
inline constexpr int TYPE = 2;       // [2,5,1,2] Kind
inline constexpr int DIMENSIONS = 3; // [2,5,1,3] Dimensions
} // namespace MsgElementsGraphiques

// [2,6,n,d]
namespace MsgDefinitionElement {
inline constexpr int GROUPE = 6;
inline constexpr int RUBRIQUE_BOITE = 2;        // [2,6,2,d]: X min
inline constexpr int X_MIN = 1;                 // [2,6,2,1] X min
inline constexpr int Y_MIN = 2;                 // [2,6,2,2] Y min
inline constexpr int Z_MIN = 3;                 // [2,6,2,3] Z min
inline constexpr int X_MAX = 4;                 // [2,6,2,4] X max
inline constexpr int Y_MAX = 5;                 // [2,6,2,5] Y max
inline constexpr int Z_MAX = 6;                 // [2,6,2,6] Z max
inline constexpr int RUBRIQUE_CYLINDRE = 3;     // [2,6,3,d]: Origin
inline constexpr int ORIGINE = 1;               // [2,6,3,1] Origin
inline constexpr int X = 2;                     // [2,6,3,2] X
inline constexpr int Y = 3;                     // [2,6,3,3] Y
inline constexpr int Z = 4;                     // [2,6,3,4] Z
inline constexpr int AXE = 5;                   // [2,6,3,5] Axis
inline constexpr int AXE_X = 6;                 // [2,6,3,6] X
inline constexpr int AXE_Y = 7;                 // [2,6,3,7] Y
inline constexpr int AXE_Z = 8;                 // [2,6,3,8] Z
inline constexpr int H_MIN = 9;                 // [2,6,3,9] H min
inline constexpr int H_MAX = 10;                // [2,6,3,10] H max
inline constexpr int R_MIN = 11;                // [2,6,3,11] R min
inline constexpr int R_MAX = 12;                // [2,6,3,12] R max
inline constexpr int NORMER = 13;               // [2,6,3,13] Normalise
inline constexpr int RUBRIQUE_MODELE = 4;       // [2,6,4,d]: Model file
inline constexpr int FICHIER_MODELE = 1;        // [2,6,4,1] Model file
inline constexpr int ECHELLE = 2;               // [2,6,4,2] Scale
inline constexpr int UNITE = 3;                 // [2,6,4,3] Unit
inline constexpr int FACETTISATION = 4;         // [2,6,4,4] Faceting
inline constexpr int APPLIQUER = 5;             // [2,6,4,5] Apply
inline constexpr int PARCOURIR = 6;             // [2,6,4,6] Browse...
inline constexpr int BOITE = 7;                 // [2,6,4,7] Box
inline constexpr int CYLINDRE = 8;              // [2,6,4,8] Cylinder
inline constexpr int MODELE = 9;                // [2,6,4,9] Model
inline constexpr int DOSSIER_MACHINE = 10;      // [2,6,4,10] In the machine folder
inline constexpr int AILLEURS = 11;             // [2,6,4,11] Elsewhere
inline constexpr int SANS_PLAN_REFERENCE = 12;  // [2,6,4,12] Without reference plane
inline constexpr int AUCUN_FICHIER_MODELE = 13; // [2,6,4,13] No model file
} // namespace MsgDefinitionElement

// [2,10,n,d]: Set-up
namespace MsgMiseEnPosition {
inline constexpr int GROUPE = 10;
inline constexpr int MISE_POSITION = 0;       // Set-up
inline constexpr int TRANSLATION = 1;         // Translation
inline constexpr int X = 1;                   // [2,10,1,1] X
inline constexpr int Y = 2;                   // [2,10,1,2] Y
inline constexpr int Z = 3;                   // [2,10,1,3] Z
inline constexpr int ROTATION = 2;            // Rotation
inline constexpr int A = 1;                   // [2,10,2,1] A
inline constexpr int B = 2;                   // [2,10,2,2] B
inline constexpr int C = 3;                   // [2,10,2,3] C
inline constexpr int DEPLACER_TOUT_PORTE = 3; // Move everything it carries
} // namespace MsgMiseEnPosition

// [2,12,n,d]: New serial machine
namespace MsgNouvelleMachineSerie {
inline constexpr int GROUPE = 12;
inline constexpr int NOUVELLE_MACHINE_SERIE = 0;         // New serial machine
inline constexpr int ENREGISTRER_MACHINE_SERIE_SOUS = 1; // [2,12,0,1] Save the serial machine as
inline constexpr int NOM_MACHINE = 1;                    // Name of the machine:
} // namespace MsgNouvelleMachineSerie

// [2,13,n,d]: Axis positions
namespace MsgPositionsAxes {
inline constexpr int GROUPE = 13;
inline constexpr int POSITIONS_AXES = 0;      // Axis positions
inline constexpr int CINEMATIQUE_DIRECTE = 1; // Direct kinematics
inline constexpr int RAZ = 1;                 // [2,13,1,1] Reset
inline constexpr int CINEMATIQUE_INVERSE = 2; // Inverse kinematics
inline constexpr int POINT_OUTIL_X_Y_Z = 1;   // [2,13,2,1] Tool point X, Y, Z
inline constexpr int DIRECTION_OUTIL_I_J = 2; // [2,13,2,2] Tool direction I, J, K
inline constexpr int CALCULER_POINT = 3;      // [2,13,2,3] Solve the point
inline constexpr int CALCULER_DIRECTION = 4;  // [2,13,2,4] Solve the direction
inline constexpr int TABLE = 5;               // [2,13,2,5] "Table "
inline constexpr int TETE = 6;                // [2,13,2,6] "Head "
} // namespace MsgPositionsAxes

// [2,14,n,d]: Insert a kinematics
namespace MsgInsertionCinematique {
inline constexpr int GROUPE = 14;
inline constexpr int INSERER_CINEMATIQUE = 0;     // Insert a kinematics
inline constexpr int PARCOURIR = 1;               // [2,14,0,1] Browse...
inline constexpr int FICHIER_MACHINE_INSERER = 2; // [2,14,0,2] Machine file to insert
inline constexpr int SOUS_ENTITE = 3;             // [2,14,0,3] Under the entity
} // namespace MsgInsertionCinematique

// [2,16,n,d]
namespace MsgParalleleGeneral {
inline constexpr int GROUPE = 16;
inline constexpr int RUBRIQUE_GENERAL = 0; // [2,16,0,d]: Jacks
inline constexpr int VERINS = 1;           // [2,16,0,1] Jacks
inline constexpr int NOMBRE = 4;           // [2,16,0,4] Number
inline constexpr int AXES_VERIN = 5;       // [2,16,0,5] Axes a jack
inline constexpr int PARENT = 6;           // [2,16,0,6] Parent
inline constexpr int BASE = 7;             // [2,16,0,7] Base
inline constexpr int LIAISON_VERINS = 8;   // [2,16,0,8] Link of the jacks
inline constexpr int PILOTE = 9;           // [2,16,0,9] Driven
} // namespace MsgParalleleGeneral

// [2,17,n,d]
namespace MsgVerins {
inline constexpr int GROUPE = 17;
inline constexpr int RUBRIQUE_LISTE = 0;   // [2,17,0,d]: Jacks
inline constexpr int VERINS = 1;           // [2,17,0,1] Jacks
inline constexpr int VERIN = 2;            // [2,17,0,2] Jack
inline constexpr int POINT_BASE = 3;       // [2,17,0,3] Base point
inline constexpr int POINT_PLATEFORME = 4; // [2,17,0,4] Platform point
inline constexpr int REGISTRE = 5;         // [2,17,0,5] Register
inline constexpr int AFFICHER_POINT = 1;   // Show the point
inline constexpr int PIQUER_POINT = 2;     // Pick the point
} // namespace MsgVerins

// [2,20,n,d]: Repetition
namespace MsgRepetition {
inline constexpr int GROUPE = 20;
inline constexpr int REPETITION = 0;    // Repetition
inline constexpr int TYPE = 1;          // Kind
inline constexpr int LINEAIRE = 1;      // [2,20,1,1] Linear
inline constexpr int CIRCULAIRE = 2;    // [2,20,1,2] Circular
inline constexpr int INSTANCES = 2;     // Instances
inline constexpr int PAS = 3;           // Spacing
inline constexpr int TOUTE_BRANCHE = 4; // The whole branch
inline constexpr int APERCU = 5;        // Preview
} // namespace MsgRepetition

// [2,23,n,d]: Cycle times
namespace MsgTempsCycle {
inline constexpr int GROUPE = 23;
inline constexpr int TEMPS_CYCLE = 0;                    // Cycle times
inline constexpr int AXES = 1;                           // Axes
inline constexpr int TEMPS_LECTURE_BLOC = 2;             // Block read time
inline constexpr int UNITE_LECTURE_BLOC = 3;             // s
inline constexpr int TEMPS_MOYEN_CHANGEMENT_OUTIL = 4;   // Mean tool change time
inline constexpr int UNITE_CHANGEMENT_OUTIL = 5;         // s
inline constexpr int TEMPS_MOYEN_CHANGEMENT_PALETTE = 6; // Mean pallet change time
inline constexpr int UNITE_CHANGEMENT_PALETTE = 7;       // s
inline constexpr int TEMPS_SERRAGE_DESSERRAGE = 8;       // Clamping and unclamping time
inline constexpr int UNITE_BRIDAGE = 9;                  // s
inline constexpr int AXE = 10;                           // Axis
inline constexpr int VITESSE_MAXIMUM = 13;               // Maximum speed
inline constexpr int ACCELERATION = 14;                  // Acceleration
inline constexpr int DECELERATION = 15;                  // Deceleration
inline constexpr int UTILISER_ACCELERATIONS = 16;        // Use the accelerations
} // namespace MsgTempsCycle

// [2,29,n,d]
namespace MsgConnexion {
inline constexpr int GROUPE = 29;
inline constexpr int UTILISATEUR = 1; // User
inline constexpr int MOT_PASSE = 2;   // Password
inline constexpr int MACHINES = 3;    // Machines
} // namespace MsgConnexion

// [2,30,n,d]: Centre of three points
namespace MsgCreationPoint {
inline constexpr int GROUPE = 30;
inline constexpr int CENTRE_TROIS_POINTS = 0; // Centre of three points
inline constexpr int MILIEU_DEUX_POINTS = 1;  // [2,30,0,1] Middle of two points
inline constexpr int POINTS = 1;              // Points
inline constexpr int X = 1;                   // [2,30,1,1] X
inline constexpr int Y = 2;                   // [2,30,1,2] Y
inline constexpr int Z = 3;                   // [2,30,1,3] Z
inline constexpr int RAZ = 4;                 // [2,30,1,4] Reset
inline constexpr int RESULTAT = 2;            // Result
} // namespace MsgCreationPoint

// [2,31,n,d]: Edge between two points
namespace MsgCreationArete {
inline constexpr int GROUPE = 31;
inline constexpr int ARETE_ENTRE_DEUX_POINTS = 0; // Edge between two points
} // namespace MsgCreationArete

// [2,35,n,d]: Stock
namespace MsgSelectionBrut {
inline constexpr int GROUPE = 35;
inline constexpr int BRUT = 0;               // Stock
inline constexpr int FICHIER_BRUT = 1;       // Stock file
inline constexpr int NUMERO = 1;             // [2,35,1,1] Number
inline constexpr int TYPE = 2;               // [2,35,1,2] Kind
inline constexpr int DIMENSIONS = 3;         // [2,35,1,3] Dimensions
inline constexpr int BOITE = 2;              // Box
inline constexpr int CYLINDRE = 3;           // Cylinder
inline constexpr int AUCUN_FICHIER_BRUT = 4; // No stock file
} // namespace MsgSelectionBrut

// [2,36,n,d]: Tool
namespace MsgSelectionOutil {
inline constexpr int GROUPE = 36;
inline constexpr int OUTIL = 0;                   // Tool
inline constexpr int LIBELLE_OUTIL = 1;           // [2,36,0,1] Tool
inline constexpr int LIBRAIRIE = 1;               // Library
inline constexpr int OUTIL_LIBRAIRIE = 3;         // Tool of a library
inline constexpr int FRAISE_DEFAUT = 4;           // Default milling tool
inline constexpr int OUTIL_TOUR_DEFAUT = 1;       // [2,36,4,1] Default turning tool
inline constexpr int AUCUNE_LIBRAIRIE_OUTILS = 5; // No tool library
inline constexpr int RUBRIQUE_COLONNES = 7;       // [2,36,7,d]: Number
inline constexpr int NUMERO = 1;                  // [2,36,7,1] Number
inline constexpr int POCHE = 2;                   // [2,36,7,2] Pocket
inline constexpr int TYPE = 3;                    // [2,36,7,3] Kind
inline constexpr int REFERENCE = 4;               // [2,36,7,4] Reference
inline constexpr int ATTACHEMENT = 5;             // [2,36,7,5] Holder
inline constexpr int RALLONGE = 6;                // [2,36,7,6] Extension
inline constexpr int RUBRIQUE_RALLONGES = 8;      // [2,36,8,d]: No extension
inline constexpr int SANS_RALLONGE = 1;           // [2,36,8,1] No extension
inline constexpr int RALLONGE_CYLINDRIQUE = 2;    // [2,36,8,2] Cylindrical extension
inline constexpr int RALLONGE_CHANFREINEE = 3;    // [2,36,8,3] Chamfered extension
inline constexpr int RUBRIQUE_ATTACHEMENTS = 9;   // [2,36,9,d]: No holder
inline constexpr int SANS_ATTACHEMENT = 1;        // [2,36,9,1] No holder
inline constexpr int ATTACHEMENT_CYLINDRIQUE = 2; // [2,36,9,2] Cylindrical holder
inline constexpr int ATTACHEMENT_CHANFREINE = 3;  // [2,36,9,3] Chamfered holder
// The sub-numbers that the extensions and the holders share, [2,36,8,d] and [2,36,9,d].
inline constexpr int PARTIE_AUCUNE = 1;      // No extension, No holder
inline constexpr int PARTIE_CYLINDRIQUE = 2; // Cylindrical extension, Cylindrical holder
inline constexpr int PARTIE_CHANFREINEE = 3; // Chamfered extension, Chamfered holder
} // namespace MsgSelectionOutil

// [2,37,n,d]: Special positions
namespace MsgPositionsSpeciales {
inline constexpr int GROUPE = 37;
inline constexpr int POSITIONS_SPECIALES = 0; // Special positions
inline constexpr int POSITIONS = 1;           // Positions
inline constexpr int NOM = 1;                 // [2,37,1,1] Name
} // namespace MsgPositionsSpeciales

// [2,54,n,d]
namespace MsgAspect {
inline constexpr int GROUPE = 54;
inline constexpr int COULEUR = 2;                // Colour
inline constexpr int RUBRIQUE_BRILLANCE = 3;     // [2,54,3,d]: Matt
inline constexpr int MAT = 1;                    // [2,54,3,1] Matt
inline constexpr int BRILLANT = 2;               // [2,54,3,2] Glossy
inline constexpr int RUBRIQUE_LUMINOSITE = 4;    // [2,54,4,d]: Dark
inline constexpr int SOMBRE = 1;                 // [2,54,4,1] Dark
inline constexpr int CLAIR = 2;                  // [2,54,4,2] Light
inline constexpr int RUBRIQUE_TEXTURE = 6;       // [2,54,6,d]: Texture
inline constexpr int TEXTURE = 1;                // [2,54,6,1] Texture
inline constexpr int ECHELLE_PIXELS_MM = 3;      // [2,54,6,3] Scale (pixels/mm)
inline constexpr int RUBRIQUE_TRANSPARENCE = 15; // [2,54,15,d]: Opaque
inline constexpr int ASPECT_OPAQUE = 1;          // [2,54,15,1] Opaque
inline constexpr int ASPECT_TRANSPARENT = 2;     // [2,54,15,2] Transparent
inline constexpr int RAYONNEMENT = 16;           // Radiance
} // namespace MsgAspect

// [2,55,n,d]: Display parameters
namespace MsgParametresAffichage {
inline constexpr int GROUPE = 55;
inline constexpr int PARAMETRES_AFFICHAGE = 0; // Display parameters
inline constexpr int ELEMENTS_GRAPHIQUES = 1;  // Graphic elements
inline constexpr int ENTITE = 1;               // [2,55,1,1] Entity
inline constexpr int ELEMENT = 2;              // [2,55,1,2] Element
inline constexpr int TYPE = 3;                 // [2,55,1,3] Kind
} // namespace MsgParametresAffichage

// [2,70,n,d]: Motors
namespace MsgMoteurs {
inline constexpr int GROUPE = 70;
inline constexpr int MOTEURS = 0;              // Motors
inline constexpr int MOTORISE = 1;             // Motorised
inline constexpr int TOLERANCE_REVOLUTION = 3; // Revolution tolerance
} // namespace MsgMoteurs

// [2,116,n,d]: Heads
namespace MsgTetes {
inline constexpr int GROUPE = 116;
inline constexpr int TETES = 0;       // Heads
inline constexpr int TETE = 1;        // [2,116,0,1] Head
inline constexpr int POCHE = 3;       // [2,116,0,3] Pocket
inline constexpr int SIMULATION = 4;  // [2,116,0,4] Simulation
inline constexpr int NORMALE = 1;     // Normal
inline constexpr int OUTIL_MONTE = 1; // [2,116,1,1] Mounted tool
inline constexpr int SANS_OUTIL = 2;  // [2,116,1,2] Without tool
inline constexpr int TABLE = 2;       // Table
inline constexpr int AXE = 2;         // [2,116,2,2] Axis
} // namespace MsgTetes

// [2,117,n,d]: Controller
namespace MsgControleur {
inline constexpr int GROUPE = 117;
inline constexpr int CONTROLEUR = 0;            // Controller
inline constexpr int DEFINITION_CONTROLEUR = 1; // [2,117,0,1] Controller definition
inline constexpr int ENTITE = 1;                // Entity
inline constexpr int CALL_MU = 3;               // [2,117,1,3] CALL_MU
inline constexpr int TETE_MAITRE = 4;           // [2,117,1,4] Master head
inline constexpr int RTCP = 3;                  // RTCP
inline constexpr int CANAL = 1;                 // [2,117,3,1] Channel
inline constexpr int NUMERO_CONTROLEUR = 2;     // [2,117,3,2] Controller number
inline constexpr int ELEMENT_1 = 3;             // [2,117,3,3] Element 1
inline constexpr int ELEMENT_2 = 4;             // [2,117,3,4] Element 2
inline constexpr int ELEMENT_3 = 5;             // [2,117,3,5] Element 3
inline constexpr int CONFIGURATIONS_RTCP = 10;  // [2,117,3,10] RTCP configurations
inline constexpr int LONGUEUR_PIVOT = 11;       // [2,117,3,11] Pivot length
inline constexpr int ERREURS = 12;              // [2,117,3,12] Errors...
inline constexpr int BIBLIOTHEQUE_PILOTE_NATIVE_NE =
    13; // [2,117,3,13] A native driver library cannot be used: choose a controll...
} // namespace MsgControleur

// [2,118,n,d]: Controller errors
namespace MsgErreursControleur {
inline constexpr int GROUPE = 118;
inline constexpr int ERREURS_CONTROLEUR = 0; // Controller errors
} // namespace MsgErreursControleur

// [2,119,n,d]: Numbering
namespace MsgNumerotation {
inline constexpr int GROUPE = 119;
inline constexpr int NUMEROTATION = 0;      // Numbering
inline constexpr int ENTITE = 1;            // [2,119,0,1] Entity
inline constexpr int NUMERO_CONTROLEUR = 2; // [2,119,0,2] Controller number
} // namespace MsgNumerotation

// [2,149,n,d]: Machine properties...
namespace MsgProprietesMachine {
inline constexpr int GROUPE = 149;
inline constexpr int PROPRIETES_MACHINE = 0; // Machine properties...
inline constexpr int OK = 1;                 // [2,149,0,1] OK
inline constexpr int ANNULER = 2;            // [2,149,0,2] Cancel
} // namespace MsgProprietesMachine

// [2,150,n,d]: Collisions
namespace MsgCollisions {
inline constexpr int GROUPE = 150;
inline constexpr int COLLISIONS = 0; // Collisions
inline constexpr int CONTRE = 1;     // [2,150,0,1] against
inline constexpr int INIT = 2;       // [2,150,0,2] INIT
inline constexpr int ELEMENTS = 3;   // [2,150,0,3] Elements
inline constexpr int BRUT = 1;       // Stock
inline constexpr int BRIDE = 1;      // [2,150,1,1] Fixture
inline constexpr int PIECE = 2;      // [2,150,1,2] Part
inline constexpr int OUTIL = 3;      // [2,150,1,3] Tool
} // namespace MsgCollisions

// [2,151,n,d]: New parallel machine
namespace MsgNouvelleMachineParallele {
inline constexpr int GROUPE = 151;
inline constexpr int NOUVELLE_MACHINE_PARALLELE = 0;         // New parallel machine
inline constexpr int ENREGISTRER_MACHINE_PARALLELE_SOUS = 1; // [2,151,0,1] Save the parallel machine as
inline constexpr int NOM_MACHINE = 1;                        // Name of the machine:
} // namespace MsgNouvelleMachineParallele

// [2,152,n,d]: Floor
namespace MsgSol {
inline constexpr int GROUPE = 152;
inline constexpr int SOL = 0;         // Floor
inline constexpr int NORMALE_SOL = 1; // Normal of the floor
} // namespace MsgSol

// [3,1,n,d]
namespace MsgErreursMachine {
inline constexpr int GROUPE = 1;
inline constexpr int RUBRIQUE_SUPPRIMER_ENTITE_TOUT_PORTE =
    1;                                                // [3,1,1,d]: Delete this entity and everything it carries?
inline constexpr int SUPPRIMER_ENTITE_TOUT_PORTE = 1; // [3,1,1,1] Delete this entity and everything it carries?
inline constexpr int IMPOSSIBLE_CHARGER_MACHINE = 3;  // Cannot load the machine
inline constexpr int FICHIER_NON_ECRIT = 9;           // The file could not be written.
} // namespace MsgErreursMachine

// [3,3,n,d]
namespace MsgErreursConnexion {
inline constexpr int GROUPE = 3;
inline constexpr int MOT_PASSE_INCORRECT = 1; // Wrong password.
} // namespace MsgErreursConnexion

// [3,11,n,d]
namespace MsgErreursFichiers {
inline constexpr int GROUPE = 11;
inline constexpr int IMPOSSIBLE_CHARGER_FICHIER_MESSAGES = 1; // Cannot load the system message file
inline constexpr int DOSSIER = 25;                            // The folder
inline constexpr int EXISTE_DEJA_REMPLACER_ANCIEN =
    1; // [3,11,25,1] already exists. Replace it (the old one is kept aside)?
inline constexpr int SELECTION_DEJA_COURS_VUE = 26; // A pick is already running in the machine view.
inline constexpr int NOM_MACHINE_NOM_SIMPLE = 27;   // A machine name is a plain name: no folder separator, no "...
inline constexpr int LIBRAIRIE_ILLISIBLE = 28;      // This tool library cannot be read; no tool of it is shown:
inline constexpr int MODELE_ILLISIBLE = 29;         // This model file cannot be read; the element keeps its...
} // namespace MsgErreursFichiers

// [3,13,n,d]
namespace MsgErreursDocument {
inline constexpr int GROUPE = 13;
inline constexpr int RUBRIQUE_FICHIER_PAS_MACHINE_IMPORTABLE =
    0;                                                   // [3,13,0,d]: This file is not a machine that can be imported.
inline constexpr int FICHIER_PAS_MACHINE_IMPORTABLE = 5; // [3,13,0,5] This file is not a machine that can be imported.
inline constexpr int AUCUN_UTILISATEUR_CONNECTE = 4;     // No user is logged in.
inline constexpr int MACHINE_PAS_PU_ETRE = 7;            // The machine could not be imported.
} // namespace MsgErreursDocument

// [4,1,n,d]: Entity
namespace MsgInformations {
inline constexpr int GROUPE = 1;
inline constexpr int ENTITE = 0;    // Entity
inline constexpr int SELECTION = 1; // [4,1,0,1] Selection
inline constexpr int POINT = 1;     // Point
inline constexpr int ARETE = 1;     // [4,1,1,1] Edge
inline constexpr int DEBUT = 2;     // [4,1,1,2] Start
inline constexpr int FIN = 3;       // [4,1,1,3] End
} // namespace MsgInformations

// [6,1,n,d]
namespace MsgBoutons {
inline constexpr int GROUPE = 1;
inline constexpr int OK = 1;            // OK
inline constexpr int ANNULER = 2;       // Cancel
inline constexpr int DETAILS_PLUS = 7;  // Details >>
inline constexpr int DETAILS_MOINS = 8; // << Details
} // namespace MsgBoutons

// [6,4,n,d]
namespace MsgEtat {
inline constexpr int GROUPE = 4;
inline constexpr int PRET = 2; // Ready
} // namespace MsgEtat

// [7,1,n,d]: Save the changes of the machine
namespace MsgQuestionEnregistrer {
inline constexpr int GROUPE = 1;
inline constexpr int ENREGISTRER_MODIFICATIONS_MACHINE = 0; // Save the changes of the machine
} // namespace MsgQuestionEnregistrer

// [7,3,n,d]: Some model files lie outside the machine folder. Copy them into it?
namespace MsgQuestionModeles {
inline constexpr int GROUPE = 3;
inline constexpr int FICHIERS_MODELE_SONT_HORS = 0; // Some model files lie outside the machine folder. Copy the...
} // namespace MsgQuestionModeles

// [8,1,n,d]: Main
namespace MsgBarrePrincipale {
inline constexpr int GROUPE = 1;
inline constexpr int PRINCIPALE = 0; // Main
} // namespace MsgBarrePrincipale

// [8,3,n,d]
namespace MsgBarreVue {
inline constexpr int GROUPE = 3;
inline constexpr int VUE = 3; // View
} // namespace MsgBarreVue

// [8,4,n,d]: Machine
namespace MsgBarreMachine {
inline constexpr int GROUPE = 4;
inline constexpr int MACHINE = 0; // Machine
} // namespace MsgBarreMachine

// [8,5,n,d]: Geometry
namespace MsgBarreGeometrie {
inline constexpr int GROUPE = 5;
inline constexpr int GEOMETRIE = 0; // Geometry
} // namespace MsgBarreGeometrie

// [11,1,n,d]: Unknown element
namespace MsgElementInconnu {
inline constexpr int GROUPE = 1;
inline constexpr int ELEMENT_INCONNU = 0; // Unknown element
} // namespace MsgElementInconnu

// [16,0,n,d]
namespace MsgListeParents {
inline constexpr int GROUPE = 0;
inline constexpr int RUBRIQUE_PARENTS = 0; // [16,0,0,d]: (none)
inline constexpr int AUCUN = 1;            // [16,0,0,1] (none)
} // namespace MsgListeParents

// [17,0,n,d]
namespace MsgArbreMachine {
inline constexpr int GROUPE = 0;
inline constexpr int RUBRIQUE_ENTITES = 0;  // [17,0,0,d]: Floor
inline constexpr int SOL = 1;               // [17,0,0,1] Floor
inline constexpr int RUBRIQUE_LIAISONS = 1; // [17,0,1,d]: Fixed
inline constexpr int FIXE = 1;              // [17,0,1,1] Fixed
inline constexpr int TRANSLATION = 2;       // [17,0,1,2] Translation
inline constexpr int ROTATION = 4;          // [17,0,1,4] Rotation
inline constexpr int ROTULE = 5;            // [17,0,1,5] Ball joint
inline constexpr int LIBRE = 6;             // [17,0,1,6] Free
inline constexpr int AUCUNE = 10;           // [17,0,1,10] None
inline constexpr int SERIE = 2;             // serial
inline constexpr int PARALLELE = 1;         // [17,0,2,1] parallel
inline constexpr int MACHINE = 3;           // Machine
inline constexpr int BRUTS = 4;             // Stocks
inline constexpr int OUTILS = 5;            // Tools
} // namespace MsgArbreMachine

} // namespace travex
