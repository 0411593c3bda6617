#pragma once
// Circular turning insert: nearly a circle of the given diameter; its nose radius is always
// half the diameter.
#include "tools/model/NCOutilTournage.h"

class NCOutilTourRond : public NCOutilTournage {
public:
    NCOutilTourRond();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override { return true; }
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    // Only the first value is used: the diameter (the nose radius is left as it is).
    virtual void SetPlaquette(float diametre, float, float);
    virtual void GetPlaquette(float& diametre, float& b, float& c) const;

    bool SetDiametre(float diametre);
    float GetDiametre() const { return m_fDiametre; }

private:
    float m_fDiametre = 6.0f;
};
