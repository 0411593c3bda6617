#pragma once
// Base of the holders, extensions and bodies placed by a positioning: no cutting edge and no
// outline, a placement, and the point where the next part of the stack is fixed.
#include "scene/objects/NCMiseEnPosition.h"
#include "tools/model/NCOutil.h"

class NCOutilStatic : public NCOutil {
public:
    NCOutilStatic();

    // Reading takes the older "m_orientation" angle as the rotation about Z when present.
    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override { return true; }
    bool ConstruitProfil() override { return true; }
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    virtual NCVecteur3D GetPointFixation() const { return NCVecteur3D(0.0f, 0.0f, 0.0f); }

    const NCMiseEnPosition& GetMiseEnPosition() const { return m_miseEnPosition; }
    void SetMiseEnPosition(const NCMiseEnPosition& mep) { m_miseEnPosition = mep; }

protected:
    NCMiseEnPosition m_miseEnPosition;
};
