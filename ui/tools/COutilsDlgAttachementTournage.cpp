/*
 * Shows and edits the turning holder: its kind, the sub-dialog for that kind and its three
 * rotations. Type codes pass through AfficheType, which turns them into dialog ids, and
 * AfficheForme, which sets the buttons and the frame for such an id. A click runs the path
 * backwards: OnCommand gives a type code to ChangeType, the host replaces the holder, and the page
 * is redrawn from the result. The holder is fetched from the host at each use, so the page keeps
 * no pointer to it.
 */
#include "ui/tools/COutilsDlgAttachementTournage.h"

#include "core/files/TexteValeurs.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/model/NCOutilStatic.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CAttachementDlg.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/tools/RotationsPage.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using P = COutilsDlgAttachementTournage;

constexpr int BOUTONS[] = {P::IDC_PRISME_GAUCHE, P::IDC_PRISME_DROIT, P::IDC_CYLINDRE};
// The frame and labels are listed with the fields so that the whole rotation block is enabled or
// greyed together.
constexpr int ROTATIONS[] = {P::IDC_GROUPE_ROTATIONS, P::IDC_LIBELLE_X,  P::IDC_LIBELLE_Y, P::IDC_LIBELLE_Z,
                             P::IDC_ROTATION_X,       P::IDC_ROTATION_Y, P::IDC_ROTATION_Z};
// The order X, Y, Z matters: the shared rotation helpers receive this array without being told
// which axis an entry stands for.
constexpr int CHAMPS_ROTATION[3] = {P::IDC_ROTATION_X, P::IDC_ROTATION_Y, P::IDC_ROTATION_Z};

} // namespace

COutilsDlgAttachementTournage::COutilsDlgAttachementTournage() : COutilsDlgPageFormes(IDC_CADRE)
{
    // One class serves both prismatic holders; the dialog id passed in tells the left one from the
    // right one.
    AjouteForme(std::make_unique<CAttachementDlgPrismatique>(FORME_PRISME_GAUCHE));
    AjouteForme(std::make_unique<CAttachementDlgPrismatique>(FORME_PRISME_DROIT));
    AjouteForme(std::make_unique<CAttachementDlgCylindriqueTournage>());
    AjouteCAO3D(4);
}

// Writes the captions, creates the sub-dialogs and fills the rotations. No kind is ticked here:
// that waits for MetAJour or AfficheType.
BOOL COutilsDlgAttachementTournage::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgAttachement::GROUPE, MsgAttachement::ATTACHEMENT, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgAttachement::GROUPE, MsgAttachement::TYPE_ATTACHEMENT, 0},
                        {IDC_AUCUN, 2, MsgAttachement::GROUPE, MsgAttachement::PAS_ATTACHEMENT, 0},
                        {IDC_PREDEFINI, 2, MsgAttachement::GROUPE, MsgAttachement::PREDEFINI, 0},
                        {IDC_CAO_3D, 2, MsgAttachement::GROUPE, MsgAttachement::FICHIER_CAO_3D, 0},
                        {IDC_PRISME_GAUCHE, 2, MsgAttachement::GROUPE, MsgAttachement::PRISMATIQUE_GAUCHE, 0},
                        {IDC_PRISME_DROIT, 2, MsgAttachement::GROUPE, MsgAttachement::PRISMATIQUE_DROITE, 0},
                        {IDC_CYLINDRE, 2, MsgAttachement::GROUPE, MsgAttachement::CYLINDRIQUE_2, 0},
                        {IDC_GROUPE_ROTATIONS, 2, MsgAttachement::GROUPE, MsgAttachement::ROTATIONS, 0},
                        {IDC_LIBELLE_X, 2, MsgAttachement::GROUPE, MsgAttachement::AUTOUR_X_DEGRES, 0},
                        {IDC_LIBELLE_Y, 2, MsgAttachement::GROUPE, MsgAttachement::AUTOUR_Y_DEGRES, 0},
                        {IDC_LIBELLE_Z, 2, MsgAttachement::GROUPE, MsgAttachement::AUTOUR_Z_DEGRES, 0}});
    CreeSousDialogues();
    EcritRotations();
    return TRUE;
}

NCOutil* COutilsDlgAttachementTournage::GetAttachement()
{
    COutilsDlg* hote = GetHote();
    return hote ? hote->GetAttachementCourant() : nullptr;
}

void COutilsDlgAttachementTournage::EcritRotations()
{
    // The cast gives null both when there is no holder and when the holder is not an
    // NCOutilStatic, so the helper gets one single "no rotations" case.
    EcritRotationsStatic(*this, CHAMPS_ROTATION, dynamic_cast<const NCOutilStatic*>(GetAttachement()));
}

