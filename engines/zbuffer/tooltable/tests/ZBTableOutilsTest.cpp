// The kernel tool table: definitions, families, derived positions, links, and its filling
// from tool libraries.
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tooltable/ZBOutilsLibrairies.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/NCOutilTourForet.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

using zbtest::RunNoyau;

namespace {

// Reads the table directly, whatever ZBNbOutils says, so i must lie within the table itself.
const ZBOutil& Ligne(const ZBEtatNoyau& k, int i) { return k.ZBOutils->lignes[i]; }

TEST(ZBTableOutils, DefiningARowExtendsTheCountAndLeavesTheRowsBelowUndefined)
{
    RunNoyau noyau;
    EXPECT_EQ(ZBDefinitFraise(noyau.k, 5, 80, 5, 1), 1);
    // The count is the highest defined row plus one, not the number of defined rows: row 5 alone
    // gives 6, and rows 0 to 4 count but have type 0 and no family.
    EXPECT_EQ(noyau.k.ZBNbOutils, 6);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(ZBFamilleOutil(noyau.k, r), -1) << r;
        EXPECT_EQ(Ligne(noyau.k, r).type, 0);
    }
    EXPECT_EQ(ZBFamilleOutil(noyau.k, 5), 0);
    EXPECT_EQ(ZBFamilleOutil(noyau.k, 6), -1); // beyond the count
    // Rows run from 0 to 1999. A row outside them returns 0 and must leave the count at 6.
    EXPECT_EQ(ZBDefinitFraise(noyau.k, 2000, 80, 5, 1), 0);
    EXPECT_EQ(ZBDefinitForet(noyau.k, -1, 5, 1, 1), 0);
    EXPECT_EQ(ZBNommeOutil(noyau.k, 2000, 1, 0, 0, "x"), 0);
    EXPECT_EQ(noyau.k.ZBNbOutils, 6);
    EXPECT_STREQ(static_cast<const char*>(Ligne(noyau.k, 5).nom), "ref");
    EXPECT_STREQ(static_cast<const char*>(Ligne(noyau.k, 5).fichierAttachement), "ar");
    EXPECT_EQ(Ligne(noyau.k, 5).numero, 99);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 5).valeurLimite, 1000000.0f);
}

TEST(ZBTableOutils, AMillingCutterGivesItsTipOffsetAndRadii)
{
    RunNoyau noyau;
    ZBDefinitFraise(noyau.k, 0, 80, 5, 1);
    float pointe[3];
    ZBDecalagePointe(noyau.k, 0, pointe);
    EXPECT_FLOAT_EQ(pointe[0], 0.0f);
    EXPECT_FLOAT_EQ(pointe[2], 80.0f);
    EXPECT_FLOAT_EQ(ZBRayonNominal(noyau.k, 0), 5.0f);
    // No corrector value is set in this test, so modes 2 and 3 both fall back to the nominal
    // radius.
    ZBFixeCorrecteurs(noyau.k, 2, 0);
    EXPECT_FLOAT_EQ(ZBRayonCorrige(noyau.k, 0), 5.0f);
    EXPECT_FLOAT_EQ(ZBCorrectionRayon(noyau.k, 0), 0.0f);
    ZBFixeCorrecteurs(noyau.k, 3, 0);
    EXPECT_FLOAT_EQ(ZBRayonCorrige(noyau.k, 0), 5.0f);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 0).rayonQueue, 5.0f);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 0).hauteurAffichage, 80.0f);
    EXPECT_FLOAT_EQ(ZBRayonNominal(noyau.k, 7), 0.0f); // not a valid row
    // pointe still holds 80 from the first call, so reading 0 shows that the offset is written
    // even for a row that is not valid.
    ZBDecalagePointe(noyau.k, 7, pointe);
    EXPECT_FLOAT_EQ(pointe[2], 0.0f);
}

