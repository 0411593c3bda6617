#pragma once
// Turning insert with n equal sides (square, triangle, pentagon, hexagon, octagon).
#include "tools/model/NCOutilTournage.h"

class NCOutilTourNCotes : public NCOutilTournage {
public:
    explicit NCOutilTourNCotes(unsigned int nombreCotes = 3);

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    NCAngle GetAngleSommet() const override;
    // The first value is ignored: the insert keeps its number of sides.
    virtual void SetPlaquette(float angle, float cote, float rayonBout);
    virtual void GetPlaquette(float& angle, float& cote, float& rayonBout) const;

    // The type code of the side count: 15, 14, 25, 28 or 24 for 3, 4, 5, 6 or 8 sides.
    void SetTypeSelonCotes();
    unsigned int GetNombreCotes() const { return m_nNombreCotes; }
    bool SetCoteValide(float cote) { return ChangeValeur(m_fCote, cote); }
    float GetCote() const { return m_fCote; }

private:
    float m_fCote = 20.0f;
    unsigned int m_nNombreCotes = 3;
};
