/*
 * Runs the file type tests on small files made in a temporary folder. Each case gives the content
 * and the expected answer, 1 for a recognised file and 0 for any other.
 */
#include "geometry/models/parts/TestsTypeFichier.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Opens the file in binary mode so that the test sees the bytes exactly as written. The answer -1
// for a file that cannot be opened matches neither 0 nor 1, so the case fails.
int Teste(int (*test)(FILE*), const std::string& contenu)
{
    DossierTemporaire dossier;
    FILE* f = fopen(dossier.Fichier("f", contenu).c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (!f) return -1;
    const int r = test(f);
    fclose(f);
    return r;
}

// 256 big-endian words of the given size with 1..5 at indices 16, 24, 32, 40 and 48.
std::string Cadds(int taille, int mots = 256)
{
    std::string s(size_t(taille) * size_t(mots), '\0');
    if (taille == 4) s[0] = char(0x80);
    for (int k = 0; k < 5; ++k) {
        const size_t i = size_t(16 + 8 * k) * size_t(taille);
        // The value goes into the last, lowest byte of its word. Words beyond the end are skipped:
        // with 40 words, indices 40 and 48 do not exist and the 4 and 5 are missing.
        if (i < s.size()) s[i + size_t(taille) - 1] = char(k + 1);
    }
    return s;
}

TEST(TestsTypeFichier, EachTestAcceptsItsFormatOnly)
{
    const std::string iges = std::string(72, ' ') + "S      1\n";
    struct Cas {
        const char* nom;
        int (*test)(FILE*);
        std::string contenu;
        int attendu;
    };
    // The wrong-word case changes byte 2 * 48 + 1 = 97, the low byte of word 48, from 5 to 6.
    const Cas cas[] = {
        {"iges", EstFichierIges, iges, 1},
        {"iges short line", EstFichierIges, std::string(70, ' ') + "S\n", 0},
        {"iges G in column 73", EstFichierIges, std::string(72, ' ') + "G      1\n", 0},
        {"step", EstFichierStep, "ISO-10303-21;\nHEADER;\n", 1},
        {"step after a blank line", EstFichierStep, "\nISO-10303-21;\n", 0},
        {"vrml 2", EstFichierVrml, "#VRML V2.0 utf8\n", 1},
        {"vrml 1", EstFichierVrml, "#VRML V1.0 ascii\n", 1},
        {"vrml lower case", EstFichierVrml, "#vrml v2.0 utf8\n", 0},
        {"cadds 16-bit", EstFichierCadds, Cadds(2), 1},
        {"cadds 32-bit", EstFichierCadds, Cadds(4), 1},
        {"cadds too short", EstFichierCadds, Cadds(2, 40), 0},
        {"cadds wrong word", EstFichierCadds, Cadds(2).replace(2 * 48 + 1, 1, 1, char(6)), 0},
        {"cadds empty", EstFichierCadds, "", 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(Teste(c.test, c.contenu), c.attendu) << c.nom;
}

TEST(TestsTypeFichier, StepTestRewindsFirst)
{
    DossierTemporaire dossier;
    FILE* f = fopen(dossier.Fichier("f", "ISO-10303-21;\n").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Moves past the "I", so a test that read on from there would miss the signature.
    fgetc(f);
    EXPECT_EQ(EstFichierStep(f), 1);
    fclose(f);
}

} // namespace
