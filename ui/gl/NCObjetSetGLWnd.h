#pragma once
// The object-set preview window of the stock and fixture dialogs and the plan exchange pages.
#include "scene/sets/NCObjetSetGL.h"
#include "ui/gl/CGLWnd.h"

class NCObjetSet;

class NCObjetSetGLWnd : public CGLWnd {
    DECLARE_DYNCREATE(NCObjetSetGLWnd)
public:
    NCObjetSetGLWnd();
    ~NCObjetSetGLWnd() override;

    void SetObjetSet(NCObjetSet* ensemble) { m_scene.SetObjetSet(ensemble); }
    // Shaded, hidden-edge or wire display of the set in view 0, then a redraw.
    void AfficheOmbre() { Affiche(2); }
    void AfficheAretes() { Affiche(1); }
    void AfficheFilaire() { Affiche(0); }
    void VueIsometrique() { m_scene.VueIsometrique(); }
    void VueDeFace() { m_scene.VueDeFace(); }

    NCObjetSetGL& GetScene() override { return m_scene; }
    int GetObjetScene() const override { return 0; }

private:
    void Affiche(int type);

    NCObjetSetGL m_scene;
};
