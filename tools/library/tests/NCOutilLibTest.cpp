// The tool library: the ".lib" file (writing, reading, older names and versions), the stack
// lengths of its assemblies and the editing operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/preferences/NCTolDefautLib.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilPlaquette.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/library/NCParcoursOutilLib.h"

namespace {

// Builds the start of a library file: the title line, then the [Version] chapter with its two
// version keys. The defaults give a file the loader takes as current; passing "1.2" or "0.9" makes
// it convert, and another title makes the load fail with 5.
std::string EnTete(const char* version = "1.3", const char* entete = "Librairie Outil")
{
    return std::string("[[") + entete + "]]\n[Version]\nVersion ft = 0.2\nVersion = " + version + "\n";
}

// Opens a new assembly; the part chapters that follow in the text belong to it. The three
// components differ so that a test can see which ones survive the load: a milling cutter keeps
// only 30.
const char* const ELEMENT = "[element general]\nlongueur sous broche = 10 20 30\n";

// Gives each test its own temporary folder and its own empty library, since gtest builds a new
// fixture object per test. Files written by one test are therefore not read by another through
// m_dossier.
class NCOutilLibFichier : public testing::Test {
protected:
    // Loads the text as a library file; the status of the load.
    int Charge(const std::string& texte)
    {
        m_dossier.Ecrit("lib.lib", texte);
        return m_lib.Charge(m_dossier.Win("lib.lib"));
    }

    DossierTemporaire m_dossier;
    NCOutilLib m_lib;
};

} // namespace

// Saves a library nobody has touched and looks for the defaults in the raw text, then reads the
// file back. The checks on the text matter because a wrong key name used by both the writer and
// the reader would pass a plain round trip.
TEST_F(NCOutilLibFichier, FreshLibraryWritesItsDefaults)
{
    ASSERT_EQ(m_lib.SauveSous(m_dossier.Win("vide.lib")), 0);
    const std::string texte = m_dossier.Lit("vide.lib");
    // rfind with start position 0 can only match at the very beginning, so this proves that the
    // title is the first thing in the file.
    EXPECT_EQ(texte.rfind("[[Librairie Outil]]", 0), 0u);
    EXPECT_NE(texte.find("Version = 1.3"), std::string::npos);
    // The literal is cut after \xB0 because a hexadecimal escape takes every hex digit that
    // follows; joined, it would read as \xB00, which does not fit in a char.
    EXPECT_NE(texte.find("Dimension colonne n\xB0"
                         "0 = 0\n"),
              std::string::npos);
    EXPECT_NE(texte.find("Dimension colonne n\xB0"
                         "5 = 0\n"),
              std::string::npos);
    // The space after the index belongs to the check: it excludes an index such as 20 and shows
    // that something follows on the line, which the reader needs, as
    // ColourIndexOneTakesItsOwnMaterial shows.
    EXPECT_NE(texte.find("couleurs_v8 att = 2 "), std::string::npos);
    EXPECT_NE(texte.find("couleurs_v8 ral = 3 "), std::string::npos);
    EXPECT_NE(texte.find("couleurs_v8 coup = 5 "), std::string::npos);
    EXPECT_NE(texte.find("couleurs_v8 non coup = 4 "), std::string::npos);
    EXPECT_NE(texte.find("correcteur rayon = 1\n"), std::string::npos);
    EXPECT_NE(texte.find("correcteur longueur = 0\n"), std::string::npos);
    // No chapter of any assembly may appear, neither [element general] nor a part chapter, as both
    // contain this word.
    EXPECT_EQ(texte.find("element"), std::string::npos);

    NCOutilLib relue;
    ASSERT_EQ(relue.Charge(m_dossier.Win("vide.lib")), 0);
    EXPECT_TRUE(relue.IsVide());
    // Kind 6 is the one for which NCOutil::GetTolerance asks the library for this same value, so
    // the reloaded library must agree with the program default.
    EXPECT_FLOAT_EQ(relue.GetToleranceOutilCAORevol(), GetToleranceDefaut(6));
}

