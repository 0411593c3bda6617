#pragma once
// The insert cutter: circular inserts of radius rb whose centres lie on a circle of radius rcp,
// under a body of radius r whose lower face is at height h1. The outer radius R is always
// rcp + rb.
#include "tools/model/NCOutilFraisage.h"

class NCOutilPlaquette : public NCOutilFraisage {
public:
    NCOutilPlaquette();

    // The envelope swept by the rotating inserts, built from the dimensions.
    NCProfilEvolue* GetProfilMonotone() override;
    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    void SetDimensions(float longueurTotale, float longueurCoupe, float rayon) override;
    void GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const override;
    float GetRayon() const override { return m_fRayonExterieur; }
    float GetRayonBout() const override { return m_fRayonBout; }
    float GetLongueurCoupe() const override { return 0.0f; }

    // rb, rcp, r, h1, L; GetParametres gives rb, R, r, h1, L.
    void SetParametres(float rayonBout, float rayonCentres, float rayonCorps, float hauteur, float longueurTotale);
    void GetParametres(float& rayonBout, float& rayonExterieur, float& rayonCorps, float& hauteur,
                       float& longueurTotale) const;
    // These keep R = rcp + rb and rebuild the profile without the validity check.
    void SetDiametre(float diametre);
    void SetRayonExterieur(float rayon);
    void SetDiametreCorps(float diametre);

    float GetRayonCentres() const { return m_fRayonCentres; }
    float GetRayonCorps() const { return m_fRayonCorps; }
    float GetHauteur() const { return m_fHauteur; }
    // Guarded stores that rebuild the profile.
    bool SetHauteur(float hauteur) { return ModifieReel(m_fHauteur, hauteur); }
    bool SetRayonBout(float rayon) { return ModifieReel(m_fRayonBout, rayon); }

private:
    float m_fRayonBout = 4.0f;
    float m_fRayonExterieur = 20.0f;
    float m_fRayonCentres = 16.0f;
    float m_fRayonCorps = 17.0f;
    float m_fHauteur = 3.0f;
};
