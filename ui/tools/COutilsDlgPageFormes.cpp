/*
 * Keeps a list of sub-dialogs, each with its id and a refresh function, and shows at most one in
 * the frame. Derived pages add them first, CreeSousDialogues then makes their windows, and
 * MontreSousDialogue switches between them. A sub-dialog that reports a change with
 * MSG_OBJET_CHANGE leads to the host rewriting its row.
 */
#include "ui/tools/COutilsDlgPageFormes.h"

#include "platform/ui/WinMessages.h"
#include "ui/tools/CFraiseCAO2DDlg.h"
#include "ui/tools/CFraiseCAO3DDlg.h"
#include "ui/tools/COutilsDlg.h"

COutilsDlgPageFormes::COutilsDlgPageFormes(int idCadre) : m_nIdCadre(idCadre) {}

COutilsDlgPageFormes::~COutilsDlgPageFormes() = default;

void COutilsDlgPageFormes::AjouteSousDialogue(UINT idd, std::unique_ptr<CDialog> dialogue,
                                              std::function<void()> metAJour)
{
    m_sousDialogues.push_back({idd, std::move(dialogue), std::move(metAJour)});
}

void COutilsDlgPageFormes::AjouteForme(std::unique_ptr<CFormeDlg> forme)
{
    // The raw pointer is taken before the move. It stays good for the refresh function because the
    // dialog and the function live in the same entry, and growing the list moves the owner, not
    // the dialog.
    CFormeDlg* f = forme.get();
    const UINT idd = f->GetIDD();
    AjouteSousDialogue(idd, std::move(forme), [f] { f->MetAJour(); });
}

void COutilsDlgPageFormes::AjouteCAO2D(int mode)
{
    auto cao = std::make_unique<CFraiseCAO2DDlg>(mode);
    CFraiseCAO2DDlg* c = cao.get();
    AjouteSousDialogue(CFraiseCAO2DDlg::IDD, std::move(cao), [c] { c->MetAJour(); });
}

void COutilsDlgPageFormes::AjouteCAO3D(int mode)
{
    auto cao = std::make_unique<CFraiseCAO3DDlg>(mode);
    CFraiseCAO3DDlg* c = cao.get();
    AjouteSousDialogue(CFraiseCAO3DDlg::IDD, std::move(cao), [c] { c->MetAJour(); });
}

CDialog* COutilsDlgPageFormes::GetSousDialogue(UINT idd) const
{
    for (const SousDialogue& s : m_sousDialogues)
        if (s.idd == idd) return s.dialogue.get();
    return nullptr;
}

void COutilsDlgPageFormes::MetAJourHote()
{
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
}

LRESULT COutilsDlgPageFormes::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != MSG_OBJET_CHANGE) return COutilsDlgPage::WindowProc(message, wParam, lParam);
    MetAJourHote();
    return 0;
}

void COutilsDlgPageFormes::CreeSousDialogues()
{
    CRect cadre;
    if (CWnd* c = GetDlgItem(m_nIdCadre)) {
        c->GetWindowRect(&cadre);
        ScreenToClient(&cadre);
    }
    for (SousDialogue& s : m_sousDialogues) {
        // A dialog whose window fails to be created stays in the list; MontreSousDialogue passes
        // over it and shows the frame instead.
        if (!s.dialogue->Create(s.idd, this)) continue;
        s.dialogue->MoveWindow(&cadre);
        s.dialogue->ShowWindow(SW_HIDE);
    }
}

void COutilsDlgPageFormes::MontreSousDialogue(UINT idd)
{
    SousDialogue* montre = nullptr;
    for (SousDialogue& s : m_sousDialogues) {
        if (s.dialogue->m_hWnd) s.dialogue->ShowWindow(SW_HIDE);
        if (s.idd == idd && s.dialogue->m_hWnd) montre = &s;
    }
    // Records what is really on screen: an id that is unknown or has no window gives 0.
    m_nForme = montre ? idd : 0;
    if (CWnd* cadre = GetDlgItem(m_nIdCadre)) cadre->ShowWindow(montre ? SW_HIDE : SW_SHOW);
    if (montre) {
        if (montre->metAJour) montre->metAJour();
        montre->dialogue->ShowWindow(SW_SHOW);
        montre->dialogue->Invalidate(TRUE);
    }
    Invalidate(TRUE);
}
