#pragma once
// The machine builder's main window: a menu bar and four toolbars whose texts come from the
// message catalogue, a status bar, and a client area split into the machine view on the right
// and, on the left, the machine tree above the information view. One command table gives the
// tooltips and the status-bar prompts; Escape ends a pending point pick; the frame does not
// close while a tool window of the document shows. Exactly one main frame exists.
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CSplitterWnd.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"

namespace travex {

class NCMachineTreeView;
class TravexInfoView;
class TravexView;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // The frame of the program; null before it is built and after it is gone.
    static CMainFrame* GetInstance();

    // The panes; null when absent.
    TravexView* GetScene() const;
    NCMachineTreeView* GetVue() const;
    TravexInfoView* GetInfo() const;

    // The panes sized for the machine tree's items.
    void AjusteVolets();
    // The toolbars' large or small images as the preferences say.
    void AppliqueGrandesIcones();
    bool IsGrandesIcones() const { return m_bGrandesIcones; }
    // The prompt of a command ([6,4,2,0] for a command without one).
    static CString TexteCommande(UINT id);
    // The menus relabelled and rebuilt from the catalogue.
    void MetAJourMenus();
    CToolBar* GetBarre(UINT id);
    CStatusBar& GetBarreEtat() { return m_barreEtat; }

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void GetMessageString(UINT nID, CString& rMessage) const override;
    // The document writes the whole title (user, kind and name of the machine): the frame's
    // own "program - document" title would replace it at each idle update.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnBarre(UINT nID);
    void OnUpdateBarre(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void RenommeBoutonsMenu();
    void ReconstruitMenus();

    CSplitterWnd m_externe;
    CSplitterWnd m_interne;
    CStatusBar m_barreEtat;
    CToolBar m_barres[4];
    bool m_bGrandesIcones = false;
    bool m_bVolets = false;
};

} // namespace travex
