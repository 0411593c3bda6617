#pragma once
// The numbers of the profile editor's own catalogue (kalvex8.txt), [catalogue,groupe,numero,
// sous-numero], one namespace a group: its GROUPE is the key's second number, where one
// number holds several texts its RUBRIQUE the third. A call site writes the catalogue's
// number and names the others here; each name carries its English text.

// [2,2,n,d]: the definition pane of an arc.
namespace MsgKalvexDefinitionArc {
inline constexpr int GROUPE = 2;
} // namespace MsgKalvexDefinitionArc

// [2,3,n,d]: the definition pane of a line.
namespace MsgKalvexDefinitionLigne {
inline constexpr int GROUPE = 3;
} // namespace MsgKalvexDefinitionLigne

// [2,6,n,d]: the preferences' page of the frame and the grid.
namespace MsgKalvexRepere {
inline constexpr int GROUPE = 6;
} // namespace MsgKalvexRepere

// [3,0,n,d]: the editor's errors.
namespace MsgKalvexErreurs {
inline constexpr int GROUPE = 0;
inline constexpr int RUBRIQUE_SAISIE = 0;     // [3,0,0,d]: the login and the typed values
inline constexpr int UTILISATEUR_INCONNU = 2; // [3,0,0,2] This user is not in the users directory.
inline constexpr int RUBRIQUE_CATALOGUES = 2; // [3,0,2,d]: the catalogues
inline constexpr int CATALOGUE_SYSTEME = 1;   // [3,0,2,1] Cannot load the system message file
} // namespace MsgKalvexErreurs

// [4,2,n,d]: the View menu.
namespace MsgKalvexMenuAffichage {
inline constexpr int GROUPE = 2;
inline constexpr int RUBRIQUE_APERCU = 7; // [4,2,7,d]: the preview's menu; [4,2,7,0] Profile of &revolution
inline constexpr int PROFONDEUR = 1;      // [4,2,7,1] "Extrusion depth "
inline constexpr int EXTRUSION = 2;       // [4,2,7,2] &Extrusion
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
inline constexpr int RUBRIQUE_TITRE = 0; // [9,2,0,d]: the title
inline constexpr int TITRE = 1;          // [9,2,0,1] Kalvex8 profile editor
} // namespace MsgKalvexCadre