// Writes a full assembly and a lone drill, then compares the reloaded library with the one in
// memory. Values that differ from the defaults are set first, so that a key lost on the way shows
// up as a difference.
TEST_F(NCOutilLibFichier, AssembliesRoundTrip)
{
    NCOutil* outil = CreeOutil(1, 0);
    static_cast<NCOutilStandard*>(outil)->SetParametres(12.0f, 1.5f, 30.0f, 60.0f);
    outil->SetReference("FR12");
    outil->SetPot(3);
    // The second argument of CreeOutil is the role: 0 for the tool, 1 for the extension, 2 for the
    // holder. The parts are handed over here and the test does not delete them.
    NCOutilLibElement* element = m_lib.AjouteAssemblage(outil, CreeOutil(32, 1), CreeOutil(32, 2));
    element->SetDiffAccroche0(4.0f);
    element->SetModeCorrectionRayon(4);
    element->SetCorrectionRayonManuel(2.5f);
    element->SetVolumeRupture(12.5);
    // Has to come after the gap is set, because the length under the spindle is a stored sum that
    // includes it; the z checked after the load depends on this call.
    element->CalculeLongueurSousBroche();
    NCOutil* foret = CreeOutil(2, 0);
    m_lib.AjouteOutil(foret);
    m_lib.SetLargeurColonne(2, 120);
    ASSERT_EQ(m_lib.SauveSous(m_dossier.Win("a.lib")), 0);
    // A successful save clears the modified state; FailedSaveKeepsTheModifiedFlags covers the
    // opposite case.
    EXPECT_FALSE(m_lib.IsModifie());

    NCOutilLib relue;
    ASSERT_EQ(relue.Charge(m_dossier.Win("a.lib")), 0);
    ASSERT_EQ(relue.GetNombre(), 2);
    EXPECT_TRUE(relue.GetElement(0)->IsEgal(*m_lib.GetElement(0)));
    // Angles go through degrees in the file with float factors: equal to a few ulps only.
    auto* foretLu = dynamic_cast<NCOutilForet*>(relue.GetOutil(1));
    ASSERT_NE(foretLu, nullptr);
    EXPECT_NEAR(foretLu->GetAnglePointe(), static_cast<NCOutilForet*>(foret)->GetAnglePointe(), 1e-5);
    EXPECT_EQ(foretLu->GetElement(), relue.GetElement(1));
    EXPECT_EQ(relue.GetOutil(0)->GetReference(), CString("FR12"));
    EXPECT_EQ(relue.GetLargeurColonne(2), 120);
    // Tool 60, gap zero 4, extension 60 and holder 60 add up to 184; gap one was left at 0.
    EXPECT_FLOAT_EQ(relue.GetElement(0)->GetLongueurSousBroche().z, 60.0f + 4.0f + 60.0f + 60.0f);
    // The link from the tool back to its assembly is not in the file, so the loader has to set it
    // again. NCOutil::GetTolerance and GetProfilPlace go through that link.
    EXPECT_EQ(relue.GetOutil(0)->GetElement(), relue.GetElement(0));
}

// The older chapter names are accepted on reading, but a save writes the identifiers. The holder
// chapter comes before the extension here, which shows that the two may follow the tool in this
// order.
TEST_F(NCOutilLibFichier, OldNamesResolveToTheirCodesAndAreWrittenBackAsIdentifiers)
{
    ASSERT_EQ(Charge(EnTete() + ELEMENT + "[element outil standard]\nrayon = 7\n[element attachement cylindrique]\n" +
                     "[element rallonge cylindrique]\n"),
              0);
    ASSERT_EQ(m_lib.GetNombre(), 1);
    ASSERT_NE(m_lib.GetOutil(0), nullptr);
    EXPECT_EQ(m_lib.GetOutil(0)->GetType(), 1);
    EXPECT_FLOAT_EQ(static_cast<NCOutilStandard*>(m_lib.GetOutil(0))->GetRayon(), 7.0f);
    ASSERT_NE(m_lib.GetAttachement(0), nullptr);
    EXPECT_EQ(m_lib.GetAttachement(0)->GetRole(), 2);
    ASSERT_NE(m_lib.GetRallonge(0), nullptr);
    EXPECT_EQ(m_lib.GetRallonge(0)->GetRole(), 1);

    ASSERT_EQ(m_lib.SauveSous(m_dossier.Win("b.lib")), 0);
    const std::string texte = m_dossier.Lit("b.lib");
    EXPECT_NE(texte.find("[element outil FRAISE_STANDARD]"), std::string::npos);
    EXPECT_NE(texte.find("[element attachement ATTACHEMENT_CYLINDRIQUE]"), std::string::npos);
    // Makes sure that the old lower-case name is gone from the saved text and not merely joined by
    // the new one.
    EXPECT_EQ(texte.find("standard]"), std::string::npos);
}

