/*
 * Finds the 3-D mouse driver's window, exchanges command messages with it, and packs or unpacks
 * the six motion values. Connecte must succeed before EnvoieSensibilite can post anything, while
 * the two motion converters are static and need no connection.
 */
#include "platform/ui/NCSouris3D.h"

#include <cstring>

#include "platform/ui/CWnd.h"

namespace {

// The signed value of bits [debut, debut + largeur) of a 32-bit word.
int Champ(DWORD mot, int debut, int largeur)
{
    // Two's complement by hand: with 11 bits, 0x7FE is 2046, at least 1024, so it becomes 2046 -
    // 2048 = -2.
    const DWORD masque = (DWORD(1) << largeur) - 1;
    const int v = int((mot >> debut) & masque);
    return v >= (1 << (largeur - 1)) ? v - (1 << largeur) : v;
}

DWORD Compose(const int v[3])
{
    // Values beyond -1024..1023 (-512..511 for the third) lose their high bits.
    return (DWORD(v[0]) & 0x7FFu) | ((DWORD(v[1]) & 0x7FFu) << 11) | ((DWORD(v[2]) & 0x3FFu) << 22);
}

} // namespace

NCSouris3D::NCSouris3D() = default;

bool NCSouris3D::Connecte(HWND fenetre)
{
    // Forgetting the old handles first means that a failed attempt leaves the object disconnected.
    Deconnecte();
    const HWND pilote = FindWindow(CLASSE_PILOTE, nullptr);
    m_nMouvement = RegisterWindowMessage("MotionEvent");
    m_nAppui = RegisterWindowMessage("ButtonPressEvent");
    m_nRelache = RegisterWindowMessage("ButtonReleaseEvent");
    m_nCommande = RegisterWindowMessage("CommandEvent");
    if (!pilote || !fenetre || !m_nMouvement || !m_nAppui || !m_nRelache || !m_nCommande) return false;
    m_hPilote = pilote;
    m_hFenetre = fenetre;
    ::PostMessage(pilote, m_nCommande, COMMANDE_FENETRE, LPARAM(fenetre));
    return true;
}

void NCSouris3D::Deconnecte()
{
    // The driver is told nothing, and the registered message numbers remain valid.
    m_hPilote = nullptr;
    m_hFenetre = nullptr;
}

bool NCSouris3D::EnvoieSensibilite(float sensibilite)
{
    if (!m_hPilote) return false;
    DWORD bits = 0;
    // Copies the float's bits without converting it: 1.0f travels as 0x3F800000.
    std::memcpy(&bits, &sensibilite, sizeof bits);
    return ::PostMessage(m_hPilote, m_nCommande, COMMANDE_SENSIBILITE, LPARAM(bits)) != FALSE;
}

void NCSouris3D::DecodeMouvement(WPARAM wParam, LPARAM lParam, int valeurs[6])
{
    const DWORD t = DWORD(wParam), r = DWORD(lParam);
    valeurs[0] = Champ(t, 0, 11);
    valeurs[1] = Champ(t, 11, 11);
    valeurs[2] = Champ(t, 22, 10);
    valeurs[3] = Champ(r, 0, 11);
    valeurs[4] = Champ(r, 11, 11);
    valeurs[5] = Champ(r, 22, 10);
}

void NCSouris3D::CodeMouvement(const int valeurs[6], WPARAM& wParam, LPARAM& lParam)
{
    wParam = WPARAM(Compose(valeurs));
    lParam = LPARAM(Compose(valeurs + 3));
}
