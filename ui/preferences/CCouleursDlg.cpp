/*
 * Shows a page's palette entries in colour wells and collects the chosen colours in copies that
 * the sheet can read back. Position i stands for the same entry in m_entrees, m_couleurs and
 * m_boutons, so the three must be filled together. The constructor takes the copies, OnInitDialog
 * hands them to the wells, and a message from a well brings them up to date again.
 */
#include "ui/preferences/CCouleursDlg.h"

#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "services/messages/CMessage.h"
#include "ui/controls/NCColorButton.h"

BEGIN_MESSAGE_MAP(CCouleursDlg, CPropertyPage)
ON_MESSAGE(NCColorButton::MSG_COULEUR_CHOISIE, OnCouleurChoisie)
ON_MESSAGE(NCColorButton::MSG_MATERIAU_CHANGE, OnCouleurChoisie)
END_MESSAGE_MAP()

CCouleursDlg::CCouleursDlg(UINT idd, NCPreferenceLib* preferences, std::vector<Entree> entrees)
    : CPropertyPage(idd), m_entrees(std::move(entrees))
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    NCPaletteCouleur* palette = preferences ? preferences->GetPalette() : nullptr;
    for (const Entree& e : m_entrees) {
        // Without preferences or a palette the copy is a default NCCouleurBase, so the vectors
        // still have equal lengths.
        m_couleurs.push_back(palette ? palette->GetCouleur(e.index) : NCCouleurBase());
        m_boutons.push_back(std::make_unique<NCColorButton>(e.popup, e.textures));
    }
}

CCouleursDlg::~CCouleursDlg() = default;

BOOL CCouleursDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (size_t i = 0; i < m_entrees.size(); ++i) {
        const Entree& e = m_entrees[i];
        if (CWnd* libelle = GetDlgItem(e.libelle))
            libelle->SetWindowText(GetMessage(e.cle[0], e.cle[1], e.cle[2], e.cle[3]));
        if (!GetDlgItem(e.bouton)) continue;
        m_boutons[i]->Attache(UINT(e.bouton), this);
        m_boutons[i]->SetCouleurMateriau(m_couleurs[i]);
    }
    return TRUE;
}

NCCouleurBase CCouleursDlg::GetCouleur(int index) const
{
    for (size_t i = 0; i < m_entrees.size(); ++i)
        if (m_entrees[i].index == index) return m_couleurs[i];
    NCCouleurBase noir;
    noir.Set(0u, 0.7f, 0.5f, 0.3f, 50.0f);
    return noir;
}

NCColorButton* CCouleursDlg::GetBouton(int index)
{
    for (size_t i = 0; i < m_entrees.size(); ++i)
        if (m_entrees[i].index == index) return m_boutons[i].get();
    return nullptr;
}

LRESULT CCouleursDlg::OnCouleurChoisie(WPARAM, LPARAM)
{
    // Neither parameter is read: one message refreshes the copies of all wells that have a window.
    // A well whose control is missing got no colour in OnInitDialog, so its copy is left as taken
    // from the palette.
    for (size_t i = 0; i < m_entrees.size(); ++i)
        if (m_boutons[i]->m_hWnd) m_couleurs[i] = m_boutons[i]->GetCouleurMateriau();
    return 0;
}
