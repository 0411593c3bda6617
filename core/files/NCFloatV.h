#pragma once
// A float with its validity flag; copying takes both.
#include "core/files/NCValidite.h"

class NCFloatV : public NCValidite {
public:
    NCFloatV() = default;
    explicit NCFloatV(float valeur) : m_fValeur(valeur) {}
    NCFloatV(const NCFloatV&) = default;
    NCFloatV& operator=(const NCFloatV&) = default;
    ~NCFloatV() override;

    float GetValeur() const { return m_fValeur; }
    void SetValeur(float valeur) { m_fValeur = valeur; }

private:
    float m_fValeur = 0.0f;
};
