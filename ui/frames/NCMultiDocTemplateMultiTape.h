#pragma once
// The template of the program text windows of several channels side by side.
#include "ui/frames/NCMultiDocTemplateBarre.h"
#include "ui/frames/NCDockableFrameMultiTape.h"

class NCMultiDocTemplateMultiTape : public NCMultiDocTemplateBarre {
    DECLARE_DYNAMIC(NCMultiDocTemplateMultiTape)
public:
    NCMultiDocTemplateMultiTape(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                                const CRuntimeClass* pViewClass,
                                const CRuntimeClass* pDockableFrameClass = RUNTIME_CLASS(NCDockableFrameMultiTape))
        : NCMultiDocTemplateBarre(129, nIDResource, pDocClass, pFrameClass, pViewClass, pDockableFrameClass)
    {
    }
};
