/*
 * Takes a model through format detection, content check, decoding and the use of its result, on
 * real files in a temporary folder. The decoders are copies of one fake program steered by the
 * number in the model file: 0 writes a point, 10 writes nothing, 11 writes a text that is no
 * model, 12 writes a facet file. Results pass through the fixed name interfac.bin in the work
 * folder, so an older result there must not be mistaken for a new one. A decoder has to be
 * installed before Decode runs, and warnings are read from the fixture's counter and last text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "geometry/models/curves/NCLine.h"
#include "geometry/models/entities/NCPoint.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/parts/tests/EnvironnementProgrammes.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/models/surfaces/NCSurfaceTrimmee.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// Gives the four bytes of the value in the host's own order, the same way the fake decoder writes
// its integers.
std::string Mot(int32_t v)
{
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}
std::string Reel(float f)
{
    // The float's bits are copied, not converted: Mot(int(f)) would store 0 for 0.04.
    int32_t v;
    std::memcpy(&v, &f, 4);
    return Mot(v);
}
// A model-entity file of one point (code 1) on layer 2.
std::string FichierPoint(float x) { return Mot(1) + Mot(2) + Reel(x) + Reel(0.0f) + Reel(0.0f); }

std::string StlAscii()
{
    return "solid cube\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n"
           "   vertex 0 1 0\n  endloop\n endfacet\nendsolid cube\n";
}
std::string StlBinaire(int triangles, int octetsEnTrop = 0)
{
    // A binary STL is an 80-byte header, a 4-byte triangle count and 50 bytes per triangle, so two
    // triangles take 184 bytes. octetsEnTrop breaks that agreement between count and file size:
    // with 1 the file has 185 bytes and is no longer recognised.
    std::string s(80, 'h');
    s += Mot(triangles);
    s += std::string(size_t(50 * triangles + octetsEnTrop), '\0');
    return s;
}
// An 80-column IGES record: 72 columns of text, the section letter in column 73 and the sequence
// number right-aligned in the last seven.
const std::string kIges = std::string(72, ' ') + "S      1\n";

class NCModelDecodageTest : public EnvironnementProgrammes {
protected:
    // A model on a file of the temporary folder.
    std::unique_ptr<NCModel> Modele(const std::string& nom, const std::string& contenu, int format = 0)
    {
        // The file is written before the model is named after it. Format 0 leaves the choice to
        // detection, as the tests that read GetFormat after Decode show.
        m_Dossier.Ecrit(nom, contenu);
        auto modele = std::make_unique<NCModel>();
        modele->SetNomFichier(Win(nom).c_str());
        modele->SetFormat(format);
        return modele;
    }
};

TEST_F(NCModelDecodageTest, DetectedFormatComesFromTheNameConfirmedByTheContent)
{
    struct Cas {
        const char* nom;
        std::string contenu;
        int attendu;
    };
    // Name and content work together. The same point file is 2 as .pro and 7 as .bin, while .stl
    // and .ncp names get one of two codes from the content. "_col" counts as a suffix without a
    // dot. In the last case the profile announces 2 points and holds one, so neither its name nor
    // the content tests give a code.
    const Cas cas[] = {
        {"PART.IGS", kIges, 1},
        {"piece.pro", FichierPoint(1.0f), 2},
        {"piece.bin", FichierPoint(1.0f), 7},
        {"cube.stl", StlAscii(), 9},
        {"cube.stl", StlBinaire(2), 10},
        {"cube.stl", StlBinaire(2, 1), 0},
        {"model.zb", "anything", 16},
        {"model_col", "anything", 15},
        {"piece.wrl", "#VRML V2.0 utf8\n", 18},
        {"piece.stp", "ISO-10303-21;\n", 19},
        {"outil.too", "1.5\n2\n0 0 1 1 0\n1 1\n", 14},
        {"profil.rev", "2\n0 0\n1 5\n", 17},
        {"outil.ncp", "[[Profil Outil]]\n", 22},
        {"outil.ncp", "[[Autre]]\n", 21},
        // No suffix of the table: the content decides.
        {"piece.dat", "ISO-10303-21;\n", 19},
        {"piece.dat", kIges, 1},
        {"piece.dat", StlAscii(), 9},
        {"piece.dat", StlBinaire(1), 10},
        {"piece.dat", "plain text", 0},
        // Content that contradicts the name falls back on the content tests.
        {"piece.igs", StlAscii(), 9},
        {"profil.rev", "2\n0 0\n", 0},
    };
    for (const Cas& c : cas) {
        // Several cases share a name; the trace and the expected code together tell which one
        // failed.
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Modele(c.nom, c.contenu)->DetecteFormat(), c.attendu);
    }
    // A recognised suffix is not enough when the file cannot be read.
    NCModel absent;
    absent.SetNomFichier(Win("absent.igs").c_str());
    EXPECT_EQ(absent.DetecteFormat(), 0);
    // A relative name lies in the work folder here; shorter than 5 characters it has no code.
    m_Dossier.Ecrit("travail/ab.x", StlAscii());
    NCModel court;
    // "ab.x" has 4 characters and "abc.x" has 5. Both files hold the same readable STL text, so
    // the length of the name alone makes the difference.
    court.SetNomFichier("ab.x");
    EXPECT_EQ(court.DetecteFormat(), 0);
    court.SetNomFichier("abc.x");
    m_Dossier.Ecrit("travail/abc.x", StlAscii());
    EXPECT_EQ(court.DetecteFormat(), 9);
}

TEST_F(NCModelDecodageTest, ContentThatIsNotOfItsFormatIsReportedWithTheFormat)
{
    auto modele = Modele("piece.igs", "not iges");
    // The format is passed in and out: a refusal sets it back to 0, so it has to be set again
    // before the next call.
    int format = 1;
    EXPECT_FALSE(modele->VerifieContenu(format));
    EXPECT_EQ(format, 0);
    ASSERT_EQ(s_avertissements, 1);
    EXPECT_NE(s_texte.find("IGES !"), std::string::npos);

    modele = Modele("piece.pro", "not a model");
    format = 2;
    EXPECT_FALSE(modele->VerifieContenu(format));
    // The counter runs on through the test, hence 2 here for the second refusal.
    EXPECT_EQ(s_avertissements, 2);

    // A file that is absent is refused as well, with a message that names the file.
    modele->SetNomFichier(Win("absent.wrl").c_str());
    format = 18;
    EXPECT_FALSE(modele->VerifieContenu(format));
    EXPECT_NE(s_texte.find("absent.wrl"), std::string::npos);
}

TEST_F(NCModelDecodageTest, AsciiStlNeedsMoreThanFourKeywordLines)
{
    // "solid ascii" counts as a keyword line and "solid cube" does not: the first text has five
    // such lines, the second four, which is one too few. The third shows that case and leading
    // blanks or tabs do not matter, nor do missing coordinates.
    EXPECT_TRUE(Modele("a.stl", "solid ascii\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nendloop\n")->IsStlAscii());
    EXPECT_FALSE(Modele("a.stl", "solid cube\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nendloop\n")->IsStlAscii());
    EXPECT_TRUE(Modele("a.stl", "  SOLID ASCII\n\tFACET NORMAL\nOUTER LOOP\n VERTEX\nENDLOOP\n")->IsStlAscii());
}

TEST_F(NCModelDecodageTest, DecoderResultIsReadWithTheModelNameKept)
{
    struct Cas {
        const char* nom;
        const char* decodeur;
        int format;
    };
    // The decoder program follows from the format, and for the .dxf file from detection. Names
    // must differ from case to case: copy_file refuses a target that already exists.
    const Cas cas[] = {
        {"piece.dxf", "Dexmar", 0},
        {"piece.igs", "Pellick2000", 1},
        {"piece.x_t", "Brask", 20},
        {"piece.c5", "Quennet2000", 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        InstalleDecodeur(c.decodeur);
        auto modele = Modele(c.nom, "0", c.format);
        // The decoder gets a fifth of the tolerance, 0.2 x 0.2 = 0.04, and the fake one returns it
        // as the point's x. This proves that the value went out and the result came back.
        modele->SetTolerance(0.2f);
        ASSERT_EQ(modele->Decode(), 0);
        ASSERT_EQ(modele->GetNombreEntites(), 1u);
        EXPECT_FLOAT_EQ(static_cast<NCPoint*>(modele->GetEntite(0))->m_Point.x, 0.04f);
        EXPECT_TRUE(modele->IsCoucheUtilisee(2));
        EXPECT_FALSE(modele->IsSansCouche());
        // The entities come from interfac.bin, but the model must keep the name of the file it was
        // asked to decode.
        EXPECT_EQ(std::string(modele->GetNomFichier().c_str()), std::string(Win(c.nom).c_str()));
    }
    EXPECT_EQ(s_avertissements, 0);
}

TEST_F(NCModelDecodageTest, DecodingFailuresLeaveAnEmptyModel)
{
    InstalleDecodeur("Dexmar");
    InstalleDecodeur("Pellick2000");
    InstalleDecodeur("Brask");
    struct Cas {
        const char* nom;
        const char* contenu;
        int format;
    };
    const Cas cas[] = {
        {"sans_resultat.dxf", "10", 11},                           // exit 0 without a result file
        {"code3.dxf", "3", 11},          {"mauvais.igs", "11", 1}, // the result is not a model-entity file
        {"mauvais.x_t", "11", 20},       {"sans_resultat.igs", "10", 1},
        {"modele.stl", "x", 8},          {"modele.mld", "x", 12},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Plants a valid result of an earlier run before each case. If a failed decoder let it be
        // read, the model would hold one point with x = 9 instead of none.
        m_Dossier.Ecrit("travail/interfac.bin", FichierPoint(9.0f));
        auto modele = Modele(c.nom, c.contenu, c.format);
        EXPECT_EQ(modele->Decode(), 1);
        EXPECT_EQ(modele->GetNombreEntites(), 0u);
        EXPECT_EQ(std::string(modele->GetNomFichier().c_str()), std::string(Win(c.nom).c_str()));
    }
    // A decoder that starts and then fails is silent; the warning is kept for one that cannot be
    // started.
    EXPECT_EQ(s_avertissements, 0);
}

TEST_F(NCModelDecodageTest, MissingDecoderGivesTheStartFailureWarning)
{
    // Format 0 with IGES content: detection has to pick Pellick2000, which is not installed here,
    // before the start can fail.
    auto modele = Modele("piece.igs", kIges);
    EXPECT_EQ(modele->Decode(), 1);
    ASSERT_EQ(s_avertissements, 1);
    EXPECT_NE(s_texte.find(modele->GetLigneCommandeDecodeur("Pellick2000").c_str()), std::string::npos);
    EXPECT_NE(s_texte.find("Pellick2000\" \""), std::string::npos);
}

TEST_F(NCModelDecodageTest, StepDecoderLeavesAFacetFileAndNoEntities)
{
    InstalleDecodeur("Stelvo8");
    // Mode 12 writes the facet file beside the result name and no entity file. Decode still
    // succeeds and the model counts as loaded with 0 entities, so the number of entities is no
    // test for a loaded model.
    auto modele = Modele("piece.stp", "12", 19);
    ASSERT_EQ(modele->Decode(), 0);
    EXPECT_EQ(modele->GetNombreEntites(), 0u);
    EXPECT_TRUE(modele->IsCharge());
    const std::string facettes = modele->GetFichierFacettes().c_str();
    // "interfac.bin_col" has 16 characters; a shorter path would make the subtraction wrap around
    // and substr throw.
    ASSERT_GE(facettes.size(), 16u);
    EXPECT_EQ(facettes.substr(facettes.size() - 16), "interfac.bin_col");
    EXPECT_TRUE(FichierLisible(facettes.c_str()));

    // This run writes nothing. Whatever the run before left in the work folder must not be taken
    // for its result.
    modele = Modele("vide.stp", "10", 19);
    EXPECT_EQ(modele->Decode(), 1);
    EXPECT_TRUE(modele->GetFichierFacettes().IsEmpty());
}

TEST_F(NCModelDecodageTest, ModelEntityFilesAreReadDirectly)
{
    auto modele = Modele("piece.bin", FichierPoint(3.0f));
    ASSERT_EQ(modele->Decode(), 0);
    // Detection during Decode stores the format it found, 7 in place of the 0 given at the start.
    EXPECT_EQ(modele->GetFormat(), 7);
    ASSERT_EQ(modele->GetNombreEntites(), 1u);
    EXPECT_FLOAT_EQ(static_cast<NCPoint*>(modele->GetEntite(0))->m_Point.x, 3.0f);
    NCListeTabFixe<int>* couches = modele->GetCouchesUtilisees();
    ASSERT_EQ(couches->GetNombre(), 1u);
    EXPECT_EQ(*couches->Element(0), 2);
    // The list is handed over to the caller, who deletes it.
    delete couches;

    modele->SetNomFichier(Win("absent.bin").c_str());
    EXPECT_EQ(modele->Decode(), 1);
}

TEST_F(NCModelDecodageTest, FailedChangeOfFileRestoresTheNameAndTheRequestedFormat)
{
    auto modele = Modele("piece.bin", FichierPoint(3.0f));
    ASSERT_EQ(modele->Decode(), 0);
    m_Dossier.Ecrit("texte.dat", "plain text");
    // The text matches no format, so the change fails. The old name comes back but the old content
    // does not: the entities are gone and the format is the 0 that was requested, not the 7 the
    // model had before.
    EXPECT_EQ(modele->ChangeFichier(Win("texte.dat").c_str(), 0), 1);
    EXPECT_EQ(std::string(modele->GetNomFichier().c_str()), std::string(Win("piece.bin").c_str()));
    EXPECT_EQ(modele->GetFormat(), 0);
    EXPECT_EQ(modele->GetNombreEntites(), 0u);

    // After a failed change the same model can take another file without being reset.
    m_Dossier.Ecrit("autre.bin", FichierPoint(5.0f));
    EXPECT_EQ(modele->ChangeFichier(Win("autre.bin").c_str(), 0), 0);
    EXPECT_EQ(modele->GetFormat(), 7);
    EXPECT_EQ(modele->GetNombreEntites(), 1u);
}

TEST_F(NCModelDecodageTest, SurfacesReceiveTheirLoopsOrTheirParameterRectangle)
{
    NCModel modele;
    // A plane without loops of its own gets the unit square of its parameters as its outline.
    NCPlan* plan = new NCPlan();
    modele.AjouteEntite(plan);
    NCSurfaceTrimmee* trimmee = new NCSurfaceTrimmee();
    trimmee->SetBase(new NCPlan());
    NCBoucleUV boucle;
    NCPolyligneUV ligne;
    // The last point repeats the first, so four points give a closed loop of three lines.
    ligne.m_Points = {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.5f, 0.8f}, {0.1f, 0.1f}};
    boucle.m_Polylignes.push_back(ligne);
    NCPolyligneUV seul;
    seul.m_Points.push_back(NCPointUV{0.2f, 0.2f});
    boucle.m_Polylignes.push_back(seul); // a single point adds nothing
    trimmee->m_Boucles.push_back(boucle);
    modele.AjouteEntite(trimmee);
    modele.PrepareContours();

    ASSERT_EQ(plan->m_Contours.GetNombre(), 1u);
    NCContour* rectangle = plan->m_Contours.Element(0);
    ASSERT_EQ(rectangle->m_Courbes.GetNombre(), 4u);
    // Corners in walking order. Line i runs from corner i to corner (i + 1) % 4, so the last goes
    // from (0, 1) back to (0, 0).
    const float attendus[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (UINT i = 0; i < 4; ++i) {
        const NCLine* l = static_cast<NCLine*>(*rectangle->m_Courbes.Element(i));
        EXPECT_FLOAT_EQ(l->m_P1.x, attendus[i][0]);
        EXPECT_FLOAT_EQ(l->m_P1.y, attendus[i][1]);
        EXPECT_FLOAT_EQ(l->m_P2.x, attendus[(i + 1) % 4][0]);
        EXPECT_FLOAT_EQ(l->m_P2.y, attendus[(i + 1) % 4][1]);
    }
    // The outline lies in the surface's two parameters, not in space.
    EXPECT_EQ(rectangle->GetDimension(), 2);

    ASSERT_EQ(trimmee->m_Contours.GetNombre(), 1u);
    NCContour* contour = trimmee->m_Contours.Element(0);
    ASSERT_EQ(contour->m_Courbes.GetNombre(), 3u);
    // The second line goes from (0.9, 0.1) to (0.5, 0.8). Its surface must be the trimmed one, not
    // the base plane inside it.
    const NCLine* deuxieme = static_cast<NCLine*>(*contour->m_Courbes.Element(1));
    EXPECT_FLOAT_EQ(deuxieme->m_P1.x, 0.9f);
    EXPECT_FLOAT_EQ(deuxieme->m_P2.y, 0.8f);
    EXPECT_EQ(deuxieme->m_pSurface, trimmee);

    // Contours already there are kept.
    modele.PrepareContours();
    EXPECT_EQ(plan->m_Contours.GetNombre(), 1u);
}

TEST_F(NCModelDecodageTest, ModelFileIsCompletedWithTheFirstSuffixThatExists)
{
    // Both files fit "roue", so the result depends on the order in which the suffixes are tried:
    // .stl comes before .dxf.
    m_Dossier.Ecrit("modeles/roue.stl", StlAscii());
    m_Dossier.Ecrit("modeles/roue.dxf", "x");
    m_Dossier.Ecrit("modeles/axe", "x");
    const CString dossier = m_Dossier.Win("modeles");
    CString nom;
    EXPECT_TRUE(CompleteNomModele(dossier, "roue", nom));
    EXPECT_EQ(std::string(nom.c_str()), "roue.stl");
    // A name that exists as it stands is returned without a suffix.
    EXPECT_TRUE(CompleteNomModele(dossier, "axe", nom));
    EXPECT_EQ(std::string(nom.c_str()), "axe");
    EXPECT_FALSE(CompleteNomModele(dossier, "absent", nom));
    // An empty name is refused even though the folder itself exists.
    EXPECT_FALSE(CompleteNomModele(dossier, "", nom));
}

TEST_F(NCModelDecodageTest, CopyTakesTheDescriptionButNotTheEntities)
{
    auto modele = Modele("piece.bin", FichierPoint(3.0f));
    ASSERT_EQ(modele->Decode(), 0);
    NCCplane* plan = modele->GetPlans().AjouteElement();
    plan->m_Nom = "haut";
    NCModel copie;
    // Assignment takes over format, layers in use and planes, but no entities. The copy therefore
    // reports itself as not loaded, even though it knows layer 2 from the decoded point.
    copie = *modele;
    EXPECT_EQ(copie.GetNombreEntites(), 0u);
    EXPECT_EQ(copie.GetFormat(), 7);
    EXPECT_TRUE(copie.IsCoucheUtilisee(2));
    ASSERT_EQ(copie.GetPlans().GetNombre(), 1u);
    EXPECT_EQ(std::string(copie.GetPlan(0).m_Nom.c_str()), "haut");
    EXPECT_FALSE(copie.IsCharge());
}

} // namespace
