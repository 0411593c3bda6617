#pragma once
// The 3-D preview of the profile editor: the solid the profile describes, turned about the
// vertical axis (a profile of revolution) or pushed along the normal of the drawing plane (an
// extrusion), rebuilt from the profile each time the document changes, in wireframe, facets
// or image, cutting and non-cutting elements in their two colours.
#include "apps/Kalvex8/CScene.h"
#include "geometry/profiles/NCProfil.h"
#include "geometry/profiles/NCVecteur2DCouleur.h"
#include "ui/gl/CGLView.h"

class NCProfilEvolue;

namespace kalvex {

class Kalvex8Doc;

// The coloured outline of a profile: elements whose cutting word is 0 get the first index,
// the others the second; arc points carry vertex flag 0 inside, points where the outline turns
// by less than 20 degrees are smooth. The caller owns it.
NCProfil<NCVecteur2DCouleur>* ConstruitProfilCouleur(const NCProfilEvolue& profil, float tolerance, int coupant,
                                                     int nonCoupant);

class Kalvex8View3D : public CGLView {
    DECLARE_DYNCREATE(Kalvex8View3D)
public:
    Kalvex8View3D();
    ~Kalvex8View3D() override;

    Kalvex8Doc* GetDocumentProfil() const;
    CScene& GetSceneProfil() { return m_scene; }
    NCGL& GetScene() override { return m_scene; }
    int GetObjetScene() const override { return 1; }

    // Rebuilds the solid from the document's profile; then a fitted view or a redraw.
    void Reconstruit(bool ajuste);
    void SetAffichage(int mode);
    void VueIsometrique();
    void VueAjustee() { m_scene.VueAjustee(); }
    void MenuContextuel(int x, int y) override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // The preview has nothing to pick, and its menu is the only way to the extrusion depth:
    // pick mode is off, so that the right button that a profile shares between the pick and
    // the context action opens the menu; a profile without a context binding (profile 3)
    // gets the default one, the right button, when no other binding takes it.
    void GardeMenuContextuel();

    CScene m_scene;
};

} // namespace kalvex
