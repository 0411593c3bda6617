// Older text profiles: parsing of their items, the contour walk with fillets, the conversion
// into a profile and the profile cutter that reads them.
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "tools/kinds/CNcprofilDoc.h"
#include "tools/kinds/NCOutilProfil.h"
#include "tools/kinds/tests/CreeOutilType.h"
#include "tools/kinds/tests/VerifieProfil.h"

namespace {

// Feeds the items in one at a time instead of reading a file; index -1 appends, so the document
// keeps the order of the list. CalculeProfil runs once, after the last item, because an element's
// end depends on the element that follows it.
std::unique_ptr<CNcprofilDoc> Document(const std::vector<std::string>& lignes)
{
    auto document = std::make_unique<CNcprofilDoc>();
    for (const std::string& l : lignes) document->AjouteGeoItem(std::make_unique<CGeoItem>(CString(l.c_str())), -1);
    document->CalculeProfil();
    return document;
}

} // namespace

// An item is a keyword, its values and an optional suffix in brackets: choice, cutting flag,
// tolerance. "LV/10(2,1,0.05)" gives choice 2, cutting 1 and tolerance 0.05, while a line or
// circle without suffix gets choice 1 and cutting 0. A fillet has choice 0.
TEST(CNcprofilDoc, ItemsParseTheirKeywordValuesAndSuffix)
{
    struct Cas {
        const char* texte;
        bool valide;
        int type;
        int choix;
        int coupant;
    };
    const Cas cas[] = {
        {"LH/5", true, CGeoItem::HORIZONTALE, 1, 0},
        {"LV/10(2,1,0.05)", true, CGeoItem::VERTICALE, 2, 1},
        {"LA/1,2,90", true, CGeoItem::LIGNE, 1, 0},
        {"LP/0,0,10,10", true, CGeoItem::LIGNE, 1, 0},
        {"LT/30", true, CGeoItem::TANGENTE, 1, 0},
        {"CI/1,2,3,2", true, CGeoItem::CERCLE, 1, 0},
        {"CI/1,2,3", false, 0, 1, 0},
        {"FI/2", true, CGeoItem::CONGE, 0, 0},
        {"END", false, 0, 1, 0},
        {"", false, 0, 1, 0},
        {"LH/", false, 0, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        CGeoItem item{CString(c.texte)};
        EXPECT_EQ(item.m_bValide, c.valide);
        // For an invalid text only the validity flag is checked; the other columns of those rows
        // are not compared.
        if (!c.valide) continue;
        EXPECT_EQ(item.m_nType, c.type);
        EXPECT_EQ(item.m_nChoix, c.choix);
        EXPECT_EQ(item.m_nCoupant, c.coupant);
    }
    // The suffix is cut off the stored text once it has been read into the fields.
    CGeoItem suffixe{CString("LV/10(2,1,0.05)")};
    EXPECT_STREQ(suffixe.m_sTexte, "LV/10");
    EXPECT_DOUBLE_EQ(suffixe.m_dTolerance, 0.05);
    // The angle is in degrees and is kept as a unit direction: 90 gives (cos 90°, sin 90°) = (0,
    // 1).
    CGeoItem angle{CString("LA/1,2,90")};
    EXPECT_NEAR(angle.m_dx, 0.0, 1e-9);
    EXPECT_NEAR(angle.m_dy, 1.0, 1e-9);
    CGeoItem cercle{CString("CI/1.5,-2,3,2")};
    EXPECT_DOUBLE_EQ(cercle.m_x, 1.5);
    EXPECT_DOUBLE_EQ(cercle.m_y, -2.0);
    EXPECT_DOUBLE_EQ(cercle.m_rayon, 3.0);
    EXPECT_EQ(cercle.m_nSens, 2);
    // A text that does not parse is refused and the former text stays in the item.
    EXPECT_FALSE(cercle.SetTexte(CString("XX/1")));
    EXPECT_STREQ(cercle.m_sTexte, "CI/1.5,-2,3,2");
}

// Each corner is the crossing of two consecutive items: LH/0 with LV/10 gives (10, 0), LV/10 with
// LH/50 gives (10, 50), LH/50 with LV/0 gives (0, 50). The first point is where LH/0 itself
// starts, and a fifth point closes the outline on it.
TEST(CNcprofilDoc, FourLinesCloseIntoARectangleWithTheMarksOfTheirItems)
{
    auto document = Document({"LH/0", "LV/10(1,1,0.01)", "LH/50", "LV/0"});
    ASSERT_TRUE(document->IsContourValide());
    const auto& contour = document->GetContour();
    ASSERT_EQ(contour.size(), 5u);
    const double attendus[5][2] = {{0, 0}, {10, 0}, {10, 50}, {0, 50}, {0, 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(contour[i].m_x, attendus[i][0], 1e-9);
        EXPECT_NEAR(contour[i].m_y, attendus[i][1], 1e-9);
    }
    NCProfilEvolue profil;
    ASSERT_TRUE(document->Exporte(profil, 1));
    // The third number is the mark of the segment that ends at the point, and it is the inverse of
    // the item's cutting flag. LV/10 has flag 1 and ends at (10, 50), so that point alone gets 0.
    VerifieProfil(&profil, {{0, 0, 1}, {10, 0, 1}, {10, 50, 0}, {0, 50, 1}, {0, 0, 1}});
    double xmin, ymin, xmax, ymax;
    document->GetBoite(xmin, ymin, xmax, ymax);
    EXPECT_EQ(xmin, 0.0);
    EXPECT_EQ(ymax, 50.0);
}

TEST(CNcprofilDoc, OpenContourIsClosedOnTheAxisAndTheFirstElementOnlyStartsIt)
{
    // The first line starts at (10, 0): the profile begins at the height of the next point.
    auto document = Document({"LV/10", "LH/50", "LV/0"});
    // The contour point (10, 0) is replaced by (0, 50), on the axis at the height of the first
    // crossing. The profile then runs out to (10, 50) and back to (0, 50), where LH/50 meets LV/0.
    NCProfilEvolue profil;
    document->Exporte(profil, 1);
    VerifieProfil(&profil, {{0, 50, 1}, {10, 50, 1}, {0, 50, 1}});
    // LH/50 has no next item to cross, so it is ended on the axis at its own height: (0, 0), (10,
    // 0), (10, 50), (0, 50).
    auto ouvert = Document({"LH/0", "LV/10", "LH/50"});
    const auto& contour = ouvert->GetContour();
    ASSERT_EQ(contour.size(), 4u);
    EXPECT_NEAR(contour.front().m_x, 0.0, 1e-9);
    EXPECT_NEAR(contour.back().m_x, 0.0, 1e-9);
    EXPECT_NEAR(contour.back().m_y, 50.0, 1e-9);
}

// A fillet item stands between the two elements it joins. Radius 2 at the corner (10, 0) ends the
// first line at (8, 0) and starts the second at (10, 2), with the centre at (8, 2). The corner
// itself disappears from the contour.
TEST(CNcprofilDoc, FilletBetweenPerpendicularLinesMovesTheCornerBack)
{
    auto document = Document({"LH/0", "FI/2", "LV/10", "LH/50", "LV/0"});
    const auto& contour = document->GetContour();
    ASSERT_EQ(contour.size(), 6u);
    EXPECT_NEAR(contour[1].m_x, 8.0, 1e-9);
    EXPECT_NEAR(contour[1].m_y, 0.0, 1e-9);
    // For an arc, the contour entry holds the centre in m_x and m_y, not the end point; the sweep
    // in degrees and the direction complete it. Direction 2 is counterclockwise: the path turns
    // from +x to +y.
    EXPECT_EQ(contour[2].m_nType, 1);
    EXPECT_NEAR(contour[2].m_x, 8.0, 1e-9);
    EXPECT_NEAR(contour[2].m_y, 2.0, 1e-9);
    EXPECT_NEAR(contour[2].m_dBalayage, 90.0, 1e-6);
    EXPECT_EQ(contour[2].m_nSens, 2);
    NCProfilEvolue profil;
    document->Exporte(profil, 1);
    // One point more than the contour's six: in the profile the arc carries its own end (10, 2),
    // and a further point at the same height follows before the line up to 50.
    ASSERT_EQ(profil.GetNombre(), 7u);
    EXPECT_EQ(profil.At(2).m_type, 1);
    EXPECT_NEAR(profil.At(2).GetPointFin().x, 10.0, 1e-4);
    EXPECT_NEAR(profil.At(2).GetPointFin().y, 2.0, 1e-4);
    EXPECT_NEAR(profil.At(3).GetPointFin().y, 2.0, 1e-4);
    EXPECT_NEAR(profil.At(4).GetPointFin().y, 50.0, 1e-4);
}

// The fillet touches the circle from outside, so its centre is 10 + 2 = 12 from (20, 6) and 2
// below the line, at y = -2. The height difference is 8, hence the horizontal distance sqrt(144 -
// 64) = sqrt(80), about 8.944, which puts the centre at x = 11.056.
TEST(CNcprofilDoc, FilletBetweenALineAndACircleTurnsClockwiseOntoTheCircle)
{
    auto document = Document({"LH/0", "FI/2", "CI/20,6,10,2"});
    const auto& contour = document->GetContour();
    ASSERT_GE(contour.size(), 3u);
    EXPECT_NEAR(contour[1].m_x, 20.0 - std::sqrt(80.0), 1e-6);
    EXPECT_NEAR(contour[1].m_y, 0.0, 1e-9);
    EXPECT_EQ(contour[2].m_nType, 1);
    EXPECT_NEAR(contour[2].m_x, 20.0 - std::sqrt(80.0), 1e-6);
    EXPECT_NEAR(contour[2].m_y, -2.0, 1e-9);
    // The arc goes from straight above its centre to the direction of the circle's centre: acos(8
    // / 12) = 48.19 degrees, clockwise, which is direction 1.
    EXPECT_NEAR(contour[2].m_dBalayage, 48.19, 0.01);
    EXPECT_EQ(contour[2].m_nSens, 1);
}

TEST(CNcprofilDoc, ReversedFirstLineRunsTheOtherWayAndComputingAgainChangesNothing)
{
    // Choice 2 reverses the first line: run from (0, 0) towards -x, both crossings with the
    // circle lie ahead and the choice takes the second along the way, (-28, 0).
    auto document = Document({"LH/0(2,0,0.01)", "CI/-20,6,10,2"});
    // Taken as a copy: the second computation may rewrite the document's contour, and a reference
    // would then compare it with itself.
    const auto premier = document->GetContour();
    ASSERT_GE(premier.size(), 2u);
    EXPECT_NEAR(premier[1].m_x, -28.0, 1e-9);
    EXPECT_NEAR(premier[1].m_y, 0.0, 1e-9);
    // The reversal must start from the item as parsed. Were it applied again to an already
    // reversed line, the second run would give another crossing.
    document->CalculeProfil();
    const auto& second = document->GetContour();
    ASSERT_EQ(second.size(), premier.size());
    for (size_t i = 0; i < second.size(); ++i) {
        EXPECT_NEAR(second[i].m_x, premier[i].m_x, 1e-9);
        EXPECT_NEAR(second[i].m_y, premier[i].m_y, 1e-9);
    }
}

// The count of items shows where the reading stopped. "CI/1,2,3" lacks its fourth value, so two
// items are kept and the valid LH/50 after it is not read. LitFichier still returns true, so true
// does not mean that the whole file was taken.
TEST(CNcprofilDoc, ReadingStopsAtTheFirstLineThatDoesNotParse)
{
    DossierTemporaire dossier;
    dossier.Ecrit("a.ncp", "LH/0\r\nLV/10\r\nCI/1,2,3\r\nLH/50\r\n");
    CNcprofilDoc document;
    ASSERT_TRUE(document.LitFichier(dossier.Win("a.ncp")));
    EXPECT_EQ(document.GetNombreGeoItems(), 2);
    EXPECT_EQ(document.GetGeoItem(1)->m_nType, CGeoItem::VERTICALE);
    // With two items held, index 7 still returns an item, and that item carries the index asked
    // for. The document whose file is absent returns null instead.
    EXPECT_EQ(document.GetGeoItem(7)->m_nIndex, 7);
    CNcprofilDoc absent;
    EXPECT_FALSE(absent.LitFichier(dossier.Win("absent.ncp")));
    EXPECT_EQ(absent.GetGeoItem(0), nullptr);
    // A single line has no neighbour to cross, so it makes no valid contour.
    auto seul = Document({"LH/0"});
    EXPECT_FALSE(seul->IsContourValide());
    // Values that are not finite do not parse.
    dossier.Ecrit("b.ncp", "LH/0\r\nLV/inf\r\nLH/50\r\n");
    CNcprofilDoc infini;
    ASSERT_TRUE(infini.LitFichier(dossier.Win("b.ncp")));
    EXPECT_EQ(infini.GetNombreGeoItems(), 1);
    // 1e400 is beyond the range of a double, so the second line is refused like "inf" and one item
    // remains.
    dossier.Ecrit("c.ncp", "LH/0\r\nLV/1e400\r\nCI/nan,2,3\r\n");
    CNcprofilDoc grand;
    ASSERT_TRUE(grand.LitFichier(dossier.Win("c.ncp")));
    EXPECT_EQ(grand.GetNombreGeoItems(), 1);
}

// The file runs from height 10 to 60. The outline is lowered by 10 to start at 0, while
// GetHauteurBas and GetHauteurHaut keep the heights of the file. Lengths and upper attach point
// come from the difference, 60 - 10 = 50.
TEST(CNcprofilDoc, ProfileCutterReadsAnOlderFileAndMovesItOnce)
{
    DossierTemporaire dossier;
    dossier.Ecrit("ancien.ncp", "LH/10\nLV/10(1,1,0.01)\nLH/60\nLV/0\n");
    auto outil = Cree<NCOutilProfil>(10);
    outil->SetNomFichierExterne(dossier.Win("ancien.ncp"));
    // The result is false for an older file although the outline is built, so the checks look at
    // the profile itself.
    EXPECT_FALSE(outil->ConstruitProfil());
    VerifieProfil(outil->GetProfilOutil(), {{0, 0, 1}, {10, 0, 1}, {10, 50, 0}, {0, 50, 1}, {0, 0, 1}});
    EXPECT_FLOAT_EQ(outil->GetLongueurTotale(), 50.0f);
    EXPECT_FLOAT_EQ(outil->GetHauteurBas(), 10.0f);
    EXPECT_FLOAT_EQ(outil->GetHauteurHaut(), 60.0f);
    EXPECT_FLOAT_EQ(outil->GetProfilOutil()->m_point_accroche1, 50.0f);
    EXPECT_FLOAT_EQ(outil->GetLongueurJauge(), 50.0f);

    // The extension is compared exactly: ".NCP" is not read as an older file.
    dossier.Ecrit("MAJ.NCP", "LH/10\nLV/10\nLH/60\nLV/0\n");
    auto majuscules = Cree<NCOutilProfil>(10);
    majuscules->SetNomFichierExterne(dossier.Win("MAJ.NCP"));
    EXPECT_FALSE(majuscules->ConstruitProfil());
    EXPECT_EQ(majuscules->GetProfilOutil()->GetNombre(), 0u);
    // The total length is 100, not the 50 that the same heights give when the file is read.
    EXPECT_FLOAT_EQ(majuscules->GetLongueurTotale(), 100.0f);
}
