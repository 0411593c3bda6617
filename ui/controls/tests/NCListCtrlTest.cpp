// The typed-column list's key texts and per-cell key events.
#include <gtest/gtest.h>

#include "engines/simulation/tests/CatalogueAnglais.h"
#include "services/messages/CMessage.h"
#include "ui/controls/NCListCtrl.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Expected texts come from the same catalogue as the list's own, so the catalogue has to be loaded
// before any row is built.
TEST(NCListCtrl, KeyTextsJoinTheModifierAndTheKeyAndNameTheFunctionAndPrintableKeys)
{
    ChargeCatalogueAnglais();
    const CString ctrl = GetMessage(17, MsgTouche::GROUPE, MsgTouche::TOUCHE, MsgTouche::CTRL),
                  maj = GetMessage(17, MsgTouche::GROUPE, MsgTouche::TOUCHE, MsgTouche::MAJ);
    // Stops here if the catalogue gives no real text; the rows below could otherwise match on
    // equally empty strings.
    ASSERT_EQ(ctrl, CString("Ctrl"));
    // Each row holds key, modifier and expected text. Key 16 with modifier 17 gives both names
    // joined by " + ", while key 27 with modifier 17 gives the modifier's name alone.
    struct Cas {
        UINT touche, modificateur;
        CString texte;
    } cas[] = {{'A', 0, "A"},
               {'7', 0, "7"},
               {124, 0, "F13"},
               {16, 17, ctrl + " + " + maj},
               {17, 0, ctrl},
               {0, 0, ""},
               {27, 17, ctrl},
               {'X', 164, GetMessage(17, MsgTouche::GROUPE, MsgTouche::TOUCHE, MsgTouche::ALT_GAUCHE) + " + X"},
               {106, 0, GetMessage(17, MsgTouche::GROUPE, MsgTouche::TOUCHE, MsgTouche::PAVE)},
               {200, 0, GetMessage(17, MsgTouche::GROUPE, MsgTouche::TOUCHE, 0)}};
    for (const Cas& c : cas) EXPECT_EQ(NCListCtrl::GetTexteTouche(c.touche, c.modificateur), c.texte) << c.touche;
}

TEST(NCListCtrl, KeyEventsAreReadOnlyFromKeyColumns)
{
    NCListCtrl liste;
    liste.SetTypeColonne(1, LISTCTRL_COL_KEY);
    liste.SetEvenement(2, 1, 'K', 16);
    // Column 0 never got a type, so this event must read back as key 0.
    liste.SetEvenement(2, 0, 'K', 16);
    EXPECT_EQ(liste.GetEvenement(2, 1).touche, UINT('K'));
    EXPECT_EQ(liste.GetEvenement(2, 1).modificateur, 16u);
    EXPECT_EQ(liste.GetEvenement(2, 0).touche, 0u);
    EXPECT_EQ(liste.GetEvenement(3, 1).touche, 0u);
    EXPECT_EQ(liste.GetTypeColonne(5), LISTCTRL_COL_NONE);
    // Giving a column its choices also sets its type, without SetTypeColonne.
    liste.SetListeChoix(3, {"a", "b"});
    EXPECT_EQ(liste.GetTypeColonne(3), LISTCTRL_COL_LIST);
}

} // namespace
