#pragma once
// The numbers of the profile editor's own catalogue (kalvex8.txt), [catalogue,groupe,numero,
// sous-numero], one namespace a group: its GROUPE is the key's second number, where one
// number holds several texts its RUBRIQUE the third. A call site writes the catalogue's
// number and names the others here; each name carries its English text.

// [2,2|3,n,d]: the texts the definition panes of an arc and of a line share.
namespace MsgKalvexDefinition {
inline constexpr int COUPANT = 1;              // [2,g,1,0] Cutting
inline constexpr int RUBRIQUE_COORDONNEES = 3; // [2,g,3,d]: Coordinates
inline constexpr int DEBUT = 1;                // [2,g,3,1] Start
inline constexpr int FIN = 2;                  // [2,g,3,2] End
inline constexpr int RUBRIQUE_COTES = 4;       // [2,g,4,d]: Dimensions
} // namespace MsgKalvexDefinition

// [2,2,n,d]: the definition pane of an arc.
namespace MsgKalvexDefinitionArc {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE_COORDONNEES = 3; // [2,2,3,d]: Coordinates
inline constexpr int RUBRIQUE_COTES = 4;       // [2,2,4,d]: Dimensions
inline constexpr int CENTRE = 3;               // [2,2,3,3] Centre
inline constexpr int ANGLE_DEGRES = 1;         // [2,2,4,1] Sweep (degrees)
inline constexpr int RAYON = 2;                // [2,2,4,2] Radius
inline constexpr int SENS_TRIGONOMETRIQUE = 2; // [2,2,2,0] Counter-clockwise
} // namespace MsgKalvexDefinitionArc

// [2,3,n,d]: the definition pane of a line.
namespace MsgKalvexDefinitionLigne {
inline constexpr int GROUPE = 3;
inline constexpr int RUBRIQUE_COTES = 4;                 // [2,3,4,d]: Dimensions
inline constexpr int LONGUEUR = 1;                       // [2,3,4,1] Length
inline constexpr int ETENDUE = 2;                        // [2,3,4,2] Extent along
inline constexpr int RUBRIQUE_ORIENTATION = 5;           // [2,3,5,d]: Direction
inline constexpr int RAPPORT = 1;                        // [2,3,5,1] Angle to
inline constexpr int TOUJOURS_MAINTENIR_ORIENTATION = 3; // [2,3,5,3] Always keep the direction
} // namespace MsgKalvexDefinitionLigne

// [2,6,n,d]: the preferences' page of the frame and the grid.
namespace MsgKalvexRepere {
inline constexpr int GROUPE = 6;
} // namespace MsgKalvexRepere

// [3,0,n,d]: the editor's errors.
namespace MsgKalvexErreurs {
inline constexpr int GROUPE = 0;
inline constexpr int RUBRIQUE_SAISIE = 0;                  // [3,0,0,d]: the login and the typed values
inline constexpr int UTILISATEUR_INCONNU = 2;              // [3,0,0,2] This user is not in the users directory.
inline constexpr int RUBRIQUE_CATALOGUES = 2;              // [3,0,2,d]: the catalogues
inline constexpr int CATALOGUE_SYSTEME = 1;                // [3,0,2,1] Cannot load the system message file
inline constexpr int VALEUR_NEGATIVE = 4;                  // [3,0,0,4] A value cannot be negative.
inline constexpr int VALEUR_TROP_GRANDE = 5;               // [3,0,0,5] A value is larger than the pieces allow.
inline constexpr int PROFONDEUR_NULLE = 3;                 // [3,0,3,0] The depth must be a number other than 0.
inline constexpr int MOT_PASSE_INCORRECT = 3;              // [3,0,0,3] Wrong password.
inline constexpr int RUBRIQUE_PROFIL = 1;                  // [3,0,1,d]: the profile and its file
inline constexpr int IMPOSSIBLE_LIRE_FICHIER_PROFIL = 5;   // [3,0,1,5] Cannot read the profile file
inline constexpr int IMPOSSIBLE_ECRIRE_FICHIER_PROFIL = 4; // [3,0,1,4] Cannot write the profile file
inline constexpr int PROFIL_EST_PAS_FERME = 2;             // [3,0,1,2] The profile is not closed: it is not saved.
inline constexpr int PROFIL_SE_RECOUPE = 3;                // [3,0,1,3] The profile crosses itself: it is not saved.
inline constexpr int PROFIL_RETOURNE = 1; // [3,0,1,1] The profile ran clockwise: it is saved counter-clockwise.
} // namespace MsgKalvexErreurs

