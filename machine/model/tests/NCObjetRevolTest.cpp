/*
 * Checks the envelope that NCObjetRevol sweeps when an object turns about a motorised rotary axis,
 * and how that envelope is cached. The fixture places one stock on the turning table of a state;
 * Definit names the object, then Prepare or MetAJour computes the envelope for its current
 * placement. Envelopes are kept in memory by placement relative to the table, and Sauve and Charge
 * carry them through a file beside the object's own. A changed state must go through PlaceObjets
 * before the envelope is asked for again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCObjetRevol.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/running/tests/TableTournanteEssai.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCBrut.h"

namespace {

// The five-axis test machine whose C table axis has a motor, and a stock on its table: a box
// from (10, 0, 0) to (20, 5, 10), off the C axis.
class ObjetRevol : public testing::Test {
protected:
    // The machine is filled first because the state and the stock's attribute refer to it. The
    // geometry comes from the box in memory; brut.stk holds only a dummy text and serves for its
    // name and its date.
    void SetUp() override
    {
        essai::TableTournante(machine);
        MetAJourEtatGammeCourante(etat);
        brut.AjouteBoite(NCVecteur3D(10, 0, 0), NCVecteur3D(20, 5, 10));
        etat.DimensionneBruts(1);
        attribut = etat.AjouteBrut(&brut, nullptr, 0, &machine);
        etat.MiseAJourListes();
        etat.PlaceObjets();
        d.Ecrit("brut.stk", "stock");
        revol.Definit(d.Win("brut.stk"), NCObjetRevol::BRUT, 0, 0);
    }
    // Register 4 is the C axis, in degrees. Setting it only changes the number; PlaceObjets then
    // carries the stock round with the table.
    void Tourne(float c)
    {
        etat.GetEtatMachine(0u)->GetPosition().Set(4, c);
        etat.PlaceObjets();
    }

    NCMachineMove machine;
    essai::GammeEssai gamme{&machine};
    NCEtat etat;
    NCBrut brut;
    // Points to the attribute returned by etat, which is used to shift the stock on its table.
    NCAttributBrut* attribut = nullptr;
    DossierTemporaire d;
    NCObjetRevol revol;
};

TEST_F(ObjetRevol, AStockOnATurningTableSweepsABodyOfRevolution)
{
    ASSERT_TRUE(revol.Prepare(&etat));
    EXPECT_EQ(revol.GetElementRotatif(), machine.GetMachine()->GetEntite(6));
    EXPECT_EQ(revol.GetNombreCache(), 1);
    NCVecteur3D min, max;
    ASSERT_TRUE(revol.GetExtremites(min, max, false));
    // The corner (20, 5) is the farthest from the C axis: the square root of 425, about 20.6. The
    // sweep therefore reaches -20.6 in X although the box itself starts at 10.
    const float rayon = std::sqrt(20.0f * 20.0f + 5.0f * 5.0f);
    EXPECT_NEAR(max.x, rayon, 0.5f) << "the farthest corner turns about the axis";
    EXPECT_NEAR(min.x, -rayon, 0.5f);
    EXPECT_NEAR(min.y, -rayon, 0.5f);
    // Turning about Z leaves the height of the box unchanged. The difference is compared, so the
    // height of the table does not matter.
    EXPECT_NEAR(max.z - min.z, 10.0f, 0.05f);

    // Turning the table keeps the placement relative to it: the cached envelope serves.
    Tourne(37.0f);
    revol.MetAJour(&etat);
    EXPECT_EQ(revol.GetNombreCache(), 1);
    EXPECT_TRUE(revol.IsCalcule());
    // The stock moved on the table: a second envelope.
    attribut->SetRepereRelatif(NCRepere3D(NCVecteur3D(5, 0, 0)));
    etat.PlaceObjets();
    revol.MetAJour(&etat);
    // The first envelope stays in the cache beside the new one, so the count is 2 and not 1.
    EXPECT_EQ(revol.GetNombreCache(), 2);
}

TEST_F(ObjetRevol, TheCacheFileServesUntilTheObjectsFileChanges)
{
    ASSERT_TRUE(revol.Prepare(&etat));
    ASSERT_TRUE(revol.Sauve());
    ASSERT_TRUE(d.Existe("brut.stk_2_0_rev"));
    NCObjetRevol relu;
    relu.Definit(d.Win("brut.stk"), NCObjetRevol::BRUT, 0, 0);
    ASSERT_TRUE(relu.Charge());
    EXPECT_EQ(relu.GetNombreCache(), 1);
    ASSERT_TRUE(relu.Prepare(&etat));
    // A count of 2 would mean that the loaded envelope had not been matched to the placement and a
    // new one had been added.
    EXPECT_EQ(relu.GetNombreCache(), 1) << "the envelope comes from the file";

    const auto fichier = std::filesystem::path(d.Hote("brut.stk"));
    // The content stays the same, so the date alone makes the cache file stale. A whole hour keeps
    // the test independent of the file system's time resolution.
    std::filesystem::last_write_time(fichier, std::filesystem::last_write_time(fichier) + std::chrono::hours(1));
    NCObjetRevol perime;
    perime.Definit(d.Win("brut.stk"), NCObjetRevol::BRUT, 0, 0);
    EXPECT_FALSE(perime.Charge());
    EXPECT_EQ(perime.GetNombreCache(), 0);
}

TEST_F(ObjetRevol, WithoutAMotorOrAnAttributeNothingIsComputed)
{
    machine.GetMachine()->GetEntite(6)->SetMoteur(false);
    EXPECT_FALSE(revol.Prepare(&etat));
    NCObjetRevol absent;
    // The state was sized for one stock, so index 3 has no attribute to take a placement from.
    absent.Definit(d.Win("brut.stk"), NCObjetRevol::BRUT, 3, 0);
    EXPECT_FALSE(absent.Prepare(&etat));
    EXPECT_TRUE(absent.EstVide());
}

TEST_F(ObjetRevol, AHeadTakesToolsAndKeepsNoCacheFile)
{
    NCObjetRevol tete;
    tete.Definit(d.Win("outil"), NCObjetRevol::TETE, 0, 0);
    EXPECT_TRUE(tete.Charge()) << "a head keeps no cache file";
    EXPECT_TRUE(tete.Sauve());
    EXPECT_FALSE(d.Existe("outil_5_0_rev"));
    // The assembly is only compared and handed to the tool layer, which sits above.
    auto* outil = reinterpret_cast<NCOutilLibElement*>(&brut);
    // The pointer is the address of a stock under another type: it may be compared but not
    // dereferenced, so tete is not prepared after this.
    tete.SetOutil(outil);
    EXPECT_FALSE(tete.IsCalcule());
    ASSERT_TRUE(revol.Prepare(&etat));
    revol.SetOutil(outil);
    // The stock ignores the tool, so its envelope is still valid and still the only one cached.
    EXPECT_TRUE(revol.IsCalcule()) << "only a head takes a tool";
    EXPECT_EQ(revol.GetNombreCache(), 1);
}

} // namespace
