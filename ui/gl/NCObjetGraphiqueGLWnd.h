#pragma once
// The object preview window of the dialogs: one object shown in an OpenGL child window that
// the user turns, pans and zooms through the window's bindings; picks select nothing.
#include "scene/gl/NCObjetGraphiqueGL.h"
#include "ui/gl/CGLWnd.h"

class NCObjet;

class NCObjetGraphiqueGLWnd : public CGLWnd {
    DECLARE_DYNCREATE(NCObjetGraphiqueGLWnd)
public:
    NCObjetGraphiqueGLWnd();
    // The window goes while its scene is still there.
    ~NCObjetGraphiqueGLWnd() override;

    void SetObjet(NCObjet* objet) { m_scene.SetObjet(objet); }
    // The object's display type in view 0, then a redraw.
    void AfficheType0();
    void AfficheType1();
    void AfficheType2();
    void VueIsometrique() { m_scene.VueIsometrique(); }
    void VueDeFace() { m_scene.VueDeFace(); }

    NCObjetGraphiqueGL& GetScene() override { return m_scene; }
    int GetObjetScene() const override { return 0; }

private:
    NCObjetGraphiqueGL m_scene;
};
