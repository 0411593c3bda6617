#pragma once
// The template of the scene windows.
#include "ui/frames/NCMultiDocTemplateBarre.h"

class NCMultiDocTemplateScene : public NCMultiDocTemplateBarre {
    DECLARE_DYNAMIC(NCMultiDocTemplateScene)
public:
    NCMultiDocTemplateScene(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                            const CRuntimeClass* pViewClass)
        : NCMultiDocTemplateBarre(130, nIDResource, pDocClass, pFrameClass, pViewClass)
    {
    }
};
