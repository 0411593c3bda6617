#pragma once
// The connection of a window to the 3-D mouse driver, by the driver's documented protocol: its
// window is found by the class name "MAGELLAN_3D_CONTROLLER"; the messages "MotionEvent",
// "ButtonPressEvent", "ButtonReleaseEvent" and "CommandEvent" are registered by name; the
// window announces itself, and the sensitivity, by command events posted to the driver.
#include "platform/win32/WinTypes.h"

class NCSouris3D {
public:
    static constexpr const char* CLASSE_PILOTE = "MAGELLAN_3D_CONTROLLER";
    enum { COMMANDE_FENETRE = 27695, COMMANDE_SENSIBILITE = 27696 };

    NCSouris3D();

    // Announces the window to the driver; false when the driver's window or one of its
    // messages is missing.
    bool Connecte(HWND fenetre);
    void Deconnecte();
    bool IsConnecte() const { return m_hPilote != nullptr; }
    // Sends the driver the sensitivity (its float bits); false when not connected.
    bool EnvoieSensibilite(float sensibilite);

    UINT GetMessageMouvement() const { return m_nMouvement; }
    UINT GetMessageAppui() const { return m_nAppui; }
    UINT GetMessageRelache() const { return m_nRelache; }
    UINT GetMessageCommande() const { return m_nCommande; }

    // The six signed values of a motion event: tx, ty, tz from the first parameter and rx, ry,
    // rz from the second, each packed as 11, 11 and 10 bits from bit 0.
    static void DecodeMouvement(WPARAM wParam, LPARAM lParam, int valeurs[6]);
    // The inverse, for the driver's side and the tests.
    static void CodeMouvement(const int valeurs[6], WPARAM& wParam, LPARAM& lParam);

private:
    HWND m_hPilote = nullptr;
    HWND m_hFenetre = nullptr;
    UINT m_nMouvement = 0;
    UINT m_nAppui = 0;
    UINT m_nRelache = 0;
    UINT m_nCommande = 0;
};
