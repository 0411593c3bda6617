#pragma once
// Placement of a part, fixture, stock or object set on a machine: a translation and three
// angles in radians (or an explicit frame), with the table and machine numbers. Two orders
// of composition exist side by side, each with its inverse.
#include "core/geometry/NCRepere3D.h"

class NCFile;

class NCMiseEnPosition {
public:
    NCMiseEnPosition();
    ~NCMiseEnPosition();
    NCMiseEnPosition(const NCMiseEnPosition&) = default;
    NCMiseEnPosition& operator=(const NCMiseEnPosition&) = default;

    // Angles, translation and numbers; the explicit frame is not compared.
    bool operator==(const NCMiseEnPosition& autre) const;
    NCMiseEnPosition operator+(const NCMiseEnPosition& autre) const;
    NCMiseEnPosition operator-(const NCMiseEnPosition& autre) const;

    void GetRotation(float& angle, int i) const;
    // Degrees in, radians stored.
    void SetRotation(int i, float degres);
    void SetRotationRadians(int i, float radians);
    float GetTranslation(int i) const;
    void SetTranslation(int i, float valeur);
    void GetNumeros(int& table, int& machine) const;
    void SetNumeros(int table, int machine);
    void SetRepereExplicite(NCRepere3D repere);
    bool IsRepereExplicite() const { return m_bRepereExplicite != 0; }

    // Rotation Rz·Ry·Rx and the translation (or the explicit frame).
    NCRepere3D GetRepere() const;
    // Rotation Rx·Ry·Rz and the translation (or the explicit frame).
    NCRepere3D GetRepereXYZ() const;
    // Inverse of GetRepereXYZ; throws ERREUR_REPERE_INDICE for a frame that is not orthonormal.
    void SetRepere(const NCRepere3D& repere);
    // Inverse of GetRepere; throws ERREUR_REPERE_INDICE for a frame that is not orthonormal.
    void SetRepereZYX(const NCRepere3D& repere);
    // The placement of a frame: its angles (SetRepere) and origin when the frame is a
    // rotation, the frame itself (explicit) otherwise.
    static NCMiseEnPosition DepuisRepere(const NCRepere3D& repere);

    int Echange(NCFile& fichier);

private:
    int m_bRepereExplicite = 0;
    float m_rotation[3] = {0.0f, 0.0f, 0.0f};
    NCVecteur3D m_translation;
    NCRepere3D m_repereExplicite;
    int m_nTable = 0;
    int m_nMachine = 0;
};

// One manual step of a placement: an amount along or about one axis.
class NCPasDeplacement {
public:
    float m_fValeur = 20.0f; // degrees for a rotation, model units for a translation
    int m_bRotation = 0;
    int m_nAxe = 0;

    NCPasDeplacement() = default;

    void GetRepere(NCRepere3D& repere, float valeur) const;
    void GetRepereCourant(NCRepere3D& repere) const { GetRepere(repere, m_fValeur); }
    void Applique(NCMiseEnPosition& mep, float valeur) const;
    void AppliqueCourant(NCMiseEnPosition& mep) const { Applique(mep, m_fValeur); }
    float GetPrecision() const { return m_bRotation ? 0.1f : 0.01f; }
};
