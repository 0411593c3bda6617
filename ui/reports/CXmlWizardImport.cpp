/*
 * Lets the user give an image file to each import slot the report uses. Ouvre must run first: it
 * copies the wizard's image store into m_copie, and the edits that follow touch only this copy.
 * OnTerminer writes the copy back, while OnAnnuler drops it. List rows cover only the used slots,
 * so a row number is turned into a slot by SlotDeLaLigne before the copy is read or changed.
 */
#include "ui/reports/CXmlWizardImport.h"

#include "platform/ui/CFileDialog.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/reports/ApercuImage.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CXmlWizardImport, CDialog)
ON_BN_CLICKED(CXmlWizardImport::IDC_AFFECTER, OnAffecter)
ON_BN_CLICKED(CXmlWizardImport::IDC_PARCOURIR, OnParcourir)
ON_BN_CLICKED(CXmlWizardImport::IDC_EFFACER, OnInitialiseSelection)
ON_BN_CLICKED(CXmlWizardImport::IDC_TERMINER, OnTerminer)
ON_BN_CLICKED(CXmlWizardImport::IDC_ANNULER, OnAnnuler)
ON_EN_KILLFOCUS(CXmlWizardImport::IDC_FICHIER, OnKillFocusFichier)
ON_NOTIFY(NM_CLICK, CXmlWizardImport::IDC_LISTE, OnClicListe)
END_MESSAGE_MAP()

CXmlWizardImport::CXmlWizardImport(CXmlWizardDlg* wizard) : CDialog(IDD, wizard), m_pWizard(wizard) {}

BOOL CXmlWizardImport::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_image.SubclassDlgItem(IDC_IMAGE, this);
    m_image.SetBitmapRessource(BITMAP_SANS_IMAGE);
    PrepareListe(m_liste, m_pIcones,
                 GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8, MsgRapportGamme::IMAGE),
                 182);
    SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8, 0));
    SetDlgItemText(IDC_ANNULER, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8,
                                           MsgRapportGamme::ANNULER_3));
    SetDlgItemText(IDC_EFFACER, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8,
                                           MsgRapportGamme::EFFACER));
    SetDlgItemText(IDC_AFFECTER, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8,
                                            MsgRapportGamme::AFFECTER));
    SetDlgItemText(IDC_LIBELLE, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8,
                                           MsgRapportGamme::FICHIER));
    SetDlgItemText(IDC_INSTRUCTIONS, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8,
                                                MsgRapportGamme::CHOISISSEZ_VARIABLE_IMAGE_PUIS));
    MetAJourBoutonTerminer();
    return TRUE;
}

// Walks the used slots in order, and r advances only on those. With slots 1, 4 and 6 used, row 1
// is slot 4. A negative row, or one past the last used slot, gives -1.
int CXmlWizardImport::SlotDeLaLigne(int ligne) const
{
    for (int slot = 0, r = 0; ligne >= 0 && slot < NCImagesRapport::NombreImports; ++slot)
        if (m_copie.m_imports[slot].utilise && r++ == ligne) return slot;
    return -1;
}

// The inverse of SlotDeLaLigne: the row is the number of used slots before this one. With slots 1,
// 4 and 6 used, slot 4 gives row 1 and the unused slot 2 gives -1.
int CXmlWizardImport::LigneDuSlot(int slot) const
{
    if (slot < 0 || slot >= NCImagesRapport::NombreImports || !m_copie.m_imports[slot].utilise) return -1;
    int ligne = 0;
    for (int s = 0; s < slot; ++s) ligne += m_copie.m_imports[s].utilise ? 1 : 0;
    return ligne;
}

// The dialog is hidden rather than destroyed between uses, so the rows of the previous opening are
// removed first. The copy must be made before RemplitListe, which reads it.
void CXmlWizardImport::Ouvre()
{
    m_pImages = &m_pWizard->GetImages();
    m_copie = *m_pImages;
    m_liste.DeleteAllItems();
    RemplitListe();
    SelectionneLigne(m_liste, 0);
    const CString premier = m_copie.GetImport(SlotDeLaLigne(0));
    if (!premier.IsEmpty() && NCFileSystem(true).Existe(premier)) AfficheImage(premier);
    MetAJourIcones();
}

// Rows are appended in slot order, which is what SlotDeLaLigne relies on. The name carries the
// slot number from 1, not the row: slot 4 becomes "NCImportImage05". Rows start with icon 1,
// unassigned, until MetAJourIcones sets the real state.
void CXmlWizardImport::RemplitListe()
{
    for (int slot = 0; slot < NCImagesRapport::NombreImports; ++slot) {
        if (!m_copie.m_imports[slot].utilise) continue;
        CString nom;
        nom.Format("NCImportImage%02d", slot + 1);
        m_liste.InsertItem(m_liste.GetItemCount(), nom, 1);
    }
}

