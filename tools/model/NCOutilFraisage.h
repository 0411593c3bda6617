#pragma once
// Base of the milling tools and of the milling holders: a total length and the generic
// triple of dimensions (total length, cutting length, radius) that callers use without
// knowing the kind.
#include "tools/model/NCOutil.h"

class NCVecteur2D;

class NCOutilFraisage : public NCOutil {
public:
    NCOutilFraisage();

    int Echange(NCFileListe* fichier) override;
    void InitDefaut() override { m_fLongueurTotale = 100.0f; }
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;

    virtual float GetLongueurTotale() const { return m_fLongueurTotale; }
    virtual bool SetLongueurTotale(float longueur, bool reconstruit);
    virtual void SetDimensions(float longueurTotale, float longueurCoupe, float rayon) = 0;
    virtual void GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const = 0;
    virtual float GetRayon() const { return 0.0f; }
    virtual float GetRayonBout() const { return 0.0f; }
    virtual float GetLongueurCoupe() const { return 0.0f; }

    // Appends an arc unless its start and end are the same point.
    void AjouteArc(const NCVecteur2D& centre, const NCVecteur2D& debut, const NCVecteur2D& fin, float sens,
                   int coupant);

protected:
    // Sets both attach points of the own profile: the tip and the given top.
    void FixeAccroches(float haut);

    float m_fLongueurTotale = 100.0f;
};

// A milling cutter that keeps its own radius and cutting length: the generic triple is read
// and written straight from them. Each kind still exchanges, checks, compares and copies
// every field itself, in its own order.
class NCOutilFraisageCoupe : public NCOutilFraisage {
public:
    void SetDimensions(float longueurTotale, float longueurCoupe, float rayon) override;
    void GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const override;
    float GetRayon() const override { return m_fRayon; }
    float GetLongueurCoupe() const override { return m_fLongueurCoupe; }
    // Guarded stores that rebuild the profile; false when refused or unchanged.
    bool SetDiametre(float diametre) { return ModifieReel(m_fRayon, diametre / 2.0f); }
    bool SetLongueurCoupe(float longueurCoupe) { return ModifieReel(m_fLongueurCoupe, longueurCoupe); }

protected:
    NCOutilFraisageCoupe(float rayon, float longueurCoupe) : m_fRayon(rayon), m_fLongueurCoupe(longueurCoupe) {}

    float m_fRayon;
    float m_fLongueurCoupe;
};
