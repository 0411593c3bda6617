/*
 * Folds a dialog down to the bottom edge of a marker frame and unfolds it to its full size. The
 * button's click goes through Bascule to Deploie, which asks the subclass, lets AppliqueEtat
 * resize the window and enable or disable the controls, then moves the focus and reports the
 * state. Start-up calls AppliqueEtat directly, so neither subclass hook runs then.
 */
#include "ui/controls/CExpandingDialog.h"

#include "platform/ui/CRect.h"
#include "platform/ui/WinStyles.h"

IMPLEMENT_DYNAMIC(CExpandingDialog, CDialog)

BEGIN_MESSAGE_MAP(CExpandingDialog, CDialog)
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CExpandingDialog::CExpandingDialog(UINT nIDTemplate, CWnd* pParentWnd, int nIdCadre, int nIdBouton,
                                   const CString& sTexteReduit, const CString& sTexteDeploye, bool bPeutReduire)
    : CDialog(nIDTemplate, pParentWnd), m_sTexteReduit(sTexteReduit), m_sTexteDeploye(sTexteDeploye),
      m_nIdCadre(nIdCadre), m_nIdBouton(nIdBouton), m_bPeutReduire(bPeutReduire)
{
}

CExpandingDialog::~CExpandingDialog() = default;

// Receives the state being left; an override returning false keeps the dialog as it is.
bool CExpandingDialog::PeutBasculer(int) { return true; }

void CExpandingDialog::EtatChange(int) {}

void CExpandingDialog::DoDataExchange(CDataExchange*) {}

BOOL CExpandingDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    AppliqueEtat(ETAT_REDUIT);
    return TRUE;
}

BOOL CExpandingDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The toggle comes first, so a subclass handler of the same button sees the new state.
    if (int(LOWORD(wParam)) == m_nIdBouton && HIWORD(wParam) == 0) Bascule();
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CExpandingDialog::PreTranslateMessage(MSG* pMsg) { return CDialog::PreTranslateMessage(pMsg); }

// A control that overlaps the frame even partly is left alone. The toggle button must therefore
// touch the frame, or folding would disable it.
void CExpandingDialog::ActiveHorsCadre(bool actif)
{
    CWnd* cadre = GetDlgItem(m_nIdCadre);
    if (!cadre) return;
    CRect rCadre;
    cadre->GetWindowRect(&rCadre);
    for (CWnd* enfant : GetEnfants()) {
        CRect rEnfant;
        enfant->GetWindowRect(&rEnfant);
        CRect commun;
        if (!commun.IntersectRect(rEnfant, rCadre)) enfant->EnableWindow(actif);
    }
}

void CExpandingDialog::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    // The windows a subclass made after the fold (its details' pages) are out of reach too.
    if (bShow && m_nEtat == ETAT_REDUIT) ActiveHorsCadre(false);
}

bool CExpandingDialog::Deploie(int nEtatVoulu)
{
    if (nEtatVoulu == m_nEtat) return true;
    if (!PeutBasculer(m_nEtat)) return false;
    AppliqueEtat(nEtatVoulu);
    // Comes after the state change, so that the search for the next tab stop skips controls the
    // fold has just disabled.
    if (CWnd* bouton = GetDlgItem(m_nIdBouton))
        if (CWnd* suivant = GetNextDlgTabItem(bouton, FALSE)) suivant->SetFocus();
    EtatChange(m_nEtat);
    // False when AppliqueEtat found no button or no frame and left the state unchanged.
    return m_nEtat == nEtatVoulu;
}

bool CExpandingDialog::Bascule() { return Deploie(m_nEtat == ETAT_DEPLOYE ? ETAT_REDUIT : ETAT_DEPLOYE); }

void CExpandingDialog::AppliqueEtat(int nEtatVoulu)
{
    if (nEtatVoulu == m_nEtat) return;
    CWnd* bouton = GetDlgItem(m_nIdBouton);
    CWnd* cadre = GetDlgItem(m_nIdCadre);
    if (!bouton || !cadre) return;
    const bool deploie = nEtatVoulu == ETAT_DEPLOYE;
    CRect rCadre;
    cadre->GetWindowRect(&rCadre);
    ActiveHorsCadre(deploie);
    // Sizes are taken on the client area: a window manager adds its frame once the dialog is
    // shown, after the full size was taken, so the window's outer size changes in between.
    CRect rDialogue, rClient;
    GetWindowRect(&rDialogue);
    GetClientRect(&rClient);
    // Thickness of the window's border and title: outer 400 x 300 around client 390 x 270 gives 10
    // and 30.
    const int cadreX = rDialogue.Width() - rClient.Width(), cadreY = rDialogue.Height() - rClient.Height();
    if (deploie) {
        // The stored client size plus today's border, so a border that has changed since does not
        // eat into the content.
        if (m_pTaillePleine)
            SetWindowPos(nullptr, 0, 0, m_pTaillePleine->cx + cadreX, m_pTaillePleine->cy + cadreY,
                         SWP_NOMOVE | SWP_NOZORDER);
        SendMessage(DM_REPOSITION);
        if (m_bPeutReduire)
            bouton->SetWindowText(m_sTexteDeploye);
        else
            bouton->EnableWindow(FALSE);
        m_nEtat = ETAT_DEPLOYE;
        return;
    }
    // Taken at the first fold only, while the dialog still has its full size; later folds would
    // record a size already cut.
    if (!m_pTaillePleine) {
        m_pTaillePleine = std::make_unique<SIZE>(SIZE{rClient.Width(), rClient.Height()});
        cadre->ShowWindow(SW_HIDE);
    }
    // In client coordinates the frame's bottom is the client height to keep: 120 with a border of
    // 30 makes the window 150 high. The width stays.
    ScreenToClient(&rCadre);
    SetWindowPos(nullptr, 0, 0, rDialogue.Width(), rCadre.bottom + cadreY, SWP_NOMOVE | SWP_NOZORDER);
    bouton->SetWindowText(m_sTexteReduit);
    m_nEtat = ETAT_REDUIT;
}
