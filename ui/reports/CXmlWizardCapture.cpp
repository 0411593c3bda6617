/*
 * Drives the wizard page where the user picks the pictures to capture. InitialiseChoix sets the
 * boxes from the wizard's image store, a click on a picture box refreshes the capture button, and
 * the two buttons open popups held by the wizard. The erase choice is written back to the store at
 * once, while the other boxes are read on demand.
 */
#include "ui/reports/CXmlWizardCapture.h"

#include "services/messages/CMessage.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/reports/CXmlWizardImport.h"
#include "ui/reports/CXmlWizardScreenshot.h"
#include "ui/reports/NCImagesRapport.h"

BEGIN_MESSAGE_MAP(CXmlWizardCapture, CDialog)
ON_BN_CLICKED(CXmlWizardCapture::IDC_MACHINE, MetAJourBoutonCapture)
ON_BN_CLICKED(CXmlWizardCapture::IDC_MODELE, MetAJourBoutonCapture)
ON_BN_CLICKED(CXmlWizardCapture::IDC_BRUT, MetAJourBoutonCapture)
ON_BN_CLICKED(CXmlWizardCapture::IDC_BRIDE, MetAJourBoutonCapture)
ON_BN_CLICKED(CXmlWizardCapture::IDC_USINAGE, MetAJourBoutonCapture)
ON_BN_CLICKED(CXmlWizardCapture::IDC_EFFACER, OnEffacer)
ON_BN_CLICKED(CXmlWizardCapture::IDC_CAPTURE, OnLanceCapture)
ON_BN_CLICKED(CXmlWizardCapture::IDC_IMPORT, OnImporteImages)
END_MESSAGE_MAP()

CXmlWizardCapture::CXmlWizardCapture(CXmlWizardDlg* wizard) : CDialog(IDD, wizard), m_pWizard(wizard) {}

// Cancelling on this page closes the whole wizard; the base OnCancel is not called, as it would
// act on the page alone.
void CXmlWizardCapture::OnCancel() { m_pWizard->Ferme(); }

BOOL CXmlWizardCapture::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_LIBELLE_EFFACER, GetMessage(2, 131, 5, 2));
    SetDlgItemText(IDC_GROUPE, GetMessage(2, 131, 5, 3));
    SetDlgItemText(IDC_USINAGE, GetMessage(2, 131, 5, 5));
    SetDlgItemText(IDC_MODELE, GetMessage(2, 131, 5, 6));
    SetDlgItemText(IDC_MACHINE, GetMessage(2, 131, 5, 7));
    SetDlgItemText(IDC_BRUT, GetMessage(2, 131, 5, 8));
    SetDlgItemText(IDC_BRIDE, GetMessage(2, 131, 5, 9));
    SetDlgItemText(IDC_GROUPE_IMPORT, GetMessage(2, 131, 5, 11));
    SetDlgItemText(IDC_OUTILS, GetMessage(2, 131, 5, 12));
    SetDlgItemText(IDC_EFFACER, "");
    // No picture of the machining is ever made: its box stays out of sight.
    GetDlgItem(IDC_USINAGE)->ShowWindow(SW_HIDE);
    m_capture.AttacheBitmap(IDC_CAPTURE, this, 836);
    SetDlgItemText(IDC_CAPTURE, GetMessage(2, 131, 5, 1));
    m_import.AttacheBitmap(IDC_IMPORT, this, 837);
    SetDlgItemText(IDC_IMPORT, GetMessage(2, 131, 5, 10));
    return TRUE;
}

// A kind absent from the store is both unticked and disabled, so the user cannot tick it.
void CXmlWizardCapture::Pose(int id, bool oui)
{
    CheckDlgButton(id, oui ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(id)->EnableWindow(oui);
}

void CXmlWizardCapture::InitialiseChoix()
{
    NCImagesRapport& images = m_pWizard->GetImages();
    Pose(IDC_MACHINE, images.m_bImageMachine);
    Pose(IDC_BRIDE, images.m_brides.GetNombre() > 0);
    Pose(IDC_BRUT, images.m_bruts.GetNombre() > 0);
    Pose(IDC_USINAGE, images.m_usinages.GetNombre() > 0);
    Pose(IDC_MODELE, images.m_modeles.GetNombre() > 0);
    Pose(IDC_OUTILS, images.m_outils.GetNombre() > 0);
    GetDlgItem(IDC_IMPORT)->EnableWindow(images.IsImportUtilise());
    CheckDlgButton(IDC_EFFACER, BST_CHECKED);
    // CheckDlgButton sends no click notification, so OnEffacer does not run and the store is set
    // by hand to match the box; the capture button is refreshed below for the same reason. An
    // earlier untick is lost at each initialisation.
    images.m_bEfface = true;
    MetAJourBoutonCapture();
}

void CXmlWizardCapture::MetAJourBoutonCapture()
{
    // The tools box is left out: the wizard's OnSuivant launches the tool pictures, not this
    // button.
    GetDlgItem(IDC_CAPTURE)->EnableWindow(IsMachine() || IsBride() || IsBrut() || IsUsinage() || IsModele());
}

void CXmlWizardCapture::OnEffacer() { m_pWizard->GetImages().m_bEfface = Coche(IDC_EFFACER); }

void CXmlWizardCapture::OnLanceCapture()
{
    CXmlWizardScreenshot* dialogue = m_pWizard->GetScreenshot();
    // Leaving here without a popup window avoids DesactivePourPopup, which would lock the wizard
    // with nothing open to answer.
    if (!dialogue || !dialogue->GetSafeHwnd()) return;
    dialogue->ShowWindow(SW_SHOW);
    m_pWizard->DesactivePourPopup(*dialogue);
    dialogue->Ouvre();
}

void CXmlWizardCapture::OnImporteImages()
{
    CXmlWizardImport* dialogue = m_pWizard->GetImport();
    if (!dialogue || !dialogue->GetSafeHwnd()) return;
    dialogue->ShowWindow(SW_SHOW);
    m_pWizard->DesactivePourPopup(*dialogue);
    dialogue->Ouvre();
}
