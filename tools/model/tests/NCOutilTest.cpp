// The tool base: type tables, validated setters, tolerance, placed profile and profile tests.
#include <gtest/gtest.h>

#include <memory>

#include "core/preferences/NCTolDefautLib.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/TypesOutil.h"

namespace {

// Builds the milling tool most tests start from. Several expectations rest on its defaults, namely
// a diameter of 40 and a cutting length of 80, so changing InitDefaut means revisiting them.
std::unique_ptr<NCOutilStandard> Standard()
{
    auto outil = std::make_unique<NCOutilStandard>();
    outil->SetFamille(1);
    outil->InitDefaut();
    return outil;
}

} // namespace

// The sample mixes complete rows with partial ones: 17 has an older name but no identifier of its
// own, while 35, 48, 55 and 59 have an identifier but the generic key.
TEST(TypesOutil, NamesOfCodes)
{
    struct Cas {
        int code;
        const char* identifiant;
        const char* ancien;
        const char* cle;
    };
    const Cas cas[] = {
        {0, "UNDEF", "UNDEF", "[ 3 1 0 0 ]"},
        {1, "FRAISE_STANDARD", "standard", "[ 10 1 0 0 ]"},
        {10, "FRAISE_PROFIL", "Profil", "[ 10 18 0 0 ]"},
        {17, "UNDEF", "tour losange", "[ 3 1 0 0 ]"},
        {35, "TOUR_ATTACH_CYLINDRIQUE", "tour attach cylindique", "[ 3 1 0 0 ]"},
        {48, "tour foret", "tour foret", "[ 3 1 0 0 ]"},
        {50, "TOUR_RHOMBIQUE_X", "tour losange", "[ 10 34 0 0 ]"},
        {55, "EDM_ELECTRODE_CAO_3D", "electrode erosion  CAO3D", "[ 3 1 0 0 ]"},
        {59, "ATTACHEMENT_PROFIL_V8", "Att Profil V8", "[ 3 1 0 0 ]"},
    };
    for (const Cas& c : cas) {
        EXPECT_STREQ(GetIdentifiantTypeOutil(c.code), c.identifiant) << c.code;
        EXPECT_STREQ(GetAncienNomTypeOutil(c.code), c.ancien) << c.code;
        EXPECT_STREQ(GetCleNomTypeOutil(c.code), c.cle) << c.code;
    }
    // 60 is the last row, and its null older name is checked as a pointer. 61 and -1 are the
    // nearest codes outside the table on either side.
    EXPECT_STREQ(GetIdentifiantTypeOutil(60), "Accessoire");
    EXPECT_EQ(GetAncienNomTypeOutil(60), nullptr);
    EXPECT_STREQ(GetIdentifiantTypeOutil(61), "UNDEF");
    EXPECT_STREQ(GetCleNomTypeOutil(-1), "[ 3 1 0 0 ]");
}

