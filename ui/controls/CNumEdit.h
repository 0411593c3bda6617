#pragma once
// A numeric edit box: a float value kept within a range, read by parsing the text and written
// with as many decimals as the value needs; it remembers how its value was last set
// (SOURCE_PROGRAMME by the program, SOURCE_SAISIE typed or set through its spin,
// SOURCE_SPIN_BAS and SOURCE_SPIN_HAUT a spin step down or up) until the next change.
#include "platform/ui/CEdit.h"

class CNumEdit : public CEdit {
public:
    enum { SOURCE_PROGRAMME = 0, SOURCE_SAISIE = 1, SOURCE_SPIN_BAS = 2, SOURCE_SPIN_HAUT = 3 };

    void SetRange(float minimum, float maximum);
    float GetMin() const { return m_fMin; }
    float GetMax() const { return m_fMax; }
    void SetPas(float pas) { m_fPas = pas; }
    float GetPas() const { return m_fPas; }
    // The text read as a number ("%f"; 0 when it does not parse).
    float GetValeur() const;
    // The value clamped into the range (the lower bound for "nan"), written.
    void SetValeur(float valeur, int source = SOURCE_PROGRAMME);
    int GetSource() const { return m_nSource; }
    // The current text lies within the range.
    bool IsDansBornes() const;
    // One step up (+1) or down (-1), clamped.
    void Pas(int sens);

protected:
    // A change of the text that SetValeur did not write was typed.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    float m_fMin = -1e30f;
    float m_fMax = 1e30f;
    float m_fPas = 1.0f;
    int m_nSource = SOURCE_PROGRAMME;
    bool m_bEcriture = false;
};
