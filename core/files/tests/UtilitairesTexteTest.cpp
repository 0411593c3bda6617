/*
 * Checks the text helpers with tables of input and expected result: path pieces, cutting into
 * tokens or lines, searches, environment references and the readers of old line formats. Several
 * helpers work in place or move a position that the caller passes again, so the tests look at the
 * arguments afterwards as well as at the return value. The cutting tests reuse one list for a
 * whole table, which also checks that an earlier result does not leak into the next.
 */
#include "core/files/UtilitairesTexte.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

// Copies just the GetNombre() pieces in use, so that a whole cut is compared, and printed on
// failure, as one vector.
std::vector<std::string> Morceaux(NCListeTabFixe<CString>& liste)
{
    std::vector<std::string> r;
    for (UINT i = 0; i < liste.GetNombre(); ++i) r.push_back(liste.Element(i)->str());
    return r;
}

TEST(UtilitairesTexte, PathPieces)
{
    // ExtraitNomFichier also rewrites its argument, turning each / into a backslash.
    CString chemin("C:/data/plan.ovn");
    EXPECT_EQ(ExtraitNomFichier(chemin), "plan.ovn");
    EXPECT_EQ(chemin, "C:\\data\\plan.ovn");
    CString nu("plan.ovn");
    EXPECT_EQ(ExtraitNomFichier(nu), "plan.ovn");

    // One separator goes per call: of the two at the end, one stays.
    CString fin("C:\\a\\\\");
    SupprimeSeparateurFinal(fin);
    EXPECT_EQ(fin, "C:\\a\\");
    CString debut("/a/");
    SupprimeSeparateurInitial(debut);
    EXPECT_EQ(debut, "a/");
    CString vide;
    SupprimeSeparateurFinal(vide);
    SupprimeSeparateurInitial(vide);
    EXPECT_EQ(vide, "");

    CString texte("a,b,,c");
    SupprimeCaractere(texte, ',');
    EXPECT_EQ(texte, "abc");
}

TEST(UtilitairesTexte, CountsOccurrencesAndLines)
{
    // Matches do not overlap: "aa" fits "aaaa" at three places but counts 2.
    EXPECT_EQ(CompteOccurrences("aaaa", "aa"), 2);
    EXPECT_EQ(CompteOccurrences("abcabc", "c"), 2);
    EXPECT_EQ(CompteOccurrences("abc", ""), 0);
    EXPECT_EQ(CompteLignes("a\nb\n"), 2);
    // Line feeds are counted, not lines: the unterminated "b" adds nothing, although DecoupeLignes
    // would make it a piece.
    EXPECT_EQ(CompteLignes("a\r\nb"), 1);
}

TEST(UtilitairesTexte, CutsAtACharacter)
{
    // The separator opens the piece that follows it, so joining the pieces restores the text. A
    // separator in first place makes no empty piece before it, but an empty text still gives one
    // empty piece.
    struct {
        const char* texte;
        char c;
        std::vector<std::string> attendu;
    } cas[] = {
        {"-u user1 -j plan", '-', {"-u user1 ", "-j plan"}},
        {"x -u a", '-', {"x ", "-u a"}},
        {"a--b", '-', {"a", "-", "-b"}},
        {"abc", '-', {"abc"}},
        {"", '-', {""}},
        {"-", '-', {"-"}},
    };
    // The text put at index 5 must not show up in any later result.
    NCListeTabFixe<CString> liste(4);
    *liste.Element(5) = "old";
    for (const auto& c : cas) {
        Decoupe(c.texte, c.c, liste);
        EXPECT_EQ(Morceaux(liste), c.attendu) << c.texte;
    }
}

TEST(UtilitairesTexte, CutsIntoLines)
{
    // Here the separator closes its piece instead, and a final line feed is not followed by an
    // empty piece.
    struct {
        const char* texte;
        std::vector<std::string> attendu;
    } cas[] = {
        {"a\nb", {"a\n", "b"}},
        {"a\n", {"a\n"}},
        {"\n\nx", {"\n", "\n", "x"}},
        {"", {""}},
    };
    NCListeTabFixe<CString> liste(2);
    for (const auto& c : cas) {
        DecoupeLignes(c.texte, liste);
        EXPECT_EQ(Morceaux(liste), c.attendu) << c.texte;
    }
}

