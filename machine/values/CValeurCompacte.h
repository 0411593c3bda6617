#pragma once
// A value as the records keep it: its type and its number or text, without the name, owner,
// hooks and links of a language value (a sixth of its size). Reading and comparing behave as
// for the language value it was taken from.
#include "machine/values/CValeur.h"

class CValeurCompacte {
public:
    CValeurCompacte() = default;
    CValeurCompacte(const CValeurCompacte& autre) { *this = autre; }
    CValeurCompacte& operator=(const CValeurCompacte& autre);
    ~CValeurCompacte() { Libere(); }

    // The type and the number or text of v.
    void SetValeur(const CValeur& v);
    void SetValeur(double x);
    // Makes the value undefined.
    void Libere();

    int GetType() const { return m_type; }
    bool IsDefinie() const { return m_type != CValeur::INDEFINI; }
    bool IsNumerique() const { return m_type == CValeur::ENTIER || m_type == CValeur::REEL; }
    // As CValeur::GetReel: throws CArret on an undefined value or a text.
    double GetReel() const;
    float GetFloat() const { return float(GetReel()); }
    // The language value of the same type and contents.
    void Copie(CValeur& v) const;

    // Same type and, when defined, equal as language values.
    bool operator==(const CValeurCompacte& autre) const;
    bool operator!=(const CValeurCompacte& autre) const { return !(*this == autre); }

private:
    int m_type = CValeur::INDEFINI;
    union {
        double m_reel = 0.0;
        int32_t m_entier;
        char* m_texte; // CARACTERE and CHAINE: owned
    };
};
