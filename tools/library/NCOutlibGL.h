#pragma once
// The scene of the tool-library view of the tool dialogs: one assembly of a library, seen
// through its accessory's placement when it has one, with its correction markers (rectangles
// through the length-correction point and a ring at the correction radius) on request. The
// library belongs to the dialog; the scene keeps a copy of the assembly last shown to tell
// edits apart.
#include <memory>

#include "scene/gl/NCGL.h"
#include "tools/library/NCOutilIndice.h"
#include "tools/library/NCOutilLibElement.h"

class NCObjetCol;
class NCObjetPlansCoupe;
class NCOutilLib;
class NCRepere;

class NCOutlibGL : public NCGL {
public:
    NCOutlibGL();
    ~NCOutlibGL() override;

    // The library shown (not owned; null for none): selection (0, 0, 0), then the set-up.
    void SetLib(NCOutilLib* lib);
    NCOutilLib* GetLib() const { return m_pLib; }
    // Selects an assembly (0 when the number is not below the count) and builds its markers.
    void AfficheElement(int numero, unsigned char defini, int reserve);
    const NCOutilIndice& GetSelection() const { return m_selection; }
    void SetAffichageCorrecteurs(bool affiche) { m_bCorrecteurs = affiche; }
    bool IsAffichageCorrecteurs() const { return m_bCorrecteurs; }
    // When the shown assembly differs from the copy: its display objects rebuilt in the
    // library's colours, then the copy taken again.
    void RafraichitElement();
    // The copy of the assembly last shown; a page that changes a part the copy cannot tell
    // apart (an accessory's model read again) makes it differ, so that the preview rebuilds.
    NCOutilLibElement& GetCopie() { return m_copie; }

    // Depth test, colour material and lighting, a black background; with a library, the
    // front view and the display type the preference "fenetre opengl image" asks; the
    // markers forgotten and hidden.
    virtual int InitialiseScene();
    void InitEtatGL() override { InitialiseScene(); }
    void DessineScene() override;
    // The assembly's box with its markers, in the accessory's frame when it has one.
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int option) override;

    NCObjetPlansCoupe* GetRectangleXY() const { return m_pRectangleXY.get(); }
    NCObjetPlansCoupe* GetRectangleYZ() const { return m_pRectangleYZ.get(); }
    NCObjetPlansCoupe* GetRectangleXZ() const { return m_pRectangleXZ.get(); }
    NCObjetCol* GetAnneau() const { return m_pAnneau.get(); }
    // The axis frames: at the accessory (80 pixels), and the two turning marks (10 pixels) at
    // the nose and at the tool's reference frame.
    NCRepere* GetRepereAccessoire() const { return m_pRepereAccessoire.get(); }
    NCRepere* GetRepereNez() const { return m_pRepereNez.get(); }
    NCRepere* GetRepereOutil() const { return m_pRepereOutil.get(); }

private:
    // The shown assembly, or none.
    NCOutilLibElement* GetElementAffiche() const;
    void SupprimeMarqueurs();
    // The markers as collision objects, in drawing order.
    template <class F>
    void PourMarqueurs(F f) const;

    NCOutilLib* m_pLib = nullptr;
    std::unique_ptr<NCObjetPlansCoupe> m_pRectangleYZ;
    std::unique_ptr<NCObjetPlansCoupe> m_pRectangleXZ;
    std::unique_ptr<NCObjetPlansCoupe> m_pRectangleXY;
    std::unique_ptr<NCObjetCol> m_pAnneau;
    std::unique_ptr<NCRepere> m_pRepereAccessoire;
    std::unique_ptr<NCRepere> m_pRepereNez;
    std::unique_ptr<NCRepere> m_pRepereOutil;
    NCOutilIndice m_selection{0, 0, 0};
    bool m_bCorrecteurs = false;
    NCOutilLibElement m_copie;
};
