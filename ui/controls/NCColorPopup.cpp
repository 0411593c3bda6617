/*
 * Edits a working copy of the button's material and hands it back whole after each change. The
 * handlers of the track bars, mirror box, scale and texture list end in Applique, which reads the
 * controls into m_couleur and passes it to the button. m_nTexture is a position in the texture
 * list: 0 means no texture, and the last entry of the combo box opens the file dialog. The object
 * must be on the heap, since PostNcDestroy deletes it, and no member may be used once its window
 * is destroyed.
 */
#include "ui/controls/NCColorPopup.h"

#include <algorithm>

#include "platform/ui/WinMessages.h"
#include "ui/controls/ListeTexturesCouleur.h"
#include "ui/controls/NCColorButton.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(NCColorPopup, NCPreTranslateDialog)

BEGIN_MESSAGE_MAP(NCColorPopup, NCPreTranslateDialog)
ON_WM_ACTIVATE()
ON_WM_HSCROLL()
ON_WM_SIZE()
ON_BN_CLICKED(NCColorPopup::IDC_MIROIR, OnMiroir)
ON_EN_KILLFOCUS(NCColorPopup::IDC_ECHELLE, OnEchelle)
ON_CBN_SELCHANGE(NCColorPopup::IDC_TEXTURE, OnTexture)
END_MESSAGE_MAP()

NCColorPopup::NCColorPopup(const NCCouleurBase& couleur, NCColorButton* bouton)
    : NCPreTranslateDialog(IDD, bouton), m_pBouton(bouton), m_couleur(couleur)
{
}

BOOL NCColorPopup::Affiche(int x, int y)
{
    if (!Create(IDD, m_pBouton)) return FALSE;
    // The size is the last one OnSize received, which may have come during Create, or 210 by 172
    // if none did.
    SetWindowPos(nullptr, x, y, m_nLargeur, m_nHauteur, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    BringWindowToTop();
    return TRUE;
}

void NCColorPopup::Ferme()
{
    // Hiding or destroying the window can deactivate it and so call OnActivate; the flag keeps
    // that from closing the popup a second time.
    if (m_bFermeture) return;
    m_bFermeture = true;
    ShowWindow(SW_HIDE);
    if (m_pBouton) m_pBouton->OubliePopup();
    DestroyWindow();
}

void NCColorPopup::PostNcDestroy()
{
    // Covers a window destroyed without Ferme. The comparison leaves the button alone if it
    // already points to another popup.
    if (m_pBouton && m_pBouton->GetPopup() == this) m_pBouton->OubliePopup();
    delete this;
}

BOOL NCColorPopup::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    m_clair.SubclassDlgItem(IDC_CLAIR, this);
    m_brillant.SubclassDlgItem(IDC_BRILLANT, this);
    m_rayonnement.SubclassDlgItem(IDC_RAYONNEMENT, this);
    m_transparent.SubclassDlgItem(IDC_TRANSPARENT, this);
    m_textures.SubclassDlgItem(IDC_TEXTURE, this);
    m_miroir.SubclassDlgItem(IDC_MIROIR, this);
    EcritTextes(*this, {{1964, 2, MsgGeneral::GROUPE, MsgGeneral::COULEUR, 0},
                        {1967, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_SOMBRE, MsgGeneral::SOMBRE},
                        {1971, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_SOMBRE, MsgGeneral::CLAIR},
                        {1966, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_MAT, MsgGeneral::MAT},
                        {1970, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_MAT, MsgGeneral::BRILLANT},
                        {1975, 2, MsgGeneral::GROUPE, MsgGeneral::RAYONNEMENT, 0},
                        {1972, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_OPAQUE, MsgGeneral::OPAQUE_TEXTE},
                        {1974, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_OPAQUE, MsgGeneral::TRANSPARENT_TEXTE},
                        {1965, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_TEXTURE, MsgGeneral::TEXTURE},
                        {2846, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_TEXTURE, MsgGeneral::ECHELLE_PIXELS_MM},
                        {IDC_MIROIR, 2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_TEXTURE, MsgGeneral::EFFETS_MIROIR}});
    const bool textures = m_pBouton && m_pBouton->IsTextures();
    m_textures.EnableWindow(textures);
    // Must come before SetCurSel: it fills the combo box and finds the m_nTexture to select.
    RemplitTextures();
    m_textures.SetCurSel(m_nTexture);
    m_fEchelle = m_couleur.GetEchelleTexture();
    CString echelle;
    echelle.Format("%g", double(m_fEchelle));
    SetDlgItemText(IDC_ECHELLE, echelle);
    ActiveTexture();
    m_clair.SetRange(0, 100, TRUE);
    // Fractions become whole percents, the rest being cut off: 0.5 puts the bar at 50.
    m_clair.SetPos(int(m_couleur.GetDiffus() * 100));
    m_brillant.SetRange(0, 100, TRUE);
    m_brillant.SetPos(int(m_couleur.GetSpeculaire() * 100));
    m_rayonnement.SetRange(0, 128, TRUE);
    // Shininess is used as it is, without the factor of 100: 50 puts the bar at 50 out of 128.
    m_rayonnement.SetPos(int(m_couleur.GetBrillance()));
    m_transparent.SetRange(0, 100, TRUE);
    // The bar shows transparency, the reverse of alpha: alpha 0.3 gives 100 - 30 = 70, and
    // Applique turns 70 back into 0.3.
    m_transparent.SetPos(100 - int(m_couleur.GetAlpha() * 100));
    m_miroir.SetCheck(m_couleur.GetMappingTexture() == 1 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void NCColorPopup::RemplitTextures()
{
    RemplitListeTextures(m_textures, m_listeTextures);
    m_nTexture = EntreeTexture(m_listeTextures, m_couleur);
}

void NCColorPopup::ActiveTexture()
{
    // The scale and the mirror effect need a chosen texture as well as a button that offers
    // textures.
    const bool actif = m_nTexture != 0 && m_pBouton && m_pBouton->IsTextures();
    if (CWnd* echelle = GetDlgItem(IDC_ECHELLE)) echelle->EnableWindow(actif);
    m_miroir.EnableWindow(actif);
}

void NCColorPopup::LitEchelle()
{
    // A text that is no positive number leaves the scale as it was.
    LitEchelleTexture(*this, IDC_ECHELLE, m_fEchelle);
}

void NCColorPopup::Applique()
{
    // All the coefficients are rewritten from their bars, whichever control changed, so any finer
    // value they held is rounded down to a bar step at the first change.
    m_couleur.SetDiffus(float(m_clair.GetPos()) * 0.01f);
    m_couleur.SetSpeculaire(float(m_brillant.GetPos()) * 0.01f);
    m_couleur.SetAlpha(float(100 - m_transparent.GetPos()) * 0.01f);
    m_couleur.SetBrillance(float(m_rayonnement.GetPos()));
    m_couleur.SetFlagTexture(m_nTexture != 0 ? 1 : 0);
    m_couleur.SetMappingTexture(m_miroir.GetCheck() == BST_CHECKED ? 1 : 0);
    if (m_nTexture != 0) {
        POSITION pos = m_listeTextures.FindIndex(m_nTexture);
        // The name is set only if it differs, case aside, from the one the colour already has.
        if (pos && m_listeTextures.GetAt(pos).CompareNoCase(m_couleur.GetFichierTexture()) != 0)
            m_couleur.SetTexture(m_listeTextures.GetAt(pos));
        // The scale comes from m_fEchelle, not from the edit box, so typed text counts only after
        // LitEchelle.
        m_couleur.SetEchelleTexture(m_fEchelle);
    } else {
        m_couleur.SetTexture("");
    }
    if (!m_pBouton) return;
    // The button takes the material first, because its message gives the parent the address of its
    // own copy.
    m_pBouton->SetCouleurMateriau(m_couleur);
    m_pBouton->NotifieModification();
}

void NCColorPopup::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    if (m_bFermeture) return;
    NCPreTranslateDialog::OnActivate(nState, pWndOther, bMinimized);
    // A click elsewhere closes the popup; its own file dialog does not.
    if (nState == WA_INACTIVE && !m_bDialogueFichier) Ferme();
}

void NCColorPopup::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    NCPreTranslateDialog::OnHScroll(nSBCode, nPos, pScrollBar);
    // Runs for every scroll code, so the page follows the bar while it is dragged.
    Applique();
}