void CXmlWizardImport::MetAJourIcones()
{
    for (int i = 0; i < m_liste.GetItemCount(); ++i) {
        LVITEM item{};
        // Only the image is written, so the row keeps its text. Icon 0 marks an assigned slot and
        // icon 1 an unassigned one.
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        item.iImage = m_copie.IsImportAffecte(SlotDeLaLigne(i)) ? 0 : 1;
        m_liste.SetItem(&item);
    }
    MetAJourBoutonTerminer();
}

// Only the caption changes, message 2 when each row has its image and 9 otherwise; the button
// stays usable with images missing. An empty list counts as complete.
void CXmlWizardImport::MetAJourBoutonTerminer()
{
    bool tous = true;
    for (int i = 0; i < m_liste.GetItemCount(); ++i) tous = tous && m_copie.IsImportAffecte(SlotDeLaLigne(i));
    SetDlgItemText(IDC_TERMINER,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8, tous ? 2 : 9));
}

bool CXmlWizardImport::AfficheImage(const CString& chemin) { return MontreImage(m_image, chemin); }

void CXmlWizardImport::OnClicListe(NMHDR*, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    AfficheImage(m_copie.GetImport(SlotDeLaLigne(LigneSelectionnee())));
}

// Clears the image of the selected row in the copy; the store keeps its own until OnTerminer.
void CXmlWizardImport::OnInitialiseSelection()
{
    m_copie.SetImport(SlotDeLaLigne(LigneSelectionnee()), CString());
    m_image.SetBitmapRessource(BITMAP_SANS_IMAGE);
    MetAJourIcones();
}

// Leaving the field only previews the file. The slot changes when OnAffecter runs.
void CXmlWizardImport::OnKillFocusFichier()
{
    CString chemin;
    GetDlgItemText(IDC_FICHIER, chemin);
    if (!chemin.IsEmpty() && NCFileSystem(true).Existe(chemin)) AfficheImage(chemin);
}

void CXmlWizardImport::OnParcourir()
{
    CFileDialog dialogue(TRUE, "jpg", nullptr, OFN_HIDEREADONLY, "JPEG (*.jpg)|*.jpg||", this);
    const CString titre =
        GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8, MsgRapportGamme::CHOISISSEZ_IMAGE);
    // The dialog structure keeps bare pointers to the title and the folder, so both strings are
    // held in locals that outlive DoModal.
    const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_PRINCIPAL) : CString();
    dialogue.m_ofn.lpstrTitle = titre;
    dialogue.m_ofn.lpstrInitialDir = dossier;
    CString chemin;
    if (dialogue.DoModal() == IDOK) chemin = dialogue.GetPathName();
    Invalidate();
    // The chosen file fills the field and the preview, but is not yet assigned to a slot.
    if (!chemin.IsEmpty() && NCFileSystem(true).Existe(chemin)) {
        SetDlgItemText(IDC_FICHIER, chemin);
        AfficheImage(chemin);
    }
    MetAJourIcones();
}

void CXmlWizardImport::OnAffecter()
{
    CString chemin;
    GetDlgItemText(IDC_FICHIER, chemin);
    const int ligne = LigneSelectionnee();
    if (!chemin.IsEmpty() && NCFileSystem(true).Existe(chemin)) {
        m_copie.SetImport(SlotDeLaLigne(ligne), chemin);
        AfficheImage(chemin);
    } else {
        AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_FICHIER_IMAGE_EXISTE_PAS,
                                 MsgErreursFenetres::FICHIER_IMAGE_EXISTE_PAS),
                      MB_OK);
    }
    // Moves on to the next row so that files can be given one after another; the last row stays
    // selected.
    if (ligne >= 0 && ligne + 1 < m_liste.GetItemCount()) SelectionneLigne(m_liste, ligne + 1);
    MetAJourIcones();
}

// The whole store is replaced, not just its imports, so a change made to it elsewhere since Ouvre
// would be lost.
void CXmlWizardImport::OnTerminer()
{
    if (m_pImages) *m_pImages = m_copie;
    // The wizard is enabled before the popup is hidden; in the other order Windows finds it
    // disabled and may activate another program's window.
    m_pWizard->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
}

void CXmlWizardImport::OnAnnuler()
{
    m_pWizard->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    // Only the copy is emptied. The store was never touched, and the next Ouvre starts from it
    // again.
    m_copie.Vide();
}