TEST(ZBTableOutils, TurningRowsGiveTheirReferencePointsAndNoseOffsets)
{
    RunNoyau noyau;
    ZBDefinitPlaquette(noyau.k, 0, 20, 0.8f, 0, 0);
    float ref[2];
    ZBPointReferencePlaquette(noyau.k, 0, ref);
    // The reference point lies at half the insert's size less its nose radius, on the negative
    // side of both axes: -(20 / 2 - 0.8) = -9.2.
    EXPECT_NEAR(ref[0], -9.2f, 1e-5f);
    EXPECT_NEAR(ref[1], -9.2f, 1e-5f);
    ZBDefinitForet(noyau.k, 1, 4, 120, 7);
    ZBPointReferencePlaquette(noyau.k, 1, ref);
    // For a drill the reference point comes from its length of 120 instead, along the first axis
    // only.
    EXPECT_FLOAT_EQ(ref[0], -120.0f);
    EXPECT_FLOAT_EQ(ref[1], 0.0f);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 1).position[1], 7.0f); // a drill is placed at its setting position
    EXPECT_FLOAT_EQ(ZBRayonCorrige(noyau.k, 1), 4.0f);
    // An insert's nominal radius is its nose radius, yet its corrected radius is 0; the drill
    // above gives its own radius of 4 there.
    EXPECT_FLOAT_EQ(ZBRayonNominal(noyau.k, 0), 0.8f);
    EXPECT_FLOAT_EQ(ZBRayonCorrige(noyau.k, 0), 0.0f);

    float d[2];
    ZBDecalageBec(noyau.k, 0, 3, d, true);
    EXPECT_FLOAT_EQ(d[0], 0.8f);
    EXPECT_FLOAT_EQ(d[1], 0.8f);
    // The offset of nose 3 must stay the same at a turret angle of 90. Merely turning (0.8, 0.8)
    // by a quarter would change the sign of one component.
    noyau.k.ZBOutils->lignes[0].angleTourelle = 90.0f;
    ZBDecalageBec(noyau.k, 0, 3, d, true);
    EXPECT_NEAR(d[0], 0.8f, 1e-6f);
    EXPECT_NEAR(d[1], 0.8f, 1e-6f);
    ZBDecalageBec(noyau.k, 0, 0, d, true);
    EXPECT_FLOAT_EQ(d[0], 0.0f);
    ZBDecalageBec(noyau.k, 1, 3, d, true); // a drill has no nose
    EXPECT_FLOAT_EQ(d[0], 0.0f);

    // The nose position set before the insert's definition is kept and shifts its position.
    ZBFixePositionBec(noyau.k, 2, 1);
    ZBDefinitPlaquette(noyau.k, 2, 20, 0.8f, 50, 10);
    EXPECT_EQ(Ligne(noyau.k, 2).positionBec, 1);
    // Reference point, setting position and nose offset add up: -9.2 + 50 + 0.8 = 41.6, and -9.2 +
    // 10 + 0.8 = 1.6 on the second axis. The tip offset below leaves out the reference point,
    // giving 50 + 0.8 = 50.8.
    EXPECT_NEAR(Ligne(noyau.k, 2).position[0], -9.2f + 50.0f + 0.8f, 1e-5f);
    EXPECT_NEAR(Ligne(noyau.k, 2).position[1], -9.2f + 10.0f + 0.8f, 1e-5f);
    float pointe[3];
    ZBDecalagePointe(noyau.k, 2, pointe);
    EXPECT_NEAR(pointe[0], 50.8f, 1e-5f);

    float p[2] = {1, 0};
    // Positive angles turn counterclockwise, in place: (1, 0) becomes (0, 1).
    ZBTournePoint2D(p, 90.0f);
    EXPECT_NEAR(p[0], 0.0f, 1e-6f);
    EXPECT_NEAR(p[1], 1.0f, 1e-6f);
    float q[2];
    const float a[2] = {1, 2};
    // At this negative angle the point is copied to q unturned.
    ZBTournePointDegres(a, -10.0f, q);
    EXPECT_FLOAT_EQ(q[0], 1.0f);
    EXPECT_FLOAT_EQ(q[1], 2.0f);
}

