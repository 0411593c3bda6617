#pragma once
// What the simulator's MDI child frames share: the one toolbar each carries, created before
// the view from the toolbar id the application set for the frame being built.
#include "platform/ui/CToolBar.h"
#include "platform/ui/SECMDIChildWnd.h"

class NCCadreEnfantBarre : public SECMDIChildWnd {
    DECLARE_DYNAMIC(NCCadreEnfantBarre)
public:
    ~NCCadreEnfantBarre() override;

    CToolBar& GetBarre() { return m_barre; }
    // The toolbar's images at the size the large-icon preference asks, the frame laid out again.
    void AppliqueTailleIcones();
    // The toolbar shown or hidden as the "Toolbars Child" preference says.
    void AfficheBarre();
    // The toolbar (a failure fails the frame), then the view.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

protected:
    // idParDefaut: the toolbar without an application to name one.
    explicit NCCadreEnfantBarre(int idParDefaut) : m_nIdParDefaut(idParDefaut) {}
    // Before the toolbar: the frame may choose the application's toolbar id; after it, adjust it.
    virtual void AvantBarre() {}
    virtual void ApresBarre() {}
    DECLARE_MESSAGE_MAP()

    CToolBar m_barre;

private:
    int m_nIdParDefaut;
};
