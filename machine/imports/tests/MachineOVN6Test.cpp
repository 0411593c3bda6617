/*
 * Runs the import of an old machine file and checks what it leaves on disk and in memory. The
 * fixture builds a temporary tree with a user's folders and a five-axis kinematics folder, and a
 * test may rewrite that folder's "data" file before calling Importe. Importe writes the old file
 * and converts it into m_mm, a ".mmv" file, a machine folder and a variable file. Tests then
 * inspect m_mm or load the written files into fresh objects, which proves the values were saved.
 * Refused names and failed imports are checked by listing the files of the tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "machine/imports/MachineOVN6.h"
#include "machine/imports/tests/DescriptionsEssai.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "platform/mfc/CStringList.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/users/tests/UtilisateurEssai.h"

namespace {

using essai::AttendVecteur;

// The first line is the header by which old files are recognised. The Courses section is present
// even when no text is given for it.
std::string MachineOVN6(const std::string& general, const std::string& courses = "")
{
    return "[[MACHINE ORVANIX]]\n\n[General]\n" + general + "\n[Courses]\n" + courses;
}

// Values follow the register order of the axes, so the fourth ones, -90, 30 and 3600, all belong
// to b. "2..3" is a range of elements, and "position arrivee 2" gives fewer values than there are
// axes.
const char* const kCourses = "Course min = -500;-400;-300;-90;-720;\n"
                             "Course max = 500;400;300;30;720;\n"
                             "calcul collision 1 = 0;2..3;\n"
                             "calcul collision 4 = 4;\n"
                             "avance rapide = 10000;11000;12000;3600;7200;\n"
                             "time bloc = 0.1\ntime tool = 5\ntime pallet = 30\ntime clamp = 2\n"
                             "position initiale = 10;20;30;40;50;\n"
                             "position arrivee 2 = 1;2;3;\n"
                             "rapid mode = 2\n"
                             "tol_nurbs = 0.05\ntol_circ = 0.02\ntol_machine = 3\n";

// A user whose machine (7) and variable (13) folders are in a fresh folder, a data root
// "donnees" holding the kinematics folders, and old machine files in "anciens".
class ImportOVN6 : public testing::Test {
protected:
    void SetUp() override
    {
        m_utilisateur = std::make_unique<UtilisateurEssai>(
            m_d, std::initializer_list<std::pair<int, const char*>>{{7, "machines/"}, {13, "variables/"}});
        essai::EcritModelesCinqAxes(m_d, "donnees/kin5");
        m_d.Ecrit("donnees/kin5/data", essai::CinqAxes());
        m_d.Ecrit("donnees/kin5/memory/O1000", "G0 X0\n");
    }
    // Every call uses the same source and target names, so a second import in one test meets
    // whatever the first one left.
    bool Importe(const std::string& mac, CStringList* messages = nullptr)
    {
        m_d.Ecrit("anciens/m5.mac", mac);
        return ImporteMachineOVN6(m_mm, m_d.Win("anciens/m5.mac").c_str(), m_d.Win("machines/m5.mmv").c_str(),
                                  m_d.Win("donnees/").c_str(), messages);
    }
    // Every file below the folder, relative to it.
    std::vector<std::string> Fichiers()
    {
        // Directory iteration has no guaranteed order, so the paths are sorted to let two listings
        // be compared directly. Only regular files are listed, not folders.
        std::vector<std::string> f;
        for (const auto& e : std::filesystem::recursive_directory_iterator(m_d.Racine()))
            if (e.is_regular_file()) f.push_back(std::filesystem::relative(e.path(), m_d.Racine()).string());
        std::sort(f.begin(), f.end());
        return f;
    }

    // Declared first, the folder is destroyed last, after the user and the machine that work
    // inside it.
    DossierTemporaire m_d;
    std::unique_ptr<UtilisateurEssai> m_utilisateur;
    NCMachineMove m_mm;
};

TEST_F(ImportOVN6, OldAndCurrentMachineFilesAreToldApartAndQueried)
{
    m_d.Ecrit("a.mac", MachineOVN6("Type = 0\nCinematique = kin5\nVariable = .VAR\n"));
    m_d.Ecrit("b.mac", MachineOVN6("Type = 1\nCinematique = kin5\n"));
    m_d.Ecrit("c.mmv", "[[Machine OrvanixXP]]\n\n[General]\nCinematique = kin5\n");
    m_d.Ecrit("d.mac", "[General]\nType = 0\n");
    EXPECT_TRUE(IsFichierMachineOVN6(m_d.Win("a.mac").c_str()));
    EXPECT_FALSE(IsFichierMachineXP(m_d.Win("a.mac").c_str()));
    EXPECT_TRUE(IsFichierMachineXP(m_d.Win("c.mmv").c_str()));
    EXPECT_FALSE(IsFichierMachineOVN6(m_d.Win("c.mmv").c_str()));
    // The header decides, not the extension or the sections: this file has a General section with
    // a type but no header line.
    EXPECT_FALSE(IsFichierMachineOVN6(m_d.Win("d.mac").c_str()));
    EXPECT_FALSE(IsFichierMachineOVN6(m_d.Win("absent.mac").c_str()));
    CString cinematique;
    EXPECT_TRUE(GetCinematiqueMachineOVN6(m_d.Win("a.mac").c_str(), cinematique));
    EXPECT_EQ(cinematique, "kin5");
    EXPECT_FALSE(GetCinematiqueMachineOVN6(m_d.Win("c.mmv").c_str(), cinematique));
    EXPECT_EQ(GetVariableMachineOVN6(m_d.Win("a.mac").c_str()), ".VAR");
    EXPECT_TRUE(GetVariableMachineOVN6(m_d.Win("c.mmv").c_str()).IsEmpty());
    EXPECT_EQ(GetTypeMachineOVN6(m_d.Win("a.mac").c_str(), m_d.Win("absent/").c_str()), 1)
        << "a milling machine needs no description";
    // For a file with "Type = 1" the answer depends on the description: the five-axis one gives 3,
    // "bedplate=x" gives 2 and "bedplate=y" gives 0. The data folder is accepted with or without
    // its final slash.
    EXPECT_EQ(GetTypeMachineOVN6(m_d.Win("b.mac").c_str(), m_d.Win("donnees/").c_str()), 3);
    m_d.Ecrit("donnees/kin5/data", "bedplate=x\n");
    EXPECT_EQ(GetTypeMachineOVN6(m_d.Win("b.mac").c_str(), m_d.Win("donnees").c_str()), 2);
    m_d.Ecrit("donnees/kin5/data", "bedplate=y\n");
    EXPECT_EQ(GetTypeMachineOVN6(m_d.Win("b.mac").c_str(), m_d.Win("donnees").c_str()), 0);
    // A file in the current format is not an old machine, so it gives 0 whatever its kinematics.
    EXPECT_EQ(GetTypeMachineOVN6(m_d.Win("c.mmv").c_str(), m_d.Win("donnees").c_str()), 0);
}

TEST_F(ImportOVN6, AnOldMachineWithItsMemoryBecomesAMachineFolder)
{
    // Occupies the target folder beforehand, so that the import has to move it out of the way.
    m_d.Ecrit("machines/kin5/ancien.txt", "kept");
    ASSERT_TRUE(Importe(MachineOVN6("Type = 0\nCinematique = kin5\nControleur = fanuc.lvo\nVariable = .var\n"
                                    "Outil Lib = outils.lib\n",
                                    kCourses)));
    EXPECT_EQ(m_d.Lit("machines/kin5_old0/ancien.txt"), "kept") << "the folder there before is set aside";
    EXPECT_EQ(m_d.Lit("machines/kin5/memory/O1000"), "G0 X0\n");
    EXPECT_TRUE(m_d.Existe("machines/kin5/b.stl")) << "the models are copied into the machine folder";
    EXPECT_TRUE(m_d.Existe("variables/kin5.var"));

    // Loaded from disk into a new object, so these checks cover what was saved and not what the
    // import left in m_mm.
    NCMachineMove relue;
    ASSERT_EQ(relue.Charge(m_d.Win("machines/m5.mmv")), 0);
    EXPECT_EQ(relue.GetCinematique(), "kin5");
    EXPECT_EQ(relue.GetControleur(), "fanuc.lvo");
    EXPECT_EQ(relue.GetFichierOutil(), "outils.lib");
    // The old file gives only the extension ".var", which is completed with the kinematics name.
    EXPECT_EQ(relue.GetFichierVariable(), "kin5.var");
    EXPECT_EQ(relue.GetRepertoireMemoire(), "kin5\\memory");

    NCMachine m;
    ASSERT_EQ(m.ChargeMachine(m_d.Win("machines/kin5/control.kin")), 0);
    essai::VerifieCinqAxesStructure(m, "kin5");
    // Travel limits and speeds by register order (x, y, z, b, c).
    const int ids[5] = {2, 3, 6, 7, 4};
    const float min[5] = {-500, -400, -300, -90, -720};
    const float max[5] = {500, 400, 300, 30, 720};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.GetEntite(ids[i])->GetLiaison().GetCourseMin(0), min[i]);
        EXPECT_EQ(m.GetEntite(ids[i])->GetLiaison().GetCourseMax(0), max[i]);
    }
    EXPECT_EQ(m.GetEntite(7)->GetTime()->m_fVitesseMax, 3600.0f);
    EXPECT_EQ(m.GetTemps().m_fChgTool, 5.0f);
    EXPECT_EQ(m.GetTemps().m_fChgPalette, 30.0f);
    EXPECT_EQ(m.GetToleranceMachine(), 3.0f);
    EXPECT_TRUE(m.GetEntite(8)->IsMoteur()) << "a milling machine's heads carry the motor";
    // Old collision numbering: b, then y, x, bedplate, then c, then z. Stock (row 1) with
    // elements 0, 2 and 3; element 0 (row 4) with element 4.
    const int stock = m.GetIdMax() + 1;
    // Identifier 7 is b, old element 0, and identifier 1 is the bedplate, old element 3, reached
    // through the range 2..3.
    EXPECT_TRUE(m.IsCollision(7, stock));
    EXPECT_TRUE(m.IsCollision(1, stock));
    EXPECT_TRUE(m.IsCollision(7, 4));
    // Identifier 4 is c, old element 4, which row 1 does not list. It collides with b only,
    // through row 4.
    EXPECT_FALSE(m.IsCollision(4, stock));
    EXPECT_FALSE(m.IsCollision(9, 12)) << "the description's pairs give way to the old table";
    NCMachinePosition& zero = m.GetZeroMachine();
    // The initial position is stored with its sign reversed, 10 becoming -10 and 50 becoming -50,
    // and the position holds six values although five were given.
    ASSERT_EQ(zero.GetNombre(), 6u);
    EXPECT_EQ(zero.Get(0), -10.0f);
    EXPECT_EQ(zero.Get(4), -50.0f);
    ASSERT_EQ(m.GetPositionsSpeciales().GetNombre(), 4u);
    EXPECT_EQ(m.GetPositionsSpeciales().Element(2)->GetNom(), "position arrivee 2");
    EXPECT_EQ(m.GetPositionsSpeciales().Element(2)->Get(1), 2.0f);

    // From here the object filled by the import itself is checked, not the one read back.
    NCMachineCanal* canal = m_mm.GetCanal(0);
    ASSERT_NE(canal, nullptr);
    EXPECT_EQ(canal->GetModeAvanceRapide(), 2);
    EXPECT_FLOAT_EQ(canal->GetTolerances()->m_fDecoupageG2G3, 0.02f);
    EXPECT_EQ(canal->GetAxesPrincipaux().GetAxe(0), 0);
    EXPECT_EQ(canal->GetAxesPrincipaux().GetAxe(2), 2);
    // The RTCP default of the description goes to the variable file.
    NCMachineMove avecVariable;
    avecVariable.SetFichierVariable("kin5.var");
    ASSERT_NE(avecVariable.GetEnvironnement(), nullptr);
    EXPECT_TRUE(avecVariable.GetEnvironnement()->m_bNewRtcp);
    EXPECT_EQ(avecVariable.GetEnvironnement()->m_nRtcp, 1);
}

TEST_F(ImportOVN6, MissingPrincipalAxesBecomeVirtualAxes)
{
    m_d.Ecrit("donnees/kin5/data", "bedplate=z\naxisx=x,x,red\naxisz=z,z,blue\n");
    ASSERT_TRUE(Importe(MachineOVN6("Type = 0\nCinematique = kin5\n", "rapid mode = 5\n")));
    NCMachine& m = *m_mm.GetMachine();
    NCMachineEntite* x = m.GetEntite(2);
    NCMachineEntite* z = m.GetEntite(3);
    NCMachineEntite* ty = m.GetEntite(4);
    // The bedplate, x and z hold identifiers 1 to 3, so the added axis receives 4.
    ASSERT_NE(ty, nullptr);
    EXPECT_EQ(ty->GetNom(), "ty");
    EXPECT_EQ(ty->GetParentId(), x->GetId());
    EXPECT_EQ(z->GetParentId(), ty->GetId()) << "the new axis takes over the children of x";
    AttendVecteur(ty->GetLiaison().GetDirection(), 0, 1, 0);
    // The principal axes hold register numbers, not entity identifiers.
    EXPECT_EQ(m_mm.GetCanal(0)->GetAxesPrincipaux().GetAxe(1), ty->GetRegistre());
    EXPECT_EQ(m_mm.GetCanal(0)->GetModeAvanceRapide(), 0) << "a rapid mode above 2 is not taken";
}

TEST_F(ImportOVN6, NamesThatLeaveTheirFoldersAreRefusedAndNothingIsWrittenOutside)
{
    CStringList messages;
    // Taken before the import. Importe itself writes anciens/m5.mac, so that one path is removed
    // from the second listing before the two are compared.
    const std::vector<std::string> avant = Fichiers();
    EXPECT_FALSE(Importe(MachineOVN6("Cinematique = ..\\..\\evil\n"), &messages));
    EXPECT_EQ(messages.GetCount(), 1);
    std::vector<std::string> apres = Fichiers();
    apres.erase(std::remove(apres.begin(), apres.end(), "anciens/m5.mac"), apres.end());
    EXPECT_EQ(apres, avant);

    messages.RemoveAll();
    m_d.Ecrit("donnees/kin5/data", "bedplate=z\naxis..\\..\\..\\evil=x,x,red\naxisy=y,y,red\naxisz=z,z,red\n");
    // An unusable axis name or variable path does not stop the import: it succeeds, and two
    // messages are expected for the two names that climb out of their folders.
    ASSERT_TRUE(Importe(MachineOVN6("Cinematique = kin5\nVariable = ..\\..\\evil.var\n"), &messages));
    EXPECT_EQ(messages.GetCount(), 2);
    for (const std::string& f : Fichiers()) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(f.rfind("machines/", 0) == 0 || f.rfind("variables/", 0) == 0 || f.rfind("donnees/", 0) == 0 ||
                    f.rfind("anciens/", 0) == 0);
        EXPECT_EQ(f.find("evil"), std::string::npos);
    }
    // The path is cut down to its last part and kept as the name, although the loop above expects
    // no file called that on disk.
    EXPECT_EQ(m_mm.GetFichierVariable(), "evil.var") << "a variable file is a leaf of the variable folder";
}

TEST_F(ImportOVN6, FailuresLeaveNoHalfWrittenMachine)
{
    // Three causes of failure are tried in turn: a header in the current format, a description
    // with an axis but no bedplate, and a kinematics folder that does not exist. All share the
    // same targets, so the checks below catch a leftover from any of them.
    EXPECT_FALSE(Importe("[[Machine OrvanixXP]]\n"));
    m_d.Ecrit("donnees/kin5/data", "axis1=x,x,red\n");
    EXPECT_FALSE(Importe(MachineOVN6("Cinematique = kin5\n")));
    EXPECT_FALSE(Importe(MachineOVN6("Cinematique = absent\n")));
    EXPECT_FALSE(m_d.Existe("machines/kin5"));
    EXPECT_FALSE(m_d.Existe("machines/m5.mmv"));
    for (const std::string& f : Fichiers()) EXPECT_EQ(f.find(".import"), std::string::npos) << f;
}

} // namespace
