#pragma once
// Small operations of the machining-parameter pages on their controls, by control id: each
// does nothing for a control the template lacks.
#include <initializer_list>

#include "platform/mfc/CString.h"

class CComboBox;
class CWnd;

// A control's catalogue text, by its key of four integers.
struct NCTexteControle {
    int id;
    int a, b, c, d;
};

void EcritTextes(CWnd& page, std::initializer_list<NCTexteControle> textes);
void ActiveControle(CWnd& page, int id, bool actif);
void ActiveControles(CWnd& page, std::initializer_list<int> ids, bool actif);
void CocheControle(CWnd& page, int id, bool coche);
void CocheControles(CWnd& page, std::initializer_list<int> ids, bool coche);
bool IsCoche(const CWnd& page, int id);
bool IsActif(const CWnd& page, int id);
// The drop-down list of that id; null when there is none.
CComboBox* ListeControle(CWnd& page, int id);
// The control's text read as an integer: 0 when it does not parse, a figure past an int's
// range held at the bound (with the sign, at most INT_MAX either way).
int LitEntierControle(const CWnd& page, int id);
void EcritEntierControle(CWnd& page, int id, int valeur);
CString TexteControle(const CWnd& page, int id);
// A figure typed in a field: LitReel of the text, 0 when it is none or no finite float
// ("nan", "inf", a figure past a float's range), so that no such value reaches a scene or a
// file.
float LitReelSaisi(const char* texte);
// Writes the text only when it differs, so that the caret of an unchanged field stays.
void EcritSiDifferent(CWnd& page, int id, const CString& texte);
// The engines that compute the removed volume of each tool: the kit engines and the Z-buffer
// engine, whose grids give the volume each move takes.
bool IsMoteurVolume(unsigned int type);
// The tooltip shown while the pointer rests on the control.
void BulleControle(CWnd& page, int id, const CString& texte);
