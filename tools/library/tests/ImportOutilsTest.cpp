/*
 * Imports text files of fixed-width tool records into a library and checks the tools, assemblies,
 * copied files and messages that result. A test fills Ligne records, Fichier joins them under a
 * two-line header, and Importe writes the text and runs the import on the shared m_lib. The models
 * and CAD files that a record names must be written to the source folders before Importe is
 * called. The results are then read back from the library and from the user's tool and holder
 * folders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "geometry/profiles/NCProfilEvolue.h"
#include "machine/model/tests/CubeEssai.h"
#include "platform/mfc/CStringList.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/messages/CMessage.h"
#include "services/users/tests/UtilisateurEssai.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilProfil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/NCOutilTaraud.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilStatic.h"

namespace {

constexpr float PI = 3.14159265f;

// One record as the decoders write it.
struct Ligne {
    // The defaults describe a complete milling cutter, code 1 and number 1, so a test sets just
    // the fields it is about.
    std::string nom = "fraise";
    std::string attachement;
    int code = 1;
    int numero = 1;
    float lc = 20, L = 50, r = 5, rb = 1, a1 = 0, d1 = 0, d2 = 0;
    // What this names depends on the code: with code 11 it is an extension model from the holder
    // folder, with code 5 a CAD file from the "conf" folder.
    std::string section;
    float a2 = 0, r2 = 0;
    int itn = 0;
    float rz = 0;
    std::string cao;

    std::string Texte() const
    {
        // A record takes 230 characters and a line feed, well within the buffer. Names are both
        // padded and cut to 20 characters, so a long one cannot push the next columns along.
        // Numbers are not cut: a cutting length of 1000 or more would overflow its 7 characters
        // and shift the rest of the line.
        char t[512];
        std::snprintf(
            t, sizeof t,
            "%-20.20s%-20.20s%5d%8d%7.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%-20.20s%10.3f%10.3f%10.3f%10d%10."
            "3f%-20.20s%10.3f%10d\n",
            nom.c_str(), attachement.c_str(), code, numero, double(lc), double(L), double(r), double(rb), double(a1),
            double(d1), double(d2), section.c_str(), double(a2), double(r2), 0.0, itn, double(rz), cao.c_str(), 0.0, 0);
        return t;
    }
};

std::string Fichier(std::initializer_list<Ligne> lignes)
{
    std::string s = " Tool File\n\n";
    for (const Ligne& l : lignes) s += l.Texte();
    return s;
}

// A user whose tool (9) and holder (3) folders are in a fresh folder; the tool files, their
// CAD files ("conf") and the holder models ("holder") beside them.
class ImportOutils : public testing::Test {
protected:
    void SetUp() override
    {
        m_utilisateur = std::make_unique<UtilisateurEssai>(
            m_d, std::initializer_list<std::pair<int, const char*>>{{9, "outils/"}, {3, "porte/"}});
        // Both source folders exist even when a test puts nothing in them.
        m_d.CreeDossier("cad/conf");
        m_d.CreeDossier("cad/holder");
    }
    // Each call overwrites the same file and imports into the same library. The part of the file
    // name before its first dot, "atelier", is used for the profiles that the import creates.
    // Messages are optional.
    bool Importe(const std::string& texte, CStringList* messages = nullptr)
    {
        m_d.Ecrit("cad/atelier.v1.txt", texte);
        return m_lib.ImporteFichierOutils(m_d.Win("cad/atelier.v1.txt"), m_d.Win("cad/conf"), m_d.Win("cad/holder"),
                                          messages);
    }
    NCOutil* Outil(int i) { return m_lib.GetOutil(i); }

    // Comes before the user, which refers to this folder, and so outlives it.
    DossierTemporaire m_d;
    std::unique_ptr<UtilisateurEssai> m_utilisateur;
    NCOutilLib m_lib;
};

// An import replaces the content of the library. A file with a header and no records is valid and
// leaves it empty, whereas a file that cannot be found returns false and the tool already loaded
// stays.
TEST_F(ImportOutils, HeaderOnlyEmptiesTheLibraryAndAMissingFileChangesNothing)
{
    ASSERT_TRUE(Importe(Fichier({Ligne()})));
    ASSERT_EQ(m_lib.GetNombre(), 1);
    EXPECT_FALSE(m_lib.ImporteFichierOutils(m_d.Win("absent.txt"), "", ""));
    EXPECT_EQ(m_lib.GetNombre(), 1);
    ASSERT_TRUE(Importe(Fichier({})));
    EXPECT_EQ(m_lib.GetNombre(), 0);
}

TEST_F(ImportOutils, EachKindCodeMakesItsToolWithItsValues)
{
    // Neighbouring records have different numbers, because lines of the same number that follow
    // each other are merged into one profile cutter.
    Ligne foret;
    foret.code = 1002;
    Ligne taraud;
    taraud.numero = 2;
    taraud.code = 3;
    taraud.a1 = 2.5f;
    Ligne triangle;
    triangle.numero = 3;
    triangle.code = 12;
    Ligne losange;
    losange.numero = 4;
    losange.code = 18;
    losange.a1 = 5;
    Ligne inconnue;
    inconnue.code = 30;
    Ligne standard;
    standard.numero = 6;
    standard.r = 8;
    standard.rb = 2;
    ASSERT_TRUE(Importe(Fichier({foret, taraud, triangle, losange, inconnue, standard})));
    // Code 30 is dropped without leaving a gap, so the sixth record is found at index 4.
    ASSERT_EQ(m_lib.GetNombre(), 5) << "a code outside the table adds nothing";
    ASSERT_EQ(Outil(0)->GetType(), 2);
    // A half angle of 90 degrees makes a full point angle of 180, or pi.
    EXPECT_NEAR(static_cast<NCOutilForet*>(Outil(0))->GetAnglePointe(), PI, 1e-5f) << "half point angle of 90";
    ASSERT_EQ(Outil(1)->GetType(), 3);
    float diametre = 0, pas = 0, lc = 0, lt = 0;
    static_cast<NCOutilTaraud*>(Outil(1))->GetParametres(diametre, pas, lc, lt);
    // The tap's pitch is twice the a1 of its record: 2 x 2.5 = 5.
    EXPECT_FLOAT_EQ(pas, 5.0f);
    ASSERT_EQ(Outil(2)->GetType(), 15);
    EXPECT_NEAR(static_cast<NCOutilTournage*>(Outil(2))->GetOrientation(), 30 * PI / 180, 1e-5f);
    // The triangle's side is the record's lc, left at its default of 20.
    EXPECT_FLOAT_EQ(static_cast<NCOutilTourNCotes*>(Outil(2))->GetCote(), 20.0f);
    ASSERT_EQ(Outil(3)->GetType(), 50);
    EXPECT_NEAR(static_cast<NCOutilTourLosange*>(Outil(3))->GetAngleSommet().GetDegres(), 35.0, 1e-3);
    EXPECT_NEAR(static_cast<NCOutilTournage*>(Outil(3))->GetOrientation(), 60 * PI / 180, 1e-5f);
    // For this insert a1 is the thickness, whereas the tap uses the same column for its pitch.
    EXPECT_FLOAT_EQ(static_cast<NCOutilTournage*>(Outil(3))->GetEpaisseur(), 5.0f);
    auto* s = static_cast<NCOutilStandard*>(Outil(4));
    EXPECT_FLOAT_EQ(s->GetRayon(), 8.0f);
    EXPECT_FLOAT_EQ(s->GetRayonBout(), 2.0f);
    EXPECT_FLOAT_EQ(s->GetLongueurCoupe(), 20.0f);
    EXPECT_FLOAT_EQ(s->GetLongueurTotale(), 50.0f);
    EXPECT_EQ(Outil(4)->GetNum(), 6u);
}

// A milling cutter's length under the spindle is its offset plus its own length, 10 + 100 = 110
// along z. A turning tool takes the two offsets directly as x and y and leaves z at 0, so its
// length L plays no part.
TEST_F(ImportOutils, LengthUnderSpindleFromTheOffsets)
{
    Ligne fraise;
    fraise.d1 = 10;
    fraise.L = 100;
    Ligne tour;
    tour.code = 11;
    tour.numero = 2;
    tour.d1 = 12;
    tour.d2 = -5;
    ASSERT_TRUE(Importe(Fichier({fraise, tour})));
    ASSERT_EQ(m_lib.GetNombre(), 2);
    const NCVecteur3D a = m_lib.GetElement(0)->GetLongueurSousBroche();
    EXPECT_EQ(a.z, 110.0f);
    const NCVecteur3D b = m_lib.GetElement(1)->GetLongueurSousBroche();
    EXPECT_EQ(b.x, 12.0f);
    EXPECT_EQ(b.y, -5.0f);
    EXPECT_EQ(b.z, 0.0f);
}

// The two lines of tool 7 are stacked: the first goes up to 40, and the second, 60 long, is raised
// by its offset d1 = 40 and ends at 100. The largest radius of the two, 10, gives the width of the
// profile. The profile is saved in the user's tool folder under the file's base name and the tool
// number, and tool 8 keeps its own assembly at index 1.
TEST_F(ImportOutils, AToolOnSeveralLinesBecomesOneProfileCutter)
{
    Ligne bas;
    bas.numero = 7;
    bas.L = 40;
    bas.r = 10;
    Ligne haut;
    haut.numero = 7;
    haut.L = 60;
    haut.r = 4;
    haut.d1 = 40;
    Ligne autre;
    autre.numero = 8;
    ASSERT_TRUE(Importe(Fichier({bas, haut, autre})));
    ASSERT_EQ(m_lib.GetNombre(), 2) << "the second line of tool 7 is merged into the first";
    ASSERT_EQ(Outil(0)->GetType(), 10);
    EXPECT_EQ(Outil(0)->GetNum(), 7u);
    EXPECT_EQ(static_cast<NCOutilProfil*>(Outil(0))->GetNomFichier(), "atelier7.tas");
    ASSERT_TRUE(m_d.Existe("outils/atelier7.tas"));
    NCProfilEvolue tas;
    ASSERT_EQ(tas.Charge(m_d.Win("outils/atelier7.tas")), 0);
    EXPECT_NEAR(tas.GetYMax(), 100.0f, 1e-3f) << "the second tool moved up by its offset";
    EXPECT_NEAR(tas.GetXMax(), 10.0f, 1e-3f);
    EXPECT_EQ(Outil(1)->GetNum(), 8u);
}

// Records name their files without an extension: ".stl" is added for holders and extensions,
// ".too" for the 2-D CAD tool. The files found are copied, the models into the user's holder
// folder and the .too file into the tool folder, and the library refers to the copies by their
// bare names.
TEST_F(ImportOutils, HoldersExtensionsAndCadFilesAreCopiedBesideTheUser)
{
    m_d.Ecrit("cad/holder/porte.stl", essai::CubeStl());
    m_d.Ecrit("cad/holder/ral.stl", essai::CubeStl());
    m_d.Ecrit("cad/conf/plaquette.too", "2\n0 0 0 0 1\n");
    Ligne fraise;
    fraise.attachement = "porte";
    Ligne tour;
    tour.code = 11;
    tour.numero = 2;
    tour.section = "ral";
    tour.attachement = "absent";
    tour.rz = 90;
    tour.itn = 3;
    Ligne cao;
    cao.code = 5;
    cao.numero = 3;
    cao.section = "plaquette";
    ASSERT_TRUE(Importe(Fichier({fraise, tour, cao})));
    ASSERT_EQ(m_lib.GetNombre(), 3);
    NCOutil* porte = m_lib.GetAttachement(0);
    ASSERT_NE(porte, nullptr);
    EXPECT_EQ(porte->GetType(), 52);
    EXPECT_EQ(static_cast<NCOutilCAO3D*>(porte)->GetNomFichierCAO(), "porte.stl");
    EXPECT_TRUE(m_d.Existe("porte/porte.stl"));
    NCOutil* rallonge = m_lib.GetRallonge(1);
    ASSERT_NE(rallonge, nullptr);
    EXPECT_EQ(rallonge->GetType(), 46);
    // The record's rz of 90 degrees becomes pi / 2 about z. The quarter turn about x is added by
    // the import, as the record has no such value set.
    EXPECT_NEAR(static_cast<NCOutilStatic*>(rallonge)->GetRotZ(), PI / 2, 1e-5f);
    EXPECT_NEAR(static_cast<NCOutilStatic*>(rallonge)->GetRotX(), PI / 2, 1e-5f);
    // The missing holder does not affect the rest of the assembly, which keeps its insert and its
    // extension.
    EXPECT_EQ(m_lib.GetAttachement(1), nullptr) << "a holder model that is not found is left out";
    EXPECT_EQ(static_cast<NCOutilTournage*>(Outil(1))->GetItn(), 3u);
    ASSERT_EQ(Outil(2)->GetType(), 11);
    EXPECT_EQ(static_cast<NCOutilCAO2D*>(Outil(2))->GetNomFichier(), "plaquette.too");
    // The CAD file arrives with its text unchanged.
    EXPECT_EQ(m_d.Lit("outils/plaquette.too"), "2\n0 0 0 0 1\n");
}

// The named model does exist two levels above the holder folder, so it is the name itself that is
// refused and not a missing file. The tool is still added, without a holder, and nothing is
// copied.
TEST_F(ImportOutils, NamesThatLeaveTheirFolderAndShortLinesAreReported)
{
    m_d.Ecrit("secret.stl", essai::CubeStl());
    Ligne fraise;
    fraise.attachement = "..\\..\\secret";
    std::string texte = Fichier({fraise});
    // Forty spaces stand for two empty names. This line stops after the cutting length, and the
    // tool is still made from the columns that are present.
    texte += std::string(40, ' ') + "    1       4  10.000\n";
    // No code can be read here, so the line adds no tool but does give a message.
    texte += std::string(40, ' ') + "  abc\n";
    CStringList messages;
    ASSERT_TRUE(Importe(texte, &messages));
    ASSERT_EQ(m_lib.GetNombre(), 2) << "a short line is read as far as it goes";
    EXPECT_EQ(m_lib.GetAttachement(0), nullptr);
    EXPECT_FALSE(m_d.Existe("porte/secret.stl"));
    ASSERT_EQ(messages.GetCount(), 3);
    POSITION p = messages.GetHeadPosition();
    // The expected text is fetched from the message table, so the test does not depend on its
    // wording. What follows it is fixed: the file, the line number in brackets, then the refused
    // name.
    EXPECT_EQ(std::string(messages.GetNext(p).c_str()), std::string(GetMessage(3, 31, 1, 0).c_str()) + ": " +
                                                            m_d.Win("cad/atelier.v1.txt").c_str() +
                                                            "(3): ..\\..\\secret");
    EXPECT_NE(std::string(messages.GetNext(p).c_str()).find("(4)"), std::string::npos);
    EXPECT_NE(std::string(messages.GetNext(p).c_str()).find("(5)"), std::string::npos);
    EXPECT_EQ(static_cast<NCOutilStandard*>(Outil(1))->GetLongueurCoupe(), 10.0f);
}

} // namespace
