#include "apps/Travex/properties/CMachineDlgFrames.h"

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/frame/CMainFrame.h"
#include "apps/Travex/properties/CMachineDlgCollision.h"
#include "apps/Travex/properties/CMachineDlgTemps.h"
#include "apps/Travex/views/TravexView.h"
#include "platform/ui/CWinApp.h"
#include "services/messages/CMessage.h"

namespace travex {

namespace {

std::vector<CWnd*> VuesMachine()
{
    std::vector<CWnd*> vues;
    auto* cadre = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (TravexView* vue = cadre ? cadre->GetScene() : nullptr) vues.push_back(vue);
    return vues;
}

// The page made from its template as a child of the frame, over the frame's placeholder, on
// top and shown.
void PlacePage(CDialog& frame, CDialog& page, UINT idd)
{
    CWnd* cadre = frame.GetDlgItem(6028);
    if (!page.Create(idd, &frame) || !cadre) return;
    CRect r;
    cadre->GetWindowRect(r);
    frame.ScreenToClient(r);
    page.SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    page.BringWindowToTop();
}

} // namespace

CMachineDlgCollisionFrame::CMachineDlgCollisionFrame(CWnd* parent)
    : NCPreTranslateDialog(IDD, parent), m_page(std::make_unique<CMachineDlgCollision>(VuesMachine(), nullptr, nullptr))
{
}

CMachineDlgCollisionFrame::~CMachineDlgCollisionFrame()
{
    if (m_page && m_page->GetSafeHwnd()) m_page->DestroyWindow();
}

void CMachineDlgCollisionFrame::SetMachine(NCMachine* machine) { m_page->SetMachine(machine); }

void CMachineDlgCollisionFrame::Rafraichit() { m_page->Rafraichit(); }

BOOL CMachineDlgCollisionFrame::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetWindowText(GetMessage(2, 149, 0, 0));
    CacheControlesMasques(*this, IDD);
    PlacePage(*this, *m_page, CMachineDlgCollision::IDD);
    return TRUE;
}

void CMachineDlgCollisionFrame::OnOK()
{
    m_page->Valide();
    ShowWindow(SW_HIDE);
}

void CMachineDlgCollisionFrame::OnCancel()
{
    m_page->Annule();
    ShowWindow(SW_HIDE);
}

CMachineDlgTempsFrame::CMachineDlgTempsFrame(CWnd* parent)
    : NCPreTranslateDialog(IDD, parent), m_page(std::make_unique<CMachineDlgTemps>(nullptr, parent))
{
}

CMachineDlgTempsFrame::~CMachineDlgTempsFrame()
{
    if (m_page && m_page->GetSafeHwnd()) m_page->DestroyWindow();
}

void CMachineDlgTempsFrame::SetMachine(NCMachine* machine) { m_page->SetMachine(machine); }

void CMachineDlgTempsFrame::Rafraichit() { m_page->Rafraichit(); }

BOOL CMachineDlgTempsFrame::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetWindowText(GetMessage(2, 23, 0, 0));
    CacheControlesMasques(*this, IDD);
    PlacePage(*this, *m_page, CMachineDlgTemps::IDD);
    m_page->Rafraichit();
    return TRUE;
}

void CMachineDlgTempsFrame::OnOK()
{
    m_page->Valide();
    EndDialog(IDOK);
}

void CMachineDlgTempsFrame::OnCancel()
{
    m_page->Annule();
    EndDialog(IDCANCEL);
}

} // namespace travex
