/*
 * Fills the numbering dialog from the message catalogue, gives it starting values and carries the
 * user's choices out as an NCNumerotation. The two radio buttons decide whether the number fields
 * can be used. OnOK copies the controls into the members while the window still exists, and
 * GetReglages reads those members once the dialog has closed.
 */
#include "ui/programs/EditSeqno.h"

#include <cstdlib>

#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(EditSeqno, CDialog)

BEGIN_MESSAGE_MAP(EditSeqno, CDialog)
ON_BN_CLICKED(EditSeqno::ID_SUPPRIMER, OnSupprimer)
ON_BN_CLICKED(EditSeqno::ID_MODIFIER, OnModifier)
ON_BN_CLICKED(EditSeqno::ID_G0, OnG0)
END_MESSAGE_MAP()

namespace {

constexpr int LIBELLES[] = {2837, 2838, 2840, 2842};
// The order must stay that of the valeurs array in OnInitDialog, which fills the edits by index.
constexpr int EDITIONS[] = {EditSeqno::ID_DEBUT, EditSeqno::ID_INCREMENT, EditSeqno::ID_MAXIMUM,
                            EditSeqno::ID_FREQUENCE};

} // namespace

EditSeqno::EditSeqno(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL EditSeqno::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(
        CatalogueMessages.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::NUMEROTATION_BLOCS, 0));
    CMessage& m = CatalogueMessages;
    SetDlgItemText(ID_SUPPRIMER,
                   m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::SUPPRIMER_NUMEROTATION, 0));
    SetDlgItemText(ID_MODIFIER,
                   m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::MODIFIER_NUMEROTATION, 0));
    SetDlgItemText(2837, m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::MODIFIER_NUMEROTATION,
                                      MsgNumerotationBlocs::PREMIER_NUMERO));
    SetDlgItemText(2838, m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::MODIFIER_NUMEROTATION,
                                      MsgNumerotationBlocs::INCREMENT));
    SetDlgItemText(2840, m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::MODIFIER_NUMEROTATION,
                                      MsgNumerotationBlocs::NUMERO_MAXIMUM));
    SetDlgItemText(2842, m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::MODIFIER_NUMEROTATION,
                                      MsgNumerotationBlocs::FREQUENCE));
    SetDlgItemText(ID_G0, m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::MODIFIER_NUMEROTATION,
                                       MsgNumerotationBlocs::BLOCS_G0_SEULEMENT));
    SetDlgItemText(IDOK, m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::OK, 0));
    SetDlgItemText(IDCANCEL, m.GetMessage(2, MsgNumerotationBlocs::GROUPE, MsgNumerotationBlocs::ANNULER, 0));
    // The members are reset each time the dialog opens, so values set on the object before DoModal
    // do not reach the fields.
    debut = increment = 1;
    frequence = seulementG0 = modifier = 0;
    maximum = 0x7FFF;
    const int valeurs[] = {debut, increment, maximum, frequence};
    for (int i = 0; i < 4; ++i) {
        CString texte;
        texte.Format("%d", valeurs[i]);
        SetDlgItemText(EDITIONS[i], texte);
    }
    CheckDlgButton(ID_G0, 0);
    // Removal is the starting choice. Checking the button from code does not go through
    // OnSupprimer, so ActiveReglages is called directly afterwards.
    CheckRadioButton(ID_SUPPRIMER, ID_MODIFIER, ID_SUPPRIMER);
    ActiveReglages(false);
    return TRUE;
}

// A control that GetDlgItem does not find is passed over.
void EditSeqno::ActiveReglages(bool actif)
{
    for (int id : LIBELLES)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(actif);
    for (int id : EDITIONS)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(actif);
    if (CWnd* w = GetDlgItem(ID_G0)) w->EnableWindow(actif);
}

// The fields are read before CDialog::OnOK ends the dialog. An empty field or one that does not
// begin with a number gives 0, and the values are passed on without a range check.
void EditSeqno::OnOK()
{
    const auto lit = [this](int id) {
        CString texte;
        GetDlgItemText(id, texte);
        return std::atoi(texte);
    };
    debut = lit(ID_DEBUT);
    increment = lit(ID_INCREMENT);
    maximum = lit(ID_MAXIMUM);
    frequence = lit(ID_FREQUENCE);
    seulementG0 = IsDlgButtonChecked(ID_G0) ? 1 : 0;
    modifier = IsDlgButtonChecked(ID_MODIFIER) ? 1 : 0;
    CDialog::OnOK();
}

// Meant for use after IDOK: the numbers and the modifier flag are taken from the controls in OnOK,
// so before that they still hold the starting values.
NCNumerotation EditSeqno::GetReglages() const
{
    NCNumerotation r;
    r.debut = debut;
    r.increment = increment;
    r.frequence = frequence;
    r.seulementG0 = seulementG0 != 0;
    r.maximum = maximum;
    r.modifier = modifier != 0;
    return r;
}
