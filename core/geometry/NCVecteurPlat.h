#pragma once
// Three floats with NCVecteur3D's common operations, without its virtual table and change
// hook: 12 bytes in place of 24, copied in a few moves. Values held by the thousand (the
// compensation's look-ahead points, the circles of circular records and channel states)
// use it. The operations compute as NCVecteur3D's, to the bit.
#include "core/geometry/NCVecteur3D.h"

struct NCVecteurPlat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    NCVecteurPlat() = default;
    NCVecteurPlat(const NCVecteur3D& v) : x(v.x), y(v.y), z(v.z) {}
    operator NCVecteur3D() const { return NCVecteur3D(x, y, z); }
    NCVecteur3D Vecteur() const { return NCVecteur3D(x, y, z); }
    NCVecteurPlat& operator+=(const NCVecteur3D& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }

    NCVecteur3D operator+(const NCVecteur3D& v) const { return NCVecteur3D(x + v.x, y + v.y, z + v.z); }
    NCVecteur3D operator-(const NCVecteur3D& v) const { return NCVecteur3D(x - v.x, y - v.y, z - v.z); }
    NCVecteur3D operator-() const { return NCVecteur3D(-x, -y, -z); }
    NCVecteur3D operator*(float k) const { return NCVecteur3D(k * x, k * y, k * z); }
    NCVecteur3D ProduitVectoriel(const NCVecteur3D& v) const { return Vecteur().ProduitVectoriel(v); }
    float ProduitScalaire(const NCVecteur3D& v) const { return Vecteur().ProduitScalaire(v); }
    float Norme() const { return Vecteur().Norme(); }
    bool IsNul() const { return Vecteur().IsNul(); }
};
