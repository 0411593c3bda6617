/*
 * Hosts a property page inside a dialog of its own and passes the dialog's buttons on to it. The
 * base class owns the page object and creates its window in OnInitDialog; the two derived frames
 * pick the page type and forward SetMachine and Rafraichit. They differ in how they close: one
 * hides its window, the other ends a modal loop.
 */
#include "apps/Travex/properties/CMachineDlgFrames.h"

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/frame/CMainFrame.h"
#include "apps/Travex/properties/CMachineDlgCollision.h"
#include "apps/Travex/properties/CMachineDlgTemps.h"
#include "apps/Travex/views/TravexView.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "platform/ui/CWinApp.h"
#include "services/messages/CMessage.h"

namespace travex {

namespace {

// The list is built once, when the frame is constructed, and is empty if the main window is no
// CMainFrame or has no scene at that time.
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
    CWnd* cadre = frame.GetDlgItem(CadrePageMachine::IDC_CADRE);
    if (!page.Create(idd, &frame) || !cadre) return;
    CRect r;
    cadre->GetWindowRect(r);
    // GetWindowRect gives screen coordinates, but a child is placed in its parent's client
    // coordinates. With the client area starting at (290, 170), a placeholder at (300, 200)
    // becomes (10, 30).
    frame.ScreenToClient(r);
    page.SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    page.BringWindowToTop();
}

} // namespace

CadrePageMachine::CadrePageMachine(UINT idd, CWnd* parent, std::unique_ptr<CDialog> page, UINT idPage, int groupeTitre,
                                   int numeroTitre)
    : NCPreTranslateDialog(idd, parent), m_page(std::move(page)), m_idd(idd), m_idPage(idPage),
      m_groupeTitre(groupeTitre), m_numeroTitre(numeroTitre)
{
}

CadrePageMachine::~CadrePageMachine()
{
    // The window has to go while the page object still exists; m_page is released only after this
    // body.
    if (m_page->GetSafeHwnd()) m_page->DestroyWindow();
}

BOOL CadrePageMachine::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetWindowText(GetMessage(2, m_groupeTitre, m_numeroTitre, 0));
    PlacePage(*this, *m_page, m_idPage);
    return TRUE;
}

CMachineDlgCollisionFrame::CMachineDlgCollisionFrame(CWnd* parent)
    : CadrePageMachine(IDD, parent, std::make_unique<CMachineDlgCollision>(VuesMachine(), nullptr, nullptr),
                       CMachineDlgCollision::IDD, MsgProprietesMachine::GROUPE,
                       MsgProprietesMachine::PROPRIETES_MACHINE)
{
}

// The cast holds because the constructor is the one place that sets the page, and it makes this
// type.
CMachineDlgCollision& CMachineDlgCollisionFrame::GetPage() { return static_cast<CMachineDlgCollision&>(Page()); }

void CMachineDlgCollisionFrame::SetMachine(NCMachine* machine) { GetPage().SetMachine(machine); }

void CMachineDlgCollisionFrame::Rafraichit() { GetPage().Rafraichit(); }

void CMachineDlgCollisionFrame::OnOK()
{
    GetPage().Valide();
    // Hiding keeps both windows alive for the next showing; EndDialog is for modal dialogs.
    ShowWindow(SW_HIDE);
}

void CMachineDlgCollisionFrame::OnCancel()
{
    GetPage().Annule();
    ShowWindow(SW_HIDE);
}

CMachineDlgTempsFrame::CMachineDlgTempsFrame(CWnd* parent)
    : CadrePageMachine(IDD, parent, std::make_unique<CMachineDlgTemps>(nullptr, parent), CMachineDlgTemps::IDD,
                       MsgTempsCycle::GROUPE, MsgTempsCycle::TEMPS_CYCLE)
{
}

CMachineDlgTemps& CMachineDlgTempsFrame::GetPage() { return static_cast<CMachineDlgTemps&>(Page()); }

void CMachineDlgTempsFrame::SetMachine(NCMachine* machine) { GetPage().SetMachine(machine); }

void CMachineDlgTempsFrame::Rafraichit() { GetPage().Rafraichit(); }

BOOL CMachineDlgTempsFrame::OnInitDialog()
{
    CadrePageMachine::OnInitDialog();
    GetPage().Rafraichit();
    return TRUE;
}

void CMachineDlgTempsFrame::OnOK()
{
    GetPage().Valide();
    EndDialog(IDOK);
}

void CMachineDlgTempsFrame::OnCancel()
{
    // Annule comes first because the page finds the axes to restore through its grid rows, which
    // need the grid's window.
    GetPage().Annule();
    EndDialog(IDCANCEL);
}

} // namespace travex