void COutilsDlgAttachementTournage::LitRotations()
{
    LitRotationsStatic(*this, CHAMPS_ROTATION, dynamic_cast<NCOutilStatic*>(GetAttachement()));
    MetAJourHote();
}

void COutilsDlgAttachementTournage::ActiveRotations(bool actif)
{
    for (int id : ROTATIONS) ActiveControle(*this, id, actif);
}

void COutilsDlgAttachementTournage::ActiveBoutons(bool actif)
{
    for (int id : BOUTONS) ActiveControle(*this, id, actif);
}

void COutilsDlgAttachementTournage::MetAJour()
{
    EcritRotations();
    const NCOutil* attachement = GetAttachement();
    AfficheType(attachement ? attachement->GetType() : 0);
}

// Type 34, for instance, becomes dialog 862: the predefined choice and the right prism button are
// ticked and the rotations enabled. A type outside the four cases counts as no holder, giving
// dialog 0 and greyed rotations.
void COutilsDlgAttachementTournage::AfficheType(int type)
{
    UINT dialogue = 0;
    switch (type) {
    case 33: dialogue = FORME_PRISME_GAUCHE; break;
    case 34: dialogue = FORME_PRISME_DROIT; break;
    case 35: dialogue = FORME_CYLINDRE; break;
    case 47: dialogue = FORME_CAO_3D; break;
    default: break;
    }
    AfficheForme(dialogue);
    ActiveRotations(dialogue != 0);
    if (!dialogue) ActiveBoutons(false);
    // ChangeType may just have replaced the holder, so the fields are written again from the one
    // now current.
    EcritRotations();
}

// Clears the six buttons first, then ticks those that fit, so no mark of the previous kind
// survives. It touches the display alone, not the holder.
void COutilsDlgAttachementTournage::AfficheForme(UINT dialogue)
{
    for (int id : BOUTONS) CocheControle(*this, id, false);
    CocheControles(*this, {IDC_AUCUN, IDC_PREDEFINI, IDC_CAO_3D}, false);
    if (dialogue == 0 || dialogue == FORME_CAO_3D) {
        CocheControle(*this, dialogue ? IDC_CAO_3D : IDC_AUCUN, true);
        ActiveBoutons(false);
    } else {
        // A predefined holder, or the predefined choice before a button is pressed.
        CocheControle(*this, IDC_PREDEFINI, true);
        ActiveBoutons(true);
        // PREDEFINI matches none of the three ids and gives 0: the picture buttons are enabled but
        // none is ticked.
        const int bouton = dialogue == FORME_PRISME_GAUCHE  ? IDC_PRISME_GAUCHE
                           : dialogue == FORME_PRISME_DROIT ? IDC_PRISME_DROIT
                           : dialogue == FORME_CYLINDRE     ? IDC_CYLINDRE
                                                            : 0;
        if (bouton) CocheControle(*this, bouton, true);
    }
    MontreSousDialogue(dialogue);
}

// The host must replace the holder first, since the row and the rotation fields are then refreshed
// from the new one.
void COutilsDlgAttachementTournage::ChangeType(int type)
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    hote->ChangeAttachement(type);
    hote->MetAJourLigne(0);
    AfficheType(type);
}

BOOL COutilsDlgAttachementTournage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Leaving one rotation field stores the rotations through LitRotations, which hands over the
    // three fields together.
    if (code == EN_KILLFOCUS && (id == IDC_ROTATION_X || id == IDC_ROTATION_Y || id == IDC_ROTATION_Z)) {
        LitRotations();
        return TRUE;
    }
    if (code != BN_CLICKED) return COutilsDlgPage::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_AUCUN:
        if (IsCoche(*this, id)) {
            ChangeType(0);
            // Needed when the page has no host: ChangeType then returns before it reaches the
            // display, and the picture buttons would stay enabled.
            ActiveBoutons(false);
        }
        return TRUE;
    case IDC_CAO_3D:
        if (IsCoche(*this, id)) {
            ChangeType(47);
            ActiveBoutons(false);
        }
        return TRUE;
    // The holder is changed only when a picture button is pressed.
    case IDC_PREDEFINI:
        if (IsCoche(*this, id)) AfficheForme(PREDEFINI);
        return TRUE;
    case IDC_PRISME_GAUCHE: ChangeType(33); return TRUE;
    case IDC_PRISME_DROIT: ChangeType(34); return TRUE;
    case IDC_CYLINDRE: ChangeType(35); return TRUE;
    default: return COutilsDlgPage::OnCommand(wParam, lParam);
    }
}
