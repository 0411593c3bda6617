/*
 * Fills a list with headings and elements, then moves a selection and a bar along it. Reinitialise
 * comes before a new filling, since the line count and section starts build up as lines are added.
 */
#include "ui/controls/CProgressDlg.h"

#include "services/messages/CMessage.h"

CProgressDlg::CProgressDlg(CWnd* parent) : CDialog(IDD, parent) {}

CProgressDlg::~CProgressDlg() = default;

BOOL CProgressDlg::Cree()
{
    m_bArrete = false;
    return Create(IDD, nullptr);
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_barre.SubclassDlgItem(IDC_BARRE, this);
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_arret.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 883, this);
    SetWindowText(GetMessage(2, 52, 0, 0));
    if (CWnd* libelle = GetDlgItem(IDC_LIBELLE)) libelle->SetWindowText(GetMessage(2, 52, 1, 0));
    if (CWnd* arret = GetDlgItem(IDCANCEL)) arret->SetWindowText(GetMessage(2, 52, 3, 0));
    if (m_barre.GetSafeHwnd()) {
        m_barre.SetRange32(0, 100);
        m_barre.SetPos(0);
    }
    return TRUE;
}

void CProgressDlg::Reinitialise()
{
    if (m_liste.GetSafeHwnd()) m_liste.ResetContent();
    m_bArrete = false;
    m_nLignes = 0;
    m_nDebut[0] = 1;
    m_nDebut[1] = m_nDebut[2] = 0;
    m_nLigne = -1;
    m_nPourcentage = 0;
    if (m_barre.GetSafeHwnd()) m_barre.SetPos(0);
}

void CProgressDlg::AjouteLigne(const CString& texte)
{
    if (m_liste.GetSafeHwnd()) m_liste.AddString(texte);
    ++m_nLignes;
    m_bArrete = false;
}

void CProgressDlg::AjouteTitre(const CString& texte, int& debut)
{
    AjouteLigne(texte);
    debut = m_nLignes;
}

void CProgressDlg::AjouteElement(const CString& texte) { AjouteLigne("  " + texte); }

void CProgressDlg::Progression(int ligne)
{
    m_nLigne = ligne;
    m_nPourcentage = m_nLignes > 0 ? ligne * 100 / m_nLignes : 0;
    if (m_liste.GetSafeHwnd()) m_liste.SetCurSel(ligne);
    if (m_barre.GetSafeHwnd()) m_barre.SetPos(m_nPourcentage);
}

void CProgressDlg::OnCancel()
{
    // The base handler is not called, so the dialog is hidden but not destroyed and can be used
    // again.
    m_bArrete = true;
    if (m_masque)
        m_masque();
    else
        ShowWindow(SW_HIDE);
}
