#pragma once
// What the program views and the text windows of the information pane draw alike: the rows
// of a program tree with their indent, current row, stop marks and open/close marks, and the
// preference font (SIZE and FONT of the user's registry).
#include "platform/ui/CDC.h"
#include "platform/ui/CRect.h"
#include "ui/programs/NCTextFile.h"

class CFont;

// The four marks of a row, drawn 14 pixels square in a 16-pixel column.
enum NCMarqueLigne {
    MARQUE_OUVERT = 435,   // a called program shown open: a black box with a minus
    MARQUE_FERME = 436,    // a called program closed: a black box with a plus
    MARQUE_COURANTE = 434, // the current line: a dark blue arrow pointing right
    MARQUE_ARRET = 433,    // a stop mark: a dark red disc
    MARQUE_SYNCHRO = 792,  // a meeting row of channels: two arrows meeting
};
void DessineMarque(CDC* dc, int marque, int x, int y);

// The preference font of the text views: its size in points and its face.
struct NCPolicePreferee {
    int taille = 0;
    CString nom;
    static NCPolicePreferee Lit();
    bool operator!=(const NCPolicePreferee& autre) const { return taille != autre.taille || nom != autre.nom; }
    // Makes the font (the default size when 0).
    void Cree(CFont& police) const;
};

// How the rows of a text window are drawn.
struct NCStyleLignes {
    COLORREF fond = RGB(255, 255, 255);
    bool marge = true;      // the grey margin with marks and icons
    bool icones = true;     // stop, current and open/close marks
    bool crochets = false;  // strip the first [...] group
    bool accolades = false; // strip every {...} group
    bool chemins = false;   // stored paths in the host's form (log lines, not program text)
    int decalage = 0;       // column offset (characters)
    int xTexte = 33;        // the text's left edge at indent 0
};

// Draws the rows, one a line height, in the client rectangle.
void DessineLignes(CDC* dc, const CRect& client, NCListeProgString& lignes, int hauteurLigne,
                   const NCStyleLignes& style);
// The displayed text of a row, stripped and cut by the column offset as the style says.
CString TexteAffiche(const NCProgString& ligne, const NCStyleLignes& style);

// The column offset of a text window after a horizontal scroll code: a line is one column,
// a page five, the thumb its position; kept within 0 to 255.
int DecalageApresDefilement(int decalage, UINT code, UINT position);
