#pragma once
// What the simulator's dockable frames share: the one toolbar each carries, created before
// the view from the toolbar id the application set for the frame being built.
#include "platform/ui/CToolBar.h"
#include "platform/ui/SECDockableFrame.h"

class NCCadreAncrableBarre : public SECDockableFrame {
    DECLARE_DYNAMIC(NCCadreAncrableBarre)
public:
    ~NCCadreAncrableBarre() override;

    CToolBar& GetBarre() { return m_barre; }
    // The toolbar's images at the size the large-icon preference asks, the frame laid out again.
    void AppliqueTailleIcones();
    // The toolbar shown or hidden as the "Toolbars Child" preference says.
    void AfficheBarre();
    // The toolbar (a failure fails the frame), then the view.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

protected:
    // idParDefaut: the toolbar without an application to name one.
    explicit NCCadreAncrableBarre(int idParDefaut) : m_nIdParDefaut(idParDefaut) {}
    virtual void ApresBarre() {}
    DECLARE_MESSAGE_MAP()

    CToolBar m_barre;

private:
    int m_nIdParDefaut;
};