// The type code may change over a round trip: a tool asked of the factory as 17 is read back as
// 50, and 29 as 51. What must survive is the class and the apex angle, so code that compares raw
// type numbers across a save would go wrong.
TEST_F(NCOutilLibFichier, RhombicInsertSurvivesASaveAndALoad)
{
    NCOutil* losange = CreeOutil(17, 0);
    m_lib.AjouteOutil(losange);
    m_lib.AjouteOutil(CreeOutil(29, 0));
    ASSERT_EQ(m_lib.SauveSous(m_dossier.Win("r.lib")), 0);
    const std::string texte = m_dossier.Lit("r.lib");
    EXPECT_NE(texte.find("[element outil TOUR_RHOMBIQUE_X]"), std::string::npos);
    EXPECT_NE(texte.find("[element outil TOUR_PARALLELO_X]"), std::string::npos);

    NCOutilLib relue;
    ASSERT_EQ(relue.Charge(m_dossier.Win("r.lib")), 0);
    auto* lu = dynamic_cast<NCOutilTourLosange*>(relue.GetOutil(0));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->GetType(), 50);
    // The angle is compared with a margin because it passes through degrees in the file.
    EXPECT_NEAR(float(lu->GetAngleSommet()), float(static_cast<NCOutilTourLosange*>(losange)->GetAngleSommet()), 1e-5);
    auto* parall = dynamic_cast<NCOutilTourParall*>(relue.GetOutil(1));
    ASSERT_NE(parall, nullptr);
    EXPECT_EQ(parall->GetType(), 51);
    // A new insert of this kind has an apex of 85 degrees; times pi/180 that is about 1.48353
    // radians.
    EXPECT_NEAR(float(parall->GetAngleSommet()), 85.0f * 0.017453292f, 1e-5);
}

// Three assemblies, each opened by its own general chapter, use names from older files. Where
// several type codes share a name the highest one is taken, hence 50 and 51 and not 17 and 29.
TEST_F(NCOutilLibFichier, OldTurningChapterNamesResolveToTheHighestCode)
{
    ASSERT_EQ(Charge(EnTete() + ELEMENT + "[element outil tour N Cotes]\n" + ELEMENT +
                     "[element outil tour losange]\nangle = 80\n" + ELEMENT + "[element outil UNDEF]\nangle = 82\n"),
              0);
    ASSERT_EQ(m_lib.GetNombre(), 3);
    ASSERT_NE(m_lib.GetOutil(0), nullptr);
    EXPECT_EQ(m_lib.GetOutil(0)->GetType(), 28);
    // The chapter holds no key at all, so six is the default number of sides.
    EXPECT_EQ(static_cast<NCOutilTourNCotes*>(m_lib.GetOutil(0))->GetNombreCotes(), 6u);
    ASSERT_NE(dynamic_cast<NCOutilTourLosange*>(m_lib.GetOutil(1)), nullptr);
    EXPECT_EQ(m_lib.GetOutil(1)->GetType(), 50);
    // Files written before the identifier of the normalised code still read as they did.
    ASSERT_NE(dynamic_cast<NCOutilTourParall*>(m_lib.GetOutil(2)), nullptr);
    EXPECT_EQ(m_lib.GetOutil(2)->GetType(), 51);
}

// For a turning tool a length stored in y is moved to z: (5, 12, 0) becomes (5, 0, 12). When y is
// 0 the z of the file stays, so (5, 0, 7) keeps its 7 and is not overwritten with zero. The x is
// kept in both cases, unlike for a milling cutter.
TEST_F(NCOutilLibFichier, TurningSpindleLengthMovesItsYIntoZ)
{
    ASSERT_EQ(Charge(EnTete() + "[element general]\nlongueur sous broche = 5 12 0\n[element outil TOUR_ROND]\n" +
                     "[element general]\nlongueur sous broche = 5 0 7\n[element outil TOUR_ROND]\n"),
              0);
    const NCVecteur3D a = m_lib.GetElement(0)->GetLongueurSousBroche();
    EXPECT_FLOAT_EQ(a.x, 5.0f);
    EXPECT_FLOAT_EQ(a.y, 0.0f);
    EXPECT_FLOAT_EQ(a.z, 12.0f);
    const NCVecteur3D b = m_lib.GetElement(1)->GetLongueurSousBroche();
    EXPECT_FLOAT_EQ(b.x, 5.0f);
    EXPECT_FLOAT_EQ(b.z, 7.0f);
}

