/*
 * Passes each display command to the scene, then redraws it so the change shows at once. The
 * destructor's body destroys the window because m_scene goes only after it.
 */
#include "ui/gl/NCObjetGraphiqueGLWnd.h"

IMPLEMENT_DYNCREATE(NCObjetGraphiqueGLWnd, CWnd)

NCObjetGraphiqueGLWnd::NCObjetGraphiqueGLWnd() = default;

NCObjetGraphiqueGLWnd::~NCObjetGraphiqueGLWnd() { DestroyWindow(); }

void NCObjetGraphiqueGLWnd::AfficheType0()
{
    m_scene.AfficheType0();
    m_scene.Redessine();
}

void NCObjetGraphiqueGLWnd::AfficheType1()
{
    m_scene.AfficheType1();
    m_scene.Redessine();
}

void NCObjetGraphiqueGLWnd::AfficheType2()
{
    m_scene.AfficheType2();
    m_scene.Redessine();
}
