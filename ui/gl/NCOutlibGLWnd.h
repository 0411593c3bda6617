#pragma once
// The tool-library view of the tool dialogs and the report wizard's tool page: one assembly
// of a library in an OpenGL child window, with a context menu of two axis views.
#include "tools/library/NCOutlibGL.h"
#include "ui/gl/CGLWnd.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class NCOutilLib;

class NCOutlibGLWnd : public CGLWnd {
    DECLARE_DYNCREATE(NCOutlibGLWnd)
public:
    NCOutlibGLWnd();
    ~NCOutlibGLWnd() override;

    // The library shown, its first assembly selected.
    void SetLib(NCOutilLib* lib);
    void VueIsometrique() { m_scene.VueIsometrique(); }
    // Screen X along scene Z and Y along scene X; the front view (X and Z).
    void OnVueZX() { m_scene.VueAxes(2, 0); }
    void OnVueXZ() { m_scene.VueDeFace(); }
    // The two entries of the context menu: their commands and texts.
    static void EntreesMenu(UINT ids[2], CString textes[2]);

    NCOutlibGL& GetScene() override { return m_scene; }
    int GetObjetScene() const override { return 0; }
    void SurMenuContextuel(int x, int y) override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    NCOutlibGL m_scene;
};
