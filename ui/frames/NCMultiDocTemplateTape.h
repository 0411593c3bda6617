/*
 * Binds one-channel program windows to toolbar id 129, shared with NCMultiDocTemplateMultiTape;
 * the default dockable frames differ.
 */
#pragma once
// The template of the program text windows of one channel.
#include "ui/frames/NCMultiDocTemplateBarre.h"
#include "ui/frames/NCDockableFrameTape.h"

class NCMultiDocTemplateTape : public NCMultiDocTemplateBarre {
    DECLARE_DYNAMIC(NCMultiDocTemplateTape)
public:
    // A caller that names no dockable frame class gets NCDockableFrameTape.
    NCMultiDocTemplateTape(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass,
                           const CRuntimeClass* pDockableFrameClass = RUNTIME_CLASS(NCDockableFrameTape))
        : NCMultiDocTemplateBarre(129, nIDResource, pDocClass, pFrameClass, pViewClass, pDockableFrameClass)
    {
    }
};
