#pragma once
// The main window of the profile editor: the 2-D view under a one-line message strip on the
// left, the 3-D preview over the element definition panel on the right; the menu bar and five
// toolbars built from the catalogue, the status bar with the cursor position, the help text of
// every command, and the editor's preferences loaded when it opens and saved when it closes.
#include "core/geometry/NCVecteur3D.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CSplitterWnd.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"

namespace kalvex {

class CDefinitionView;
class Kalvex8View;
class Kalvex8View3D;
class NCPRichEditView;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    enum { NOMBRE_BARRES = 5 };

    CMainFrame();
    ~CMainFrame() override;

    Kalvex8View* GetVue2D() const;
    Kalvex8View3D* GetVue3D() const;
    NCPRichEditView* GetMessages() const;
    CDefinitionView* GetDefinition() const;
    CToolBar& GetBarre(int i) { return m_barres[i]; }
    CStatusBar& GetBarreEtat() { return m_barreEtat; }

    void AfficheCoordonnees(const NCVecteur3D& point);
    static CString TexteCommande(UINT id);
    void ChoisitIcones(bool grandes);
    void ConstruitMenus();
    // The cursor of the cursor table (148, 150 ... 179; any other id the default one) over
    // the window, or over the whole frame's views.
    void AppliqueCurseur(UINT id, CWnd* fenetre);

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void GetMessageString(UINT nID, CString& rMessage) const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnPreferences();
    void OnBarre(UINT id);
    void OnUpdateBarre(CCmdUI* pCmdUI);
    BOOL OnTexteInfoBulle(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void DimensionneVolets();

    CToolBar m_barres[NOMBRE_BARRES];
    CSplitterWnd m_voletA;
    CSplitterWnd m_voletB;
    CSplitterWnd m_voletC;
    bool m_initialise = false;
    CStatusBar m_barreEtat;
};

} // namespace kalvex
