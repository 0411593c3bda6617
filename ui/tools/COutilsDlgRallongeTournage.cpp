/*
 * Shows and edits the extension of a turning assembly, asking the host for the current part each
 * time. The "none" and 3-D CAD radios and the two picture buttons lead to ChangeType, which has
 * the host replace the part and then calls MetAJour. MetAJour turns the part's type into a
 * sub-dialog and, through AfficheEtat, into the state of the radios, buttons and rotation fields.
 * Rotations take another path: they are written into the current part when one of their fields
 * loses the focus.
 */
#include "ui/tools/COutilsDlgRallongeTournage.h"

#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/kinds/NCOutilTourRallongeStandard.h"
#include "tools/model/NCOutilStatic.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/tools/CRallongeDlg.h"
#include "ui/tools/RotationsPage.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using P = COutilsDlgRallongeTournage;

// The group box, labels and fields that AfficheEtat enables or disables as one block.
constexpr int ROTATIONS[] = {P::IDC_GROUPE_ROTATIONS, P::IDC_LIBELLE_X,  P::IDC_LIBELLE_Y, P::IDC_LIBELLE_Z,
                             P::IDC_ROTATION_X,       P::IDC_ROTATION_Y, P::IDC_ROTATION_Z};
// Used both to write and to read the rotations, so the X, Y, Z order stays the same in both
// directions.
constexpr int CHAMPS_ROTATION[3] = {P::IDC_ROTATION_X, P::IDC_ROTATION_Y, P::IDC_ROTATION_Z};

} // namespace

COutilsDlgRallongeTournage::COutilsDlgRallongeTournage() : COutilsDlgPageFormes(IDC_CADRE)
{
    AjouteForme(std::make_unique<CRallongeDlgTour>(FORME_GAUCHE));
    AjouteForme(std::make_unique<CRallongeDlgTour>(FORME_DROITE));
    AjouteCAO3D(3);
}

BOOL COutilsDlgRallongeTournage::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgRallonge::GROUPE, MsgRallonge::RALLONGE, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgRallonge::GROUPE, MsgRallonge::FORME_RALLONGE, 0},
                        {IDC_AUCUNE, 2, MsgRallonge::GROUPE, MsgRallonge::PAS_RALLONGE, 0},
                        {IDC_PREDEFINIE, 2, MsgAttachement::GROUPE, MsgAttachement::PREDEFINI, 0},
                        {IDC_GAUCHE, 2, MsgRallonge::GROUPE, MsgRallonge::TEXTE_0_GAUCHE, 0},
                        {IDC_DROITE, 2, MsgRallonge::GROUPE, MsgRallonge::TEXTE_0_DROITE, 0},
                        {IDC_CAO_3D, 2, MsgRallonge::GROUPE, MsgRallonge::FICHIER_CAO_3D, 0},
                        {IDC_GROUPE_ROTATIONS, 2, MsgAttachement::GROUPE, MsgAttachement::ROTATIONS, 0},
                        {IDC_LIBELLE_X, 2, MsgAttachement::GROUPE, MsgAttachement::AUTOUR_X_DEGRES, 0},
                        {IDC_LIBELLE_Y, 2, MsgAttachement::GROUPE, MsgAttachement::AUTOUR_Y_DEGRES, 0},
                        {IDC_LIBELLE_Z, 2, MsgAttachement::GROUPE, MsgAttachement::AUTOUR_Z_DEGRES, 0}});
    CreeSousDialogues();
    // The cast gives a null pointer when there is no extension or when it is not an NCOutilStatic.
    EcritRotationsStatic(*this, CHAMPS_ROTATION, dynamic_cast<const NCOutilStatic*>(GetRallonge()));
    return TRUE;
}

NCOutil* COutilsDlgRallongeTournage::GetRallonge()
{
    COutilsDlg* hote = GetHote();
    return hote ? hote->GetRallongeCourante() : nullptr;
}

