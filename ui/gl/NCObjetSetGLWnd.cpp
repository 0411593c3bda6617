/*
 * Turns a display number into one of the scene's display types, then redraws; a number other than
 * 1 or 2 gives type 0.
 */
#include "ui/gl/NCObjetSetGLWnd.h"

IMPLEMENT_DYNCREATE(NCObjetSetGLWnd, CWnd)

NCObjetSetGLWnd::NCObjetSetGLWnd() = default;

NCObjetSetGLWnd::~NCObjetSetGLWnd() { DestroyWindow(); }

void NCObjetSetGLWnd::Affiche(int type)
{
    if (type == 2)
        m_scene.AfficheType2();
    else if (type == 1)
        m_scene.AfficheType1();
    else
        m_scene.AfficheType0();
    m_scene.Redessine();
}
