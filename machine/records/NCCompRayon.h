#pragma once
// Cutter-radius compensation of a channel: mode (12 space, 29 plane, 30 five-axis), type
// (10 left, 11 right, 9 none), radius value and corrector number.
class NCCompRayon {
public:
    int m_nMode = 29;
    int m_nType = 9;
    float m_fValeur = 0.0f;
    int m_nNumero = 0;

    bool operator==(const NCCompRayon& autre) const
    {
        return m_nMode == autre.m_nMode && m_nType == autre.m_nType && m_fValeur == autre.m_fValeur &&
               m_nNumero == autre.m_nNumero;
    }
    bool operator!=(const NCCompRayon& autre) const { return !(*this == autre); }

    // No compensation type, or a zero radius.
    bool IsCutcomSansEffet() const { return m_nType == 9 || m_fValeur == 0.0f; }
    float GetValeur() const { return m_fValeur; }
    float GetValeurAbsolue() const { return m_fValeur < 0.0f ? -m_fValeur : m_fValeur; }
    // The value for a left compensation, its opposite otherwise.
    float GetValeurSignee() const { return m_nType == 10 ? m_fValeur : -m_fValeur; }
};
