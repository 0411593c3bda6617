// Page models read as text lines and pages written element by element: page names, the
// variable references of a model, the split of list values over pages, escaping, page
// numbers and follow-on copies; and the report's image store.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/tests/DossierTemporaire.h"
#include "services/documents/NomFichier.h"
#include "ui/reports/NCFileXsl.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/reports/NCVariablesRapport.h"

namespace {

// Each test gets its own fixture object, and so its own m_dossier. The page classes take the full
// path given by Win(), while the checks read the files back by their short name.
class PagesRapport : public testing::Test {
protected:
    // A model of those lines, loaded.
    void Modele(NCFileXsl& modele, const std::string& lignes, const std::string& nom = "Mod1.xsl")
    {
        // The file is written before it is loaded, so a second call with the same name replaces
        // the lines of the first; the loops over several models rely on that.
        m_dossier.Ecrit(nom, lignes);
        modele.SetNomFichier(m_dossier.Win(nom));
        // A failed assertion returns from this helper only: the calling test goes on with a model
        // that was not loaded.
        ASSERT_TRUE(modele.Charge());
    }

    // The element lines of a page, between its header and its closing lines.
    std::string Elements(const std::string& nom)
    {
        const std::string t = m_dossier.Lit(nom);
        const std::string debut = "    <DESCRIPTION>Document Shoplane</DESCRIPTION>\n";
        const size_t d = t.find(debut);
        const size_t f = t.rfind("  </ITEM>\n</AUCTIONBLOCK>\n");
        // 26 is the length of the two closing lines, 10 + 16 characters with their line ends, so
        // nothing may follow them. A malformed page comes back whole, which makes the comparison
        // fail and shows the text.
        if (d == std::string::npos || f == std::string::npos || f + 26 != t.size()) return "malformed:\n" + t;
        return t.substr(d + debut.size(), f - d - debut.size());
    }

    // The name has a space before it inside the quotes, as in " NCOutilNom__0__3", so the models
    // built here also check that this space is dropped.
    static std::string Reference(const char* nom, int premier, int dernier)
    {
        return "<td><xsl:value-of select=\" " + std::string(nom) + "__" + std::to_string(premier) + "__" +
               std::to_string(dernier) + "\" /></td>\n";
    }

