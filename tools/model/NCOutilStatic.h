#pragma once
// Base of the holders, extensions and bodies placed by a positioning: no cutting edge and no
// outline, a placement, and the point where the next part of the stack is fixed.
#include "scene/objects/NCMiseEnPosition.h"
#include "tools/model/NCOutil.h"

class NCObjetCol;

class NCOutilStatic : public NCOutil {
public:
    NCOutilStatic();

    // Reading takes the older "m_orientation" angle as the rotation about Z when present.
    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override { return true; }
    bool ConstruitProfil() override { return true; }
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    // Builds the part's body into the collision object; nothing in the base.
    virtual void AjouteGeometrie(NCObjetCol*) {}
    virtual NCVecteur3D GetPointFixation() const { return NCVecteur3D(0.0f, 0.0f, 0.0f); }

    const NCMiseEnPosition& GetMiseEnPosition() const { return m_miseEnPosition; }
    // The placement edited in place by the tool pages.
    NCMiseEnPosition& GetMiseEnPosition() { return m_miseEnPosition; }
    void SetMiseEnPosition(const NCMiseEnPosition& mep) { m_miseEnPosition = mep; }

    // The placement's rotations about X, Y and Z in radians; the setters go through the
    // validated setter and rebuild the profile when the value changed.
    float GetRotX() const { return GetRotation(0); }
    float GetRotY() const { return GetRotation(1); }
    float GetRotZ() const { return GetRotation(2); }
    bool SetRotX(float radians) { return SetRotation(0, radians); }
    bool SetRotY(float radians) { return SetRotation(1, radians); }
    bool SetRotZ(float radians) { return SetRotation(2, radians); }

protected:
    float GetRotation(int axe) const;
    bool SetRotation(int axe, float radians);
    // A rotation about axis 0 (x), 1 (y) or 2 (z) with the given origin.
    static NCRepere3D RotationAxe(int axe, float angle, const NCVecteur3D& origine = NCVecteur3D(0.0f, 0.0f, 0.0f));

    NCMiseEnPosition m_miseEnPosition;
};
