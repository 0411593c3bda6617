#pragma once
// The colours a control draws with: the text and background colours its owner chooses, given
// to the widget's palette for the enabled state; a disabled control keeps the system's look.
#include <QPalette>

#include "platform/gdi/WinGdi.h"

class QWidget;

// A system colour of the application's palette.
COLORREF CouleurSysteme(QPalette::ColorGroup groupe, QPalette::ColorRole role);
// The widget draws its text (role texte) and background (role fond) in those colours while
// enabled; with remplit, it paints its background itself.
void AppliqueCouleurs(QWidget* widget, COLORREF texte, COLORREF fond, QPalette::ColorRole roleTexte,
                      QPalette::ColorRole roleFond, bool remplit);
