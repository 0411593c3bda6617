/*
 * Checks the page layout by comparing the calls a recording printer received with the exact texts
 * and positions expected. The ImpressionTest fixture installs a printer hook and a dialog hook
 * before each test; a print then runs through a Relais into g_imprimante, which the test reads
 * afterwards. A recorded text reads as page, x, y, alignment and text. The last test stands
 * outside the fixture because it needs the printer hook to be null, so that a real PDF file is
 * written.
 */
#include "services/printing/ImpressionListes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/containers/NCListeS.h"
#include "platform/print/ImprimanteEnregistreuse.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/registry/NCRegistre.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

using Textes = std::vector<std::string>;

// Pages of 1000 x 1300 dots (1000 usable), characters 10 wide, lines 100 high. The printing
// deletes the printer it is given, so it is given a relay to the test's recording printer.
std::unique_ptr<ImprimanteEnregistreuse> g_imprimante;
bool g_sansImprimante = false;
bool g_reponseDialogue = true;
int g_dialogues = 0;

// Holds a reference only: ImprimeListe deletes the relay at its end, while the recorder and its
// calls stay for the test to read. The recorder therefore has to outlive every relay to it.
class Relais : public NCImprimante {
public:
    explicit Relais(NCImprimante& c) : m(c) {}
    int GetDeviceCaps(int i) override { return m.GetDeviceCaps(i); }
    bool GetTextExtent(const char* t, int& l, int& h) override { return m.GetTextExtent(t, l, h); }
    void SetTextAlign(int a) override { m.SetTextAlign(a); }
    bool TextOut(int x, int y, const char* t) override { return m.TextOut(x, y, t); }
    bool SelectFont(const char* n, int h) override { return m.SelectFont(n, h); }
    void SelectDefaultFont() override { m.SelectDefaultFont(); }
    bool StartDoc(const char* n) override { return m.StartDoc(n); }
    bool StartPage() override { return m.StartPage(); }
    bool EndPage() override { return m.EndPage(); }
    bool EndDoc() override { return m.EndDoc(); }

private:
    NCImprimante& m;
};

NCImprimante* Imprimante() { return g_sansImprimante ? nullptr : new Relais(*g_imprimante); }

bool Dialogue()
{
    ++g_dialogues;
    return g_reponseDialogue;
}

class ImpressionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_imprimante = std::make_unique<ImprimanteEnregistreuse>(1000, 1300, 10, 100);
        CrochetImprimante = Imprimante;
        CrochetDialogueImpression = Dialogue;
        g_sansImprimante = false;
        g_reponseDialogue = true;
        g_dialogues = 0;
    }
    // The hooks and the forced registry values are global to the process. Left in place, the
    // printer hook would keep the PDF test from reaching the work folder, and forced values would
    // hide the registry from later tests.
    void TearDown() override
    {
        CrochetImprimante = nullptr;
        CrochetDialogueImpression = nullptr;
        NCRegistre::OublieValeursForcees();
    }
    static void Lignes(CStringList& l, int n)
    {
        for (int i = 1; i <= n; ++i) l.AddTail(("L" + std::to_string(i)).c_str());
    }
    static const Textes& Dessins() { return g_imprimante->GetTextes(); }
};

// With no line to place, the number is still drawn in the middle (1000 / 2) and at 1000 + 150, and
// no title is drawn for an empty text.
TEST_F(ImpressionTest, ListeVideAvecNumerosUnePageAvecLeNumero)
{
    CStringList l;
    EXPECT_TRUE(ImprimeListe(l, "", true, false, false));
    EXPECT_EQ(g_imprimante->GetAppels(), (Textes{"StartDoc _print test", "StartPage", "TextOut 500 1150 C 1",
                                                 "DefaultFont", "EndPage", "EndDoc"}));
}

// The first line stands at 3 x 100 + 150 = 450. L6 ends at 900 and still fits; L7 would end at
// 1000, the limit, so it opens page 2 under a second title.
TEST_F(ImpressionTest, TitreEnTeteDeChaquePageSansNumeros)
{
    CStringList l;
    Lignes(l, 7);
    EXPECT_TRUE(ImprimeListe(l, "T", false, false, false));
    EXPECT_EQ(Dessins(), (Textes{"1 500 150 C T", "1 75 450 L L1", "1 75 550 L L2", "1 75 650 L L3", "1 75 750 L L4",
                                 "1 75 850 L L5", "1 75 950 L L6", "2 500 150 C T", "2 75 450 L L7"}));
    EXPECT_EQ(g_imprimante->GetPagesTerminees(), 2);
}