    DossierTemporaire m_dossier;
};

TEST_F(PagesRapport, PageNames)
{
    // In turn: no PAGE line gives NoName; the first PAGE line wins over a later one; only the text
    // after the last colon counts, without its spaces; with no colon, the line itself is kept up
    // to its closing mark.
    const struct {
        const char* lignes;
        const char* nom;
    } cas[] = {
        {"<xsl:stylesheet>\n</xsl:stylesheet>\n", "NoName"},
        {"<html>\n  <!-- PAGE : Outils -->\n<!--PAGE:Autre-->\n", "Outils"},
        {"<!--PAGE:Plan : Machine  1-->\n", "Machine1"},
        {"<!-- PAGE -->\n", "<!--PAGE"},
    };
    for (const auto& c : cas) {
        NCFileXsl modele;
        Modele(modele, c.lignes);
        modele.LitNomPage();
        EXPECT_EQ(modele.GetNomPage(), c.nom) << c.lignes;
    }
    NCFileXsl modele;
    Modele(modele, "<!--PAGE : Outils -->\n");
    NCListeTabFixe<CString> choix;
    *choix.AjouteElement() = "outils";
    EXPECT_FALSE(modele.IsPageChoisie(choix)); // case counts
    *choix.AjouteElement() = "Outils";
    // One matching entry is enough: "outils" is still in the list ahead of "Outils".
    EXPECT_TRUE(modele.IsPageChoisie(choix));
}

TEST_F(PagesRapport, VariablesOfAModel)
{
    NCFileXsl modele;
    // References with the same name and first index merge and keep the largest second index: 3,
    // then 7, and the later 5 does not lower it. First index 1 makes a separate entry. The name in
    // plain text is ignored, and the select cut by a line end gives the nameless fourth entry.
    Modele(modele, Reference("NCOutilNom", 0, 3) + Reference("NCGammeNom", 0, 0) + Reference("NCOutilNom", 0, 7) +
                       Reference("NCOutilNom", 0, 5) + Reference("NCOutilNom", 1, 2) +
                       "<p>NCOutilNom without a tag</p>\n<xsl:value-of select=\"NCCassee\n\"/>\n");
    NCListeXslVariables variables;
    ASSERT_TRUE(modele.ListeVariables(variables));
    ASSERT_EQ(variables.GetNombre(), 4u);
    const struct {
        const char* nom;
        int premier;
        int second;
    } attendu[] = {{"NCOutilNom", 0, 7}, {"NCGammeNom", 0, 0}, {"NCOutilNom", 1, 2}, {"", 0, 0}};
    for (UINT i = 0; i < 4; ++i) {
        EXPECT_EQ(variables.Element(i)->GetNom(), attendu[i].nom) << i;
        EXPECT_EQ(variables.Element(i)->GetPremierIndice(), attendu[i].premier) << i;
        EXPECT_EQ(variables.Element(i)->GetSecondIndice(), attendu[i].second) << i;
    }
    // The maximum is taken over the entries of that name, here 7 and 2; -1 tells an absent name
    // from one whose only index is 0.
    EXPECT_EQ(modele.GetIndiceMax("NCOutilNom"), 7);
    EXPECT_EQ(modele.GetIndiceMax("NCAbsent"), -1);

    // A variable that takes no value is not recognised; a listed one follows its pages.
    NCImagesRapport images;
    EXPECT_EQ(modele.CalculeVariables(variables, images, 0, 0), 0);
    // The nameless entry still receives one value.
    EXPECT_EQ(variables.Element(3)->GetNbValeurs(), 1u);
}

TEST_F(PagesRapport, ListValuesSpreadOverPages)
{
    NCListeXslVariables variables;
    // This pointer is used again after three more elements are added, so adding to the list must
    // not move those already there.
    XslVariable* liste = variables.AjouteElement();
    *liste = XslVariable("NCOutilNom", 0, 2);
    // Indices 0 to 2 give three places a page, so the seven values fall as a, b, empty, then d, e,
    // f, then g. The empty value keeps its place but writes no element.
    for (const char* v : {"a", "b", "", "d", "e", "f", "g"}) liste->AjouteValeur(v);
    *variables.AjouteElement() = XslVariable("NCGammeNom", 0, 0); // no value: an empty element
    XslVariable* texte = variables.AjouteElement();
    *texte = XslVariable("NCSocieteNom", 0, 0);
    texte->AjouteValeur("R&D <Lyon> 100%");
    *variables.AjouteElement() = XslVariable(NomNumeroDePage, 0, 0);
    // Seven values in threes fill three pages, the first and two follow-on ones.
    EXPECT_EQ(PagesSuivantes(*liste), 2);

    NCFileXml page;
    page.SetNomFichier(m_dossier.Win("Pag1.xml"));
    // Variables with a single place are repeated on each page, even on page 3 where the list has
    // run out. The page number variable is in the list but writes nothing here; EcritNumerosDePage
    // adds its element later.
    const std::string fixes = "    <NCGammeNom__0__0></NCGammeNom__0__0>\n"
                              "    <NCSocieteNom__0__0>R&amp;D &lt;Lyon&gt; 100%</NCSocieteNom__0__0>\n";
    const std::string attendu[] = {
        "    <NCOutilNom__0__0>a</NCOutilNom__0__0>\n    <NCOutilNom__0__1>b</NCOutilNom__0__1>\n",
        "    <NCOutilNom__0__0>d</NCOutilNom__0__0>\n    <NCOutilNom__0__1>e</NCOutilNom__0__1>\n"
        "    <NCOutilNom__0__2>f</NCOutilNom__0__2>\n",
        "    <NCOutilNom__0__0>g</NCOutilNom__0__0>\n",
        "",
    };
    for (int p = 0; p < 4; ++p) {
        // The same file is written again for each page, so an element left from the page before
        // would show in the comparison.
        page.EcritPage(variables, p);
        EXPECT_EQ(Elements("Pag1.xml"), attendu[p] + fixes) << p;
    }
    // 59 characters are the XML declaration, 44 with its line end, and the opening tag, 15 with
    // its own.
    EXPECT_EQ(m_dossier.Lit("Pag1.xml").substr(0, 59),
              "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<AUCTIONBLOCK>\n");
}

TEST_F(PagesRapport, FollowOnPagesNeeded)
{
    // The places are second + 1. With three, 3 values fit exactly and 4 need one more page; with
    // two, 5 values need two more. A single place never spreads, and -1, which leaves no place at
    // all, must give 0 too.
    const struct {
        int second;
        int valeurs;
        int suivantes;
    } cas[] = {{2, 7, 2}, {2, 3, 0}, {2, 4, 1}, {0, 9, 0}, {1, 2, 0}, {1, 5, 2}, {-1, 5, 0}};
    for (const auto& c : cas) {
        XslVariable v("NCOutilNom", 0, c.second);
        for (int i = 0; i < c.valeurs; ++i) v.AjouteValeur("x");
        EXPECT_EQ(PagesSuivantes(v), c.suivantes) << c.second << " " << c.valeurs;
    }
}

TEST_F(PagesRapport, PageNumbersGoBeforeTheClosingLines)
{
    NCListeXslVariables variables;
    *variables.AjouteElement() = XslVariable("NCGammeNom", 0, 0);
    variables.Element(0)->AjouteValeur("g");
    NCListeTabFixe<NomFichier> pages;
    for (const char* nom : {"Pag1.xml", "Pag1_2.xml", "Pag2.xml"}) {
        NCFileXml page;
        page.SetNomFichier(m_dossier.Win(nom));
        page.EcritPage(variables, 0);
        *pages.AjouteElement() = NomFichier(m_dossier.Win(nom), "", "P");
    }
    *pages.AjouteElement() = NomFichier(m_dossier.Win("absente.xml"), "", "P");
    // The total is the argument, not the length of the list: four names are passed and the pages
    // read "/3". The rank comes from the position in the list, counted from 1.
    NCFileXml::EcritNumerosDePage(pages, 3);
    const char* noms[] = {"Pag1.xml", "Pag1_2.xml", "Pag2.xml"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Elements(noms[k]), "    <NCGammeNom__0__0>g</NCGammeNom__0__0>\n    <NCNumeroDePage__0__0>" +
                                         std::to_string(k + 1) + "/3</NCNumeroDePage__0__0>\n")
            << noms[k];
    EXPECT_FALSE(m_dossier.Existe("absente.xml")); // a page that cannot be read back is not made
}

TEST_F(PagesRapport, FollowOnCopiesAndRenames)
{
    NCFileXsl modele;
    Modele(modele, "<!--PAGE:A-->\n", "Mod3.xsl");
    m_dossier.Ecrit("Pag3.xml", "<AUCTIONBLOCK/>\n");
    // The last argument counts the copies to make, so 0 leaves the folder as it was.
    modele.CreePagesSuivantes(m_dossier.Win("Pag3.xml"), m_dossier.Win("Mod3.xsl"), 0);
    EXPECT_FALSE(m_dossier.Existe("Mod3_2.xsl"));
    modele.CreePagesSuivantes(m_dossier.Win("Pag3.xml"), m_dossier.Win("Mod3.xsl"), 2);
    // Copies are numbered from 2, the original being the first page: two copies end at _3.
    for (const char* nom : {"Mod3_2.xsl", "Mod3_3.xsl"}) EXPECT_EQ(m_dossier.Lit(nom), "<!--PAGE:A-->\n") << nom;
    for (const char* nom : {"Pag3_2.xml", "Pag3_3.xml"}) EXPECT_EQ(m_dossier.Lit(nom), "<AUCTIONBLOCK/>\n") << nom;
    EXPECT_FALSE(m_dossier.Existe("Mod3_4.xsl"));

    // Renaming: not over an existing file, not a missing one; to itself at once.
    EXPECT_FALSE(modele.Renomme(m_dossier.Win("Mod3_2.xsl")));
    // The file exists under its own name, so this case has to be accepted before an existing
    // target is refused.
    EXPECT_TRUE(modele.Renomme(modele.GetNomFichier()));
    EXPECT_TRUE(modele.Renomme(m_dossier.Win("fMod1.xsl")));
    // The object follows its file to the new name, which is why SupprimeFichier below removes
    // fMod1.xsl.
    EXPECT_EQ(modele.GetNomFichier(), m_dossier.Win("fMod1.xsl"));
    EXPECT_FALSE(m_dossier.Existe("Mod3.xsl"));
    modele.SupprimeFichier();
    EXPECT_FALSE(m_dossier.Existe("fMod1.xsl"));
    // The file has just been deleted, so there is nothing left to rename.
    EXPECT_FALSE(modele.Renomme(m_dossier.Win("Mod9.xsl")));
}

TEST_F(PagesRapport, ImportedPicturesOfAModel)
{
    NCFileXsl modele;
    // Pictures are numbered from 1 in a model and from 0 in the store: 03 marks index 2 and 10
    // marks index 9. 00 and 11 fall outside and are ignored.
    Modele(modele, "<img><xsl:value-of select=\"NCImportImage03__0__0\"/></img>\n"
                   "<xsl:value-of select=\"NCImportImage00__0__0\"/>\n"
                   "<xsl:value-of select=\"NCImportImage11__0__0\"/>\n"
                   "<xsl:value-of select=\"NCImportImage10__0__0\"/>\n");
    NCImagesRapport images;
    modele.MarqueImages(images);
    EXPECT_EQ(images.CompteImportsUtilises(), 2);
    for (int k = 0; k < NCImagesRapport::NombreImports; ++k)
        EXPECT_EQ(images.m_imports[k].utilise, k == 2 || k == 9) << k;
}

TEST(ImagesRapport, StoreAndCopies)
{
    NCImagesRapport images;
    EXPECT_EQ(images.CompteImagesCapturees() + images.CompteImportsUtilises() + images.CompteImportsAffectes(), 0);
    // With no clamp image expected, the answer is true: an empty list counts as complete.
    EXPECT_TRUE(images.IsToutesBrides());
    EXPECT_FALSE(images.MarqueImport(-1));
    EXPECT_FALSE(images.MarqueImport(10));

    DossierTemporaire dossier;
    dossier.Ecrit("captures/machine.jpg", "m");
    dossier.Ecrit("captures/brut.jpg", "b");
    dossier.Ecrit("import.jpg", "i");
    images.AjouteBruts(2);
    images.AjouteModeles(2);
    images.SetImageMachine(dossier.Win("captures/machine.jpg"));
    images.SetImageBrut(0, dossier.Win("captures/brut.jpg"));
    images.SetImageBrut(2, dossier.Win("captures/brut.jpg")); // past the end: nothing
    images.SetImageModele(0, dossier.Win("captures/machine.jpg"));
    // The path is recorded without the file being there; the copy at the end then fails for it.
    images.SetImageModele(1, dossier.Win("captures/absente.jpg"));
    images.SetImport(4, "import.jpg");
    EXPECT_EQ(images.m_bruts.Element(0)->nom, "brut.jpg");
    EXPECT_EQ(images.GetNomImport(4), "import.jpg"); // no backslash: its own name
    images.SetImport(4, dossier.Win("import.jpg"));
    // Two places were added and only the first was given an image.
    EXPECT_FALSE(images.IsToutesBruts());
    // The machine, one stock and two models make four; the import is not counted among the
    // captured images.
    EXPECT_EQ(images.CompteImagesCapturees(), 4);
    // The machine image and model 0 share this file.
    EXPECT_EQ(images.CompteUtilisations(dossier.Win("captures/machine.jpg")), 2);

    NCImagesRapport copie;
    copie = images;
    NCImagesRapport& meme = copie; // assigned to itself, it keeps its images
    copie = meme;
    EXPECT_EQ(copie.CompteImagesCapturees(), 4);
    copie.m_bEfface = true;
    // Emptying the copy must leave the original's images alone, as they are copied to the report
    // below. The erase flag is a setting and survives.
    copie.Vide();
    EXPECT_TRUE(copie.m_bEfface);
    EXPECT_EQ(copie.CompteImagesCapturees(), 0);

    // With the erase flag, the captured files copied go; the import and a failed copy stay.
    images.m_bEfface = true;
    images.CopieImages(dossier.Win("rapport") + "\\");
    for (const char* nom : {"rapport/machine.jpg", "rapport/brut.jpg", "rapport/import.jpg"})
        EXPECT_TRUE(dossier.Existe(nom)) << nom;
    // This file was used twice, so erasing it must not keep the second use from being copied or
    // handled.
    EXPECT_FALSE(dossier.Existe("captures/machine.jpg"));
    EXPECT_FALSE(dossier.Existe("captures/brut.jpg"));
    EXPECT_TRUE(dossier.Existe("import.jpg"));
}

} // namespace
