#include "ui/frames/BarreCadre.h"

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CToolBar.h"
#include "ui/document/NCApplicationDocument.h"

bool CreeBarreCadre(CFrameWnd* cadre, CToolBar& barre, int idParDefaut)
{
    NCApplicationDocument* application = GetApplicationDocument();
    const int id = application ? application->GetBarreCourante() : idParDefaut;
    if (!barre.CreateEx(cadre) || !barre.LoadToolBar(UINT(id))) return false;
    const NCPreferenceLib* preferences = PreferencesCourantes;
    if (preferences && !preferences->m_bToolbarsChild) barre.ShowWindow(SW_HIDE);
    return true;
}
