/*
 * Shows and edits the corrector modes and manual corrections of the selected assembly.
 * OnInitDialog fills the two lists, whose entry positions are the mode values, and MetAJour copies
 * the element to the controls and enables the manual fields that its modes and tool type allow.
 * OnCommand stores an edit in the element, marks it modified and has the host refresh its row. The
 * element is asked of the host each time, so a change of selection needs no notice here, but the
 * display follows only when MetAJour is called.
 */
#include "ui/tools/COutilsDlgCorrection.h"

#include <cmath>

#include "core/files/NombresTexte.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// "%f" of the text; false, the value unchanged, when it does not start with a number or
// that number is no finite float ("nan", "inf", a figure past a float's range).
bool LitNombre(const CWnd& page, int id, float& valeur)
{
    CString texte;
    page.GetDlgItemText(id, texte);
    const char* fin = nullptr;
    const double v = LitReelTexte(texte.c_str(), &fin);
    // The end pointer still at the start means that no number was read. The finite test is made
    // after narrowing to float: 1e39 is a valid double but becomes infinite as a float and is
    // refused, while "12.5 mm" gives 12.5.
    if (!fin || fin == texte.c_str() || !std::isfinite(float(v))) return false;
    valeur = float(v);
    return true;
}

} // namespace

BOOL COutilsDlgCorrection::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgCorrection::GROUPE, MsgCorrection::CORRECTION, 0));
    EcritTextes(*this, {{2468, 2, MsgCorrection::GROUPE, MsgCorrection::CORRECTEURS_DEFAUT, 0},
                        {2466, 2, MsgCorrection::GROUPE, MsgCorrection::RAYON, 0},
                        {2469, 2, MsgCorrection::GROUPE, MsgCorrection::LONGUEUR, 0},
                        {2467, 2, MsgCorrection::GROUPE, MsgCorrection::RAYON_TORE, 0}});
    if (CComboBox* rayon = ListeControle(*this, IDC_RAYON)) {
        rayon->ResetContent();
        // The order is part of the stored data: the message numbers 26, 27, 28, 29 and 36 become
        // modes 0 to 4, and mode 4 is the one for which MetAJour enables the manual radius. A new
        // entry may only go at the end.
        for (int c : {26, 27, 28, 29, 36}) rayon->AddString(GetMessage(2, MsgLibrairieOutils::GROUPE, c, 0));
    }
    if (CComboBox* longueur = ListeControle(*this, IDC_LONGUEUR)) {
        longueur->ResetContent();
        // The same rule holds here: the manual length comes last, at index 3, which MetAJour tests
        // to enable X, Y and Z.
        for (int c : {MsgLibrairieOutils::PAS_CORRECTION_LONGUEUR, MsgLibrairieOutils::LONGUEUR_OUTIL,
                      MsgLibrairieOutils::LONGUEUR_CORRECTEUR, MsgLibrairieOutils::LONGUEUR_MANUELLE})
            longueur->AddString(GetMessage(2, MsgLibrairieOutils::GROUPE, c, 0));
    }
    // This must follow the filling of the lists, as an empty list has no entry to select.
    MetAJour();
    return TRUE;
}

NCOutilLibElement* COutilsDlgCorrection::GetElement() const
{
    COutilsDlg* hote = GetHote();
    return hote ? hote->GetElementCourant() : nullptr;
}

void COutilsDlgCorrection::MetAJourHote()
{
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
}

// Writing texts and selections from code sends neither EN_KILLFOCUS nor CBN_SELCHANGE, so this can
// be called from OnCommand without starting another edit. With no element the controls stay as
// they are.
void COutilsDlgCorrection::MetAJour()
{
    NCOutilLibElement* element = GetElement();
    if (!element) return;
    const NCVecteur3D longueur = element->GetCorrectionLongueurManuel();
    SetDlgItemText(IDC_X, TexteReel(longueur.x));
    SetDlgItemText(IDC_Y, TexteReel(longueur.y));
    SetDlgItemText(IDC_Z, TexteReel(longueur.z));
    SetDlgItemText(IDC_RAYON_MANUEL, TexteReel(element->GetCorrectionRayonManuel()));
    SetDlgItemText(IDC_TORE_MANUEL, TexteReel(element->GetCorrectionToreManuel()));
    // A mode beyond the list's entries selects none.
    if (CComboBox* liste = ListeControle(*this, IDC_LONGUEUR)) liste->SetCurSel(element->GetModeCorrectionLongueur());
    ActiveControles(*this, {IDC_X, IDC_Y, IDC_Z}, element->GetModeCorrectionLongueur() == 3);
    if (CComboBox* liste = ListeControle(*this, IDC_RAYON)) liste->SetCurSel(element->GetModeCorrectionRayon());
    ActiveControle(*this, IDC_RAYON_MANUEL, element->GetModeCorrectionRayon() == 4);
    const NCOutil* outil = element->GetOutil();
    // The torus field depends on the tool's type, not on a mode: it is open for types 52 and 53
    // and greyed for others or when there is no tool.
    ActiveControle(*this, IDC_TORE_MANUEL, outil && (outil->GetType() == 52 || outil->GetType() == 53));
}

BOOL COutilsDlgCorrection::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    NCOutilLibElement* element = GetElement();
    if (code == EN_KILLFOCUS &&
        (id == IDC_RAYON_MANUEL || id == IDC_TORE_MANUEL || id == IDC_X || id == IDC_Y || id == IDC_Z)) {
        if (!element) return TRUE;
        // The current values are loaded first and the field that was left replaces just its own.
        // Typing 12 in Z over a length of (0, 5, 10) thus stores (0, 5, 12), with radius and torus
        // unchanged; a text that is no number stores nothing.
        float r = element->GetCorrectionRayonManuel();
        float t = element->GetCorrectionToreManuel();
        NCVecteur3D v = element->GetCorrectionLongueurManuel();
        bool lu = false;
        switch (id) {
        case IDC_RAYON_MANUEL: lu = LitNombre(*this, id, r); break;
        case IDC_TORE_MANUEL: lu = LitNombre(*this, id, t); break;
        case IDC_X: lu = LitNombre(*this, id, v.x); break;
        case IDC_Y: lu = LitNombre(*this, id, v.y); break;
        default: lu = LitNombre(*this, id, v.z); break;
        }
        if (lu) {
            element->SetCorrectionRayonManuel(r);
            element->SetCorrectionToreManuel(t);
            element->SetCorrectionLongueurManuel(v);
        }
        element->SetModifie(true);
        MetAJourHote();
        return TRUE;
    }
    if (code == CBN_SELCHANGE && (id == IDC_RAYON || id == IDC_LONGUEUR)) {
        if (!element) return TRUE;
        const CComboBox* liste = ListeControle(*this, id);
        // GetCurSel gives -1 when nothing is selected, and the mode is then left alone.
        const int i = liste ? liste->GetCurSel() : -1;
        if (i >= 0) {
            if (id == IDC_RAYON)
                element->SetModeCorrectionRayon(i);
            else
                element->SetModeCorrectionLongueur(i);
        }
        element->SetModifie(true);
        // The new mode can open or close the manual fields, so the page is refreshed as well as
        // the host's row.
        MetAJour();
        MetAJourHote();
        return TRUE;
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}