// [4,2,n,d]: the View menu.
namespace MsgKalvexMenuAffichage {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE_APERCU = 7; // [4,2,7,d]: the preview's menu; [4,2,7,0] Profile of &revolution
inline constexpr int PROFONDEUR = 1;      // [4,2,7,1] "Extrusion depth "
inline constexpr int EXTRUSION = 2;       // [4,2,7,2] &Extrusion
inline constexpr int BARRES_OUTILS = 1;   // [4,2,1,0] &Toolbars
} // namespace MsgKalvexMenuAffichage

// [9,1,0,d]: the buttons.
namespace MsgKalvexBoutons {
inline constexpr int GROUPE = 1;
inline constexpr int RUBRIQUE = 0;
inline constexpr int OK = 1;      // [9,1,0,1] OK
inline constexpr int ANNULER = 2; // [9,1,0,2] Cancel
} // namespace MsgKalvexBoutons

// [9,2,n,d]: the main frame's texts.
namespace MsgKalvexCadre {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE_TITRE = 0;                   // [9,2,0,d]: the title
inline constexpr int TITRE = 1;                            // [9,2,0,1] Kalvex8 profile editor
inline constexpr int RUBRIQUE_PROFIL = 1;                  // [9,2,1,d]: Profile
inline constexpr int QUITTER_EDITEUR_PROFILS = 5;          // [9,2,1,5] Quit the profile editor?
inline constexpr int PROFIL = 1;                           // [9,2,1,1] Profile
inline constexpr int ENREGISTRER_MODIFICATIONS_PROFIL = 3; // [9,2,1,3] Save the changes to the profile?
inline constexpr int PROFIL_EST_PAS_FERME = 2;             // [9,2,1,2] The profile is not closed.
inline constexpr int VIDER_PROFIL = 4;                     // [9,2,1,4] Empty the profile?
} // namespace MsgKalvexCadre

// [2,4,n,d]: Chamfer or fillet
namespace MsgKalvexChanfrein {
inline constexpr int GROUPE = 4;
inline constexpr int CHANFREIN = 1;           // [2,4,1,0] Chamfer
inline constexpr int CONGE_RACCORDEMENT = 2;  // [2,4,2,0] Fillet
inline constexpr int LONGUEURS_MAXIMALES = 3; // [2,4,3,0] Largest lengths
inline constexpr int SEGMENT_1 = 6;           // [2,4,6,0] Piece (1):
inline constexpr int SEGMENT_2 = 7;           // [2,4,7,0] Piece (2):
inline constexpr int RAYON_MAXIMAL = 4;       // [2,4,4,0] Largest radius
inline constexpr int RAYON = 5;               // [2,4,5,0] Radius:
} // namespace MsgKalvexChanfrein

// [1,0,n,d]: the status bar.
namespace MsgKalvexBarreEtat {
inline constexpr int GROUPE = 0;
inline constexpr int RUBRIQUE_CURSEUR = 1; // [1,0,1,d]: Cursor
inline constexpr int CURSEUR = 1;          // [1,0,1,1] Cursor
} // namespace MsgKalvexBarreEtat

// [2,7,n,d]: the preferences' page of the document.
namespace MsgKalvexDocument {
inline constexpr int GROUPE = 7;
} // namespace MsgKalvexDocument

