/*
 * Declares a static tool described by a length, an inner and an outer diameter, with setters that
 * all go through ModifieReel.
 */
#pragma once
// Cylindrical holder of turning tools: a tube of the given length and diameters.
#include "tools/model/NCOutilStatic.h"

class NCOutilTourAttachementCylindrique : public NCOutilStatic {
public:
    NCOutilTourAttachementCylindrique();

    int Echange(NCFileListe* fichier) override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    void AjouteGeometrie(NCObjetCol* objet) override;
    // Derived from the length on each call, so it cannot go stale after SetLongueur: a length of
    // 80 gives (0, 80, 0).
    NCVecteur3D GetPointFixation() const override { return NCVecteur3D(0.0f, m_fLongueur, 0.0f); }

    float GetLongueur() const { return m_fLongueur; }
    float GetDiamVide() const { return m_fDiamVide; }
    float GetDiamPlein() const { return m_fDiamPlein; }
    bool SetLongueur(float valeur) { return ModifieReel(m_fLongueur, valeur); }
    bool SetDiamVide(float valeur) { return ModifieReel(m_fDiamVide, valeur); }
    bool SetDiamPlein(float valeur) { return ModifieReel(m_fDiamPlein, valeur); }

private:
    float m_fLongueur = 80.0f;
    float m_fDiamVide = 30.0f;
    float m_fDiamPlein = 40.0f;
};
