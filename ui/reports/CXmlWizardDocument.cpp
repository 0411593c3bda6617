/*
 * Keeps two lists in step: m_archives, the models found in the folder, and m_choisies, copies of
 * the chosen ones in the order they were picked. The four buttons change m_choisies and the choisi
 * marks, empty the wizard's image store, then end in MetAJour, which redraws both list boxes and
 * sets the state of the Next button. The wizard holds the folder, its modified flag and the loaded
 * models. It sees the choice only after TransmetChoix has copied the page names to it.
 */
#include "ui/reports/CXmlWizardDocument.h"

#include <algorithm>

#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/reports/NCFileXsl.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The number is the caller's rank, not one read from the model: Entree(3, "Tools") gives "3.
// Tools".
CString Entree(int k, const CString& page)
{
    CString t;
    t.Format("%d. %s", k, page.c_str());
    return t;
}

} // namespace

BEGIN_MESSAGE_MAP(CXmlWizardDocument, CDialog)
ON_BN_CLICKED(CXmlWizardDocument::IDC_AJOUTE, OnAjoute)
ON_BN_CLICKED(CXmlWizardDocument::IDC_AJOUTE_TOUT, OnAjouteTout)
ON_BN_CLICKED(CXmlWizardDocument::IDC_RETIRE, OnRetire)
ON_BN_CLICKED(CXmlWizardDocument::IDC_RETIRE_TOUT, OnRetireTout)
END_MESSAGE_MAP()

CXmlWizardDocument::CXmlWizardDocument(CXmlWizardDlg* wizard) : CDialog(IDD, wizard), m_pWizard(wizard) {}

// Escape on this page ends the whole wizard instead of hiding the page alone.
void CXmlWizardDocument::OnCancel() { m_pWizard->Ferme(); }

BOOL CXmlWizardDocument::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_listeChoisis.SubclassDlgItem(IDC_CHOISIS, this);
    m_listeDisponibles.SubclassDlgItem(IDC_DISPONIBLES, this);
    SetDlgItemText(IDC_AJOUTE_TOUT, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_PAGES,
                                               MsgRapportGamme::TEXTE_1));
    SetDlgItemText(IDC_RETIRE_TOUT, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_PAGES,
                                               MsgRapportGamme::TEXTE_2));
    SetDlgItemText(IDC_AJOUTE, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_PAGES,
                                          MsgRapportGamme::TEXTE_3));
    SetDlgItemText(IDC_RETIRE, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_PAGES,
                                          MsgRapportGamme::TEXTE_4));
    SetDlgItemText(IDC_LIBELLE_DISPONIBLES, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_PAGES,
                                                       MsgRapportGamme::PAGES_NON_CHOISIES));
    SetDlgItemText(IDC_LIBELLE_CHOISIS, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_PAGES,
                                                   MsgRapportGamme::PAGES_CHOISIES));
    return TRUE;
}

// The order matters: both lists are drawn from what ChargeArchives leaves, and RemplitListeChoisis
// may empty the choice, so the Next button is set last from what remains.
void CXmlWizardDocument::MetAJour()
{
    ChargeArchives(m_pWizard->GetRepertoireModeles());
    RemplitListeDisponibles();
    RemplitListeChoisis();
    m_pWizard->GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->EnableWindow(m_choisies.GetNombre() > 0);
}

// Reloads only while the wizard's modified flag is up; otherwise the archives and their choisi
// marks stay as they are. The flag is not lowered here. The folder must end with its separator,
// since the file name is appended directly.
bool CXmlWizardDocument::ChargeArchives(const CString& dossier)
{
    if (!m_pWizard->IsRepertoireModifie()) return true;
    // Without this file the folder is not read, and the models loaded before remain listed.
    if (!NCFileSystem(true).Existe(dossier + "ShoplaneVisu.htm")) return m_archives.GetNombre() > 0;
    m_archives.Vide();
    m_pWizard->ChargeModeles(dossier);
    NCListeTabFixe<NCFileXsl*>& modeles = m_pWizard->GetModeles();
    for (UINT k = 0; k < modeles.GetNombre(); ++k) {
        const NCFileXsl* modele = *modeles.Element(k);
        *m_archives.AjouteElement() =
            CXmlWizardDocumentArchive{false, modele->GetNomPage(), int(k) + 1, modele->GetNomFichier()};
    }
    return m_archives.GetNombre() > 0;
}

// The number is the position among all the archives, so gaps show what was chosen: with A, B and C
// and B chosen, the entries are "1. A" and "3. C".
void CXmlWizardDocument::RemplitListeDisponibles()
{
    m_listeDisponibles.ResetContent();
    for (UINT k = 0; k < m_archives.GetNombre(); ++k) {
        const CXmlWizardDocumentArchive& a = *m_archives.Element(k);
        if (!a.choisi) m_listeDisponibles.AddString(Entree(int(k) + 1, a.page));
    }
}

