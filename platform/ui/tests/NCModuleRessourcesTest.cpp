/*
 * Reads resource descriptions written as text into NCModuleRessources and checks what its getters
 * give back. One test parses a text with strings, a menu, accelerators, a toolbar and a dialog,
 * one goes through faulty texts and their messages, and the last looks at the description compiled
 * into the test application. The first two go through the Lit helper with a new module for each
 * text, while the last uses the shared one from RessourcesEssai, which it only reads.
 */
#include "platform/ui/NCModuleRessources.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/ImagesQt.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTouches.h"

// Declared outside the unnamed namespace: inside it, this would name another function, local to
// this source, and the link would fail.
const NCModuleRessources& RessourcesEssai();

namespace {

bool Lit(NCModuleRessources& module, const char* texte, CString& erreur)
{
    return module.Lit(texte, std::strlen(texte), erreur);
}

TEST(NCModuleRessourcesTest, ReadsEveryKindOfResource)
{
    // The doubled backslashes reach the parser as single ones, so it is the parser that resolves
    // the escapes, not the C++ compiler. \xe9 becomes the one byte 0xE9; \xg has no hexadecimal
    // digit, so only its backslash goes and "xg" stays.
    const char* texte = "DEFINE IDC_X 1010\n"
                        "STRINGTABLE\n  7 \"line\\none\\ttab \\\"quoted\\\" R\\xe9seau \\xg\"\nEND\n"
                        "MENU 5\n POPUP \"&File\"\n  ITEM ID_FILE_OPEN \"&Open\\tCtrl+O\" CHECKED\n  SEPARATOR\n"
                        "  POPUP \"Sub\"\n   ITEM 300 \"Deep\" GRAYED\n  END\n END\nEND\n"
                        "ACCELERATORS 5\n \"o\" ID_FILE_OPEN VIRTKEY CONTROL\n VK_F5 43004 VIRTKEY\n \"k\" 9 \nEND\n"
                        "TOOLBAR 5 22 24\n BUTTON 1\n SEPARATOR\n BUTTON 0x10\nEND\n"
                        "DIALOG 9 10 20 100 50\n CAPTION \"Title\"\n STYLE WS_POPUP | WS_CAPTION\n"
                        " FONT 9 \"Tahoma\"\n CONTROL IDC_X \"Edit\" \"\" 5 6 40 12 WS_TABSTOP | NOT WS_VISIBLE"
                        " EXSTYLE WS_EX_CLIENTEDGE\nEND\n";
    NCModuleRessources module;
    CString erreur;
    ASSERT_TRUE(Lit(module, texte, erreur)) << erreur.c_str();
    EXPECT_EQ(module.GetChaine(7), CString("line\none\ttab \"quoted\" R\xe9seau xg"));
    EXPECT_FALSE(module.HasChaine(8));

    const std::vector<NCElementMenu>* menu = module.GetMenu(5);
    // ASSERT and not EXPECT, here and for the other getters, because the next lines dereference
    // the pointer and must not run on null.
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->size(), 1u);
    const NCElementMenu& fichier = (*menu)[0];
    EXPECT_EQ(fichier.texte, CString("&File"));
    // Three children: the item, the separator and the nested popup, whose own item is not counted
    // at this level.
    ASSERT_EQ(fichier.enfants.size(), 3u);
    EXPECT_EQ(fichier.enfants[0].id, UINT(ID_FILE_OPEN));
    EXPECT_EQ(fichier.enfants[0].texte, CString("&Open\tCtrl+O"));
    EXPECT_EQ(fichier.enfants[0].drapeaux, UINT(MF_CHECKED));
    EXPECT_EQ(fichier.enfants[1].drapeaux, UINT(MF_SEPARATOR));
    EXPECT_EQ(fichier.enfants[2].enfants.at(0).drapeaux, UINT(MF_GRAYED));

    const std::vector<ACCEL>* accelerateurs = module.GetAccelerateurs(5);
    ASSERT_NE(accelerateurs, nullptr);
    ASSERT_EQ(accelerateurs->size(), 3u);
    EXPECT_EQ((*accelerateurs)[0].key, WORD('O')); // a virtual key is the upper-case letter
    EXPECT_EQ((*accelerateurs)[0].fVirt, BYTE(FVIRTKEY | FCONTROL));
    EXPECT_EQ((*accelerateurs)[1].key, WORD(VK_F5));
    EXPECT_EQ((*accelerateurs)[1].cmd, WORD(43004));
    // Without VIRTKEY the key is a character and keeps its case, unlike the "o" above.
    EXPECT_EQ((*accelerateurs)[2].key, WORD('k'));

    const NCRessourceBarreOutils* barre = module.GetBarreOutils(5);
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(barre->largeur, 22);
    EXPECT_EQ(barre->hauteur, 24);
    // A separator is held as id 0 in its place among the buttons, and 0x10 is read as hexadecimal,
    // 16.
    EXPECT_EQ(barre->boutons, (std::vector<UINT>{1, 0, 16}));

