/*
 * Shows the add-in's windows and carries what the user does in them to the settings and to files.
 * Templates come from the add-in's resources, so the modeless path (Open) and the modal one
 * (LanceDialogueAddin) both put SwitchResources before the window is made and RestoreResources
 * after. In the user list a selection goes into the settings in memory at once, while the state
 * file is written only on OK.
 */
#include "apps/Wendrel/DialoguesAddin.h"

#include "apps/Wendrel/CTransfert.h"
#include "apps/Wendrel/CWendrelAddin.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/TexteAffiche.h"
#include "platform/win32/WinFile.h"

BEGIN_MESSAGE_MAP(CPathLabel, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

UINT CPathLabel::GetDrawFormat() const
{
    // A mode other than EllipseChemin falls back to cutting the end of the text.
    return m_format | (m_mode == EllipseChemin ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS);
}

void CPathLabel::AppliqueTexte(const char* texte)
{
    CStatic::AppliqueTexte(texte);
    // OnPaint reads the window text afresh each time, so a new text needs a new paint to show.
    Invalidate();
}

// Measures with the parent's font and the format that OnPaint uses; change one and the other must
// follow, or this answer no longer matches the screen.
CString CPathLabel::GetShownText()
{
    CClientDC dc(this);
    CWnd* parent = GetParent();
    if (parent && parent->GetFont()) dc.SelectObject(parent->GetFont());
    RECT r;
    GetClientRect(&r);
    CString texte;
    GetWindowText(texte);
    return dc.GetFittedText(TexteAffiche(texte), r.right - r.left, GetDrawFormat());
}

void CPathLabel::OnPaint()
{
    CPaintDC dc(this);
    RECT r;
    GetClientRect(&r);
    // The text is drawn transparently below, so without this fill the previous status would show
    // through the new one.
    dc.FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
    CWnd* parent = GetParent();
    // Null when the parent has no font: the DC then keeps its own and there is nothing to put back
    // at the end.
    CFont* ancienne = parent && parent->GetFont() ? dc.SelectObject(parent->GetFont()) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    // A stored path is shown as the system writes it.
    CString texte;
    GetWindowText(texte);
    dc.DrawText(TexteAffiche(texte), -1, &r, GetDrawFormat());
    if (ancienne) dc.SelectObject(ancienne);
}

// The caller's slot decides: empty, a window is made and stored there; filled, the same window is
// returned, shown again if it was hidden. No second window is made while the slot is set.
CTransferProgressDlg* CTransferProgressDlg::Open(CTransferProgressDlg*& slot)
{
    if (slot) {
        if (slot->m_hWnd && !slot->IsWindowVisible()) slot->ShowWindow(SW_SHOW);
        return slot;
    }
    auto* fenetre = new CTransferProgressDlg;
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    if (addin) addin->SwitchResources();
    fenetre->Create(IDD, nullptr);
    if (addin) addin->RestoreResources();
    slot = fenetre;
    return fenetre;
}

BOOL CTransferProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* cadre = GetDlgItem(IDC_CADRE)) {
        RECT r;
        cadre->GetClientRect(&r);
        m_animation.Create(WS_CHILD | WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT | ACS_AUTOPLAY, r, cadre,
                           IDC_ANIMATION);
        m_animation.Stop();
        m_animation.Close();
        m_animation.SetWindowPos(nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        // The add-in folder ends with a backslash already; a missing clip leaves the frame
        // empty.
        CWendrelAddin* addin = CWendrelAddin::GetInstance();
        CString clip;
        clip.Format("%s\\data\\res\\filecopy.avi", addin ? addin->GetAddinFolder().c_str() : "");
        m_animation.Open(clip);
        cadre->InvalidateRect(&r);
    }
    // Ties the template's static control to m_statut, so that CPathLabel paints it. SetStatus
    // writes through m_statut and so depends on this step.
    m_statut.SubclassDlgItem(IDC_STATUT, this);
    m_statut.SetMode(CPathLabel::EllipseChemin);
    RedrawWindow();
    return TRUE;
}

void CTransferProgressDlg::SetStatus(const CString& texte)
{
    m_statut.SetWindowText(texte);
    SetActiveWindow();
    UpdateWindow();
}

void CTransferProgressDlg::Close() { OnCancel(); }

BEGIN_MESSAGE_MAP(CTextViewDlg, CDialog)
ON_BN_CLICKED(CTextViewDlg::IDC_SAUVEGARDER, OnSauvegarder)
END_MESSAGE_MAP()

BOOL CTextViewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TEXTE, m_texte);
    return TRUE;
}

