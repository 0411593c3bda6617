#pragma once
// The template of the plan window, the main template: the first document of its list is the active plan document. Its document strings come from the message catalogue.
#include "ui/frames/NCMultiDocTemplateBarre.h"
#include "ui/frames/NCDockableFrameView.h"

class NCMultiDocTemplateView : public NCMultiDocTemplateBarre {
    DECLARE_DYNAMIC(NCMultiDocTemplateView)
public:
    NCMultiDocTemplateView(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass,
                           const CRuntimeClass* pDockableFrameClass = RUNTIME_CLASS(NCDockableFrameView))
        : NCMultiDocTemplateBarre(131, nIDResource, pDocClass, pFrameClass, pViewClass, pDockableFrameClass)
    {
    }

    BOOL GetDocString(CString& rString, DocStringIndex index) const override;
};
