/*
 * Binds OpenGL image windows to toolbar id 512, the same as NCMultiDocTemplateImage; the two
 * differ in their default dockable frame.
 */
#pragma once
// The template of the OpenGL image windows.
#include "ui/frames/NCMultiDocTemplateBarre.h"
#include "ui/frames/NCDockableFrameImage6.h"

class NCMultiDocTemplateImage6 : public NCMultiDocTemplateBarre {
    DECLARE_DYNAMIC(NCMultiDocTemplateImage6)
public:
    // A caller that names no dockable frame class gets NCDockableFrameImage6.
    NCMultiDocTemplateImage6(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                             const CRuntimeClass* pViewClass,
                             const CRuntimeClass* pDockableFrameClass = RUNTIME_CLASS(NCDockableFrameImage6))
        : NCMultiDocTemplateBarre(512, nIDResource, pDocClass, pFrameClass, pViewClass, pDockableFrameClass)
    {
    }
};
