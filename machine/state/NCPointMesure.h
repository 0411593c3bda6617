#pragma once
// The record of one measure pick: what the pick is asked to do after its first hit, and what
// it found: the picked object, the first hit's frame (origin the point, Z axis the normal, in
// world coordinates), its depth along the ray and the first integer of the hit, and the
// second hit of measures across a body or onto a companion object.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

class NCObjet;

class NCPointMesure {
public:
    // What follows the first hit.
    enum {
        SUIVI_TRAVERSE = 1,  // a second hit through the body, against the normal
        SUIVI_NORMALE = 2,   // a second hit along the normal
        SUIVI_COMPAGNON = 3, // the second hit given by the companion object
        SUIVI_ELEMENT = 5,   // the first hit only, found when it names an element
    };

    // The object whose own pick gives the second hit of SUIVI_COMPAGNON.
    class Compagnon {
    public:
        virtual ~Compagnon() = default;
        // The second point and normal (world coordinates) for the picked object; false when
        // it has none.
        virtual bool SecondPoint(NCObjet* objet, NCVecteur3D& point, NCVecteur3D& normale) = 0;
    };

    // Stores the object and, with an object, the first hit's frame and value.
    void Initialise(NCObjet* objet, const NCVecteur3D& point, const NCVecteur3D& normale, int valeur);
    void SetSecondPoint(const NCVecteur3D& point, const NCVecteur3D& normale, int valeur);

    int GetSuivi() const { return m_nSuivi; }
    void SetSuivi(int suivi) { m_nSuivi = suivi; }
    Compagnon* GetCompagnon() const { return m_pCompagnon; }
    void SetCompagnon(Compagnon* compagnon) { m_pCompagnon = compagnon; }
    bool IsTrouve() const { return m_bTrouve; }
    void SetTrouve(bool trouve) { m_bTrouve = trouve; }
    float GetDistance() const { return m_fDistance; }
    void SetDistance(float distance) { m_fDistance = distance; }
    int GetElement() const { return m_nElement; }
    void SetElement(int element) { m_nElement = element; }
    NCObjet* GetObjet() const { return m_pObjet; }
    const NCRepere3D& GetPremier() const { return m_premier; }
    const NCRepere3D& GetSecond() const { return m_second; }
    int GetValeur() const { return m_nValeur; }
    int GetValeurSecond() const { return m_nValeurSecond; }

private:
    int m_nSuivi = 0;
    Compagnon* m_pCompagnon = nullptr;
    bool m_bTrouve = false;
    float m_fDistance = 100000000.0f;
    int m_nElement = 0;
    NCObjet* m_pObjet = nullptr;
    NCRepere3D m_premier, m_second;
    int m_nValeur = 0, m_nValeurSecond = 0;
};
