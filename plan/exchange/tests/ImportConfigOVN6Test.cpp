// Machining setups of the older version 6 converted into a plan of the user: the elements
// and their order, the stock shapes, part placements and fixtures, the copies of models,
// programs and machine folders, the tool library and its correctors, and what stops a
// conversion or is refused. The older installation is written by each test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "geometry/models/parts/NCPiece.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/exchange/ImportConfigOVN6.h"
#include "plan/exchange/tests/ImportEssai.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "tools/library/NCOutilLib.h"
#include "tools/model/NCOutil.h"

namespace {

// One line of an older tool list (the fixed columns the tool-list reader takes).
std::string LigneOutil(const char* nom, int numero)
{
    // One line is 230 characters and a newline, well inside the buffer. Each text column is
    // written with %-20.20s, which both pads and cuts to 20, so a long tool name cannot shift the
    // numeric columns after it.
    char t[512];
    std::snprintf(t, sizeof t,
                  "%-20.20s%-20.20s%5d%8d%7.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%-20.20s%10.3f%10.3f%10.3f%10d%10."
                  "3f%-20.20s%10.3f%10d\n",
                  nom, "", 1, numero, 20.0, 50.0, 5.0, 1.0, 0.0, 0.0, 0.0, "", 0.0, 0.0, 0.0, 0, 0.0, "", 0.0, 0);
    return t;
}

// The keyword is looked up by number, so the tests never spell it out. Callers append the index of
// the object themselves: Cle(790) + "2" is the line of part 2.
std::string Cle(int numero) { return MotCleOVN6(numero); }

// The older installation lies under v6/ and the user's folders under b/. The conversion fills them
// by kind: 4 fixtures, 5 stocks, 6 plans, 7 machines, 8 models, 9 tool libraries, 10 parts, 11
// programs.
class ImportConfigOVN6Test : public ImportEssai {
protected:
    void SetUp() override
    {
        // Comes first because it creates the user and the recorded boxes. The answer is yes, so a
        // test may convert the same configuration again and have its earlier plan replaced.
        Prepare(IDYES);
        // The older installation: its folders named by the environment file.
        const char* cles[][2] = {{"XHMAPT", "apt"},   {"XHMATT", "att"},     {"XHMCLP", "clp"},
                                 {"XHMCONF", "conf"}, {"VIDOZ", "vidoz"},    {"XHMODEL", "model"},
                                 {"XHMNCT", "nct"},   {"XHMOUTIL", "outil"}, {"XHMVAR", "var"}};
        std::string environnement;
        for (const auto& [cle, dossier] : cles) {
            d.CreeDossier(std::string("v6/") + dossier + "/");
            environnement +=
                std::string(cle) + " = " + SansSeparateurFinal(d.Win(std::string("v6/") + dossier + "/")) + "\n";
        }
        // The data file has to exist: a conversion whose environment names a missing one stops
        // with 0.
        d.Ecrit("v6/data.dat", "donnees\n");
        environnement += "XHMDATA = " + std::string(d.Win("v6/data.dat").c_str()) + "\n";
        d.Ecrit("v6/orvanix.env", environnement);
        d.Ecrit("v6/model/bloc.igs", "modele");
        d.Ecrit("v6/model/mors.igs", "mors");
        d.Ecrit("v6/nct/O1.iso", "G0 X0\n");
    }
    // Drops one final backslash, since the environment file names its folders without it. The
    // emptiness test guards back(), which is undefined on an empty string.
    static std::string SansSeparateurFinal(const CString& c)
    {
        std::string s = c.c_str();
        if (!s.empty() && s.back() == '\\') s.pop_back();
        return s;
    }
    // Returns the converter's own result, 1 when a plan was converted and 0 when it stopped. The
    // plan takes its name from the configuration: atelier.cnf gives b/6/atelier.ovn.
    int Convertit(const std::string& lignes, const std::string& nom = "atelier.cnf")
    {
        d.Ecrit("v6/conf/" + nom, lignes);
        return ImporteConfigOVN6(m_b, d.Win("v6/conf/" + nom), d.Win("v6/orvanix.env"));
    }
    // The written plan: the type and name of each element.
    std::vector<std::pair<int, std::string>> Elements(const std::string& plan = "atelier.ovn")
    {
        // The plan is read back from disk, so the comparison covers what was saved. A failed load
        // is only an EXPECT, because ASSERT cannot be used in a function that returns a value.
        NCGamme gamme;
        EXPECT_EQ(gamme.Charge(d.Win("b/6/" + plan)), 0);
        std::vector<std::pair<int, std::string>> elements;
        for (UINT p = 0; p < gamme.GetNombre(); ++p) {
            const NCGammeElement* e = gamme.GetElementPosition(int(p));
            elements.emplace_back(e->GetType(), e->GetNom().c_str());
        }
        return elements;
    }
};

using E = NCGammeElement;

TEST_F(ImportConfigOVN6Test, ASetupBecomesAPlanWithItsElementsInOrderAndTheirFiles)
{
    d.Ecrit("v6/vidoz/fraiseuse/data", "bedplate=z\n");
    d.Ecrit("v6/clp/mors", "Modele = XHMODEL/mors.igs\nPlan = dessus\nCouches = 3, 7\n");
    // This fixture is given number 0 below. Its file exists, so its absence from the user's folder
    // comes from the number and not from a missing source.
    d.Ecrit("v6/clp/etau", "modele = mors.igs\n");
    d.Ecrit("v6/conf/outils.lst", " Tool File\n\n" + LigneOutil("fraise", 1) + LigneOutil("foret", 2));
    // The lines are deliberately not in the order of the plan: programs and parts come before
    // stocks, yet end up last. Program 1 has kind 2 and is converted, program 2 has kind 1 and
    // gives no element. Stock 1 has a shape line (794) with value 1, stock 4 has none and becomes
    // a box. The last line has no equals sign and must not stop the conversion.
    const std::string config =
        Cle(771) + " = fraiseuse\n" + Cle(806) + "1 = 2 O1.iso\n" + Cle(806) + "2 = 1 ignore.apt\n" + Cle(790) +
        "2 = 0 bloc.igs 0\n" + Cle(789) + "2 = 90\n" + Cle(792) + "2 = 4 5\n" + Cle(790) + "3 = 0 bloc.igs 0\n" +
        Cle(789) + "3 = 0\n" + Cle(788) + "3 = 0 0 0\n" + Cle(794) + "1 = 1\n" + Cle(795) + "1 = 0 0 0\n" + Cle(796) +
        "1 = 100 40 0\n" + Cle(797) + "1 = 10\n" + Cle(795) + "4 = 1 2 3\n" + Cle(796) + "4 = 10 20 30\n" + Cle(788) +
        "4 = 5 6 7\n" + Cle(801) + "0 = etau\n" + Cle(801) + "1 = mors\n" + Cle(772) + " = outils.lst\n" + Cle(777) +
        " = 12 1\n" + Cle(773) + " = init.ini\n" + Cle(786) + " = 5 1\nsans egal\n";
    ASSERT_EQ(Convertit(config), 1);
    EXPECT_TRUE(Dit(GetMessage(6, 3, 1, 0) + " " + d.Win("b/6/atelier.ovn")));

    // Light, machine, stocks and fixtures after it, then the library, the initialisation, the
    // programs and the parts.
    const std::vector<std::pair<int, std::string>> attendus = {
        {E::TYPE_LIGHT, ""},
        {E::TYPE_MACHINE, "fraiseuse.mac"},
        {E::TYPE_BRUT, "atelier-stock1.rgh"},
        {E::TYPE_BRUT, "atelier-stock4.rgh"},
        {E::TYPE_BRIDE, "mors"},
        {E::TYPE_OUTIL_LIB, "atelier.lib"},
        {E::TYPE_INITIALISATION, ""},
        {E::TYPE_PROGRAMME_ISO, "O1.iso"},
        {E::TYPE_PIECE, "atelier-part2.prt"},
        {E::TYPE_PIECE, "atelier-part3.prt"},
    };
    // The vector comparison checks the order and also that nothing was added, such as an element
    // for ignore.apt or for fixture 0.
    EXPECT_EQ(Elements(), attendus);

    // The older machine folder, the model and the program are copied.
    EXPECT_EQ(d.Lit("b/7/fraiseuse/data"), "bedplate=z\n");
    EXPECT_EQ(d.Lit("b/8/bloc.igs"), "modele");
    EXPECT_EQ(d.Lit("b/11/O1.iso"), "G0 X0\n");

    // Stock 1: a cylinder along X from 0 to 100, radii 10 and 40; stock 4 a box from S1 to S2.
    NCBrut cylindre, boite;
    ASSERT_EQ(cylindre.Charge(d.Win("b/5/atelier-stock1.rgh")), 0);
    ASSERT_EQ(cylindre.GetNbElements(), 1u);
    // Starts at -1 so that an axis left unset cannot pass for X, which is 0.
    int axe = -1;
    float lmin, lmax, rmin, rmax;
    cylindre.GetElement(0)->GetCylindre(axe, lmin, lmax, rmin, rmax);
    EXPECT_EQ(cylindre.GetElement(0)->GetType(), unsigned(NCObjetElement::TYPE_CYLINDRE));
    EXPECT_EQ(axe, 0);
    EXPECT_FLOAT_EQ(lmin, 0);
    EXPECT_FLOAT_EQ(lmax, 100);
    EXPECT_FLOAT_EQ(rmin, 10);
    EXPECT_FLOAT_EQ(rmax, 40);
    ASSERT_EQ(boite.Charge(d.Win("b/5/atelier-stock4.rgh")), 0);
    ASSERT_EQ(boite.GetNbElements(), 1u);
    NCVecteur3D bmin, bmax;
    boite.GetElement(0)->GetBoite(bmin, bmax);
    EXPECT_EQ(boite.GetElement(0)->GetType(), unsigned(NCObjetElement::TYPE_BOITE));
    // S1 = 1 2 3 and S2 = 10 20 30 differ in every component, so a swapped axis or corner would
    // show.
    EXPECT_FLOAT_EQ(bmin.y, 2);
    EXPECT_FLOAT_EQ(bmax.z, 30);

    // Placements: part 2 turned 90° about Z, part 3 none, stock 4 moved.
    NCGamme gamme;
    ASSERT_EQ(gamme.Charge(d.Win("b/6/atelier.ovn")), 0);
    // Positions are those of the expected list above: 3 is stock 4, 8 and 9 are parts 2 and 3. The
    // cast gives null for an element without a placement, so only such positions may be passed,
    // and they must follow any change of that list.
    auto mep = [&](int position) {
        return dynamic_cast<NCGammeElementMep*>(gamme.GetElementPosition(position))->GetMiseEnPosition();
    };
    float angle = 0;
    mep(8).GetRotation(angle, 2);
    // The configuration gives degrees and the plan holds radians: 90 becomes about 1.5708. Index 2
    // is Z.
    EXPECT_FLOAT_EQ(angle, 90 * 3.14159265f / 180);
    mep(9).GetRotation(angle, 2);
    EXPECT_FLOAT_EQ(angle, 0);
    EXPECT_FLOAT_EQ(mep(9).GetTranslation(0), 0);
    // Stock 4 is moved by 5 6 7, so its Z translation is 7.
    EXPECT_FLOAT_EQ(mep(3).GetTranslation(2), 7);

    // The part file keeps its model and layers; the fixture its model, plane and layers.
    NCObjetElement piece;
    ASSERT_EQ(piece.Charge(d.Win("b/10/atelier-part2.prt")), 0);
    EXPECT_EQ(piece.GetType(), unsigned(NCObjetElement::TYPE_PIECE));
    EXPECT_EQ(piece.GetNomFichier(), "bloc.igs");
    EXPECT_TRUE(piece.GetPieceSansCharger()->IsCoucheSelectionnee(4));
    EXPECT_FALSE(piece.GetPieceSansCharger()->IsCoucheSelectionnee(3));
    NCBride bride;
    ASSERT_EQ(bride.Charge(d.Win("b/4/mors")), 0);
    ASSERT_EQ(bride.GetNbElements(), 1u);
    // The fixture file wrote XHMODEL/mors.igs; the converted fixture keeps the bare file name, and
    // the model itself is copied to folder 8.
    EXPECT_EQ(bride.GetElement(0)->GetNomFichier(), "mors.igs");
    EXPECT_TRUE(bride.GetElement(0)->GetPieceSansCharger()->IsCoucheSelectionnee(3));
    EXPECT_TRUE(bride.GetElement(0)->GetPieceSansCharger()->IsCoucheSelectionnee(7));
    EXPECT_EQ(d.Lit("b/8/mors.igs"), "mors");
    EXPECT_FALSE(d.Existe("b/4/etau")) << "fixture 0 is never converted";

    // The library: both tools, the pot of element 1, and only the length mode changed.
    NCOutilLib librairie;
    ASSERT_EQ(librairie.Charge(d.Win("b/9/atelier.lib")), 0);
    ASSERT_EQ(librairie.GetNombre(), 2);
    // The line "12 1" gives pot 12 to tool element 1.
    EXPECT_EQ(librairie.GetOutil(1)->GetPot(), 12u);
    // Compared with a new library instead of a fixed number: of the line "5 1", the 5 must leave
    // the radius mode at its default, while the 1 becomes the length mode.
    EXPECT_EQ(librairie.GetModeCorrectionRayon(), NCOutilLib().GetModeCorrectionRayon());
    EXPECT_EQ(librairie.GetModeCorrectionLongueur(), 1);
}

TEST_F(ImportConfigOVN6Test, WithoutAMachineStocksAndFixturesFollowTheParts)
{
    d.Ecrit("v6/clp/mors", "modele = mors.igs\n");
    // Each object has just one line here. The shape line alone is enough to create stock 2,
    // without corners or radius.
    const std::string objets = Cle(790) + "1 = 0 bloc.igs 0\n" + Cle(794) + "2 = 4\n" + Cle(801) + "3 = mors\n";
    const std::vector<std::pair<int, std::string>> attendus = {
        {E::TYPE_LIGHT, ""},
        {E::TYPE_PIECE, "atelier-part1.prt"},
        {E::TYPE_BRUT, "atelier-stock2.rgh"},
        {E::TYPE_BRIDE, "mors"},
    };
    // No machine line, and a machine line with an empty value.
    for (const std::string& machine : {std::string(), Cle(771) + " = \n" + Cle(771) + " = tardive\n"}) {
        // The second pass names a machine, tardive, after the empty value, and still no machine
        // element may appear. It also replaces the plan of the first pass, which the yes answer
        // allows.
        ASSERT_EQ(Convertit(machine + objets), 1);
        EXPECT_EQ(Elements(), attendus) << machine;
    }
}

TEST_F(ImportConfigOVN6Test, AnExistingPlanIsReplacedOnlyWhenTheUserAgrees)
{
    d.Ecrit("b/6/atelier.ovn", "ancien");
    // The answer is shared static state; Prepare sets it again for the next test.
    Reponse() = IDNO;
    EXPECT_EQ(Convertit(Cle(790) + "1 = 0 bloc.igs 0\n"), 0);
    EXPECT_TRUE(Dit(GetMessage(3, 11, 7, 0) + " " + d.Win("b/6/atelier.ovn")));
    EXPECT_EQ(d.Lit("b/6/atelier.ovn"), "ancien");
    // Neither part nor model may be there: a refused replacement has to leave the user's other
    // folders untouched too, not only the plan.
    EXPECT_FALSE(d.Existe("b/10/atelier-part1.prt"));
    EXPECT_FALSE(d.Existe("b/8/bloc.igs"));

    Reponse() = IDYES;
    EXPECT_EQ(Convertit(Cle(790) + "1 = 0 bloc.igs 0\n"), 1);
    // The light, which every converted plan here starts with, and the part.
    EXPECT_EQ(Elements().size(), 2u);
}

TEST_F(ImportConfigOVN6Test, ShortPathsAndUnreadableFilesStopWithoutAMessage)
{
    // A path of three characters is too short to be a configuration and ends the call with 0.
    EXPECT_EQ(ImporteConfigOVN6(m_b, "a.c", d.Win("v6/orvanix.env")), 0);
    EXPECT_EQ(ImporteConfigOVN6(m_b, d.Win("v6/conf/absent.cnf"), d.Win("v6/orvanix.env")), 0);
    // The empty plan is written before the configuration is read.
    EXPECT_TRUE(d.Existe("b/6/absent.ovn"));
    // The environment is readable here, but the data file it names is missing. The configuration
    // has a name of its own, c.cnf, so no earlier plan exists and no replacement question can add
    // a box.
    d.Ecrit("v6/sans-donnees.env", "XHMDATA = " + std::string(d.Win("v6/manque.dat").c_str()) + "\n");
    d.Ecrit("v6/conf/c.cnf", Cle(790) + "1 = 0 bloc.igs 0\n");
    EXPECT_EQ(ImporteConfigOVN6(m_b, d.Win("v6/conf/c.cnf"), d.Win("v6/sans-donnees.env")), 0);
    EXPECT_FALSE(d.Existe("b/10/c-part1.prt"));
    EXPECT_TRUE(Boites().empty());
}

TEST_F(ImportConfigOVN6Test, NamesThatLeaveTheUsersFoldersAreRefused)
{
    // A climb with backslashes, an absolute path, a drive letter, and a climb hidden behind a
    // folder: a/../../ ends one level above where it starts.
    const std::string refuses[] = {"..\\..\\dehors.igs", "/etc/dehors.igs", "T:\\dehors.igs", "a/../../dehors.igs"};
    for (const std::string& nom : refuses) {
        Boites().clear();
        // The same name is put in several kinds of line that take a file. The fixture has number 1
        // because number 0 would be skipped anyway. The result is still 1: a refused name drops
        // its element and the conversion goes on.
        ASSERT_EQ(Convertit(Cle(771) + " = " + nom + "\n" + Cle(790) + "1 = 0 " + nom + " 0\n" + Cle(798) + "1 = 0 " +
                            nom + " 0\n" + Cle(806) + " = 2 " + nom + "\n" + Cle(801) + "1 = " + nom + "\n" + Cle(772) +
                            " = " + nom + "\n"),
                  1)
            << nom;
        EXPECT_TRUE(Dit(GetMessage(3, 11, 40, 0) + " " + nom.c_str())) << nom;
        const std::vector<std::pair<int, std::string>> seul = {{E::TYPE_LIGHT, ""}};
        EXPECT_EQ(Elements(), seul) << nom;
    }
    // Seen from a numbered folder such as b/8, the first name would land beside b/ and the last
    // one directly in b/.
    EXPECT_FALSE(d.Existe("dehors.igs"));
    EXPECT_FALSE(d.Existe("b/dehors.igs"));
}

TEST_F(ImportConfigOVN6Test, ASecondToolListReplacesTheFirstAndStockModelsAreCopied)
{
    d.Ecrit("v6/conf/a.lst", " Tool File\n\n" + LigneOutil("un", 1) + LigneOutil("deux", 2) + LigneOutil("trois", 3));
    d.Ecrit("v6/conf/b.lst", " Tool File\n\n" + LigneOutil("seul", 1));
    // The content differs from the older installation's "modele", so an overwrite would be noticed
    // at the end.
    d.Ecrit("b/8/bloc.igs", "deja la");
    ASSERT_EQ(Convertit(Cle(772) + " = a.lst\n" + Cle(772) + " = b.lst\n" + Cle(799) + "0 = 2 bloc.igs\n" +
                        "ORVANIX BRUT cpl = 0\n   10 20 30\n   1 2 3\n   1\n" + Cle(800) + "0 = 9\n"),
              1);
    const std::vector<std::pair<int, std::string>> attendus = {{E::TYPE_LIGHT, ""},
                                                               {E::TYPE_OUTIL_LIB, "atelier.lib"},
                                                               {E::TYPE_OUTIL_LIB, "atelier.lib"},
                                                               {E::TYPE_BRUT, "atelier-stock0.rgh"}};
    // Both tool lists leave an element in the plan, but the two name the same library file.
    EXPECT_EQ(Elements(), attendus);
    NCOutilLib librairie;
    ASSERT_EQ(librairie.Charge(d.Win("b/9/atelier.lib")), 0);
    // Only the tool of the second list remains: 1, not the 3 of the first list nor 4 together.
    EXPECT_EQ(librairie.GetNombre(), 1);

    // The model of revolution: offset mode 3, axis 2 turns about Y, its particular frame and
    // layer; the existing model is kept and the copy made beside it.
    NCBrut brut;
    ASSERT_EQ(brut.Charge(d.Win("b/5/atelier-stock0.rgh")), 0);
    ASSERT_EQ(brut.GetNbElements(), 1u);
    NCObjetElement* e = brut.GetElement(0);
    EXPECT_EQ(e->GetType(), unsigned(NCObjetElement::TYPE_PIECE));
    EXPECT_EQ(e->GetOffset(), 3u);
    // Axes count from 1 in the configuration and from 0 here, so 2 becomes 1.
    EXPECT_EQ(e->GetRevolutionAxeRotation(), 1u);
    EXPECT_EQ(e->GetNomFichier(), "bloc.igs");
    // The angle about Y stays 20 as written, whereas the placements of the plan are turned into
    // radians.
    EXPECT_FLOAT_EQ(e->GetPieceSansCharger()->GetRotation(1), 20);
    EXPECT_FLOAT_EQ(e->GetPieceSansCharger()->GetTranslation().z, 3);
    EXPECT_EQ(e->GetPieceSansCharger()->GetSymetrie(), 1);
    EXPECT_TRUE(e->GetPieceSansCharger()->IsCoucheSelectionnee(9));
    EXPECT_EQ(d.Lit("b/8/bloc.igs"), "deja la");
}

} // namespace
