/*
 * Reads and writes a float as the text of an edit box and tracks where the last change came from.
 * SetValeur raises m_bEcriture around its own write, so OnChildNotify can tell that notice from
 * typing.
 */
#include "ui/controls/CNumEdit.h"

#include <algorithm>
#include <cmath>

#include "core/files/TexteValeurs.h"
#include "platform/ui/WinMessages.h"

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
    // A stored value that is no figure shows as the lower bound.
    FormateReel(texte, std::isnan(valeur) ? m_fMin : std::clamp(valeur, m_fMin, m_fMax));
    // Known before the change notice that the new text sends.
    m_nSource = source;
    m_bEcriture = true;
    SetWindowText(texte);
    m_bEcriture = false;
}

BOOL CNumEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && !m_bEcriture) m_nSource = SOURCE_SAISIE;
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
}

bool CNumEdit::IsDansBornes() const
{
    const float v = GetValeur();
    return v >= m_fMin && v <= m_fMax;
}

void CNumEdit::Pas(int sens)
{
    // With a range of 0 to 10 and a step of 1, a step up from 9.5 gives 10.5, which SetValeur cuts
    // to 10.
    SetValeur(GetValeur() + float(sens) * m_fPas, sens > 0 ? SOURCE_SPIN_HAUT : SOURCE_SPIN_BAS);
}
