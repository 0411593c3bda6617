#pragma once
// The 2-D view of the profile editor: the pane in which the user draws and modifies the
// profile. It owns one 2-D scene and turns the mouse into scene and document operations: the
// snapping order of the cursor, the point drag, the dimension under the mouse, the position
// text, the context menu, the multi-pick selection and the cursor.
#include "apps/Kalvex8/CScene.h"
#include "ui/gl/CGLView.h"

namespace kalvex {

class Kalvex8Doc;

class Kalvex8View : public CGLView {
    DECLARE_DYNCREATE(Kalvex8View)
public:
    Kalvex8View();
    ~Kalvex8View() override;

    Kalvex8Doc* GetDocumentProfil() const;
    CScene& GetSceneProfil() { return m_scene; }
    NCGL& GetScene() override { return m_scene; }
    int GetObjetScene() const override { return 0; }

    void MetAJourCurseur();
    void MetAJourRepere();
    void VueAjustee() { m_scene.VueAjustee(); }

    // Hooks of the base view.
    void ActionPoint(int x, int y) override { ClicSelection(x, y); }
    void MenuContextuel(int x, int y) override;
    bool SelectionMultiple(int nombre, const unsigned int* noms) override { return BasculeSelection(nombre, noms); }
    void ClicSelection(int x, int y);
    bool BasculeSelection(int nombre, const unsigned int* noms);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    CScene m_scene;
};

} // namespace kalvex
