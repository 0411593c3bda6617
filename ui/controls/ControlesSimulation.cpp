/*
 * Reads and writes dialog controls by id for the parameter pages. Nearly every call looks the
 * control up on the page first, so one page class can serve templates that hold different
 * controls. The list forms loop over the single forms and inherit that tolerance. The readers give
 * a neutral value for a control that is absent: false, null, empty text or 0.
 */
#include "ui/controls/ControlesSimulation.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/files/NombresTexte.h"
#include "core/files/TexteValeurs.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/TexteQt.h"
#include "services/messages/CMessage.h"

void EcritTextes(CWnd& page, std::initializer_list<NCTexteControle> textes)
{
    for (const NCTexteControle& t : textes)
        if (CWnd* c = page.GetDlgItem(t.id)) c->SetWindowText(GetMessage(t.a, t.b, t.c, t.d));
}

void ActiveControle(CWnd& page, int id, bool actif)
{
    if (CWnd* c = page.GetDlgItem(id)) c->EnableWindow(actif);
}

void ActiveControles(CWnd& page, std::initializer_list<int> ids, bool actif)
{
    for (int id : ids) ActiveControle(page, id, actif);
}

void CocheControle(CWnd& page, int id, bool coche)
{
    if (page.GetDlgItem(id)) page.CheckDlgButton(id, coche ? BST_CHECKED : BST_UNCHECKED);
}

void CocheControles(CWnd& page, std::initializer_list<int> ids, bool coche)
{
    for (int id : ids) CocheControle(page, id, coche);
}

// A three-state box in its indeterminate state counts as not ticked.
bool IsCoche(const CWnd& page, int id) { return page.GetDlgItem(id) && page.IsDlgButtonChecked(id) == BST_CHECKED; }

bool IsMoteurVolume(unsigned int type)
{
    // A range test: it relies on the engines between SIMULATION_KIT and SIMULATION_ZBUFFER having
    // consecutive values.
    return type >= NCGammeSimulation::SIMULATION_KIT && type <= NCGammeSimulation::SIMULATION_ZBUFFER;
}

bool IsActif(const CWnd& page, int id)
{
    CWnd* c = page.GetDlgItem(id);
    return c && c->IsWindowEnabled();
}

// Null also when the control exists but is of another class.
CComboBox* ListeControle(CWnd& page, int id) { return dynamic_cast<CComboBox*>(page.GetDlgItem(id)); }

CString TexteControle(const CWnd& page, int id)
{
    CString texte;
    if (page.GetDlgItem(id)) page.GetDlgItemText(id, texte);
    return texte;
}

void EcritSiDifferent(CWnd& page, int id, const CString& texte)
{
    // An absent control reads as empty text.
    if (TexteControle(page, id) != texte) page.SetDlgItemText(id, texte);
}

int LitEntierControle(const CWnd& page, int id)
{
    // Read wide and held at the bound: a figure past an int's range would wrap to another.
    // The text is kept for the reader's life: the reader walks its characters.
    const CString texte = TexteControle(page, id);
    long valeur = 0;
    NCLecteurNombres lecteur(texte.c_str());
    if (!lecteur.Lit(valeur)) return 0;
    // The bounds are symmetric, so INT_MIN is never returned and a caller can negate the result
    // without overflow.
    return int(std::clamp(valeur, long(-INT_MAX), long(INT_MAX)));
}

void EcritEntierControle(CWnd& page, int id, int valeur)
{
    CString texte;
    FormateEntier(texte, valeur);
    if (page.GetDlgItem(id)) page.SetDlgItemText(id, texte);
}

void BulleControle(CWnd& page, int id, const CString& texte)
{
    CWnd* c = page.GetDlgItem(id);
    // The tooltip belongs to the Qt widget, which is tested apart from the control.
    if (c && c->GetWidget()) c->GetWidget()->setToolTip(QtAffiche(texte));
}

float LitReelSaisi(const char* texte)
{
    const float v = LitReel(texte);
    // One test covers NaN and both infinities; all three become 0.
    return std::isfinite(v) ? v : 0.0f;
}
