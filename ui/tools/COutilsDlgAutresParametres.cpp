/*
 * Edits the gauge lengths of the selected assembly. MetAJourJauges copies them from the element to
 * the two fields, and OnJauge copies them back when a field loses the focus, then has the scene
 * redrawn. MetAJour refreshes the host's row and leaves the fields alone.
 */
#include "ui/tools/COutilsDlgAutresParametres.h"

#include "core/files/TexteValeurs.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/ressources/NumerosFenetres.h"

BOOL COutilsDlgAutresParametres::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgParametres::GROUPE, MsgParametres::PARAMETRES, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgParametres::GROUPE, MsgParametres::ASSEMBLAGE, 0},
                        {IDC_LIBELLE_X, 2, MsgForme::GROUPE, MsgForme::JAUGE_X, 0},
                        {IDC_LIBELLE_Z, 2, MsgForme::GROUPE, MsgForme::JAUGE_Z, 0}});
    MetAJourJauges();
    return TRUE;
}

void COutilsDlgAutresParametres::MetAJour()
{
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
}

// Without a host or a selected element the fields keep their text.
void COutilsDlgAutresParametres::MetAJourJauges()
{
    COutilsDlg* hote = GetHote();
    const NCOutilLibElement* element = hote ? hote->GetElementCourant() : nullptr;
    if (!element) return;
    const NCVecteur3D& jauge = element->GetLongueurSousBroche();
    EcritSiDifferent(*this, IDC_JAUGE_X, TexteReel(jauge.x));
    EcritSiDifferent(*this, IDC_JAUGE_Z, TexteReel(jauge.z));
}

// Both fields are read whichever one was left, because the element takes the gauge as one vector:
// 12.5 in X and 100 in Z give (12.5, 0, 100).
void COutilsDlgAutresParametres::OnJauge()
{
    COutilsDlg* hote = GetHote();
    NCOutilLibElement* element = hote ? hote->GetElementCourant() : nullptr;
    if (!element) return;
    element->SetLongueurSousBroche(NCVecteur3D(LitReelSaisi(TexteControle(*this, IDC_JAUGE_X)), 0.0f,
                                               LitReelSaisi(TexteControle(*this, IDC_JAUGE_Z))));
    // The graphic objects are placed with the new gauge before the view is refreshed, or it would
    // show them at the old place. The host needs no second test, as an element can come from
    // nowhere else.
    element->PlaceObjetsGraphiques();
    hote->MetAJourVue(0);
}

BOOL COutilsDlgAutresParametres::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_KILLFOCUS && (id == IDC_JAUGE_X || id == IDC_JAUGE_Z)) {
        OnJauge();
        return TRUE;
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}