// When both keys are present the older rp wins over rcp, even though rcp comes later in the
// chapter: the centre radius is 16 and not 3. The cutter radius is then 16 + 4 = 20, with rb as
// the 4.
TEST_F(NCOutilLibFichier, InsertCutterReadsTheOlderCentreRadiusKey)
{
    ASSERT_EQ(Charge(EnTete() + ELEMENT + "[element outil FRAISE_PLAQUETTE]\nrb = 4\nrp = 16\nrcp = 3\n"), 0);
    auto* outil = dynamic_cast<NCOutilPlaquette*>(m_lib.GetOutil(0));
    ASSERT_NE(outil, nullptr);
    EXPECT_FLOAT_EQ(outil->GetRayonCentres(), 16.0f);
    EXPECT_FLOAT_EQ(outil->GetRayon(), 20.0f);
    ASSERT_EQ(m_lib.SauveSous(m_dossier.Win("p.lib")), 0);
    const std::string texte = m_dossier.Lit("p.lib");
    // The save writes the value under rcp alone, so a second load no longer depends on the older
    // key.
    EXPECT_NE(texte.find("rcp = 16.000000"), std::string::npos);
    EXPECT_EQ(texte.find("rp = "), std::string::npos);
}

// Infinity and NaN, whether spelt out or produced by a number too large for a float (1e39 is above
// about 3.4e38), must not reach the tool. Each such key is skipped, the load still returns 0 and
// the part stays usable.
TEST_F(NCOutilLibFichier, DimensionsAndAnglesThatAreNotFiniteKeepTheirDefaults)
{
    // An angle of 39 digits reads as infinity in a float.
    ASSERT_EQ(Charge(EnTete() + "[element general]\nlongueur sous broche = 0 0 inf\n" +
                     "[element outil FRAISE_CONIQUE]\nangle = 1000000000000000000000000000000000000000\nrayon = "
                     "nan\nrb = -inf\n" +
                     "long coupe = 1e39\n"),
              0);
    ASSERT_EQ(m_lib.GetNombre(), 1);
    NCOutil* lu = m_lib.GetOutil(0);
    ASSERT_NE(lu, nullptr);
    // A new tool of the type just read serves as the reference. No library takes it over, so the
    // unique_ptr has to free it.
    std::unique_ptr<NCOutil> neuf(CreeOutil(lu->GetType(), 0));
    ASSERT_NE(neuf, nullptr);
    EXPECT_EQ(lu->GetType(), 9);
    EXPECT_TRUE(lu->IsEgal(neuf.get()));
    EXPECT_TRUE(lu->IsValide());
    // The spindle length of the assembly follows the same rule as the part dimensions, and is
    // compared with that of a default element.
    EXPECT_EQ(m_lib.GetElement(0)->GetLongueurSousBroche().z, NCOutilLibElement().GetLongueurSousBroche().z);
}

// Each chapter tests one refusal. The first tool has no assembly open yet, the holder comes before
// the tool of its assembly, and the last chapters carry unknown names. None of them creates an
// assembly or makes the load fail, and the unknown tool at the end does not displace the drill
// already read.
TEST_F(NCOutilLibFichier, PartChaptersOutOfPlaceAreIgnored)
{
    ASSERT_EQ(Charge(EnTete() + "[element outil FRAISE_STANDARD]\n" + ELEMENT +
                     "[element attachement ATTACHEMENT_CYLINDRIQUE]\n[element outil FRAISE_FORET]\n" +
                     "[element accessoire cylindrique]\n[element inconnu]\n[element outil NOM_INCONNU]\n"),
              0);
    ASSERT_EQ(m_lib.GetNombre(), 1);
    EXPECT_EQ(m_lib.GetAttachement(0), nullptr);
    ASSERT_NE(m_lib.GetOutil(0), nullptr);
    EXPECT_EQ(m_lib.GetOutil(0)->GetType(), 2);
    EXPECT_EQ(m_lib.GetAccessoire(0), nullptr);
}