TEST(ZBTableOutils, FamiliesByTypeCode)
{
    // The cases sit on the borders of each range. A family's code is the number just below its
    // first type, and that number is itself no valid type: 30 gives -1, while 31 to 59 give 30.
    struct Cas {
        int type, famille;
    } cas[] = {{1, 0}, {29, 0}, {30, -1}, {31, 30}, {59, 30}, {60, -1}, {61, 60}, {69, 60}, {70, -1}, {0, -1}};
    for (const Cas& c : cas) EXPECT_EQ(ZBFamilleType(c.type), c.famille) << c.type;
}

TEST(ZBTableOutils, PartsLinkToTheirToolAndToolsToTheirCombinedRow)
{
    RunNoyau noyau;
    for (int r = 0; r < 5; ++r) ZBDefinitFraise(noyau.k, r, 50, 3, 0);
    ZBOutil* l = noyau.k.ZBOutils->lignes;
    l[0].numero = 7;
    l[0].genre = 2;
    l[1].numero = 7;
    l[1].genre = 2;
    l[2].numero = 7;
    l[2].genre = 1;
    l[3].numero = 8;
    l[3].genre = 1; // no combined row of number 8
    // Links join rows of the same number: a part (genre 2) points to its tool (genre 1), and a
    // tool to its combined row (genre 3). Row 2 has no combined row yet, so its link is -1.
    ZBLieOutils(noyau.k);
    EXPECT_EQ(l[0].lien, 2);
    EXPECT_EQ(l[1].lien, 2);
    EXPECT_EQ(l[2].lien, -1);
    EXPECT_EQ(l[3].lien, -1);
    EXPECT_EQ(l[4].lien, -1);
    l[4].numero = 7;
    l[4].genre = 3;
    // Changing numero or genre does not update the links by itself; they have to be built again
    // before row 2 can point to row 4.
    ZBLieOutils(noyau.k);
    EXPECT_EQ(l[2].lien, 4);
    // The displayed row is one link up from a part and no further: row 0 gives its tool 2,
    // although row 2 now links on to row 4.
    EXPECT_EQ(ZBOutilAffiche(noyau.k, 0), 2);
    EXPECT_EQ(ZBOutilAffiche(noyau.k, 3), 3);
    ZBNommeOutil(noyau.k, 0, 12, 3, 0, "gauche");
    EXPECT_EQ(noyau.k.ZBOutilsCourants[0], 2); // a part names its tool
    // The number goes to the row that was named, even though the current tool becomes row 2.
    EXPECT_EQ(l[0].numero, 12);
    ZBReinitialiseOutils(noyau.k);
    EXPECT_EQ(noyau.k.ZBNbOutils, 0);
    EXPECT_EQ(noyau.k.ZBOutilsCourants[0], -1);
    EXPECT_EQ(noyau.k.ZBOutilsPortes[41], -1);
    EXPECT_TRUE(l[0].nom.IsEmpty());
}

NCOutil* Fraise(float diametre, float coin, unsigned num)
{
    auto* f = dynamic_cast<NCOutilStandard*>(CreeOutil(1, 0));
    f->SetParametres(diametre, coin, 30.0f, 60.0f);
    f->SetNum(num);
    // The reference is "F" followed by the number, which the tests below look for as the row's
    // name and in the log.
    f->SetReference(CString("F") + CString(std::to_string(num).c_str()));
    return f;
}

