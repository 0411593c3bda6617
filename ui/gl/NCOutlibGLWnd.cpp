/*
 * Shows one assembly of a tool library and offers two axis views in a popup menu.
 * SurMenuContextuel builds the menu from EntreesMenu, and the chosen entry comes back as a command
 * that the message map sends to OnVueZX or OnVueXZ.
 */
#include "ui/gl/NCOutlibGLWnd.h"

#include "platform/ui/CMenu.h"
#include "services/messages/CMessage.h"

IMPLEMENT_DYNCREATE(NCOutlibGLWnd, CWnd)
BEGIN_MESSAGE_MAP(NCOutlibGLWnd, CGLWnd)
ON_COMMAND(ID_OUTLIB_VUE_ZX, OnVueZX)
ON_COMMAND(ID_OUTLIB_VUE_XZ, OnVueXZ)
END_MESSAGE_MAP()

NCOutlibGLWnd::NCOutlibGLWnd() { SetMenuPartout(true); }

NCOutlibGLWnd::~NCOutlibGLWnd() { DestroyWindow(); }

void NCOutlibGLWnd::SetLib(NCOutilLib* lib)
{
    m_scene.SetLib(lib);
    m_scene.AfficheElement(0, 1, 0);
}

void NCOutlibGLWnd::EntreesMenu(UINT ids[2], CString textes[2])
{
    ids[0] = ID_OUTLIB_VUE_ZX;
    ids[1] = ID_OUTLIB_VUE_XZ;
    textes[0] = GetMessage(8, 17, 0, 1);
    textes[1] = GetMessage(8, 17, 0, 2);
}

void NCOutlibGLWnd::SurMenuContextuel(int x, int y)
{
    UINT ids[2];
    CString textes[2];
    EntreesMenu(ids, textes);
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    for (int i = 0; i < 2; ++i) menu.AppendMenu(MF_STRING, ids[i], textes[i].c_str());
    // The point comes in client coordinates, while TrackPopupMenu takes screen ones.
    CPoint ecran(x, y);
    ClientToScreen(&ecran);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ecran.x, ecran.y, this);
    menu.DestroyMenu();
}