// An out-of-range kind is replaced and not refused: 7 becomes 0, while 2, the upper limit, is
// kept. Both tools are still loaded.
TEST_F(NCOutilLibFichier, CuttingToolToleranceKindOutsideZeroToTwoIsReset)
{
    ASSERT_EQ(Charge(EnTete() + ELEMENT + "[element outil FRAISE_STANDARD]\ntype_tol = 7\n" + ELEMENT +
                     "[element outil FRAISE_STANDARD]\ntype_tol = 2\n"),
              0);
    ASSERT_EQ(m_lib.GetNombre(), 2);
    EXPECT_EQ(m_lib.GetOutil(0)->GetTypeTolerance(), 0);
    EXPECT_EQ(m_lib.GetOutil(1)->GetTypeTolerance(), 2);
}

// The (10, 20, 30) of the file becomes (0, 0, 30). As memory then differs from the file, the
// library counts as modified right after a load, so callers can't take a fresh load to mean
// unmodified.
TEST_F(NCOutilLibFichier, MillingSpindleLengthKeepsOnlyItsZAndMarksTheLibrary)
{
    ASSERT_EQ(Charge(EnTete() + ELEMENT + "[element outil FRAISE_STANDARD]\n"), 0);
    const NCVecteur3D v = m_lib.GetElement(0)->GetLongueurSousBroche();
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 30.0f);
    EXPECT_TRUE(m_lib.IsModifie());
}

// The first assembly has a gap and the second has no such key. The second must start again from 0
// and not inherit the 3 read just before it.
TEST_F(NCOutilLibFichier, ElementWithoutGapsHasNone)
{
    ASSERT_EQ(Charge(EnTete() + ELEMENT + "m_diff_accroche0 = 3\n[element outil FRAISE_STANDARD]\n" + ELEMENT +
                     "[element outil FRAISE_STANDARD]\n"),
              0);
    EXPECT_FLOAT_EQ(m_lib.GetElement(0)->GetDiffAccroche0(), 3.0f);
    EXPECT_FLOAT_EQ(m_lib.GetElement(1)->GetDiffAccroche0(), 0.0f);
}

// In a 1.2 file the gap is deduced from the total length: 150 less the tool's 60 and the holder's
// 20 + 20 leaves 50 for gap zero. The 9 given for gap one is discarded, otherwise the stack would
// be 159 long and no longer match the stored 150.
TEST_F(NCOutilLibFichier, VersionOnePointTwoTurnsTheSpindleLengthIntoGapZero)
{
    ASSERT_EQ(Charge(EnTete("1.2") + "[element general]\nlongueur sous broche = 0 0 150\nm_diff_accroche1 = 9\n" +
                     "[element outil FRAISE_STANDARD]\nlongueur totale = 60\nlong coupe = 50\n" +
                     "[element attachement ATTACHEMENT_CYLINDRIQUE]\nlong1 = 20\nlong2 = 20\n"),
              0);
    NCOutilLibElement* e = m_lib.GetElement(0);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->GetDiffAccroche0(), 50.0f);
    EXPECT_FLOAT_EQ(e->GetDiffAccroche1(), 0.0f);
    EXPECT_FLOAT_EQ(e->GetLongueurSousBroche().z, 150.0f);
    ASSERT_EQ(m_lib.SauveSous(m_dossier.Win("c.lib")), 0);
    // Converted data must be saved under the current version, or the next load would convert it a
    // second time.
    EXPECT_NE(m_dossier.Lit("c.lib").find("Version = 1.3"), std::string::npos);
}

// The same conversion applies to a 0.x file: 120 less the default gauge length of 100 gives a gap
// of 20.
TEST_F(NCOutilLibFichier, OlderMajorVersionIsReadAndConverted)
{
    ASSERT_EQ(Charge(EnTete("0.9") + "[General]\ncorrecteur rayon = 4\n[element general]\n" +
                     "longueur sous broche = 0 0 120\n[element outil FRAISE_STANDARD]\n"),
              0);
    EXPECT_EQ(m_lib.GetModeCorrectionRayon(), 4);
    ASSERT_EQ(m_lib.GetNombre(), 1);
    EXPECT_FLOAT_EQ(m_lib.GetElement(0)->GetDiffAccroche0(), 20.0f);
    // The assembly has no radius correction key of its own, so it takes the mode 4 set in the
    // [General] chapter, which has to be read before it.
    EXPECT_EQ(m_lib.GetElement(0)->GetModeCorrectionRayon(), 4);
}