// The limit is now 800 and L5 would reach it, so page 1 holds four lines instead of six. Its
// number comes before the first text of page 2.
TEST_F(ImpressionTest, NumerosCoupentLaPage200PlusTot)
{
    CStringList l;
    Lignes(l, 7);
    EXPECT_TRUE(ImprimeListe(l, "", true, false, false));
    EXPECT_EQ(Dessins(), (Textes{"1 75 450 L L1", "1 75 550 L L2", "1 75 650 L L3", "1 75 750 L L4", "1 500 1150 C 1",
                                 "2 75 450 L L5", "2 75 550 L L6", "2 75 650 L L7", "2 500 1150 C 2"}));
}

// Lines are 40 high here, but "x" cannot be measured and counts as 100: it starts at 300 + 150 and
// "y" follows 100 lower. With the true height, "x" would stand at 3 x 40 + 150 = 270.
TEST_F(ImpressionTest, MesureRateeCompteCent)
{
    g_imprimante = std::make_unique<ImprimanteEnregistreuse>(1000, 1300, 10, 40);
    g_imprimante->EchecMesure("x");
    CStringList l;
    l.AddTail("x");
    l.AddTail("y");
    EXPECT_TRUE(ImprimeListe(l, "", false, false, false));
    EXPECT_EQ(Dessins(), (Textes{"1 75 450 L x", "1 75 550 L y"}));
}

TEST_F(ImpressionTest, CoupeLigneAuDernierBlancQuiConvient)
{
    struct Cas {
        const char* ligne;
        bool coupee;
        const char* debut;
        const char* reste;
    };
    // Ten characters fit. The first case is exactly ten and stays whole; a word of fourteen is cut
    // after ten without losing a character. In the last case, twelve blanks and "x", the blank at
    // index 10 is dropped, which leaves ten blanks and the rest " x".
    const Cas cas[] = {
        {"aaaa bbbbb", false, "aaaa bbbbb", ""},          {"aaaa bbbbb c", true, "aaaa bbbbb", "c"},
        {"aa bb cc dd ee", true, "aa bb cc", "dd ee"},    {"abcdefghijklmn", true, "abcdefghij", "klmn"},
        {"aaaaaaaaaaaa bb", true, "aaaaaaaaaa", "aa bb"}, {"            x", true, "          ", " x"},
    };
    for (const auto& c : cas) {
        CString ligne(c.ligne), reste;
        EXPECT_EQ(CoupeLigne(ligne, reste, 100, *g_imprimante), c.coupee) << c.ligne;
        EXPECT_EQ(ligne, c.debut) << c.ligne;
        EXPECT_EQ(reste, c.reste) << c.ligne;
    }
}

// The 35 letters need three cuts (10, 10, 10, 5). The sentence needs two: "three four" is exactly
// ten wide and stays together, and "five six" is what remains.
TEST_F(ImpressionTest, CoupeLignesTermineEtCompteLesAjouts)
{
    CStringList l;
    l.AddTail("short");
    l.AddTail(std::string(35, 'w').c_str());
    l.AddTail("one two three four five six");
    EXPECT_EQ(CoupeLignes(l, 100, *g_imprimante), 3 + 2);
    Textes r;
    for (POSITION p = l.GetHeadPosition(); p;) r.push_back(l.GetNext(p).str());
    EXPECT_EQ(r, (Textes{"short", std::string(10, 'w'), std::string(10, 'w'), std::string(10, 'w'), std::string(5, 'w'),
                         "one two", "three four", "five six"}));
}

// The line is 91 characters, 910 wide, against 1000 - 150 = 850, so it is cut at its blank; at the
// full page width it would have stayed in one piece.
TEST_F(ImpressionTest, LignesLonguesCoupeesALaLargeurMoins150)
{
    CStringList l;
    l.AddTail((std::string(80, 'a') + " " + std::string(10, 'b')).c_str());
    EXPECT_TRUE(ImprimeListe(l, "", false, false, false));
    EXPECT_EQ(Dessins(), (Textes{"1 75 450 L " + std::string(80, 'a'), "1 75 550 L " + std::string(10, 'b')}));
}

// A refused dialog stops the print before StartDoc, so nothing is recorded. The later prints pass
// false for the dialog, which leaves the count at 1, and the last one fails because the hook gives
// no printer.
TEST_F(ImpressionTest, DialogueAnnuleOuSansImprimante)
{
    CStringList l;
    Lignes(l, 1);
    g_reponseDialogue = false;
    EXPECT_FALSE(ImprimeListe(l, "", false, true, false));
    EXPECT_TRUE(g_imprimante->GetAppels().empty());
    EXPECT_TRUE(ImprimeListe(l, "", false, false, false));
    EXPECT_EQ(g_dialogues, 1);
    g_sansImprimante = true;
    EXPECT_FALSE(ImprimeListe(l, "", false, false, false));
}

