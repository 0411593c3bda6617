/*
 * Binds scene windows to toolbar id 130, which the base sets in the application before each frame.
 */
#pragma once
// The template of the scene windows.
#include "ui/frames/NCMultiDocTemplateBarre.h"
#include "ui/frames/NCDockableFrameScene.h"

class NCMultiDocTemplateScene : public NCMultiDocTemplateBarre {
    DECLARE_DYNAMIC(NCMultiDocTemplateScene)
public:
    // A caller that names no dockable frame class gets NCDockableFrameScene.
    NCMultiDocTemplateScene(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                            const CRuntimeClass* pViewClass,
                            const CRuntimeClass* pDockableFrameClass = RUNTIME_CLASS(NCDockableFrameScene))
        : NCMultiDocTemplateBarre(130, nIDResource, pDocClass, pFrameClass, pViewClass, pDockableFrameClass)
    {
    }
};
