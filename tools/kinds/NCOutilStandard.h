#pragma once
// The standard milling cutter: a cylinder with an optional corner radius at its tip.
#include "tools/model/NCOutilFraisage.h"

class NCOutilStandard : public NCOutilFraisageCoupe {
public:
    NCOutilStandard();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    float GetRayonBout() const override { return m_fRayonBout; }

    // Catalogue form: diameter in place of the radius.
    float GetDiametre() const { return 2.0f * m_fRayon; }
    void GetParametres(float& diametre, float& rayonBout, float& longueurCoupe, float& longueurTotale) const;
    // Assigns all four without checks and rebuilds the profile.
    void SetParametres(float diametre, float rayonBout, float longueurCoupe, float longueurTotale);
    bool SetRayonBout(float rayonBout) { return ModifieReel(m_fRayonBout, rayonBout); }

    // The shank (0, lc), (r - e, lc), (r - e, lt) when the cutter is longer than its cutting
    // length; |e| beyond the radius becomes a tenth of the radius.
    bool GetQueueNonCoupante(float distance, NCProfilEvolue& cible) override;

private:
    float m_fRayonBout = 0.0f;
};
