#pragma once
// The band of buttons above a variables tab's list: an empty text on the left and the
// buttons at the right end, each one button wide. The list takes the rest of the height.
#include <initializer_list>

#include "platform/ui/CButton.h"
#include "platform/ui/CStatic.h"

class CWnd;

// The band's text and buttons made as children of the tab, with their captions.
bool CreeBandeOnglet(CWnd& onglet, CStatic& texte, std::initializer_list<std::pair<CButton*, UINT>> boutons,
                     std::initializer_list<CString> libelles);
// When the width exceeds one button, the band is laid out; the list is placed in every case.
void PlaceBandeOnglet(CWnd& liste, CStatic& texte, std::initializer_list<CButton*> boutons, int cx, int cy,
                      int hauteurBande, int largeurBouton);
