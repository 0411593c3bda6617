#pragma once
// The conical cutter: a ball tip of radius rb continued by a cone of the given half angle
// up to the cutter's radius.
#include "tools/model/NCOutilFraisage.h"

class NCOutilConique : public NCOutilFraisageCoupe {
public:
    NCOutilConique();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    float GetRayonBout() const override { return m_fRayonBout; }

    // Catalogue form: diameter, tip radius, full cone angle (radians).
    void SetParametres(float diametre, float rayonBout, float angleCone, float longueurCoupe, float longueurTotale);
    void GetParametres(float& diametre, float& rayonBout, float& angleCone, float& longueurCoupe,
                       float& longueurTotale) const;
    // The stored angle (radians).
    float GetAngle() const { return m_fAngle; }
    // Guarded stores that rebuild the profile; the cone angle is the full angle.
    bool SetRayonBout(float rayon) { return ModifieReel(m_fRayonBout, rayon); }
    bool SetAngleCone(float radians) { return ModifieReel(m_fAngle, radians / 2.0f); }

private:
    float m_fRayonBout = 0.0f;
    float m_fAngle = 0.0f;
};
