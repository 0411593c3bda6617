/*
 * Destroys the window in the destructor's body, while the scene member it shows still exists.
 */
#include "ui/gl/NCMachineGLWnd.h"

IMPLEMENT_DYNCREATE(NCMachineGLWnd, CWnd)

NCMachineGLWnd::NCMachineGLWnd() = default;

NCMachineGLWnd::~NCMachineGLWnd() { DestroyWindow(); }

void NCMachineGLWnd::RedessineOmbre()
{
    m_scene.AfficheType2();
    m_scene.Redessine();
}