TEST(UtilitairesTexte, FindsTheLastOccurrenceEndingAtOrBeforeAPosition)
{
    // The position bounds the last character of the match, while the result is its start. In
    // "abcabc" the second "bc" covers 4 and 5, so position 5 finds 4 but position 4 falls back to
    // 1. A position equal to the length is refused, not clamped.
    struct {
        const char* texte;
        const char* cherche;
        int position;
        int attendu;
    } cas[] = {
        {"abcabc", "bc", 5, 4},  {"abcabc", "bc", 4, 1},   {"abcabc", "bc", 3, 1}, {"abcabc", "bc", 0, -1},
        {"abcabc", "bc", 6, -1}, {"abcabc", "bc", -1, -1}, {"abcabc", "", 3, -1},  {"ab", "abc", 1, -1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ChercheDernier(c.texte, c.cherche, c.position), c.attendu) << c.cherche << " at " << c.position;
}

TEST(UtilitairesTexte, TellsTheEndOfAToken)
{
    // A word goes on when its last character and the next are both digits or both letters: "G1"
    // does not end in "G10" but does in "G1X", and "G" does not end in "GX". The end of the text
    // ends a word.
    struct {
        const char* texte;
        int position;
        const char* mot;
        bool attendu;
    } cas[] = {
        {"G10", 0, "G1", false}, {"G1X", 0, "G1", true}, {"G1", 0, "G1", true},    {"G1 X", 0, "G1", true},
        {"GX", 0, "G", false},   {"G1", 0, "G", true},   {"M3 S", 0, "M3 ", true}, {"X10", 1, "1", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(IsFinDeMot(c.texte, c.position, c.mot), c.attendu) << c.mot << " in " << c.texte;
}

TEST(UtilitairesTexte, DigitsAtTheEnds)
{
    EXPECT_TRUE(FinitParChiffre("G01"));
    EXPECT_FALSE(FinitParChiffre("G01X"));
    EXPECT_FALSE(FinitParChiffre(""));
    EXPECT_TRUE(CommenceParChiffre("1a"));
    EXPECT_FALSE(CommenceParChiffre("a1"));
    EXPECT_FALSE(CommenceParChiffre(""));
}

TEST(UtilitairesTexte, ExpandsEnvironmentReferences)
{
    const ReglageEnvironnement lecteur("ORVTEST_DRIVE", "C:");
    const ReglageEnvironnement chemin("ORVTEST_PATH", "\\Users\\demo");
    const ReglageEnvironnement imbrique("ORVTEST_NESTED", "%ORVTEST_DRIVE%\\x");
    const ReglageEnvironnement soiMeme("ORVTEST_SELF", "a%ORVTEST_SELF%");
    const ReglageEnvironnement boucle("ORVTEST_LOOP", "%ORVTEST_LOOP%");
    const ReglageEnvironnement pourcent("ORVTEST_PERCENT", "100%");
    const ReglageEnvironnement absent("ORVTEST_UNSET", nullptr);
    // An unset variable stops the expansion: ORVTEST_PATH stays as written after ORVTEST_UNSET,
    // though it has a value. Values are expanded in turn, so ORVTEST_NESTED gives C:\x.
    struct {
        const char* texte;
        const char* attendu;
    } cas[] = {
        {"%ORVTEST_DRIVE%%ORVTEST_PATH%\\data", "C:\\Users\\demo\\data"},
        {"no reference", "no reference"},
        {"50% off", "50% off"},
        {"%ORVTEST_DRIVE%\\%ORVTEST_UNSET%\\%ORVTEST_PATH%", "C:\\%ORVTEST_UNSET%\\%ORVTEST_PATH%"},
        {"%%", "%%"},
        {"%ORVTEST_NESTED%", "C:\\x"},
        {"%ORVTEST_PERCENT%", "100%"},
        {"%ORVTEST_LOOP%", "%ORVTEST_LOOP%"},
    };
    for (const auto& c : cas) EXPECT_EQ(ExpandeVariables(c.texte), c.attendu) << c.texte;

    // A variable that grows itself is expanded a bounded number of times.
    CString soi = ExpandeVariables("%ORVTEST_SELF%");
    // Each pass puts one more "a" before the 14-character reference. A position above 0 shows that
    // at least one pass ran, and the length limit allows 85 at most.
    EXPECT_TRUE(soi.Find("%ORVTEST_SELF%") > 0);
    EXPECT_LT(soi.GetLength(), 100);
}

TEST(UtilitairesTexte, SortsByCharacterCodes)
{
    EXPECT_TRUE(IsAvant("Abc", "abc"));
    // Equal texts must give false, as a sort needs a strict order.
    EXPECT_FALSE(IsAvant("abc", "abc"));
    EXPECT_TRUE(IsAvant("ab", "abc"));
    // Bytes compare as unsigned; as a signed char, 0xE9 would be negative and come before "z".
    EXPECT_TRUE(IsAvant("z", "\xe9"));
}

TEST(UtilitairesTexte, ReadsTokensOfOldLineFormats)
{
    char sortie[64];
    // Blanks, tabs, quotes and the non-ASCII byte are dropped and letters lowered. The return
    // value is true when nothing is left.
    EXPECT_FALSE(NormaliseMot(" \"Tool\tNAME\xe9\" ", sortie));
    EXPECT_STREQ(sortie, "toolname");
    EXPECT_TRUE(NormaliseMot(" \" ", sortie));
    EXPECT_STREQ(sortie, "");

    // The result is the position just after the = sign, found here at index 5. 0 means there is
    // none, and the key then takes the whole text without its blanks.
    EXPECT_EQ(LitCleAvantEgal(" a b = 3", sortie), 6);
    EXPECT_STREQ(sortie, "ab");
    EXPECT_EQ(LitCleAvantEgal(" a b 3", sortie), 0);
    EXPECT_STREQ(sortie, "ab3");

    // Trailing blanks are dropped but leading ones kept, and the second field ends at the next
    // comma. A field is cut at 199 characters.
    EXPECT_EQ(ChampAvantVirgule("first  , second ,third"), "first");
    EXPECT_EQ(ChampApresVirgule("first  , second ,third"), " second");
    EXPECT_EQ(ChampApresVirgule("first, last  "), " last");
    EXPECT_EQ(ChampApresVirgule("no comma"), "");
    EXPECT_EQ(ChampAvantVirgule(std::string(300, 'x').c_str()).GetLength(), 199);

    // The sign is ignored, and too large a number is brought to the int bound.
    EXPECT_EQ(LitPremierEntier("axe -12"), 12);
    EXPECT_EQ(LitPremierEntier("none"), 0);
    EXPECT_EQ(LitPremierEntier("n 99999999999999"), 2147483647);

    // position is both start and result: it stops after the digits read, so repeated calls walk
    // through the text. A failure sets valeur to 0 and does not keep the last number.
    int position = 0, valeur = -1;
    EXPECT_TRUE(LitEntierSuivant("x12 y 7", position, valeur));
    EXPECT_EQ(valeur, 12);
    EXPECT_EQ(position, 3);
    EXPECT_TRUE(LitEntierSuivant("x12 y 7", position, valeur));
    EXPECT_EQ(valeur, 7);
    EXPECT_EQ(position, 7);
    EXPECT_FALSE(LitEntierSuivant("x12 y 7", position, valeur));
    EXPECT_EQ(valeur, 0);
    position = 0;
    EXPECT_FALSE(LitEntierSuivant("abc", position, valeur));

    int suivant = 0;
    float nombre = -1.0f;
    // The number takes indexes 0 to 4 and the comma index 5, so the next field starts at 6. A
    // token that is no number gives 0 and is still passed, as "x" shows.
    LitNombreJeton("-12.5,3", 0, suivant, nombre);
    EXPECT_FLOAT_EQ(nombre, -12.5f);
    EXPECT_EQ(suivant, 6);
    LitNombreJeton("-12.5,3", suivant, suivant, nombre);
    EXPECT_FLOAT_EQ(nombre, 3.0f);
    EXPECT_EQ(suivant, 7) << "the end of the text is not passed";
    LitNombreJeton("+.5 x", 0, suivant, nombre);
    EXPECT_FLOAT_EQ(nombre, 0.5f);
    LitNombreJeton("x", 0, suivant, nombre);
    EXPECT_FLOAT_EQ(nombre, 0.0f);
    EXPECT_EQ(suivant, 1);

    int p = 42;
    EXPECT_EQ(ChercheMotCle("goto", 3, p), 0);
    EXPECT_EQ(p, 42);
    EXPECT_EQ(TexteMotCle(3), nullptr);
}

} // namespace
