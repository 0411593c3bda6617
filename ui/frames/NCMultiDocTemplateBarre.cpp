/*
 * Records a toolbar id for each template and hands it to the application whenever a frame is
 * prepared.
 */
#include "ui/frames/NCMultiDocTemplateBarre.h"

#include "platform/ui/SECFrameBar.h"
#include "ui/controls/ServicesApplication.h"

IMPLEMENT_DYNAMIC(NCMultiDocTemplateBarre, SECMultiDocTemplate)

NCMultiDocTemplateBarre::NCMultiDocTemplateBarre(int idBarre, UINT nIDResource, const CRuntimeClass* pDocClass,
                                                 const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass,
                                                 const CRuntimeClass* pDockableFrameClass)
    : SECMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass, nIDResource, pDockableFrameClass,
                          RUNTIME_CLASS(SECFrameBar), -1),
      m_nIdBarre(idBarre)
{
}

void NCMultiDocTemplateBarre::PrepareCadre(CFrameWnd* pFrame)
{
    // The application holds one current id shared by all templates, so it is set again for each
    // frame; otherwise a frame could take the toolbar of the template used before.
    if (NCServicesFenetres* application = GetServicesFenetres()) application->SetBarreCourante(m_nIdBarre);
    SECMultiDocTemplate::PrepareCadre(pFrame);
}