// Here the number is the rank in the choice. A choice that no longer fits the folder is dropped
// whole, along with the pictures gathered for it.
void CXmlWizardDocument::RemplitListeChoisis()
{
    m_listeChoisis.ResetContent();
    if (m_choisies.GetNombre() == 0) return;
    if (IsChoixObsolete()) {
        m_choisies.Vide();
        m_pWizard->GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->EnableWindow(FALSE);
        m_pWizard->GetImages().Vide();
        return;
    }
    for (UINT k = 0; k < m_choisies.GetNombre(); ++k)
        m_listeChoisis.AddString(Entree(int(k) + 1, m_choisies.Element(k)->page));
}

// A choice holds while the folder is unmodified and each chosen page name is still found in the
// archives. As long as the modified flag is up, whatever was chosen counts as obsolete, so it must
// be lowered before a new choice can stay.
bool CXmlWizardDocument::IsChoixObsolete()
{
    if (m_pWizard->IsRepertoireModifie()) return true;
    for (UINT c = 0; c < m_choisies.GetNombre(); ++c) {
        bool trouve = false;
        for (UINT k = 0; k < m_archives.GetNombre() && !trouve; ++k)
            trouve = m_archives.Element(k)->page == m_choisies.Element(c)->page;
        if (!trouve) return true;
    }
    return false;
}

// Replaces the wizard's list, keeping the order. The summary and the export read that list, so
// this has to run before them.
void CXmlWizardDocument::TransmetChoix()
{
    m_pWizard->VideModelesChoisis();
    for (UINT c = 0; c < m_choisies.GetNombre(); ++c) m_pWizard->AjouteModeleChoisi(m_choisies.Element(c)->page);
}

// GetSelCount gives a negative value for a list without multiple selection, which is taken as
// nothing selected.
std::vector<int> CXmlWizardDocument::Selection(CListBox& liste)
{
    std::vector<int> indices(size_t(std::max(0, liste.GetSelCount())));
    if (!indices.empty()) liste.GetSelItems(int(indices.size()), indices.data());
    return indices;
}

void CXmlWizardDocument::OnAjoute()
{
    // The selected entries stand for the models not chosen at the same position among them.
    const std::vector<int> selection = Selection(m_listeDisponibles);
    // Positions are resolved before any mark changes, so marking one model does not shift the
    // next. With four archives and the second already chosen, libres is {0, 2, 3}, and selected
    // entry 1 means archive 2.
    std::vector<UINT> libres;
    for (UINT k = 0; k < m_archives.GetNombre(); ++k)
        if (!m_archives.Element(k)->choisi) libres.push_back(k);
    for (int s : selection) {
        if (s < 0 || size_t(s) >= libres.size()) continue;
        CXmlWizardDocumentArchive& a = *m_archives.Element(libres[size_t(s)]);
        a.choisi = true;
        *m_choisies.AjouteElement() = a;
    }
    m_pWizard->GetImages().Vide();
    MetAJour();
}

// The choice is rebuilt from nothing, which prevents duplicates but replaces the user's order with
// the folder's. With no archives the choice is left alone.
void CXmlWizardDocument::OnAjouteTout()
{
    if (m_archives.GetNombre() > 0) {
        m_choisies.Vide();
        for (UINT k = 0; k < m_archives.GetNombre(); ++k) {
            m_archives.Element(k)->choisi = true;
            *m_choisies.AjouteElement() = *m_archives.Element(k);
        }
    }
    m_pWizard->GetImages().Vide();
    MetAJour();
}

// Entries are found by position in m_choisies, then matched to the archives by page name to free
// them for the other list.
void CXmlWizardDocument::OnRetire()
{
    const std::vector<int> selection = Selection(m_listeChoisis);
    for (int s : selection) {
        if (s < 0 || UINT(s) >= m_choisies.GetNombre()) continue;
        const CString page = m_choisies.Element(UINT(s))->page;
        for (UINT k = 0; k < m_archives.GetNombre(); ++k)
            if (m_archives.Element(k)->page == page) m_archives.Element(k)->choisi = false;
    }
    // The selected positions refer to the list as it was, so the entries kept are gathered first
    // and the list is refilled afterwards, in the same order.
    std::vector<CXmlWizardDocumentArchive> restent;
    for (UINT k = 0; k < m_choisies.GetNombre(); ++k)
        if (std::find(selection.begin(), selection.end(), int(k)) == selection.end())
            restent.push_back(*m_choisies.Element(k));
    m_choisies.Vide();
    for (const CXmlWizardDocumentArchive& a : restent) *m_choisies.AjouteElement() = a;
    m_pWizard->GetImages().Vide();
    MetAJour();
}

void CXmlWizardDocument::OnRetireTout()
{
    m_choisies.Vide();
    for (UINT k = 0; k < m_archives.GetNombre(); ++k) m_archives.Element(k)->choisi = false;
    m_pWizard->GetImages().Vide();
    MetAJour();
}