    const NCModeleDialogue* dialogue = module.GetDialogue(9);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->titre, CString("Title"));
    // The text gives a position and a size, the rectangle holds edges: right = 10 + 100 = 110. In
    // the same way the control's bottom is 6 + 12 = 18.
    EXPECT_EQ(dialogue->rect.right, 110);
    EXPECT_EQ(dialogue->taillePolice, 9);
    ASSERT_EQ(dialogue->controles.size(), 1u);
    const NCControleModele& c = dialogue->controles[0];
    EXPECT_EQ(c.id, 1010);
    EXPECT_EQ(c.classe, CString("Edit"));
    EXPECT_EQ(c.rect.bottom, 18);
    // WS_CHILD is set though the text does not name it, and NOT WS_VISIBLE leaves the control
    // without that style.
    EXPECT_EQ(c.style, DWORD(WS_CHILD | WS_TABSTOP));
    EXPECT_EQ(c.styleEtendu, DWORD(WS_EX_CLIENTEDGE));
}

TEST(NCModuleRessourcesTest, ErrorsTellTheLineAndTheReason)
{
    const struct {
        const char* texte;
        const char* erreur;
    } cas[] = {
        {"STRINGTABLE\n  1 \"open\nEND\n", "line 2: unterminated text"},
        {"STRINGTABLE\n  1 \"a\"\n", "line 2: END missing at the end of the text"},
        {"MENU 3\n  ITEM \"no id\"\nEND\n", "line 2: ITEM needs an id and a text"},
        {"MENU 3\n  ITEM 4 \"x\" BOLD\nEND\n", "line 2: unknown menu option BOLD"},
        {"\n\nTOOLBAR 2\n  PUSH 3\nEND\n", "line 4: BUTTON id, SEPARATOR or END expected"},
        {"DIALOG 1 0 0 10\nEND\n", "line 1: DIALOG needs an id, x, y, width and height"},
        {"DIALOG 1 0 0 10 10\n  CONTROL 2 \"Edit\" \"\" 1 2 3 4 WS_TABSTOP |\nEND\n", "line 2: a style is missing"},
        {"DIALOG 1 0 0 10 10\n  CONTROL 2 \"Edit\" \"\" 1 2 3 4 WS_NOTHING\nEND\n", "line 2: unknown name WS_NOTHING"},
        {"ACCELERATORS 1\n  \"ab\" 3 VIRTKEY\nEND\n", "line 2: an accelerator key is one character"},
        {"BITMAP 4 PLACEHOLDER 16 0 2\n", "line 1: BITMAP needs a file"},
        {"ICON 4 \"x.ico\"\n", "line 1: unknown resource ICON"},
    };
    for (const auto& c : cas) {
        NCModuleRessources module;
        CString erreur;
        EXPECT_FALSE(Lit(module, c.texte, erreur)) << c.texte;
        // Position 0 means that the message begins with the expected text; it may go on after it.
        EXPECT_EQ(erreur.Find(c.erreur), 0) << erreur.c_str() << " | " << c.erreur;
    }
}

TEST(NCModuleRessourcesTest, CompiledInDescriptionHoldsTheTestApplication)
{
    const NCModuleRessources& module = RessourcesEssai();
    EXPECT_EQ(module.GetChaine(AFX_IDS_APP_TITLE), CString("Essai"));
    ASSERT_NE(module.GetMenu(131), nullptr);
    // Counts the entries of the bar alone, not the items inside its popups.
    EXPECT_EQ(module.GetMenu(131)->size(), 3u);
    ASSERT_NE(module.GetBarreOutils(128), nullptr);
    // Separators have an entry here as well, so eight entries can go with the strip of seven cells
    // checked below.
    EXPECT_EQ(module.GetBarreOutils(128)->boutons.size(), 8u);
    ASSERT_NE(module.GetDialogue(200), nullptr);
    EXPECT_EQ(module.GetDialogue(200)->controles.size(), 11u);
    // A dialog of an included description, using a name that the including one defines.
    ASSERT_NE(module.GetDialogue(230), nullptr);
    ASSERT_EQ(module.GetDialogue(230)->controles.size(), 1u);
    // The control is named in the description, so the id 1002 shows that the name was resolved
    // across the inclusion.
    EXPECT_EQ(module.GetDialogue(230)->controles[0].id, 1002);
    // Strings named by a C++ header's enumerators and defines.
    EXPECT_EQ(module.GetChaine(40123), CString("Prints\nPrint"));
    // 0x9C41 is 40001; the id is found by its value, however it was written.
    EXPECT_EQ(module.GetChaine(0x9C41), CString("Hexadecimal"));
    EXPECT_EQ(module.GetChaine(40126), CString("Defined"));
    // The placeholder strip of the toolbar: one 16 x 15 cell a button.
    const NCRessourceBitmap* bitmap = module.GetBitmap(128);
    ASSERT_NE(bitmap, nullptr);
    const QImage image = ImageDeDIB(bitmap->donnees, bitmap->taille);
    // Seven cells of 16 pixels side by side, 112 in all.
    EXPECT_EQ(image.width(), 16 * 7);
    EXPECT_EQ(image.height(), 15);
    // Light grey around each cell is the background; the cells differ.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFFu, 0xC0C0C0u);
    // Compares the same point of two neighbouring cells, the centre of the first at x = 8 and of
    // the second at x = 24. Equal colours would mean that the buttons cannot be told apart there.
    EXPECT_NE(image.pixel(8, 8), image.pixel(16 + 8, 8));
}

} // namespace
