/*
 * Fills six numeric fields from a position-change element, three translations then three
 * rotations, and writes them back in AvantReference. Fields 0 to 2 are the translations and 3 to 5
 * the rotations, an order shared by the loops, the control ids and the two arrays. The element
 * keeps angles in radians and the fields show degrees.
 */
#include "ui/simulation/CFctTransformationDlg.h"

#include "plan/elements/NCGammeChgPosition.h"
#include "platform/ui/CListBox.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctTransformationDlg, CFctReferenceDlg)

BEGIN_MESSAGE_MAP(CFctTransformationDlg, CFctReferenceDlg)
ON_LBN_SELCHANGE(CFctTransformationDlg::IDC_LISTE, OnSelectionListe)
END_MESSAGE_MAP()

CFctTransformationDlg::CFctTransformationDlg(NCGamme* gamme, int position, CWnd* pParent)
    : CFctReferenceDlg(IDD, IDC_LISTE, gamme, position, pParent)
{
}

void CFctTransformationDlg::EcritTextesDialogue()
{
    SetWindowText(GetMessage(2, MsgChangementPosition::GROUPE, MsgChangementPosition::CHANGEMENT_POSITION, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgChangementPosition::GROUPE, MsgChangementPosition::ELEMENT_DEPLACER, 0},
                        {IDC_TRANSLATION, 2, MsgChangementPosition::GROUPE, MsgChangementPosition::TRANSLATION, 0},
                        {IDC_ROTATION, 2, MsgChangementPosition::GROUPE, MsgChangementPosition::ROTATION, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    // Control ids go by threes and messages 4 to 6 serve both groups: i = 4 gives label 1715 + 12
    // = 1727 and message 4 + 1 = 5.
    for (int i = 0; i < 6; ++i)
        EcritTextes(*this, {{IDC_PREMIER_LIBELLE + 3 * i, 2, MsgChangementPosition::GROUPE, 4 + i % 3, 0}});
}

BOOL CFctTransformationDlg::OnInitDialog()
{
    CFctReferenceDlg::OnInitDialog();
    // Both boxes start ticked, so both groups are written unless the user unticks one.
    CocheControles(*this, {IDC_TRANSLATION, IDC_ROTATION}, true);
    auto* element = static_cast<NCGammeChgPosition*>(GetElement());
    for (int i = 0; i < 6; ++i) {
        m_edits[i].SubclassDlgItem(IDC_PREMIER_LIBELLE + 3 * i + 1, this);
        m_spins[i].SubclassDlgItem(IDC_PREMIER_LIBELLE + 3 * i + 2, this);
        m_spins[i].SetEdit(&m_edits[i]);
        m_spins[i].SetRangeValeurs(-10000.0f, 10000.0f);
        m_spins[i].SetPasValeur(10.0f);
        float valeur = 0.0f;
        if (element && i < 3) valeur = element->GetMiseEnPosition().GetTranslation(i);
        if (element && i >= 3) {
            // Rotation axes count from 0, so field 4 reads axis 1.
            element->GetMiseEnPosition().GetRotation(valeur, i - 3);
            valeur *= DEGRES;
        }
        m_edits[i].SetValeur(valeur);
    }
    return TRUE;
}

void CFctTransformationDlg::OnSelectionListe()
{
    CListBox* liste = GetListe();
    // A selected row leaves the typed figures alone; they go back to zero when the list has no
    // selection.
    if (liste && liste->GetCurSel() >= 0) return;
    for (CNumEdit& edit : m_edits) edit.SetValeur(0.0f);
}

void CFctTransformationDlg::AvantReference()
{
    auto* element = static_cast<NCGammeChgPosition*>(GetElement());
    // The copy starts from the element's current placement, so a group whose box is unticked keeps
    // its values.
    NCMiseEnPosition mep = element->GetMiseEnPosition();
    if (IsCoche(*this, IDC_TRANSLATION))
        for (int i = 0; i < 3; ++i) mep.SetTranslation(i, m_edits[i].GetValeur());
    if (IsCoche(*this, IDC_ROTATION))
        for (int i = 0; i < 3; ++i) mep.SetRotationRadians(i, m_edits[3 + i].GetValeur() * RADIANS);
    element->GetMiseEnPosition() = mep;
}
