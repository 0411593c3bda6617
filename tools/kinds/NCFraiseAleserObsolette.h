#pragma once
// The boring cutter of old libraries: it keeps its dimensions so that such libraries read and
// write unchanged, and has no outline.
#include "tools/model/NCOutilFraisage.h"

class NCFraiseAleserObsolette : public NCOutilFraisageCoupe {
public:
    NCFraiseAleserObsolette();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    // Leaves an empty profile and returns false.
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    float GetRayonBout() const override { return m_fRayonBout; }
    // In order: total length, cutting length, radius, maximum radius, insert width, insert
    // offset, insert orientation (radians).
    virtual void SetValeursGrain(float longueurTotale, float longueurCoupe, float rayon, float rayonMax, float largeur,
                                 float decalage, float orientation);
    virtual void GetValeursGrain(float& longueurTotale, float& longueurCoupe, float& rayon, float& rayonMax,
                                 float& largeur, float& decalage, float& orientation) const;

private:
    float m_fRayonBout = 0.0f;
    float m_fRayonMax = 30.0f;
    float m_fLargeurGrain = 10.0f;
    float m_fDecalageGrain = 5.0f;
    float m_fOrientationGrain = 0.0f;
};
