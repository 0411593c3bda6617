#pragma once
// The APT cutter: a pointed tip line, a tapered side and a rounded corner between them; a
// negative corner radius gives a concave notch or a spherical tip.
#include "tools/model/NCOutilFraisage.h"

class NCOutilApt5 : public NCOutilFraisageCoupe {
public:
    NCOutilApt5();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    void SetDimensions(float longueurTotale, float longueurCoupe, float rayon) override;
    float GetRayonBout() const override { return m_fRayonBout; }

    // Catalogue form: diameter, corner radius, shank radius (not halved), full point angle,
    // taper angle, cutting length, total length.
    void SetParametres(float diametre, float rayonBout, float rayonQueue, float anglePointe, float angleDepouille,
                       float longueurCoupe, float longueurTotale);
    void GetParametres(float& diametre, float& rayonBout, float& rayonQueue, float& anglePointe, float& angleDepouille,
                       float& longueurCoupe, float& longueurTotale) const;
    // The stored shank radius and angles (radians).
    float GetRayonQueue() const { return m_fRayonQueue; }
    float GetAnglePointe() const { return m_fAnglePointe; }
    float GetAngleDepouille() const { return m_fAngleDepouille; }
    // Guarded stores that rebuild the profile; the point angle is the full angle.
    bool SetRayonBout(float rayon) { return ModifieReel(m_fRayonBout, rayon); }
    bool SetDiametreQueue(float diametre) { return ModifieReel(m_fRayonQueue, diametre / 2.0f); }
    bool SetAnglePointe(float radians) { return ModifieReel(m_fAnglePointe, radians / 2.0f); }
    bool SetAngleDepouille(float radians) { return ModifieReel(m_fAngleDepouille, radians); }

private:
    void ConstruitCoin();

    float m_fRayonBout = 5.0f;
    float m_fRayonQueue = 15.0f;
    float m_fAnglePointe = 0.0f;
    float m_fAngleDepouille = 0.0f;
};
