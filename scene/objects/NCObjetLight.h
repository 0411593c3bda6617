#pragma once
// The symbol of one scene light: a small lamp (a ball with a cone opening along the light's
// Z axis) that the scene draws where the light stands, with the light's OpenGL number.
#include "scene/objects/NCObjetCol.h"

class NCObjetLight : public NCObjetCol {
public:
    explicit NCObjetLight(int numero = 0);
    NCObjetLight(const NCObjetLight& autre) = default;
    NCObjetLight& operator=(const NCObjetLight&) = delete;
    ~NCObjetLight() override;

    int GetNumero() const { return m_nNumero; }
    void SetNumero(int numero) { m_nNumero = numero; }

private:
    int m_nNumero;
};