TEST_F(ImpressionTest, PoliceDuRegistre)
{
    NCRegistre::SetValeurForcee("SIZE", "12");
    NCRegistre::SetValeurForcee("FONT", "Courier New Extra Long Face Name For Tests");
    CStringList l;
    Lignes(l, 2);
    EXPECT_TRUE(ImprimeListe(l, "", false, false, true));
    // The font is the second call, right after StartDoc, and its name keeps 31 characters. The
    // positions below prove that the measuring used it: 3 x 120 + 150 = 510, then 120 further
    // down.
    EXPECT_EQ(g_imprimante->GetAppels()[1], "Font Courier New Extra Long Face Nam 120");
    EXPECT_EQ(Dessins(), (Textes{"1 75 510 L L1", "1 75 630 L L2"}));
}

TEST_F(ImpressionTest, FichierTexteEtListeChainee)
{
    {
        const DossierTemporaire dossier;
        dossier.Ecrit("t.txt", "first\nsecond\n");
        EXPECT_TRUE(ImprimeFichierTexte(dossier.Win("t.txt"), "", false, false, false));
        EXPECT_EQ(Dessins(), (Textes{"1 75 450 L first ", "1 75 550 L second "}));
        EXPECT_FALSE(ImprimeFichierTexte(dossier.Win("none.txt"), "", false, false, false));
    }

    // A new recorder, so that the comparison below sees the second print alone.
    g_imprimante = std::make_unique<ImprimanteEnregistreuse>(1000, 1300, 10, 100);
    NCListeS<CString> s;
    *s.AjouteElement() = "a";
    *s.AjouteElement() = "b";
    EXPECT_TRUE(ImprimeListeChaines(&s, "", false, false, false));
    EXPECT_EQ(Dessins(), (Textes{"1 75 450 L a", "1 75 550 L b"}));
    EXPECT_FALSE(ImprimeListeChaines(nullptr, "", false, false, false));
}

std::vector<std::string> g_etats, g_boites;

// Without an installed printer the print is a PDF file of the work folder, a free name beside
// an earlier print, and the status line says where it went; a work folder that is not there
// prints nothing, and a box says so with the folder.
TEST(ImpressionPdf, SansCrochetUnPdfDansLeDossierDeTravail)
{
    const NCCrochetMessageEtat etatAvant = CrochetMessageEtat;
    const NCCrochetBoiteMessage boiteAvant = CrochetBoiteMessage;
    g_etats.clear();
    g_boites.clear();
    CrochetMessageEtat = [](const char* texte) { g_etats.push_back(texte); };
    CrochetBoiteMessage = [](const char* texte, const char*, UINT) {
        g_boites.push_back(texte);
        return IDOK;
    };
    const DossierTemporaire dossier;
    // Takes the first name, so the print has to go to impression1.pdf and leave this content
    // untouched.
    dossier.Ecrit("impression.pdf", "earlier print");
    CStringList l;
    l.AddTail("Hello");
    {
        const ReglageEnvironnement tmp("TMPDIR", dossier.Racine().c_str());
        EXPECT_TRUE(ImprimeListe(l, "Title", true, false, false));
    }
    EXPECT_EQ(dossier.Lit("impression.pdf"), "earlier print");
    EXPECT_EQ(dossier.Lit("impression1.pdf").substr(0, 4), "%PDF");
    ASSERT_EQ(g_etats.size(), 1u);
    EXPECT_EQ(g_etats[0], std::string(GetMessage(1, MsgImprimer::GROUPE, MsgImprimer::IMPRIME_DANS, 0).c_str()) + " " +
                              dossier.Win("impression1.pdf").c_str());
    EXPECT_TRUE(g_boites.empty());
    {
        // The folder does not exist, so no file name is found: the print fails with one box, and
        // the status line count stays at 1 from the first print.
        const ReglageEnvironnement tmp("TMPDIR", (dossier.Racine() + "/none").c_str());
        EXPECT_FALSE(ImprimeListe(l, "Title", true, false, false));
    }
    ASSERT_EQ(g_boites.size(), 1u);
    EXPECT_EQ(g_boites[0].rfind(GetMessage(1, MsgImprimer::GROUPE, MsgImprimer::RIEN_IMPRIME, 0).c_str(), 0), 0u)
        << g_boites[0];
    EXPECT_NE(g_boites[0].find("none"), std::string::npos) << g_boites[0];
    EXPECT_EQ(g_etats.size(), 1u);
    CrochetMessageEtat = etatAvant;
    CrochetBoiteMessage = boiteAvant;
}

} // namespace
