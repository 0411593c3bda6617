/*
 * Binds image windows to toolbar id 512, which the base sets in the application before each frame.
 */
#pragma once
// The template of the image windows (films and stills).
#include "ui/frames/NCMultiDocTemplateBarre.h"
#include "ui/frames/NCDockableFrameImage.h"

class NCMultiDocTemplateImage : public NCMultiDocTemplateBarre {
    DECLARE_DYNAMIC(NCMultiDocTemplateImage)
public:
    // A caller that names no dockable frame class gets NCDockableFrameImage.
    NCMultiDocTemplateImage(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                            const CRuntimeClass* pViewClass,
                            const CRuntimeClass* pDockableFrameClass = RUNTIME_CLASS(NCDockableFrameImage))
        : NCMultiDocTemplateBarre(512, nIDResource, pDocClass, pFrameClass, pViewClass, pDockableFrameClass)
    {
    }
};