void NCColorPopup::OnSize(UINT nType, int cx, int cy)
{
    NCPreTranslateDialog::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0) {
        m_nLargeur = cx;
        m_nHauteur = cy;
    }
}

void NCColorPopup::OnMiroir() { Applique(); }

void NCColorPopup::OnEchelle()
{
    LitEchelle();
    Applique();
}

void NCColorPopup::ChangeTexture()
{
    // GetCurSel gives -1 when nothing is selected; that counts as no texture.
    m_nTexture = std::max(0, m_textures.GetCurSel());
    m_couleur.SetFlagTexture(m_nTexture != 0 ? 1 : 0);
    m_fEchelle = m_couleur.GetEchelleTexture();
    CString echelle;
    echelle.Format("%g", double(m_fEchelle));
    SetDlgItemText(IDC_ECHELLE, echelle);
    // With five entries, index 4 browses. Index 0 is excluded, so a list with a single entry never
    // opens the file dialog.
    if (m_nTexture != 0 && m_nTexture == m_textures.GetCount() - 1) Parcourt();
    ActiveTexture();
    Applique();
}

void NCColorPopup::Parcourt()
{
    // Held while the file dialog is open, since its activation deactivates the popup and
    // OnActivate would close it.
    m_bDialogueFichier = true;
    CString nom;
    m_nTexture = ParcourtTexture(this, m_textures, m_listeTextures, nom);
    m_bDialogueFichier = false;
    // Moves the selection from the browsing entry to the texture obtained, or to entry 0 when
    // there is none.
    m_textures.SetCurSel(m_nTexture);
    m_couleur.SetFlagTexture(m_nTexture != 0 ? 1 : 0);
    if (m_nTexture == 0) return;
    m_couleur.SetTexture(nom);
    LitEchelle();
    m_couleur.SetEchelleTexture(m_fEchelle);
}
