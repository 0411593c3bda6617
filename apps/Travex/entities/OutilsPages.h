#pragma once
// What the builder's pages share: the angle folding of every typed angle, the spin steps,
// the conversions between radians and the degrees shown, and the short texts of numbers.
#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include <initializer_list>

#include "platform/win32/WinTypes.h"

class CDataExchange;
class CRect;
class NCBitmapButton;
class CListCtrl;
class CWnd;
class NCObjetElement;
class NCMachineEntite;

namespace travex {

// Degrees shown = radians x 57.295776; radians stored = degrees x 0.017453292.
constexpr float DEGRES = 57.295776f;
constexpr float RADIANS = 0.017453292f;

// v - n + (n mod 360) with n = v truncated toward zero, the remainder keeping n's sign:
// 370.5 gives 10.5, -370.5 gives -10.5, 720 gives 0.
float ReduitAngle(float v);
// The step a spin notification asks: + pas for the up arrow (a negative delta), - pas for the
// down arrow, 0 for none.
float PasSpin(LPARAM lParam, float pas);
// The spin's id, or 0 when the notification is not a spin's position change.
int IdSpin(LPARAM lParam);
CString TexteEntier(int v);
CString TexteReel(float v);
// A figure typed into a field or a cell: the whole text, blanks aside, a finite figure. False,
// and the value left as it was, for any other text: an empty or half-typed one, letters, and
// "nan", "inf" or a figure past a float's range, which the machine's file and the simulator
// would carry on.
bool LitReelFini(const char* texte, float& valeur);
// A whole number typed into a cell: the whole text, blanks aside, an integer within an int's
// range. False, and the value left as it was, for any other text (letters, "12abc", a figure
// that would wrap round, as "99999999999" turned into 1215752191).
bool LitEntierFini(const char* texte, int& valeur);
CString TexteVecteur(const NCVecteur3D& v);
CString TextePaireVecteurs(const NCVecteur3D& a, const NCVecteur3D& b);
// "( n, a, b, c, d)".
CString TexteCylindre(int n, float a, float b, float c, float d);
// The display name of a link type ([17,0,1,n] with n = 2, 4, 1, 5, 6, 10 for 0 to 5; empty
// for another type).
CString NomTypeLiaison(int type);
// The information pane shows the entity again (or the entity it shows, for none).
void AfficheEntiteInfo(NCMachineEntite* entite);
// The entity is the root of the current document's machine.
bool IsEntiteRacine(NCMachineEntite* entite);
// Sends the message to the window and to every window below it.
void EnvoieATous(CWnd* fenetre, UINT message, WPARAM w, LPARAM l);
// A row of an element list: the number, the element as its datum and the image; its kind;
// its box, its cylinder or its bounds.
void EcritLigneElement(CListCtrl& liste, int ligne, NCObjetElement* element, int image);
// The bitmap buttons of the entity dialogs (template 174): OK, Cancel and Details.
struct BoutonsEntite {
    NCBitmapButton& ok;
    NCBitmapButton& annuler;
    NCBitmapButton& details;
};
// The entity dialog's caption, its buttons' bitmaps and texts, and the places of its upper
// (1251) and lower (1215) tab windows.
void PrepareDialogueEntite(CWnd& dialogue, const BoutonsEntite& boutons, CRect& haut, CRect& bas);
// The control moved onto the place of another (a hidden one of the template), shown and
// enabled.
void PlaceBouton(CWnd& dialogue, int id, int place);
// The translation and the three rotations of a placement's six edits, in that order: X, Y, Z
// (1121, 1028, 1122) and A, B, C (1029, 1031, 1032).
void EchangePlacement(CDataExchange* pDX, float translation[3], float rotation[3]);
// The captions of a placement's two groups and six edits.
void EcritTextesPlacement(CWnd& page);
// Shows or hides the controls of a window.
void MontreControles(CWnd& fenetre, std::initializer_list<int> ids, bool montre);

} // namespace travex
