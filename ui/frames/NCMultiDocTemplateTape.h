#pragma once
// The template of the program text windows, one channel or several side by side.
#include "ui/frames/NCMultiDocTemplateBarre.h"

class NCMultiDocTemplateTape : public NCMultiDocTemplateBarre {
    DECLARE_DYNAMIC(NCMultiDocTemplateTape)
public:
    NCMultiDocTemplateTape(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
        : NCMultiDocTemplateBarre(129, nIDResource, pDocClass, pFrameClass, pViewClass)
    {
    }
};
