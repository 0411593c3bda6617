#pragma once
// The tap: a cylinder with a flat tip; its pitch does not shape the outline.
#include "tools/model/NCOutilFraisage.h"

class NCOutilTaraud : public NCOutilFraisageCoupe {
public:
    NCOutilTaraud();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;

    void SetParametres(float diametre, float pas, float longueurCoupe, float longueurTotale);
    void GetParametres(float& diametre, float& pas, float& longueurCoupe, float& longueurTotale) const;
    float GetPas() const { return m_fPas; }
    bool SetPas(float pas) { return ModifieReel(m_fPas, pas); }

private:
    float m_fPas = 5.0f;
};
