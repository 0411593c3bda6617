#pragma once
// The cylindrical holder of milling tools: two stacked cylinders, the lower one of radius
// rayon2 and length long2, the upper one of radius rayon1 and length long1; the step between
// them may be chamfered. Its total length is always long1 + long2.
#include "tools/model/NCOutilFraisage.h"

class NCOutilCylindrique : public NCOutilFraisage {
public:
    NCOutilCylindrique();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    float GetLongueurTotale() const override { return m_fLong1 + m_fLong2; }
    void SetDimensions(float longueurTotale, float longueurCoupe, float rayon) override;
    void GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const override;
    float GetRayon() const override { return m_fRayon1; }
    // Sets the stored length and the lower length to value - long1, without rebuilding.
    virtual void SetLongueur(float longueur);

    void SetParametres(float rayon1, float rayon2, float long1, float long2, bool chanfrein);
    void GetParametres(float& rayon1, float& rayon2, float& long1, float& long2, bool& chanfrein) const;
    bool SetLong1(float long1);
    bool SetLong2(float long2);
    float GetRayon1() const { return m_fRayon1; }
    float GetRayon2() const { return m_fRayon2; }
    float GetLong1() const { return m_fLong1; }
    float GetLong2() const { return m_fLong2; }
    bool IsChanfrein() const { return m_bChanfrein != 0; }
    // Guarded stores with the profile rebuilt when the value was kept.
    bool SetRayon1(float rayon) { return ModifieReel(m_fRayon1, rayon); }
    bool SetRayon2(float rayon) { return ModifieReel(m_fRayon2, rayon); }
    bool SetChanfrein(bool chanfrein) { return ModifieBooleen(m_bChanfrein, chanfrein ? 1 : 0); }

private:
    bool Reconstruit(bool change);

    float m_fRayon1 = 40.0f;
    float m_fRayon2 = 20.0f;
    float m_fLong1 = 40.0f;
    float m_fLong2 = 20.0f;
    char m_bChanfrein = 0;
};
