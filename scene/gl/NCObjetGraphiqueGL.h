#pragma once
// The scene of an object preview: one displayable object (the part of the part dialog, a
// screenshot's object) drawn alone, with no rotation centre and no picking of its own. The
// object belongs to the host; per-view display properties are those of view 0.
#include <memory>

#include "scene/gl/NCGL.h"

class NCObjet;
class NCRepere;

class NCObjetGraphiqueGL : public NCGL {
public:
    NCObjetGraphiqueGL();
    ~NCObjetGraphiqueGL() override;

    // Shows the object (not owned; null for none) and sets the scene up again.
    void SetObjet(NCObjet* objet);
    NCObjet* GetObjet() const { return m_pObjet; }
    NCRepere* GetRepere() const { return m_pRepere.get(); }
    // The object's display type in view 0: wire (0), hidden edges (1), shaded (2).
    void AfficheType0() { AfficheType(0); }
    void AfficheType1() { AfficheType(1); }
    void AfficheType2() { AfficheType(2); }

    bool IsCentreRotation() const override { return false; }
    // Depth test, colour material and lighting, a black background; with an object, the front
    // view fitted to it and the display type the preference "fenetre opengl image" asks.
    // Also makes the red, green and blue axis frame at the origin (80 pixels) the first time.
    void InitEtatGL() override;
    // The object, then the axis frame.
    void DessineScene() override;
    void SetCentreRotationActif(bool) override {}
    NCVecteur3D GetCentreRotation() const override { return NCVecteur3D(); }
    // The object's placed box enlarged by the frame's; without an object the box passed in
    // stays as it is.
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int option) override;

protected:
    void AfficheType(int type);
    // Enlarges the box, component by component, by the frame's placed box scaled about its
    // centre by the frame's last pixel size (twice the drawn axes).
    void EtendBoiteRepere(NCVecteur3D& minimum, NCVecteur3D& maximum) const;

    NCObjet* m_pObjet = nullptr;
    std::unique_ptr<NCRepere> m_pRepere;
};
