#pragma once
// The machine preview window of the machine dialog: a running machine drawn from a state of
// its own, turned, panned and zoomed through the window's bindings.
#include "machine/model/NCMachineGL.h"
#include "ui/gl/CGLWnd.h"

class NCMachineMove;

class NCMachineGLWnd : public CGLWnd {
    DECLARE_DYNCREATE(NCMachineGLWnd)
public:
    NCMachineGLWnd();
    ~NCMachineGLWnd() override;

    void SetMachine(NCMachineMove* machine) { m_scene.SetMachine(machine); }
    // The dialog's commands: a redraw as is, every object shaded then a redraw, the fitted
    // isometric and front views.
    void Redessine() { m_scene.Redessine(); }
    void RedessineOmbre();
    void VueIsometrique() { m_scene.VueIsometrique(); }
    void VueDeFace() { m_scene.VueDeFace(); }

    NCMachineGL& GetScene() override { return m_scene; }
    int GetObjetScene() const override { return 0; }

private:
    NCMachineGL m_scene;
};
