#pragma once
// The three-sided (T-slot) cutter: a disc of width L whose periphery is a flank tilted by the
// taper angle, joined to both faces by corner radii. The whole width cuts.
#include "tools/model/NCOutilFraisage.h"

class NCOutil3T : public NCOutilFraisage {
public:
    NCOutil3T();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    void SetDimensions(float longueurTotale, float longueurCoupe, float rayon) override;
    void GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const override;
    float GetRayon() const override { return m_fRayon; }
    float GetRayonBout() const override { return m_fRayonInf; }
    float GetLongueurCoupe() const override { return m_fLongueurTotale; }

    void SetParametres(float diametre, float largeur, float rayonInf, float rayonSup, float angleDepouille);
    void GetParametres(float& diametre, float& largeur, float& rayonInf, float& rayonSup, float& angleDepouille) const;
    float GetRayonSup() const { return m_fRayonSup; }
    float GetAngleDepouille() const { return m_fAngleDepouille; }
    float GetRayonInf() const { return m_fRayonInf; }
    // Guarded stores that rebuild the profile.
    bool SetDiametre(float diametre) { return ModifieReel(m_fRayon, diametre / 2.0f); }
    bool SetRayonInf(float rayon) { return ModifieReel(m_fRayonInf, rayon); }
    bool SetRayonSup(float rayon) { return ModifieReel(m_fRayonSup, rayon); }
    bool SetAngleDepouille(float radians) { return ModifieReel(m_fAngleDepouille, radians); }

private:
    float m_fRayon = 20.0f;
    float m_fRayonInf = 2.0f;
    float m_fRayonSup = 2.0f;
    float m_fAngleDepouille = 0.0f;
};