void CTextViewDlg::OnSauvegarder()
{
    // FALSE makes this a save dialog. It asks before overwriting and adds "txt" when the name is
    // typed without an extension.
    CFileDialog choix(FALSE, "txt", "SansNom", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, "Texte info (*.txt)|*.txt|",
                      this);
    if (choix.DoModal() != IDOK) return;
    // A file that cannot be made is not reported; the viewer stays open either way. A failed
    // write keeps the file that was there.
    FichierSortie sortie;
    // The chain stops at the first failure, so Termine is reached only after the whole text was
    // written.
    if (sortie.OuvreCible(choix.GetPathName()) && sortie.Ecrit(m_texte)) sortie.Termine();
}

void ShowTextDialog(const CString& texte)
{
    CTextViewDlg vue(texte);
    LanceDialogueAddin(vue);
}

BOOL CRenameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TEXTE, m_texte);
    if (CWnd* edition = GetDlgItem(IDC_TEXTE)) edition->SetFocus();
    // FALSE keeps the focus just set; TRUE would let the dialog manager give it to the first
    // control.
    return FALSE;
}

void CRenameDlg::OnOK()
{
    // Read while the edit control still exists: callers use GetText after DoModal, when the window
    // is gone.
    GetDlgItemText(IDC_TEXTE, m_texte);
    CDialog::OnOK();
}

BOOL CTransferAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* image = static_cast<CStatic*>(GetDlgItem(IDC_IMAGE))) image->SetBitmapRessource(IDB_IMAGE);
    return TRUE;
}

INT_PTR LanceDialogueAddin(CDialog& dialogue)
{
    // Our layer reads the template when the dialog runs: the add-in's resources stay
    // current while it runs, then the host's come back.
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    if (addin) addin->SwitchResources();
    const INT_PTR r = dialogue.DoModal();
    if (addin) addin->RestoreResources();
    return r;
}

BEGIN_MESSAGE_MAP(CAddinUserDlg, CDialog)
ON_LBN_SELCHANGE(CAddinUserDlg::IDC_LISTE, OnSelection)
ON_LBN_DBLCLK(CAddinUserDlg::IDC_LISTE, OnDoubleClic)
ON_BN_CLICKED(CAddinUserDlg::IDC_NOUVEAU, OnNouveau)
END_MESSAGE_MAP()

CAddinUserDlg::CAddinUserDlg() : CDialog(IDD) {}

BOOL CAddinUserDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    auto* liste = static_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    if (!addin || !liste) return TRUE;
    CAddinSettings& reglages = addin->GetSettings();
    // Stays 0 when no name matches the current user, so the first one is selected. With users A,
    // B, C and current user "b", it ends at 1. The index counts additions, so the list box must
    // keep them in that order.
    int choisi = 0;
    int i = 0;
    for (const CString& nom : CTransfert::UserNames(reglages.GetUsersDirectory())) {
        liste->AddString(nom);
        if (nom.CompareNoCase(reglages.GetCurrentUser()) == 0) choisi = i;
        ++i;
    }
    if (liste->GetCount() > 0) {
        liste->SetCurSel(choisi);
        // SetCurSel sends no selection notice, so the handler is called by hand. Opening the
        // dialog therefore already sets the user in the settings, even if it was the fallback.
        OnSelection();
    }
    return TRUE;
}

void CAddinUserDlg::OnSelection()
{
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    auto* liste = static_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    const int i = liste ? liste->GetCurSel() : LB_ERR;
    if (!addin || i == LB_ERR) return;
    CString nom;
    liste->GetText(i, nom);
    addin->GetSettings().SetStateLine(1, nom);
}

// The first click of the pair has already sent the selection change, so the settings hold the name
// by now.
void CAddinUserDlg::OnDoubleClic() { OnOK(); }

void CAddinUserDlg::OnOK()
{
    if (CWendrelAddin* addin = CWendrelAddin::GetInstance())
        addin->GetSettings().WriteStateFile(addin->GetAddinFolder());
    CDialog::OnOK();
}

void CAddinUserDlg::OnNouveau()
{
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    auto* liste = static_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    if (!addin || !liste) return;
    CRenameDlg saisie("");
    if (LanceDialogueAddin(saisie) != IDOK) return;
    const CString nom = saisie.GetText();
    if (nom.IsEmpty()) return;
    for (int i = 0; i < liste->GetCount(); ++i) {
        CString present;
        liste->GetText(i, present);
        // Compares only as many characters as the new name has, ignoring case. With "Atelier"
        // listed, "atel" is refused and "Atelier2" is accepted. A refusal ends silently.
        if (present.Left(nom.GetLength()).CompareNoCase(nom) == 0) return;
    }
    liste->SetCurSel(liste->AddString(nom));
    // As in OnInitDialog, selecting by code sends no notice, so the name is stored here.
    // RegisterUser is then called at once, without waiting for OK.
    addin->GetSettings().SetStateLine(1, nom);
    CTransfert transfert(addin->GetHote(), addin->GetAddinFolder(), addin->GetSettings());
    transfert.RegisterUser(addin->GetSettings().GetUsersDirectory(), nom);
}