// A wrong title, a file that does not exist and an empty path all give the same status, 5. After
// the wrong title the library is empty although the text holds a complete assembly.
TEST_F(NCOutilLibFichier, BadHeaderOrMissingFileLoadsNothing)
{
    EXPECT_EQ(Charge(EnTete("1.3", "Profil Outil") + ELEMENT + "[element outil FRAISE_STANDARD]\n"), 5);
    EXPECT_TRUE(m_lib.IsVide());
    EXPECT_EQ(m_lib.Charge(m_dossier.Win("absent.lib")), 5);
    EXPECT_EQ(m_lib.Charge(CString()), 5);
}

// A colour line needs some text after its index, whatever that text says. "7 n'importe quoi" is
// accepted, while the bare 9 is ignored and the default index 4 stays.
TEST_F(NCOutilLibFichier, ColourIndexOneTakesItsOwnMaterial)
{
    ASSERT_EQ(Charge(EnTete() + "[General]\ncouleurs_v8 coup = 7 n'importe quoi\ncouleurs_v8 non coup = 9\n"), 0);
    EXPECT_EQ(m_lib.GetCouleurCoupant().GetIndex(), 7);
    EXPECT_EQ(m_lib.GetCouleurNonCoupant().GetIndex(), 4);
}

TEST_F(NCOutilLibFichier, FailedSaveKeepsTheModifiedFlags)
{
    m_lib.AjouteOutil(CreeOutil(1, 0));
    ASSERT_TRUE(m_lib.IsModifie());
    // The folder of this path does not exist, so the file can't be created and the status is 1.
    EXPECT_EQ(m_lib.SauveSous(m_dossier.Win("absent/dossier/x.lib")), 1);
    EXPECT_TRUE(m_lib.IsModifie());
    // The flag has to survive on the assembly as well as on the library; clearing it before the
    // file is written would lose the sign that work is unsaved.
    EXPECT_TRUE(m_lib.GetElement(0)->IsModifie());
}

// Follows one stack as parts are added. Gap zero lies above the tool, and gap one lies under the
// holder, with the extension between the two when there is one.
TEST(NCOutilLibElement, StackLengthsFollowTheGaugeLengthsAndGaps)
{
    NCOutilLibElement e;
    e.SetOutil(CreeOutil(1, 0));        // gauge 100
    e.SetAttachement(CreeOutil(32, 2)); // gauge 60
    e.SetDiffAccroche0(5.0f);
    e.SetDiffAccroche1(2.0f);
    e.CalculeLongueurSousBroche();
    // 100 + 5 + 2 + 60 = 167.
    EXPECT_FLOAT_EQ(e.GetLongueurSousBroche().z, 167.0f);
    // Without an extension, what sticks out of the holder is the tool and both gaps: 100 + 5 + 2.
    EXPECT_FLOAT_EQ(e.GetLongueurSortie(), 107.0f);
    e.SetRallonge(CreeOutil(32, 1));
    // With an extension the length stops below it, so gap one no longer counts: 100 + 5. It
    // follows at once, whereas the test recalculates the length under the spindle before reading
    // it.
    EXPECT_FLOAT_EQ(e.GetLongueurSortie(), 105.0f);
    e.CalculeLongueurSousBroche();
    // 100 + 5 + 60 + 2 + 60 = 227.
    EXPECT_FLOAT_EQ(e.GetLongueurSousBroche().z, 227.0f);
    e.PlaceObjetsGraphiques();
    // Each part is placed at the sum of what lies below it: the extension at 100 + 5, the holder
    // at 105 + 60 + 2 = 167. NCOutil::GetProfilPlace computes the same offsets for the profiles.
    EXPECT_FLOAT_EQ(e.GetRallonge()->GetPosition().z, 105.0f);
    EXPECT_FLOAT_EQ(e.GetAttachement()->GetPosition().z, 167.0f);
}

