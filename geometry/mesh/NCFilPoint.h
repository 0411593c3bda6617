#pragma once
// One point of a collision object's contour lines: a kind and one pointer-sized value.
// Kinds: 0 empty, 1 colour change (index), 2 stored value, 3 polyline start, 4 next point,
// 5 polyline end, 6 isolated marker, 7 owned drawable object, 8 stored integer.
// Kinds 3 to 6 own their vector, kind 7 owns its object.
#include <cstdint>

#include "core/geometry/NCRepere3D.h"
#include "geometry/mesh/NCObjetFil.h"

class NCFilPoint {
public:
    NCFilPoint();
    NCFilPoint(const NCVecteur3D& point, int type);
    explicit NCFilPoint(intptr_t valeur);
    NCFilPoint(const NCFilPoint& autre);
    NCFilPoint& operator=(const NCFilPoint& autre);
    virtual ~NCFilPoint();

    void Liberer();
    void SetType(int type);
    int GetType() const { return m_nType; }
    void Set(const NCVecteur3D& point, int type);
    void SetCoordonnees(float x, float y, float z, int type);
    void SetCoordonnees(int type);
    void SetReference(intptr_t valeur);
    void SetReference2(intptr_t valeur);
    void SetEntier(int valeur);
    // Takes ownership of the object.
    void SetObjet(NCObjetFil* objet);

    static bool EstTypePoint(int type) { return type >= 3 && type <= 6; }
    bool EstPointPropre() const { return EstTypePoint(m_nType); }
    NCVecteur3D* GetPointPropre() const { return EstPointPropre() ? m_valeur.point : nullptr; }
    NCVecteur3D GetPoint() const { return EstPointPropre() ? *m_valeur.point : NCVecteur3D(); }
    intptr_t GetValeur() const { return m_valeur.entier; }
    NCObjetFil* GetObjet() const { return m_nType == 7 ? m_valeur.objet : nullptr; }

    void Transformer(const NCRepere3D& repere);

private:
    int m_nType = 0;
    union Valeur {
        NCVecteur3D* point;
        NCObjetFil* objet;
        intptr_t entier;
    } m_valeur;
};
