/*
 * Checks saving and loading of files made of a fixed part and a run of element chapters. On
 * loading, the fixed part takes its chapters first and those left over are handed one at a time to
 * the chapter exchange; on saving, one call of that exchange writes all elements. A test subclass
 * records titles, elements, ignored chapters and hook calls, from which the tests read which path
 * a load took. They also fix the status codes and how versions are handled.
 */
#include "core/files/NCFileListe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/files/tests/NCFileTestOutils.h"

namespace {

// The position in this table is what IndiceElement returns, and 2, the size, stands for a name not
// found. An added kind needs the size in EchangeChapitre changed as well.
const char* const Sortes[] = {"Outil", "Porte"};

// A list file of elements "Element Outil" and "Element Porte", each with a key "Valeur".
class NCListeEssai : public NCFileListe {
public:
    explicit NCListeEssai(const char* version = "2.0") : NCFileListe("Liste Essai", version) {}

    int EchangeFichier() override
    {
        EchangeSection("General");
        return EchangeChaine("Titre", titre);
    }
    // The argument serves only when reading. Returning 0 marks the chapter as not handled, which
    // turns the status of Charge into 4 without stopping the load.
    int EchangeChapitre(NCFileChapitre* chapitre) override
    {
        if (IsEcriture()) {
            for (const auto& [sorte, valeur] : elements) {
                EchangeSection(CString("Element ") + sorte.c_str());
                // EchangeEntier takes a variable it could also fill, so the constant list entry is
                // copied first.
                int v = valeur;
                EchangeEntier("Valeur", v);
            }
            return 4;
        }
        EXPECT_EQ(chapitre, GetChapitreCourant());
        int sorte = chapitre->IndiceElement("", Sortes, 2);
        if (sorte == 2) {
            ignores.push_back(chapitre->GetNom().str());
            return 0;
        }
        int valeur = -1;
        EchangeEntier("Valeur", valeur);
        elements.emplace_back(Sortes[sorte], valeur);
        return 4;
    }
    // Takes the place of the normal exchange for an older major version. A result of 4 accepts the
    // file and reads the title alone; 0 lets a test play a refusal.
    int EchangeAncienneVersion(const CString& versionLue) override
    {
        ++nbAnciennes;
        versionAncienne = versionLue;
        if (resultatAncienne == 4) EchangeFichier();
        return resultatAncienne;
    }
    void ConvertitVersion(const CString&) override { ++nbConversions; }