// Sets the whole visible state from its arguments, whatever it was before. The three radios are
// cleared first, so exactly one stays checked; a presse of 0 matches neither picture button and
// leaves both released.
void COutilsDlgRallongeTournage::AfficheEtat(int radio, bool boutons, int presse, bool rotations)
{
    CocheControles(*this, {IDC_AUCUNE, IDC_PREDEFINIE, IDC_CAO_3D}, false);
    CocheControle(*this, radio, true);
    ActiveControles(*this, {IDC_GAUCHE, IDC_DROITE}, boutons);
    CocheControle(*this, IDC_GAUCHE, presse == IDC_GAUCHE);
    CocheControle(*this, IDC_DROITE, presse == IDC_DROITE);
    for (int id : ROTATIONS) ActiveControle(*this, id, rotations);
}

void COutilsDlgRallongeTournage::MetAJour()
{
    const NCOutil* rallonge = GetRallonge();
    const int type = rallonge ? rallonge->GetType() : 0;
    // Type 36 gives the left form and button, 37 the right ones. Types 38 to 45, for example 41,
    // borrow the left form with no button pressed, and 46 is the CAD body. Without an extension
    // the type is 0, which falls to the last branch and disables the rotations.
    if (type == 36 || type == 37) {
        MontreSousDialogue(type == 36 ? FORME_GAUCHE : FORME_DROITE);
        AfficheEtat(IDC_PREDEFINIE, true, type == 36 ? IDC_GAUCHE : IDC_DROITE, true);
    } else if (type >= 38 && type <= 45) {
        // Predefined extensions read from older libraries: shown, not made, here.
        MontreSousDialogue(FORME_GAUCHE);
        AfficheEtat(IDC_PREDEFINIE, true, 0, true);
    } else if (type == 46) {
        MontreSousDialogue(FORME_CAO_3D);
        AfficheEtat(IDC_CAO_3D, false, 0, true);
    } else {
        MontreSousDialogue(0);
        AfficheEtat(IDC_AUCUNE, false, 0, false);
    }
    EcritRotationsStatic(*this, CHAMPS_ROTATION, dynamic_cast<const NCOutilStatic*>(rallonge));
}

void COutilsDlgRallongeTournage::ChangeType(int type)
{
    COutilsDlg* hote = GetHote();
    if (!hote || !hote->ChangeRallonge(type)) return;
    // Fetched after ChangeRallonge, so that the new part is changed and not the one it replaced. A
    // CAD body or no extension fails the cast and skips this step.
    if (auto* standard = dynamic_cast<NCOutilTourRallongeStandard*>(hote->GetRallongeCourante()))
        standard->SetPositionDevant(true);
    hote->MetAJourLigne(0);
    MetAJour();
}

BOOL COutilsDlgRallongeTournage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Leaving one field reads all three rotations together.
    if (code == EN_KILLFOCUS && (id == IDC_ROTATION_X || id == IDC_ROTATION_Y || id == IDC_ROTATION_Z)) {
        LitRotationsStatic(*this, CHAMPS_ROTATION, dynamic_cast<NCOutilStatic*>(GetRallonge()));
        MetAJourHote();
        return TRUE;
    }
    if (code != BN_CLICKED) return COutilsDlgPageFormes::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_AUCUNE:
        if (IsCoche(*this, id)) ChangeType(0);
        return TRUE;
    case IDC_CAO_3D:
        if (IsCoche(*this, id)) ChangeType(46);
        return TRUE;
    // The extension is made only when a picture button is pressed.
    case IDC_PREDEFINIE:
        // The current extension stays in the host until a picture button is pressed; only the page
        // changes here. The picture buttons have to be enabled at this point, as they are disabled
        // while "none" or the CAD body is shown.
        if (IsCoche(*this, id)) {
            MontreSousDialogue(0);
            CocheControle(*this, IDC_PREDEFINIE, true);
            ActiveControles(*this, {IDC_GAUCHE, IDC_DROITE}, true);
        }
        return TRUE;
    // Each press asks the host for a replacement, even when the extension already has that type;
    // MetAJour then sets the pressed state again from the part.
    case IDC_GAUCHE: ChangeType(36); return TRUE;
    case IDC_DROITE: ChangeType(37); return TRUE;
    default: return COutilsDlgPageFormes::OnCommand(wParam, lParam);
    }
}
