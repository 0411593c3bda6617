#pragma once
// The chamfer cutter: a flat tip of radius rmin widening along a cone to the cutter's radius.
#include "tools/model/NCOutilFraisage.h"

class NCOutilChanfrein : public NCOutilFraisageCoupe {
public:
    NCOutilChanfrein();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;

    // Catalogue form: diameter, tip diameter, angle from the axis (radians, not halved).
    void SetParametres(float diametre, float diametreBout, float angle, float longueurCoupe, float longueurTotale);
    void GetParametres(float& diametre, float& diametreBout, float& angle, float& longueurCoupe,
                       float& longueurTotale) const;
    // The stored angle (radians) and minimum radius.
    float GetAngle() const { return m_fAngle; }
    float GetRayonMin() const { return m_fRayonMin; }
    // Guarded stores that rebuild the profile.
    bool SetAngle(float radians) { return ModifieReel(m_fAngle, radians); }
    bool SetDiametreMin(float diametre) { return ModifieReel(m_fRayonMin, diametre / 2.0f); }

private:
    float m_fRayonMin = 4.0f;
    float m_fAngle = 0.0f;
};
