#pragma once
// What the simulator's document templates share: every frame a template builds finds the
// template's toolbar id (plan 131, scene 130, programs 129, images 512) already set in the
// application.
#include "platform/ui/SECMultiDocTemplate.h"

class NCMultiDocTemplateBarre : public SECMultiDocTemplate {
    DECLARE_DYNAMIC(NCMultiDocTemplateBarre)
public:
    // The dockable frames come from the same resource, in a frame bar of the docking toolkit.
    NCMultiDocTemplateBarre(int idBarre, UINT nIDResource, const CRuntimeClass* pDocClass,
                            const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass,
                            const CRuntimeClass* pDockableFrameClass);

    int GetIdBarre() const { return m_nIdBarre; }
    void PrepareCadre(CFrameWnd* pFrame) override;

private:
    int m_nIdBarre;
};
