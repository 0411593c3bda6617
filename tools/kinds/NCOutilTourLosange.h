#pragma once
// Rhombic turning insert: equal sides and the angle at the nose corner.
#include "tools/model/NCOutilTournage.h"

class NCOutilTourLosange : public NCOutilTournage {
public:
    NCOutilTourLosange();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    NCAngle GetAngleSommet() const override { return NCAngle(m_fAngle); }
    // Angle, side, nose radius.
    virtual void SetPlaquette(float angle, float cote, float rayonBout);
    virtual void GetPlaquette(float& angle, float& cote, float& rayonBout) const;

    // Base defaults, side 20 and the angle in degrees.
    void InitAngle(float degres);
    float GetCote() const { return m_fCote; }
    bool SetCoteValide(float cote) { return ChangeValeur(m_fCote, cote); }
    float GetAngle() const { return m_fAngle; }
    // Validated; the angle in radians.
    bool SetAngleValide(float radians) { return ChangeValeur(m_fAngle, radians); }

private:
    float m_fCote = 20.0f;
    float m_fAngle = 0.0f;
};
