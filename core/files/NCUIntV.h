#pragma once
// An unsigned 32-bit value with its validity flag; copying takes both.
#include <cstdint>

#include "core/files/NCValidite.h"

class NCUIntV : public NCValidite {
public:
    NCUIntV() = default;
    explicit NCUIntV(uint32_t valeur) : m_nValeur(valeur) {}
    NCUIntV(const NCUIntV&) = default;
    NCUIntV& operator=(const NCUIntV&) = default;
    ~NCUIntV() override;

    uint32_t GetValeur() const { return m_nValeur; }
    void SetValeur(uint32_t valeur) { m_nValeur = valeur; }

private:
    uint32_t m_nValeur = 0;
};