TEST(ZBOutilsLibrairies, ToolsOfTheLibrariesBecomeRowsInLibraryOrder)
{
    RunNoyau noyau;
    NCOutilLib premiere, seconde;
    premiere.SetModeCorrectionRayon(2);
    premiere.SetModeCorrectionLongueur(1);
    NCOutilLibElement* e0 = premiere.AjouteOutil(Fraise(10.0f, 2.0f, 1));
    // The length below the spindle changes the tool vector, so the expected total length is read
    // from the element afterwards rather than written as a number.
    e0->SetLongueurSousBroche(NCVecteur3D(0, 0, 95));
    e0->PlaceObjetsGraphiques();
    NCOutil* foret = CreeOutil(48, 0);
    foret->SetNum(2);
    premiere.AjouteOutil(foret);
    NCOutil* plaquette = CreeOutil(14, 0);
    plaquette->SetNum(3);
    premiere.AjouteOutil(plaquette);
    seconde.AjouteOutil(Fraise(6.0f, 3.0f, 4));
    seconde.SetModeCorrectionRayon(3);

    EXPECT_EQ(ZBDefinitOutilsLibrairies(noyau.k, {&premiere, &seconde}), 4);
    EXPECT_EQ(noyau.k.ZBNbOutils, 4);
    EXPECT_EQ(Ligne(noyau.k, 0).type, 1);
    // The library holds diameters and the table radii: a diameter of 10 gives 5.
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 0).rayon, 5.0f);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 0).rayonBout, 2.0f);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 0).longueurTotale, e0->GetVecteurOutil().z);
    EXPECT_EQ(Ligne(noyau.k, 0).numero, 1);
    EXPECT_STREQ(static_cast<const char*>(Ligne(noyau.k, 0).nom), "F1");
    EXPECT_EQ(Ligne(noyau.k, 1).type, 36);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 1).rayon, dynamic_cast<NCOutilTourForet*>(foret)->GetRayon());
    EXPECT_EQ(Ligne(noyau.k, 2).type, 31);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 2).longueurCoupe, 20.0f);
    // Rows run on from one library to the next, so the first tool of the second library takes row
    // 3.
    EXPECT_EQ(Ligne(noyau.k, 3).type, 1);
    EXPECT_FLOAT_EQ(Ligne(noyau.k, 3).rayonBout, 3.0f);
    EXPECT_EQ(noyau.k.ZBModeCorrection, 2); // from the first library only
    EXPECT_EQ(noyau.k.ZBCorrectionLongueur, 1);
}

TEST(ZBOutilsLibrairies, ToolsBeyondTheTableAreRefusedWithALogLine)
{
    RunNoyau noyau;
    NCOutilLib grande, suivante;
    // 1999 tools fill rows 0 to 1998 and leave one free row: tool 5000 takes it, and 5001 is the
    // first to be refused. Both numbers lie outside those of the first library, so a match in the
    // log can only be theirs.
    for (unsigned i = 0; i < 1999; ++i) grande.AjouteOutil(Fraise(8.0f, 0.0f, i));
    suivante.AjouteOutil(Fraise(8.0f, 0.0f, 5000));
    suivante.AjouteOutil(Fraise(8.0f, 0.0f, 5001));
    // Capture has to start before the filling, since the refusal is written to stderr during that
    // call.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZBDefinitOutilsLibrairies(noyau.k, {&grande, &suivante}), 2000);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(noyau.k.ZBNbOutils, 2000);
    EXPECT_EQ(Ligne(noyau.k, 1999).numero, 5000);
    EXPECT_NE(journal.find("tool 5001 \"F5001\""), std::string::npos) << journal;
    EXPECT_EQ(journal.find("5000"), std::string::npos) << journal;
}

} // namespace

namespace {

TEST(ZBTableOutils, CarrierPlacementTurnsByTheCarrierAndBackThroughTheFirst)
{
    RunNoyau noyau;
    ZBChaineMachine& c = noyau.k.ZBChaine;
    // Carrier 0 keeps its starting rotation for the first check, so the result there is the turn
    // of carrier 1 alone.
    Mat33Rotation(3, 90.0f, c.portes[1].rotation);
    const float p[3] = {1.0f, 2.0f, 3.0f};
    float out[3], attendu[3];
    ZBPlaceParPorteOutil(noyau.k, 1, p, out);
    VecteurMat33(p, c.portes[1].rotation, attendu);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], attendu[i], 1e-5f);
    // Only the size is checked, as the sign depends on the direction of the rotation: a quarter
    // turn brings y = 2 into x.
    EXPECT_NEAR(std::fabs(out[0]), 2.0f, 1e-5f); // a quarter turn about Z
    // The same rotation on carrier 0 brings the point back.
    Mat33Rotation(3, 90.0f, c.portes[0].rotation);
    ZBPlaceParPorteOutil(noyau.k, 1, p, out);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], p[i], 1e-5f);
}

} // namespace
