/*
 * Answers the plan exchange's questions with modal dialogs, each built for one call and gone when
 * it returns. The choosers write their output only after OK, so a cancelled choice leaves the
 * caller's values alone.
 */
#include "ui/reports/FenetresEchangeGamme.h"

#include "platform/ui/CFileDialog.h"
#include "ui/controls/NCDialogBox.h"
#include "ui/frames/CDirSelectDlg.h"
#include "ui/reports/CImportOVN2000ConfirmationDlg.h"

bool FenetresEchangeGamme::ChoisitDossierExport(const CString& titre, const CString& initial, ChoixExport& choix)
{
    CDirSelectDlg dialogue(titre, initial, true);
    if (dialogue.DoModal() != IDOK) return false;
    choix.dossier = dialogue.GetPath();
    choix.archive = dialogue.IsCoche();
    return true;
}

bool FenetresEchangeGamme::ChoisitFichierImport(const CString& filtre, CString& chemin)
{
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, filtre);
    if (dialogue.DoModal() != IDOK) return false;
    chemin = dialogue.GetPathName();
    return true;
}

bool FenetresEchangeGamme::NommeImport(const CString& titre, const CString& question, CString& nom)
{
    // The dialog receives the address of nom, so nothing is copied here after OK.
    NCDialogBox dialogue(titre, question, &nom);
    return dialogue.DoModal() == IDOK;
}

int FenetresEchangeGamme::ConfirmeImport(EnregistrementsImport& enregistrements, bool ancienne, int& sauvegarde)
{
    // The closing code is returned as it is, not reduced to yes or no.
    CImportOVN2000ConfirmationDlg dialogue(&enregistrements, ancienne, &sauvegarde);
    return int(dialogue.DoModal());
}
