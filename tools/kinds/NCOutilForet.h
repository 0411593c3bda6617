#pragma once
// The drill: a cylinder ending in a cone of the given half point angle.
#include "tools/model/NCOutilFraisage.h"

class NCOutilForet : public NCOutilFraisageCoupe {
public:
    NCOutilForet();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;

    // Catalogue form: diameter and full point angle (radians).
    void SetParametres(float diametre, float anglePointe, float longueurCoupe, float longueurTotale);
    void GetParametres(float& diametre, float& anglePointe, float& longueurCoupe, float& longueurTotale) const;
    bool SetAnglePointe(float anglePointe) { return ModifieReel(m_fAngle, anglePointe / 2.0f); }
    float GetDiametre() const { return 2.0f * m_fRayon; }
    float GetAnglePointe() const { return 2.0f * m_fAngle; }
    // Height of the point of the cone above the tip.
    float GetHauteurPointe() const;

private:
    float m_fAngle = 0.0f;
};
