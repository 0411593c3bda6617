#pragma once
// The drill used on a lathe: the outline of revolution of a drill, without attach points.
#include "tools/model/NCOutilTournage.h"

class NCOutilTourForet : public NCOutilTournage {
public:
    NCOutilTourForet();

    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override;
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    // Total length, cutting length, radius.
    virtual void SetPlaquette(float longueurTotale, float longueurCoupe, float rayon);
    virtual void GetPlaquette(float& longueurTotale, float& longueurCoupe, float& rayon) const;

    // Catalogue form: diameter, full point angle, cutting length, total length.
    void SetParametres(float diametre, float anglePointe, float longueurCoupe, float longueurTotale);
    void GetParametres(float& diametre, float& anglePointe, float& longueurCoupe, float& longueurTotale) const;
    float GetRayon() const { return m_fRayon; }
    float GetDiametre() const { return 2.0f * m_fRayon; }
    float GetAnglePointe() const { return 2.0f * m_fAngle; }
    float GetLongueurCoupe() const { return m_fLongueurCoupe; }
    float GetLongueurTotale() const { return m_fLongueurTotale; }

private:
    float m_fRayon = 20.0f;
    float m_fAngle = 0.0f;
    float m_fLongueurCoupe = 80.0f;
    float m_fLongueurTotale = 100.0f;
};