// The tool is changed directly, behind the back of its assembly, so MiseAJourOutil must be called
// afterwards. It drops both gaps and recalculates the length, which becomes the new 120 alone.
TEST(NCOutilLibElement, ChangingTheToolResetsTheGaps)
{
    NCOutilLibElement e;
    e.SetOutil(CreeOutil(1, 0));
    e.SetDiffAccroche0(5.0f);
    e.SetDiffAccroche1(2.0f);
    static_cast<NCOutilStandard*>(e.GetOutil())->SetLongueurTotale(120.0f, true);
    e.MiseAJourOutil();
    EXPECT_FLOAT_EQ(e.GetDiffAccroche0(), 0.0f);
    EXPECT_FLOAT_EQ(e.GetDiffAccroche1(), 0.0f);
    EXPECT_FLOAT_EQ(e.GetLongueurSousBroche().z, 120.0f);
    EXPECT_TRUE(e.IsModifie());
}

// Takes one cutter of diameter 20, corner radius 2 and total length 80 through the correction
// modes. The length and the graphic positions are brought up to date first, before any correction
// is read.
TEST(NCOutilLibElement, Corrections)
{
    NCOutilLibElement e;
    NCOutil* outil = CreeOutil(1, 0);
    static_cast<NCOutilStandard*>(outil)->SetParametres(20.0f, 2.0f, 50.0f, 80.0f);
    e.SetOutil(outil);
    e.CalculeLongueurSousBroche();
    e.PlaceObjetsGraphiques();
    EXPECT_FLOAT_EQ(e.GetCorrectionLongueurZ(), 80.0f);
    e.SetModeCorrectionLongueur(2);
    // Mode 2 measures to the centre of the corner radius: 80 - 2.
    EXPECT_FLOAT_EQ(e.GetCorrectionLongueurZ(), 78.0f);
    e.SetModeCorrectionLongueur(1);
    EXPECT_FLOAT_EQ(e.GetCorrectionLongueurZ(), 0.0f);
    e.SetModeCorrectionLongueur(3);
    e.SetCorrectionLongueurManuel(NCVecteur3D(1.0f, 2.0f, 3.0f));
    // Mode 3 returns the vector entered by hand; three different components show that Y is not
    // mixed up with another axis.
    EXPECT_FLOAT_EQ(e.GetCorrectionLongueurY(), 2.0f);
    // The default radius mode gives half the diameter, 20 / 2.
    EXPECT_FLOAT_EQ(e.GetCorrectionRayon(), 10.0f);
    e.SetModeCorrectionRayon(0);
    EXPECT_FLOAT_EQ(e.GetCorrectionRayon(), 0.0f);
    e.SetModeCorrectionRayon(4);
    e.SetCorrectionRayonManuel(3.0f);
    EXPECT_FLOAT_EQ(e.GetCorrectionRayon(), 3.0f);
}

// Assignment clones the parts, so each assembly has its own tool. The clone must also point to its
// new assembly, since NCOutil::Copie alone copies the link to the old one.
TEST(NCOutilLibElement, AssignmentCopiesPartsAndAnAssemblyWithoutToolIsNeverEqual)
{
    NCOutilLibElement a;
    a.SetOutil(CreeOutil(9, 0));
    a.SetAttachement(CreeOutil(32, 2));
    a.SetDiffAccroche0(1.0f);
    NCOutilLibElement b;
    b = a;
    ASSERT_NE(b.GetOutil(), nullptr);
    EXPECT_NE(b.GetOutil(), a.GetOutil());
    EXPECT_EQ(b.GetOutil()->GetElement(), &b);
    EXPECT_TRUE(b.IsEgal(a));
    NCOutilLibElement vide;
    // Equality needs a tool on both sides, so even comparing an empty assembly with itself gives
    // false.
    EXPECT_FALSE(vide.IsEgal(vide));
}

// The tenth tool still gets a palette entry of its own and the eleventh starts again at 16. The
// sequence does not simply count up from 16, as the tenth entry is 15.
TEST(NCOutilLib, MachiningColoursCycleThroughTenPaletteEntries)
{
    NCOutilLib lib;
    int indices[11];
    for (int i = 0; i < 11; ++i) indices[i] = lib.AjouteOutil(CreeOutil(1, 0))->GetCouleurUsinage().GetIndex();
    EXPECT_EQ(indices[0], 16);
    EXPECT_EQ(indices[9], 15);
    EXPECT_EQ(indices[10], 16);
}

