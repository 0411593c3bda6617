#include "ui/controls/CNumEdit.h"

#include <algorithm>

#include "core/files/TexteValeurs.h"

void CNumEdit::SetRange(float minimum, float maximum)
{
    m_fMin = std::min(minimum, maximum);
    m_fMax = std::max(minimum, maximum);
}

float CNumEdit::GetValeur() const
{
    CString texte;
    GetWindowText(texte);
    return LitReel(texte.c_str());
}

void CNumEdit::SetValeur(float valeur, int source)
{
    CString texte;
    FormateReel(texte, std::clamp(valeur, m_fMin, m_fMax));
    SetWindowText(texte);
    m_nSource = source;
}

bool CNumEdit::IsDansBornes() const
{
    const float v = GetValeur();
    return v >= m_fMin && v <= m_fMax;
}

void CNumEdit::Pas(int sens)
{
    SetValeur(GetValeur() + float(sens) * m_fPas, sens > 0 ? SOURCE_SPIN_HAUT : SOURCE_SPIN_BAS);
}