TEST(TypesOutil, NormaliseTurnsOldFixedAngleInsertsIntoTheirGeneralKind)
{
    // 22 sits between two converted codes and must stay as it is; 50 shows that a converted code
    // is not converted again. The loop's 12 is the length of both arrays.
    const int avant[] = {16, 17, 18, 19, 20, 23, 29, 30, 31, 22, 50, 1};
    const int apres[] = {50, 50, 50, 50, 50, 51, 51, 51, 51, 22, 50, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(NormaliseTypeOutil(avant[i]), apres[i]) << avant[i];
}

TEST(NCOutil, SetterOfTheCurrentValueChangesNothing)
{
    auto outil = Standard();
    // Clears whatever the set-up left in the flag, so that a later true can only come from the
    // setter under test.
    outil->SetModifie(false);
    // 40 is already the default diameter, so the setter reports no change and leaves the flag
    // alone.
    EXPECT_FALSE(outil->SetDiametre(40.0f));
    EXPECT_FALSE(outil->IsModifie());
    EXPECT_TRUE(outil->SetDiametre(30.0f));
    EXPECT_TRUE(outil->IsModifie());
    EXPECT_FLOAT_EQ(outil->GetRayon(), 15.0f);
}

TEST(NCOutil, InvalidValueIsRefusedOnAValidToolAndKeptOnAnInvalidOne)
{
    auto outil = Standard();
    outil->SetModifie(false);
    EXPECT_FALSE(outil->SetLongueurCoupe(150.0f)); // longer than the total length
    EXPECT_FLOAT_EQ(outil->GetLongueurCoupe(), 80.0f);
    EXPECT_FALSE(outil->IsModifie());

    // SetParametres stores the four values even though they clash: a diameter of 40 gives a radius
    // of 20, below the corner radius of 30. The individual setter then accepts the same 150 it
    // refused above.
    outil->SetParametres(40.0f, 30.0f, 80.0f, 100.0f); // corner radius above the radius
    ASSERT_FALSE(outil->IsValide());
    EXPECT_TRUE(outil->SetLongueurCoupe(150.0f));
    EXPECT_FLOAT_EQ(outil->GetLongueurCoupe(), 150.0f);
}

// Equality alone does not make the call a no-op: it returns false only for the third call, where
// the equal strings are not empty.
TEST(NCOutil, SetChaineReplacesAnEmptyStringEvenWhenEqual)
{
    auto outil = Standard();
    CString valeur;
    EXPECT_TRUE(outil->SetChaine(valeur, CString()));
    EXPECT_TRUE(outil->SetChaine(valeur, "a"));
    EXPECT_FALSE(outil->SetChaine(valeur, "a"));
}

TEST(NCOutil, ToleranceOfAFreeToolComesFromThePreferences)
{
    auto outil = Standard();
    outil->SetTypeTolerance(5);
    // Compared with the preference function and not with a number, so the test holds whatever
    // default is configured.
    EXPECT_FLOAT_EQ(outil->GetTolerance(), GetToleranceDefaut(5));
}

TEST(NCOutil, ToleranceOfKindFiveInALibraryIsTheLibrarysCadTolerance)
{
    NCOutilLib lib;
    lib.SetToleranceOutilCAO(0.123f);
    NCOutil* outil = CreeOutil(1, 0);
    lib.AjouteOutil(outil);
    outil->SetTypeTolerance(5);
    EXPECT_FLOAT_EQ(outil->GetTolerance(), 0.123f);
    // In the same library, type 1 still takes its value from the preferences: the library's
    // tolerance applies to type 5 here.
    outil->SetTypeTolerance(1);
    EXPECT_FLOAT_EQ(outil->GetTolerance(), GetToleranceDefaut(1));
}

TEST(NCOutil, CopyTakesTheGeometryAndClearsTheModifiedFlag)
{
    auto source = Standard();
    source->SetParametres(10.0f, 1.0f, 20.0f, 50.0f);
    source->SetReference("T1");
    source->SetPot(7);
    auto copie = Standard();
    copie->Copie(source.get());
    EXPECT_TRUE(copie->IsEgal(source.get()));
    EXPECT_FALSE(copie->IsModifie());
    // Unlike Copie, CopieGeometrie leaves the identity alone: the reference stays "mine" and the
    // pot stays 0, not 7, while the radius becomes 10 / 2 = 5.
    auto geometrie = Standard();
    geometrie->SetReference("mine");
    geometrie->CopieGeometrie(*source);
    EXPECT_EQ(geometrie->GetReference(), CString("mine"));
    EXPECT_EQ(geometrie->GetPot(), 0u);
    EXPECT_FLOAT_EQ(geometrie->GetRayon(), 5.0f);
}

TEST(NCOutil, HolderProfileIsPlacedAboveTheToolAndTheGaps)
{
    NCOutilLibElement element;
    element.SetOutil(CreeOutil(1, 0));       // gauge 100
    NCOutil* rallonge = CreeOutil(32, 1);    // gauge 60
    NCOutil* attachement = CreeOutil(32, 2); // gauge 60
    element.SetRallonge(rallonge);
    element.SetAttachement(attachement);
    element.SetDiffAccroche0(5.0f);
    element.SetDiffAccroche1(2.0f);
    ASSERT_NE(rallonge->GetProfilPlace(), nullptr);
    // The extension starts at the tool's gauge plus the first gap: 100 + 5 = 105.
    EXPECT_FLOAT_EQ(rallonge->GetProfilPlace()->GetYMin(), 105.0f);
    NCProfilEvolue* place = attachement->GetProfilPlace();
    ASSERT_NE(place, nullptr);
    // The holder starts above the extension and the second gap: 105 + 60 + 2 = 167. Its
    // m_point_accroche1 is still expected to be 60, not shifted by that height.
    EXPECT_FLOAT_EQ(place->GetYMin(), 167.0f);
    EXPECT_FLOAT_EQ(place->m_point_accroche1, 60.0f);
}

TEST(NCOutil, ProfileDirectionTests)
{
    // Neither x nor y decreases from one point to the next, so both tests accept this profile.
    NCProfilEvolue montant;
    montant.AjoutePoint(0.0f, 0.0f, 0);
    montant.AjoutePoint(10.0f, 5.0f, 0);
    montant.AjoutePoint(10.0f, 20.0f, 1);
    EXPECT_TRUE(NCOutil::IsProfilMonotone(montant));
    EXPECT_TRUE(NCOutil::IsProfilSensUnique(montant));

    NCProfilEvolue retour(montant);
    // From (10, 20) to (5, 10) both the radius and the height go back, which each test must
    // refuse.
    retour.AjoutePoint(5.0f, 10.0f, 1);
    EXPECT_TRUE(NCOutil::IsProfilMonotone(retour) == false);
    EXPECT_FALSE(NCOutil::IsProfilSensUnique(retour));

    NCProfilEvolue sousLeDepart;
    sousLeDepart.AjoutePoint(0.0f, 5.0f, 0);
    sousLeDepart.AjoutePoint(10.0f, 10.0f, 0);
    // The height drops from 10 to 2, below even the first point's 5.
    sousLeDepart.AjoutePoint(10.0f, 2.0f, 0);
    EXPECT_FALSE(NCOutil::IsProfilMonotone(sousLeDepart));
}

TEST(NCOutil, ColouredOutlineMarksCuttingColoursAndSmoothArcs)
{
    auto outil = Standard();
    // With a radius of 20 and a corner radius of 5, the flat bottom ends at 20 - 5 = 15 and the
    // arc rises to (20, 5).
    outil->SetParametres(40.0f, 5.0f, 80.0f, 100.0f);
    NCProfil<NCVecteur2DCouleur> contour;
    outil->GetContourCouleur(contour, 0.01f, 0, 1);
    const UINT n = contour.GetNombre();
    // Stops the test before the n - 2 and n - 3 indexes, which would wrap round on a short
    // unsigned count.
    ASSERT_GT(n, 8u);
    // (0, 0) and (15, 0) first, then the arc's chord points up to (20, 5).
    EXPECT_FLOAT_EQ(ElementDe(contour, 0).x, 0.0f);
    EXPECT_FLOAT_EQ(ElementDe(contour, 1).x, 15.0f);
    // The vertex where the arc begins carries the circle mark; the chord point after it carries
    // the smooth mark instead.
    EXPECT_EQ(ElementDe(contour, 1).cercle, 1);
    EXPECT_EQ(ElementDe(contour, 2).cercle, 0);
    EXPECT_EQ(ElementDe(contour, 2).lisse, 1);
    const NCVecteur2DCouleur& haut = ElementDe(contour, n - 2); // (20, 100), a square corner
    EXPECT_FLOAT_EQ(haut.x, 20.0f);
    EXPECT_FLOAT_EQ(haut.y, 100.0f);
    EXPECT_EQ(haut.couleur, 1);
    EXPECT_EQ(haut.lisse, 0);
    EXPECT_EQ(ElementDe(contour, n - 3).couleur, 0); // (20, 80) ends the cutting part
    // Consecutive vertices must be distinct, so no join between segments may repeat its shared
    // point.
    for (UINT i = 1; i < n; ++i) {
        const NCVecteur2DCouleur& a = ElementDe(contour, i - 1);
        const NCVecteur2DCouleur& b = ElementDe(contour, i);
        EXPECT_GT(NCVecteur2D(a.x, a.y).Distance(NCVecteur2D(b.x, b.y)), 0.001f);
    }
}

TEST(NCOutil, NoseCentreOfATurningToolFollowsItsTipOrientation)
{
    struct Cas {
        unsigned code;
        float x, z;
    };
    // x and z are multiples of the nose radius: code 3 expects (-r, 0, -r) and code 8 expects (0,
    // 0, -r). Multiplying by 0, 1 or -1 is exact, which is why plain equality works on these
    // floats.
    const Cas cas[] = {{0, 0, 0}, {1, 1, 1}, {3, -1, -1}, {5, 1, 0}, {8, 0, -1}, {9, 0, 0}};
    for (const Cas& k : cas) {
        NCOutilTourLosange outil;
        outil.InitDefaut();
        outil.SetItn(k.code);
        const float r = outil.GetRayonBout();
        const NCVecteur3D c = outil.GetCentreBec();
        EXPECT_EQ(c.x, k.x * r) << k.code;
        EXPECT_EQ(c.y, 0.0f);
        EXPECT_EQ(c.z, k.z * r) << k.code;
    }
    // Any other family has no nose.
    EXPECT_TRUE(Standard()->GetCentreBec().IsNul());
}