// A number past the end gives a null pointer, for the library as for the cursor, so callers have
// to test the result. Deleting the first assembly moves the second down and renumbers it from 1 to
// 0.
TEST(NCOutilLib, PartsByNumberAndCursor)
{
    NCOutilLib lib;
    NCOutil* a = CreeOutil(1, 0);
    NCOutil* b = CreeOutil(2, 0);
    lib.AjouteOutil(a);
    lib.AjouteOutil(b);
    EXPECT_EQ(lib.GetOutil(1), b);
    EXPECT_EQ(lib.GetOutil(2), nullptr);
    EXPECT_EQ(lib.GetAttachement(2), nullptr);
    NCParcoursOutilLib parcours(lib);
    EXPECT_EQ(parcours.GetOutil(), a);
    parcours.Suivant();
    EXPECT_EQ(parcours.GetOutil(), b);
    parcours.Suivant();
    EXPECT_TRUE(parcours.EstFin());
    EXPECT_EQ(parcours.GetOutil(), nullptr);
    lib.SupprimeElement(0);
    EXPECT_EQ(lib.GetOutil(0), b);
    EXPECT_EQ(lib.GetElement(0)->GetNumero(), 0);
}

// A refused tool kind returns null and leaves the old tool in place, so an assembly does not lose
// its tool. After an accepted change `ancien` must not be used any more; only its reference,
// carried over to the new tool, is checked.
TEST(NCOutilLib, ChangingKinds)
{
    NCOutilLib lib;
    NCOutil* ancien = CreeOutil(1, 0);
    ancien->SetReference("T9");
    NCOutilLibElement* e = lib.AjouteAssemblage(ancien, CreeOutil(32, 1), nullptr);
    EXPECT_EQ(lib.ChangeOutil(0, 38, true), nullptr);
    EXPECT_EQ(lib.GetOutil(0), ancien);
    NCOutil* nouveau = lib.ChangeOutil(0, 2, true);
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(lib.GetOutil(0), nouveau);
    EXPECT_EQ(nouveau->GetReference(), CString("T9"));
    // A refused extension kind behaves differently from a refused tool kind: null comes back and
    // the extension that was there is taken off.
    EXPECT_EQ(lib.ChangeRallonge(0, 38), nullptr);
    EXPECT_EQ(e->GetRallonge(), nullptr);
    EXPECT_FLOAT_EQ(lib.GetToleranceMax(), GetToleranceDefaut(0));
}

// The list must hold each assembly exactly once. Too short, a duplicate with the right count ({a,
// a, b}) and a stranger are each refused, and a refusal leaves the order as it was.
TEST(NCOutilLib, ReorderingTakesOnlyAPermutationAndRenumbers)
{
    NCOutilLib lib;
    NCOutilLibElement* a = lib.AjouteOutil(CreeOutil(1, 0));
    NCOutilLibElement* b = lib.AjouteOutil(CreeOutil(2, 0));
    NCOutilLibElement* c = lib.AjouteOutil(CreeOutil(3, 0));
    // The additions have marked the library, the assemblies and their tools; all three levels are
    // cleared so that the last check sees the effect of the reordering alone.
    lib.SetModifie(false);
    for (NCOutilLibElement* e : {a, b, c}) {
        e->SetModifie(false);
        e->GetOutil()->SetModifie(false);
    }
    EXPECT_FALSE(lib.Reordonne({a, b}));
    EXPECT_FALSE(lib.Reordonne({a, a, b}));
    NCOutilLibElement etranger;
    EXPECT_FALSE(lib.Reordonne({a, b, &etranger}));
    EXPECT_EQ(lib.GetElement(0), a);
    ASSERT_TRUE(lib.Reordonne({c, a, b}));
    EXPECT_EQ(lib.GetElement(0), c);
    EXPECT_EQ(lib.GetElement(2), b);
    EXPECT_EQ(c->GetNumero(), 0);
    EXPECT_EQ(b->GetNumero(), 2);
    EXPECT_FALSE(lib.IsModifie());
}
