#pragma once
// Base of the turning tools: the insert's thickness, nose radius, orientation, clearance
// angle, tool-nose position code, inverted view and coupling angles. An insert's own profile
// is its flat outline in the (x, z) plane with the nose centre at the origin; the reference
// vector leads from the nose centre to the insert's centre.
#include <vector>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCVecteur2D.h"
#include "tools/model/NCOutil.h"

class NCOutilTournage : public NCOutil {
public:
    NCOutilTournage();

    NCVecteur3D GetDecalage() const override { return m_vReference; }
    int Echange(NCFileListe* fichier) override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    virtual NCAngle GetAngleSommet() const { return NCAngle(0.0f); }

    // Appends an arc unless its start and end are the same point.
    void AjouteArc(const NCVecteur2D& centre, const NCVecteur2D& debut, const NCVecteur2D& fin, float sens,
                   int coupant);

    unsigned int GetItn() const { return m_nItn; }
    bool SetItn(unsigned int itn);
    // From the tool-nose reference point to the nose centre, by the position code.
    NCVecteur3D GetVecteurNez() const;
    float GetRayonBout() const { return m_fRayonBout; }
    float GetEpaisseur() const { return m_fEpaisseur; }
    float GetOrientation() const { return m_fOrientation; }
    float GetDepouille() const { return m_fDepouille; }
    bool IsVueInverse() const { return m_bVueInverse; }
    float GetCaptoX() const { return m_fCaptoX; }
    float GetCaptoZ() const { return m_fCaptoZ; }
    void SetOrientation(float radians) { m_fOrientation = radians; }
    // Validated setters of the insert's values (Part of every turning kind): false, the value
    // kept, when it would make a valid tool invalid; the profile is rebuilt when it changed.
    bool SetRayonBoutValide(float rayon) { return ChangeValeur(m_fRayonBout, rayon); }
    bool SetEpaisseurValide(float epaisseur) { return ChangeValeur(m_fEpaisseur, epaisseur); }
    bool SetOrientationValide(float radians) { return ChangeValeur(m_fOrientation, radians); }
    bool SetDepouilleValide(float radians) { return ChangeValeur(m_fDepouille, radians); }
    bool SetCaptoXValide(float radians) { return ChangeValeur(m_fCaptoX, radians); }
    bool SetCaptoZValide(float radians) { return ChangeValeur(m_fCaptoZ, radians); }
    void SetDepouille(float radians)
    {
        m_fDepouille = radians;
        m_bModifie = true;
    }
    void SetVueInverse(bool inverse)
    {
        m_bVueInverse = inverse;
        m_bModifie = true;
    }

protected:
    // The validated setter, then the profile rebuilt when the value changed.
    bool ChangeValeur(float& membre, float valeur)
    {
        if (!SetReel(membre, valeur)) return false;
        ConstruitProfil();
        return true;
    }
    // Builds the closed outline of a polygonal insert from its corners (counter-clockwise,
    // the first side on the x axis from the origin), each rounded by `rayon`; `centre` is the
    // insert's centre, used for the reference vector when `test` is longer than 0.001.
    void ConstruitPlaquette(const std::vector<NCVecteur2D>& coins, float rayon, const NCVecteur2D& centre,
                            const NCVecteur2D& test);

    // Corners of a parallelogram of sides a (on the x axis) and b at the given angle.
    static std::vector<NCVecteur2D> CoinsParallelogramme(float a, float b, float angle);

    float m_fEpaisseur = 3.0f;
    float m_fRayonBout = 3.0f;
    float m_fOrientation = 0.0f;
    float m_fDepouille = 0.0f;
    unsigned int m_nItn = 0;
    bool m_bVueInverse = false;
    float m_fCaptoX = 0.0f;
    float m_fCaptoZ = 0.0f;
    NCVecteur3D m_vReference = NCVecteur3D(0.0f, 0.0f, 0.0f);
};
