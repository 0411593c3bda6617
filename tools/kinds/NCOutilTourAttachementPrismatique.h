#pragma once
// Prismatic holder of turning tools: a bar with a slot, on the left or the right side.
#include "tools/model/NCOutilStatic.h"

class NCOutilTourAttachementPrismatique : public NCOutilStatic {
public:
    explicit NCOutilTourAttachementPrismatique(bool sens = true);

    int Echange(NCFileListe* fichier) override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    void AjouteGeometrie(NCObjetCol* objet) override;
    NCVecteur3D GetDecalage() const override;
    NCVecteur3D GetPointFixation() const override;

    // The length places the assembly again; the other values only change the body.
    bool SetLongueur(float longueur);
    bool SetDistVide(float valeur) { return ModifieReel(m_fDistVide, valeur); }
    bool SetDistPlein(float valeur) { return ModifieReel(m_fDistPlein, valeur); }
    bool SetEpaisseur(float valeur) { return ModifieReel(m_fEpaisseur, valeur); }
    bool SetEpaisseurVide(float valeur) { return ModifieReel(m_fEpaisseurVide, valeur); }
    float GetLongueur() const { return m_fLongueur; }
    float GetDistVide() const { return m_fDistVide; }
    float GetDistPlein() const { return m_fDistPlein; }
    float GetEpaisseur() const { return m_fEpaisseur; }
    float GetEpaisseurVide() const { return m_fEpaisseurVide; }
    bool IsSens() const { return m_bSens; }

private:
    float m_fLongueur = 80.0f;
    float m_fDistVide = 30.0f;
    float m_fDistPlein = 40.0f;
    float m_fEpaisseurVide = 30.0f;
    float m_fEpaisseur = 80.0f;
    bool m_bSens = true;
};