    CString titre;
    std::vector<std::pair<std::string, int>> elements;
    std::vector<std::string> ignores;
    int nbAnciennes = 0;
    int nbConversions = 0;
    int resultatAncienne = 4;
    CString versionAncienne;
};

// The version given here is the one stored in the file, which lets the tests produce older files.
// The kinds alternate, so an exchange that grouped them would break the order expected later.
CString EcritListe(const DossierTemporaire& dossier, const char* version = "2.0")
{
    NCListeEssai liste(version);
    liste.titre = "mes outils";
    liste.elements = {{"Outil", 1}, {"Porte", 2}, {"Outil", 3}};
    CString chemin = dossier.Chemin("liste.lst");
    // EXPECT is needed here, as the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_EQ(liste.SauveSous(chemin), 0);
    return chemin;
}

TEST(NCFileListe, SaveWritesOneBlankLineFewerAndTheElementChapters)
{
    DossierTemporaire dossier;
    CString chemin = EcritListe(dossier);
    EXPECT_EQ(
        essai::LitFichier(chemin),
        "[[Liste Essai]]\n\n\n\n\n[Version]\n\nVersion ft = 0.2\nVersion = 2.0\n\n\n\n\n[General]\n\nTitre = mes "
        "outils\n"
        "\n\n[Element Outil]\n\nValeur = 1\n\n\n[Element Porte]\n\nValeur = 2\n\n\n[Element Outil]\n\nValeur = 3\n");
}

TEST(NCFileListe, LoadHandsEveryChapterLeftOverToTheSubclassInFileOrder)
{
    DossierTemporaire dossier;
    CString chemin = EcritListe(dossier);
    NCListeEssai liste;
    // Set beforehand to show that a successful load clears the flag.
    liste.SetModifie(true);
    ASSERT_EQ(liste.Charge(chemin), 0);
    EXPECT_STREQ(liste.titre, "mes outils");
    EXPECT_EQ(liste.elements, (std::vector<std::pair<std::string, int>>{{"Outil", 1}, {"Porte", 2}, {"Outil", 3}}));
    EXPECT_TRUE(liste.ignores.empty());
    EXPECT_FALSE(liste.IsModifie());
    EXPECT_EQ(liste.GetChapitres().GetNombre(), 0u);
}

TEST(NCFileListe, AChapterNoExchangeHandlesGivesFourAndTheRestIsLoaded)
{
    DossierTemporaire dossier;
    CString chemin = EcritListe(dossier);
    // The first "General" was already taken by EchangeFichier, so the title stays "mes outils" and
    // the second one reaches EchangeChapitre. Names arrive there in lower case.
    std::string texte = essai::LitFichier(chemin) + "\n[Inconnu]\nx = 1\n[General]\nTitre = second\n";
    essai::EcritFichier(chemin, texte);
    NCListeEssai liste;
    EXPECT_EQ(liste.Charge(chemin), 4);
    EXPECT_EQ(liste.elements.size(), 3u);
    EXPECT_STREQ(liste.titre, "mes outils");
    EXPECT_EQ(liste.ignores, (std::vector<std::string>{"inconnu", "general"}))
        << "the second occurrence of a selected chapter is left to the element exchange";
}

TEST(NCFileListe, StatusCodesOfHeaderAndVersion)
{
    DossierTemporaire dossier;
    NCListeEssai liste;
    // The codes seen here: 5 for no usable file or another type, 4 for a missing version chapter,
    // 2 for format version 0.3 where saves write 0.2, and 1 for a failed save.
    EXPECT_EQ(liste.Charge(""), 5);
    EXPECT_EQ(liste.Charge(dossier.Chemin("absent.lst")), 5);
    EXPECT_EQ(liste.Charge(essai::Fixture("sans_version.chp")), 5) << "header of another type";
    essai::EcritFichier(dossier.Chemin("a.lst"), "[[Liste Essai]]\n[General]\nTitre = t\n");
    EXPECT_EQ(liste.Charge(dossier.Chemin("a.lst")), 4);
    essai::EcritFichier(dossier.Chemin("b.lst"), "[[Liste Essai]]\n[Version]\nVersion ft = 0.3\n");
    EXPECT_EQ(liste.Charge(dossier.Chemin("b.lst")), 2);
    EXPECT_EQ(liste.SauveSous(""), 1);
    EXPECT_EQ(liste.SauveSous(dossier.Chemin("absent/x.lst")), 1);
}

TEST(NCFileListe, OldMajorVersionIsHandledByTheOldVersionExchangeOnly)
{
    DossierTemporaire dossier;
    CString chemin = EcritListe(dossier, "1.4");
    NCListeEssai liste("2.0");
    ASSERT_EQ(liste.Charge(chemin), 0);
    EXPECT_EQ(liste.nbAnciennes, 1);
    EXPECT_STREQ(liste.versionAncienne, "1.4");
    EXPECT_STREQ(liste.titre, "mes outils");
    EXPECT_TRUE(liste.elements.empty()) << "no per-chapter pass after the old-version exchange";

    // A refusal gives status 2 and leaves the modified flag as it was.
    NCListeEssai refuse("2.0");
    refuse.resultatAncienne = 0;
    refuse.SetModifie(true);
    EXPECT_EQ(refuse.Charge(chemin), 2);
    EXPECT_TRUE(refuse.IsModifie());
    EXPECT_GT(refuse.GetChapitres().GetNombre(), 0u) << "chapters stay after status 2";
}

TEST(NCFileListe, MinorVersionIsConvertedAndMarkedModified)
{
    DossierTemporaire dossier;
    CString chemin = EcritListe(dossier, "2.0");
    // Same major version, 2, but an older minor one: the normal exchange runs, then the object
    // counts as modified because it no longer matches its file.
    NCListeEssai liste("2.3");
    ASSERT_EQ(liste.Charge(chemin), 0);
    EXPECT_EQ(liste.elements.size(), 3u);
    EXPECT_EQ(liste.nbConversions, 1);
    EXPECT_TRUE(liste.IsModifie());
}

TEST(NCFileListe, WithoutConversionASaveKeepsTheVersionRead)
{
    DossierTemporaire dossier;
    CString chemin = EcritListe(dossier, "1.4");
    NCListeEssai liste("2.0");
    // With conversion off, a 1.4 file goes through the normal chapter pass, not the old-version
    // exchange, and a save writes 1.4 again. Turning conversion on makes the next save write the
    // class version, 2.0.
    liste.SetConversion(false);
    ASSERT_EQ(liste.Charge(chemin), 0);
    EXPECT_EQ(liste.nbAnciennes, 0);
    EXPECT_EQ(liste.elements.size(), 3u);
    ASSERT_EQ(liste.Sauve(), 0);
    EXPECT_NE(essai::LitFichier(chemin).find("\nVersion = 1.4\n"), std::string::npos);

    liste.SetConversion(true);
    ASSERT_EQ(liste.Sauve(), 0);
    EXPECT_NE(essai::LitFichier(chemin).find("\nVersion = 2.0\n"), std::string::npos);
}

} // namespace
