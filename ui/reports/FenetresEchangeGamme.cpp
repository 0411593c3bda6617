#include "ui/reports/FenetresEchangeGamme.h"

#include "plan/exchange/ExportGamme.h"
#include "plan/exchange/ImportGamme.h"
#include "platform/ui/CFileDialog.h"
#include "ui/controls/NCDialogBox.h"
#include "ui/frames/CDirSelectDlg.h"
#include "ui/reports/CImportOVN2000ConfirmationDlg.h"

namespace {

bool ChoisitDossierExport(const CString& titre, const CString& initial, ChoixExport& choix)
{
    CDirSelectDlg dialogue(titre, initial, true);
    if (dialogue.DoModal() != IDOK) return false;
    choix.dossier = dialogue.GetPath();
    choix.archive = dialogue.IsCoche();
    return true;
}

bool FichierImport(const CString& filtre, CString& chemin)
{
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, filtre);
    if (dialogue.DoModal() != IDOK) return false;
    chemin = dialogue.GetPathName();
    return true;
}

bool NomImport(const CString& titre, const CString& question, CString& nom)
{
    NCDialogBox dialogue(titre, question, &nom);
    return dialogue.DoModal() == IDOK;
}

int ConfirmeImport(EnregistrementsImport& enregistrements, bool ancienne, int& sauvegarde)
{
    CImportOVN2000ConfirmationDlg dialogue(&enregistrements, ancienne, &sauvegarde);
    return int(dialogue.DoModal());
}

} // namespace

void InstalleFenetresEchangeGamme()
{
    CrochetChoixExport = ChoisitDossierExport;
    CrochetFichierImport = FichierImport;
    CrochetNomImport = NomImport;
    CrochetConfirmeImport = ConfirmeImport;
}