// [2,9,n,d]: the preferences' page of the tolerances.
namespace MsgKalvexTolerances {
inline constexpr int GROUPE = 9;
inline constexpr int RUBRIQUE_ARCS = 1;              // [2,9,1,d]: Arcs
inline constexpr int TOLERANCE_CORDE = 1;            // [2,9,1,1] Chord tolerance
inline constexpr int RUBRIQUE_ANGLES = 2;            // [2,9,2,d]: Angles
inline constexpr int TOLERANCE_ANGULAIRE_DEGRES = 1; // [2,9,2,1] Angular tolerance (degrees)
} // namespace MsgKalvexTolerances

// [2,5,n,d]: Profile editor preferences
namespace MsgKalvexPreferences {
inline constexpr int GROUPE = 5;
} // namespace MsgKalvexPreferences

// [2,1,n,d]: Kalvex8 login
namespace MsgKalvexConnexion {
inline constexpr int GROUPE = 1;
inline constexpr int UTILISATEUR = 1;         // [2,1,1,0] User
inline constexpr int MOT_PASSE = 2;           // [2,1,2,0] Password
inline constexpr int PROFILS_UTILISATEUR = 3; // [2,1,3,0] Profiles of the user
} // namespace MsgKalvexConnexion

// [8,0,n,d]: the prompts of the status line.
namespace MsgKalvexInvites {
inline constexpr int GROUPE = 0;
inline constexpr int RUBRIQUE_INVITES = 0;       // [8,0,0,d]: the prompts
inline constexpr int NOUVEAU_PROFIL = 6;         // [8,0,0,6] New profile: click its first point.
inline constexpr int PROFIL_FERME_SELECTION = 7; // [8,0,0,7] The profile is closed: select elements to change them.
inline constexpr int CLIQUEZ_FIN_SEGMENT = 1;    // [8,0,0,1] Click the end of the line.
inline constexpr int FAITES_GLISSER_POINT_PROFIL = 5; // [8,0,0,5] Drag a point of the profile.
} // namespace MsgKalvexInvites

// [2,8,n,d]: Extrusion depth
namespace MsgKalvexProfondeurExtrusion {
inline constexpr int GROUPE = 8;
inline constexpr int RUBRIQUE_PROFONDEUR_EXTRUSION = 1; // [2,8,1,d]: Extrusion depth
inline constexpr int PROFONDEUR_EXTRUSION = 1;          // [2,8,1,1] Depth of the extrusion:
} // namespace MsgKalvexProfondeurExtrusion

// [4,4,n,d]: &Draw
namespace MsgKalvexDessin {
inline constexpr int GROUPE = 4;
inline constexpr int SEGMENTS = 1;                       // [4,4,1,0] &Lines
inline constexpr int ARCS = 2;                           // [4,4,2,0] &Arcs
inline constexpr int COUPANT = 4;                        // [4,4,4,0] &Cutting
inline constexpr int ARCS_DANS_SENS_TRIGONOMETRIQUE = 3; // [4,4,3,0] Counter-clock&wise arcs
inline constexpr int AIDE_ANGULAIRE = 8;                 // [4,4,8,0] Angular &help
inline constexpr int FERMER_PROFIL = 5;                  // [4,4,5,0] Cl&ose the profile
} // namespace MsgKalvexDessin

// [4,3,n,d]: &Selection
namespace MsgKalvexSelection {
inline constexpr int GROUPE = 3;
inline constexpr int RENDRE_COLINEAIRE = 1;      // [4,3,1,0] Make &collinear
inline constexpr int RENDRE_PERPENDICULAIRE = 2; // [4,3,2,0] Make &perpendicular
inline constexpr int CHANFREIN_CONGE = 3;        // [4,3,3,0] C&hamfer or fillet...
inline constexpr int RENDRE_TANGENT = 4;         // [4,3,4,0] Make &tangent
inline constexpr int DIVISER = 5;                // [4,3,5,0] &Divide
inline constexpr int SEGMENT_ARC_RETOUR = 6;     // [4,3,6,0] Line to arc and &back
inline constexpr int SUPPRIMER = 7;              // [4,3,7,0] De&lete
} // namespace MsgKalvexSelection
