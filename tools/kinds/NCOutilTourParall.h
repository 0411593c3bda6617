#pragma once
// Parallelogram turning insert: two sides and the angle between them at the nose corner.
#include "tools/model/NCOutilTournage.h"

class NCOutilTourParall : public NCOutilTournage {
public:
    NCOutilTourParall();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    NCAngle GetAngleSommet() const override { return NCAngle(m_fAngle); }
    // Angle, both sides, nose radius.
    virtual void SetPlaquette(float angle, float cote, float rayonBout);
    virtual void GetPlaquette(float& angle, float& cote, float& rayonBout) const;

    // Base defaults, sides 20 and 15, the angle in degrees, and the type code 51.
    void InitAngle(float degres);
    // Validated; the angle in degrees.
    bool SetAngle(float degres);
    bool SetAngleValide(float radians) { return ChangeValeur(m_fAngle, radians); }
    float GetAngle() const { return m_fAngle; }
    float GetCote1() const { return m_fCote1; }
    bool SetCote1Valide(float cote) { return ChangeValeur(m_fCote1, cote); }
    bool SetCote2Valide(float cote) { return ChangeValeur(m_fCote2, cote); }
    float GetCote2() const { return m_fCote2; }

private:
    float m_fCote1 = 20.0f;
    float m_fCote2 = 15.0f;
    float m_fAngle = 0.0f;
};
