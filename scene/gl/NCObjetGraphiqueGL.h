#pragma once
// The scene of an object preview: one displayable object (the part of the part dialog, a
// screenshot's object) drawn alone, with no rotation centre and no picking of its own. The
// object belongs to the host; per-view display properties are those of view 0.
#include "scene/gl/NCGL.h"

class NCObjet;

class NCObjetGraphiqueGL : public NCGL {
public:
    NCObjetGraphiqueGL();
    ~NCObjetGraphiqueGL() override;

    // Shows the object (not owned; null for none) and sets the scene up again.
    void SetObjet(NCObjet* objet);
    NCObjet* GetObjet() const { return m_pObjet; }
    // The object's display type in view 0: wire (0), hidden edges (1), shaded (2).
    void AfficheType0() { AfficheType(0); }
    void AfficheType1() { AfficheType(1); }
    void AfficheType2() { AfficheType(2); }

    bool IsCentreRotation() const override { return false; }
    // Depth test, colour material and lighting, a black background; with an object, the front
    // view fitted to it and the display type the preference "fenetre opengl image" asks.
    void InitEtatGL() override;
    void DessineScene() override;
    void SetCentreRotationActif(bool) override {}
    NCVecteur3D GetCentreRotation() const override { return NCVecteur3D(); }
    // The object's placed box; without an object the box passed in stays as it is.
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int option) override;

protected:
    void AfficheType(int type);

    NCObjet* m_pObjet = nullptr;
};
