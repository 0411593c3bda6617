/*
 * Checks the translation between Qt keys and Windows virtual key codes in both directions, first
 * on the bare functions and then through a real window. The table and the small tests call the
 * functions directly: key to code, code to key, side of a modifier pair, packing of the message
 * parameter. The last test sends Qt key events to a CWnd whose handlers record the code and the
 * key state they see, so it also covers the message map and GetKeyState. That test needs a running
 * Qt application and a window that gets exposed.
 */
#include "platform/ui/ToucheVirtuelle.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "platform/ui/CWnd.h"
#include "platform/ui/WinTouches.h"

namespace {

// One row is a Qt key, the modifiers held with it and the code expected. The modifiers matter:
// Key_0 gives '0' alone but VK_NUMPAD0 with the keypad flag, and Key_ParenRight with Shift goes
// back to the '0' key. An expected code of 0 stands for a key that has none, such as Key_Eacute.
struct Cas {
    int cle;
    unsigned modificateurs;
    UINT vk;
};

// The keys the binding records of the OpenGL views name (Shift, Ctrl, Alt, C, E, S, X, Y, Z,
// F3, F4, F5), and the other kinds of keys a window meets.
const Cas kCas[] = {
    {Qt::Key_Shift, 0, VK_SHIFT},
    {Qt::Key_Control, 0, VK_CONTROL},
    {Qt::Key_Alt, 0, VK_MENU},
    {Qt::Key_AltGr, 0, VK_MENU},
    {Qt::Key_C, 0, 67},
    {Qt::Key_E, 0, 69},
    {Qt::Key_S, 0, 83},
    {Qt::Key_X, NC_MODIFICATEUR_SHIFT, 88},
    {Qt::Key_Y, NC_MODIFICATEUR_CONTROL, 89},
    {Qt::Key_Z, 0, 90},
    {Qt::Key_F3, 0, 114},
    {Qt::Key_F4, 0, 115},
    {Qt::Key_F5, 0, 116},
    {Qt::Key_F12, 0, VK_F12},
    {Qt::Key_Return, 0, VK_RETURN},
    {Qt::Key_Enter, NC_MODIFICATEUR_PAVE, VK_RETURN},
    {Qt::Key_Escape, 0, VK_ESCAPE},
    {Qt::Key_Tab, 0, VK_TAB},
    {Qt::Key_Backtab, NC_MODIFICATEUR_SHIFT, VK_TAB},
    {Qt::Key_Backspace, 0, VK_BACK},
    {Qt::Key_Space, 0, VK_SPACE},
    {Qt::Key_Delete, 0, VK_DELETE},
    {Qt::Key_Insert, 0, VK_INSERT},
    {Qt::Key_Home, 0, VK_HOME},
    {Qt::Key_End, 0, VK_END},
    {Qt::Key_PageUp, 0, VK_PRIOR},
    {Qt::Key_PageDown, 0, VK_NEXT},
    {Qt::Key_Left, 0, VK_LEFT},
    {Qt::Key_Up, 0, VK_UP},
    {Qt::Key_Right, 0, VK_RIGHT},
    {Qt::Key_Down, 0, VK_DOWN},
    {Qt::Key_0, 0, '0'},
    {Qt::Key_9, 0, '9'},
    {Qt::Key_0, NC_MODIFICATEUR_PAVE, VK_NUMPAD0},
    {Qt::Key_7, NC_MODIFICATEUR_PAVE, VK_NUMPAD7},
    {Qt::Key_Plus, NC_MODIFICATEUR_PAVE, VK_ADD},
    {Qt::Key_Minus, NC_MODIFICATEUR_PAVE, VK_SUBTRACT},
    {Qt::Key_Asterisk, NC_MODIFICATEUR_PAVE, VK_MULTIPLY},
    {Qt::Key_Slash, NC_MODIFICATEUR_PAVE, VK_DIVIDE},
    {Qt::Key_Period, NC_MODIFICATEUR_PAVE, VK_DECIMAL},
    {Qt::Key_Plus, 0, VK_OEM_PLUS},
    {Qt::Key_Minus, 0, VK_OEM_MINUS},
    {Qt::Key_Comma, 0, VK_OEM_COMMA},
    {Qt::Key_Period, 0, VK_OEM_PERIOD},
    {Qt::Key_Semicolon, 0, VK_OEM_1},
    {Qt::Key_Slash, 0, VK_OEM_2},
    {Qt::Key_BracketLeft, 0, VK_OEM_4},
    {Qt::Key_Apostrophe, 0, VK_OEM_7},
    {Qt::Key_Exclam, NC_MODIFICATEUR_SHIFT, '1'},
    {Qt::Key_ParenRight, NC_MODIFICATEUR_SHIFT, '0'},
    {Qt::Key_Pause, 0, VK_PAUSE},
    {Qt::Key_CapsLock, 0, VK_CAPITAL},
    {Qt::Key_NumLock, 0, VK_NUMLOCK},
    {Qt::Key_Menu, 0, VK_APPS},
    {Qt::Key_Eacute, 0, 0},
};

TEST(ToucheVirtuelleTest, QtKeysMapToTheirVirtualKeyCodes)
{
    for (const Cas& c : kCas)
        EXPECT_EQ(ToucheVirtuelleDeCleQt(c.cle, c.modificateurs), c.vk) << "Qt key 0x" << std::hex << c.cle;
}

TEST(ToucheVirtuelleTest, CodesOfKeysGoBackToAQtKeyThatGivesThem)
{
    for (UINT vk : {UINT('A'), UINT('7'), UINT(VK_F5), UINT(VK_RETURN), UINT(VK_DELETE), UINT(VK_NUMPAD3), UINT(VK_ADD),
                    UINT(VK_OEM_COMMA), UINT(VK_LEFT)}) {
        const int cle = CleQtDeToucheVirtuelle(vk);
        ASSERT_NE(cle, 0) << vk;
        // Qt uses one key value for both places of a key and tells them apart by the keypad flag.
        // Without the flag, Key_Plus would come back as VK_OEM_PLUS instead of VK_ADD, so the
        // codes from VK_NUMPAD0 to VK_DIVIDE are sent back with it.
        const bool pave = vk >= VK_NUMPAD0 && vk <= VK_DIVIDE;
        EXPECT_EQ(ToucheVirtuelleDeCleQt(cle, pave ? unsigned(NC_MODIFICATEUR_PAVE) : 0u), vk) << vk;
    }
    EXPECT_EQ(CleQtDeToucheVirtuelle(0xFF), 0);
}

TEST(ToucheVirtuelleTest, SidesOfModifierPairsComeFromTheX11Symbol)
{
    EXPECT_EQ(ToucheCoteeDeSymboleNatif(VK_MENU, 0xffe9u), UINT(VK_LMENU));
    EXPECT_EQ(ToucheCoteeDeSymboleNatif(VK_MENU, 0xffeau), UINT(VK_RMENU));
    EXPECT_EQ(ToucheCoteeDeSymboleNatif(VK_MENU, 0xfe03u), UINT(VK_RMENU)); // AltGr
    EXPECT_EQ(ToucheCoteeDeSymboleNatif(VK_SHIFT, 0xffe2u), UINT(VK_RSHIFT));
    // A symbol that names no side falls back to the left key.
    EXPECT_EQ(ToucheCoteeDeSymboleNatif(VK_CONTROL, 0), UINT(VK_LCONTROL));
    // A key that has no left and right pair keeps its code, even with the symbol of the right Alt.
    EXPECT_EQ(ToucheCoteeDeSymboleNatif('A', 0xffeau), UINT('A'));
}

TEST(ToucheVirtuelleTest, KeyMessageParameterPacksItsFields)
{
    // Repeat count 1, scan code 0x3B and the four flags set: the fields checked below add up to
    // 0xE13B0001 in the low 32 bits.
    const LPARAM l = ParametreMessageTouche(1, 0x3B, true, true, true, true);
    EXPECT_EQ(l & 0xFFFF, 1);
    EXPECT_EQ((l >> 16) & 0xFF, 0x3B);
    EXPECT_TRUE(l & (1 << 24));
    EXPECT_TRUE(l & (1 << 29));
    EXPECT_TRUE(l & (1 << 30));
    // Unsigned, because shifting a signed 1 into bit 31 does not fit an int.
    EXPECT_TRUE(l & (1u << 31));
    EXPECT_TRUE(IsToucheEtendue(VK_LEFT, false));
    // The second argument says that the key is on the keypad. It works in opposite ways for the
    // two keys: the arrow is extended off the keypad, Return on it.
    EXPECT_FALSE(IsToucheEtendue(VK_LEFT, true)); // the keypad's arrow
    EXPECT_TRUE(IsToucheEtendue(VK_RETURN, true));
    EXPECT_FALSE(IsToucheEtendue(VK_RETURN, false));
}

// The key state is recorded inside the handlers because it changes again with the next event; the
// test could not ask for it afterwards. Shift is noted for plain keys and the two Alt sides for
// system keys, so each vector fills only from its own handler.
class CFenetreTouches : public CWnd {
public:
    std::vector<UINT> codes;
    std::vector<SHORT> etatsAltGauche, etatsAltDroit, etatsShift;
    void OnKeyDown(UINT nChar, UINT, UINT)
    {
        codes.push_back(nChar);
        etatsShift.push_back(GetKeyState(VK_SHIFT));
    }
    void OnSysKeyDown(UINT nChar, UINT, UINT)
    {
        codes.push_back(nChar);
        etatsAltGauche.push_back(GetKeyState(VK_LMENU));
        etatsAltDroit.push_back(GetKeyState(VK_RMENU));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFenetreTouches, CWnd)
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

TEST(ToucheVirtuelleTest, WindowsSeeTheCodesAndTheKeyStateOfTheirKeys)
{
    CFenetreTouches fenetre;
    ASSERT_TRUE(fenetre.CreateEx(0, nullptr, "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 80, 80, nullptr, nullptr));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.GetWidget()));
    QWidget* w = fenetre.GetWidget();
    w->setFocus();
    // keyClick sends a press and a release, but only presses are recorded: six clicks give six
    // codes.
    for (Qt::Key cle : {Qt::Key_C, Qt::Key_E, Qt::Key_X, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5}) QTest::keyClick(w, cle);
    EXPECT_EQ(fenetre.codes, (std::vector<UINT>{67, 69, 88, 114, 115, 116}));

    // The Shift key itself is down while its own key message is handled.
    fenetre.codes.clear();
    // Built by hand to carry a native symbol, 0xffe1. The event's modifiers do not yet hold Shift,
    // so the state seen by the handler has to come from the key itself.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 50, 0xffe1, 0);
    QApplication::sendEvent(w, &shift);
    // An ASSERT, since back() on the empty vector below would be undefined if no message had
    // arrived.
    ASSERT_EQ(fenetre.codes, std::vector<UINT>{VK_SHIFT});
    // GetKeyState sets the high bit of its SHORT for a key that is down, which makes the value
    // negative.
    EXPECT_TRUE(fenetre.etatsShift.back() < 0);
    EXPECT_TRUE(GetKeyState(VK_LSHIFT) < 0);
    // The release still carries ShiftModifier, yet both the general code and the left one must be
    // up afterwards.
    QKeyEvent relacheShift(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, 50, 0xffe1, 0);
    QApplication::sendEvent(w, &relacheShift);
    EXPECT_FALSE(GetKeyState(VK_SHIFT) < 0);
    EXPECT_FALSE(GetKeyState(VK_LSHIFT) < 0);

    // Left and right Alt are told apart by the key's X11 symbol.
    fenetre.codes.clear();
    QKeyEvent droit(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, 108, 0xffea, 0);
    QApplication::sendEvent(w, &droit);
    ASSERT_EQ(fenetre.codes, std::vector<UINT>{VK_MENU});
    // The Alt vectors are filled by OnSysKeyDown alone, so this also shows that Alt arrived as a
    // system key.
    EXPECT_TRUE(fenetre.etatsAltDroit.back() < 0);
    EXPECT_FALSE(fenetre.etatsAltGauche.back() < 0);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, 108, 0xffea, 0);
    QApplication::sendEvent(w, &relache);
    EXPECT_FALSE(GetKeyState(VK_RMENU) < 0);
    EXPECT_FALSE(GetKeyState(VK_MENU) < 0);
}

} // namespace
