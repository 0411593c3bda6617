#pragma once
// Texts between the layer (Windows-1252 bytes) and Qt (Unicode), and the conversions of
// rectangles and colours.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/mfc/CString.h"
#include "platform/ui/WinMessages.h"

class CFont;

QString QtDeTexte(const char* texte);
CString TexteDeQt(const QString& texte);
// The file a stored path names, as Qt opens it: its host path (UTF-8, CheminHote), never
// read as 8-bit text again.
QString QtCheminHote(const char* chemin);
// A text that is shown, never edited nor read back (titles, message boxes, menus, labels,
// tips, the status bar): its stored paths in the host's form (TexteAffiche).
QString QtAffiche(const char* texte);
// A caption with Windows mnemonics ("&File") for a control that shows '&' as it is: "&&"
// becomes "&" and a lone '&' is dropped; shown as QtAffiche shows it.
QString QtSansMnemonique(const char* texte);
// Menu and button texts keep their '&' (Qt reads mnemonics the same way) and the tab before
// an accelerator's text (Qt menus show what follows it in their shortcut column); shown as
// QtAffiche shows it.
QString QtTexteMenu(const char* texte);
// The Qt font of a layer font (face and pixel height); the default when there is none.
QFont PoliceDe(CFont* police, const QFont& defaut);

inline QRect QtDeRect(const RECT& r)
{
    return QRect(int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
}
inline RECT RectDeQt(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
inline QColor QtDeCouleur(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF CouleurDeQt(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
