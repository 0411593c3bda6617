/*
 * Exercises the simulation settings through their public methods: colour bands, collision pairs,
 * alerts, measure kinds, section engines and film frames. The storage tests save an object with
 * SauveSection into a temporary folder, load it with ChargeSection into a default object and
 * compare the two. The alert and film tests instead feed one object a sequence of events, so each
 * expectation depends on the calls before it. The section engine test installs its own engines in
 * place of the current ones and puts back an empty set at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/objects/tests/OutilsEssai.h"
#include "scene/settings/AppelsCoupe.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCComparParam.h"
#include "scene/settings/NCImageParam.h"
#include "scene/settings/NCReserveParam.h"
#include "scene/settings/TypesMesure.h"
#include "scene/gl/NCGL.h"

namespace {

using essai_scene::ChargeSection;
using essai_scene::SauveSection;

TEST(NCComparParam, DeviationsFallInTheirBands)
{
    // The default limits run from 0.5 down to -0.5 in steps of 0.1, with entry i between limits i
    // and i + 1. So 0.05 lies between limits 4 (0.1) and 5 (0) and takes entry 4, while -2 is
    // beyond the last limit and takes the last entry, 9.
    NCComparParam p;
    EXPECT_FLOAT_EQ(p.GetBorne(0), 0.5f);
    EXPECT_FLOAT_EQ(p.GetBorne(10), -0.5f);
    struct Cas {
        float ecart;
        int entree;
    };
    for (const Cas& c : {Cas{0.05f, 4}, Cas{0.15f, 3}, Cas{0.45f, 0}, Cas{-0.05f, 5}, Cas{-0.45f, 9}, Cas{-2, 9}})
        EXPECT_EQ(p.GetCouleurEcart(c.ecart), p.GetCouleur(c.entree)) << c.ecart;
    EXPECT_EQ(p.GetCouleur(0).GetIndex(), 42);
    EXPECT_EQ(p.GetCouleur(9).GetIndex(), 47);
    // Only the constructor derives the limits.
    p.SetPas(1.0f);
    // Limit 1 stays at 0.4, so a caller that changes the step or the maximum must set the limits
    // itself.
    p.SetMaxi(10.0f);
    EXPECT_FLOAT_EQ(p.GetBorne(1), 0.4f);
}

TEST(NCComparParam, ReadsAsManyColoursAsItHoldsAndCopiesThem)
{
    DossierTemporaire dossier;
    NCComparParam trois;
    // Emptying the default table first leaves exactly three colours to be saved.
    trois.GetTableCouleurs()->RAZ();
    for (int i = 0; i < 3; ++i) *trois.GetTableCouleurs()->AjouteElement() = NCCouleur(BYTE(10 * i), 0, 0);
    trois.SetBorne(2, 0.25f);
    trois.SetMode(3);
    trois.SetDegrade(false);
    ASSERT_EQ(SauveSection(dossier.Win("c.txt"), "Comparaison", trois), 0);

    NCComparParam lu;
    // Noted before the load, because the file holds three colours only: entries 0 to 2 are
    // replaced, entry 7 must keep its default and the table must still count ten.
    const NCCouleur septieme = lu.GetCouleur(7);
    ASSERT_EQ(ChargeSection(dossier.Win("c.txt"), "Comparaison", lu), 0);
    EXPECT_EQ(lu.GetCouleur(2), trois.GetCouleur(2));
    EXPECT_EQ(lu.GetCouleur(7), septieme);
    EXPECT_EQ(lu.GetTableCouleurs()->GetNombre(), 10u);
    EXPECT_FLOAT_EQ(lu.GetBorne(2), 0.25f);
    EXPECT_EQ(lu.GetMode(), 3);
    EXPECT_FALSE(lu.IsDegrade());

    NCComparParam copie;
    copie = trois;
    EXPECT_EQ(copie.GetTableCouleurs()->GetNombre(), 3u);
    // The copy owns a table of its own; sharing the pointer would let a change to one object show
    // in the other.
    EXPECT_NE(copie.GetTableCouleurs(), trois.GetTableCouleurs());
    EXPECT_EQ(copie.GetCouleur(1), trois.GetCouleur(1));
}

TEST(NCReserveParam, PairsAreSymmetricAndRowsReadUntilOneIsMissing)
{
    NCReserveParam r;
    r.SetPaire(0, 3, 1);
    EXPECT_TRUE(r.IsTeste(3, 0));
    EXPECT_TRUE(r.IsElementTeste(3));
    EXPECT_FALSE(r.IsElementTeste(2));
    // Switching off kind 3 must clear the pair set above as (0, 3), whichever way round it is
    // asked.
    r.DesactiveElement(3);
    EXPECT_FALSE(r.IsTeste(0, 3));
    EXPECT_FALSE(r.IsTeste(3, 0));
    // 7 is outside the table and must answer false instead of reading past it.
    EXPECT_FALSE(r.IsTeste(7, 0));

    DossierTemporaire dossier;
    NCReserveParam source;
    source.SetPaire(1, 2, 1);
    // A kind may be paired with itself; this switch sits on the diagonal, in the last row.
    source.SetPaire(4, 4, 1);
    source.SetReserveBride(2.5f);
    ASSERT_EQ(SauveSection(dossier.Win("r.txt"), "Reserve", source), 0);
    NCReserveParam lu;
    int resultat = 0;
    ASSERT_EQ(ChargeSection(dossier.Win("r.txt"), "Reserve", lu, &resultat), 0);
    EXPECT_EQ(resultat, 4);
    EXPECT_TRUE(lu.IsTeste(2, 1));
    EXPECT_TRUE(lu.IsTeste(4, 4));
    EXPECT_FLOAT_EQ(lu.GetReserveBride(), 2.5f);

    std::string texte = dossier.Lit("r.txt");
    // Cuts the whole row of element 2 out of the text, line end included, so that the reading
    // stops after rows 0 and 1.
    const size_t ligne = texte.find("element 2 =");
    texte.erase(ligne, texte.find('\n', ligne) - ligne + 1);
    dossier.Ecrit("r.txt", texte);
    NCReserveParam partiel;
    ASSERT_EQ(ChargeSection(dossier.Win("r.txt"), "Reserve", partiel, &resultat), 0);
    EXPECT_NE(resultat, 4);
    // The pair (1, 2) survives because row 1 was read before the gap. Row 4 and the clearances
    // come after it and keep their defaults.
    EXPECT_TRUE(partiel.IsTeste(1, 2));
    EXPECT_FALSE(partiel.IsTeste(4, 4));
    EXPECT_FLOAT_EQ(partiel.GetReserveBride(), 0.0f);
}

TEST(NCAlerteParam, VolumeReportsOnlyGrowingRatiosOfOneTool)
{
    NCAlerteParam a;
    // Tool 7 with 2.0 against 1.0 gives the ratio 2, which is reported and kept for later
    // comparison.
    a.SignaleVolume(7, 2.0f, 1.0f);
    EXPECT_TRUE(a.IsDetection(NCAlerteParam::DETECTION_VOLUME));
    EXPECT_EQ(a.GetRapportVolume(), 2);
    a.SetDetection(NCAlerteParam::DETECTION_VOLUME, false);
    // 2.7 still counts as the whole ratio 2, so nothing new is reported; 3.1 below reaches 3 and
    // is.
    a.SignaleVolume(7, 2.7f, 1.0f);
    EXPECT_FALSE(a.IsDetection(NCAlerteParam::DETECTION_VOLUME));
    a.SignaleVolume(7, 3.1f, 1.0f);
    EXPECT_TRUE(a.IsDetection(NCAlerteParam::DETECTION_VOLUME));
    EXPECT_EQ(a.GetRapportVolume(), 3);
    a.SetDetection(NCAlerteParam::DETECTION_VOLUME, false);
    // Another tool starts its own comparison: a ratio of 1 is reported although tool 7 had reached
    // 3.
    a.SignaleVolume(8, 1.0f, 1.0f);
    EXPECT_TRUE(a.IsDetection(NCAlerteParam::DETECTION_VOLUME));
    a.SetDetection(NCAlerteParam::DETECTION_VOLUME, false);
    // With a reference volume this close to zero no ratio is reported, however large the quotient
    // would be.
    a.SignaleVolume(9, 5.0f, 0.00001f);
    EXPECT_FALSE(a.IsDetection(NCAlerteParam::DETECTION_VOLUME));

    a.SignaleLongueur(4, 9, 12.5f);
    EXPECT_TRUE(a.IsDetection(NCAlerteParam::DETECTION_LONGUEUR));
    EXPECT_TRUE(a.MemoriseDetections() == a.IsDetection(NCAlerteParam::DETECTION_VOLUME));
    EXPECT_TRUE(a.IsDetectionSignalee(NCAlerteParam::DETECTION_LONGUEUR));
    EXPECT_TRUE(a.IsSignale());
    NCAlerteParam copie;
    copie = a;
    // A copy takes over the memorised detections but not the signalled state.
    EXPECT_FALSE(copie.IsSignale());
    EXPECT_TRUE(copie.IsDetectionSignalee(NCAlerteParam::DETECTION_LONGUEUR));
    a.RazDetections();
    EXPECT_FALSE(a.IsSignale());
    EXPECT_FALSE(a.IsDetectionSignalee(NCAlerteParam::DETECTION_LONGUEUR));
}

TEST(NCAlerteParam, SwitchesRoundTripUnderTheirKeys)
{
    DossierTemporaire dossier;
    NCAlerteParam a;
    // The values set here differ from the defaults, so a key that was not read back would show.
    a.SetCollisionsOutils(false);
    a.SetQueueTangente(true);
    a.SetCalculeLongueurMin(true);
    a.SetDistanceGarde(12);
    a.SetBrideZBuffer(true);
    ASSERT_EQ(SauveSection(dossier.Win("a.txt"), "Alertes", a), 0);
    const std::string texte = dossier.Lit("a.txt");
    // The text is matched with its two blanks before the equals sign, which fixes the layout of
    // the file as well as the key.
    EXPECT_NE(texte.find("collisions outils  = 0"), std::string::npos);
    EXPECT_NE(texte.find("distance de garde  = 12"), std::string::npos);
    NCAlerteParam lu;
    ASSERT_EQ(ChargeSection(dossier.Win("a.txt"), "Alertes", lu), 0);
    EXPECT_FALSE(lu.IsCollisionsOutils());
    EXPECT_TRUE(lu.IsQueueTangente());
    // This switch and the next were not set above and must come back with their default values.
    EXPECT_FALSE(lu.IsNonCoupant());
    EXPECT_TRUE(lu.IsLongueurSousAttachement());
    EXPECT_EQ(lu.GetDistanceGarde(), 12);
    // Not stored in the plan file.
    EXPECT_FALSE(lu.IsBrideZBuffer());
}

TEST(TypesMesure, CodesOfTheKinds)
{
    // Goes one step past each end of the range 1 to 6, so both conversions must also turn -1, 0
    // and 7 into 0.
    for (int k = -1; k <= 7; ++k) {
        const int attendu = k >= 1 && k <= 6 ? k : 0;
        EXPECT_EQ(TypeMesureDepuisListe(k), attendu);
        EXPECT_EQ(TypeMesureVersListe(k), attendu);
    }
    // The seventh entry is for kind 6, which has no attribute code and gives 0.
    const int codes[] = {2, 1, 4, 7, 3, 5, 0};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(CodeAttributMesure(k), codes[k]) << k;
    EXPECT_EQ(CodeAttributMesure(-1), 0);
}

class SceneComptee : public NCGL {
public:
    // Counts the redraws instead of drawing, so the test can tell whether a section call refreshed
    // the scene.
    int Redessine() override
    {
        ++redessins;
        return 1;
    }
    int redessins = 0;
};

TEST(AppelsCoupe, SectionsGoToTheEngineOfTheDisplayMode)
{
    // Static, so that the lambdas below can use them without a capture.
    static int zbuffer = 0, kit = 0, misesAJour = 0, liberations = 0;
    static bool reussite = true;
    NCSectionneurs s;
    s.zbuffer = [](NCPlansCoupe*, bool) { return ++zbuffer, reussite; };
    s.kit = [](int, NCPlansCoupe*) { return ++kit, reussite; };
    s.metAJour = [] { ++misesAJour; };
    s.libere = [] { ++liberations; };
    InstalleSectionneurs(s);
    SceneComptee scene;
    scene.SetModeAffichage(16);
    EXPECT_TRUE(SectionneCourante(&scene, nullptr));
    scene.SetModeAffichage(2);
    // The second call reaches its engine and fails, which is why two engine calls leave only one
    // redraw.
    reussite = false;
    EXPECT_FALSE(SectionneCourante(&scene, nullptr));
    EXPECT_EQ(zbuffer, 1);
    EXPECT_EQ(kit, 1);
    EXPECT_EQ(scene.redessins, 1);
    MetAJourCoupe();
    LibereCoupe();
    EXPECT_EQ(misesAJour, 1);
    // LibereCoupe accounts for one release; the other comes from an earlier call of this test.
    EXPECT_EQ(liberations, 2);

    // With no engine installed a section request must fail, and the lambdas of this test are no
    // longer in place for later ones.
    InstalleSectionneurs(NCSectionneurs());
    EXPECT_FALSE(SectionneCourante(&scene, nullptr));
}

} // namespace

TEST(NCImageParam, RefreshFramesComeAtTheFirstDueRefreshAfterNAndEveryNPlusOne)
{
    NCImageParam p;
    p.SetPasRafraichissement(true);
    p.SetValeurPasRafraichissement(50);
    std::vector<int> images;
    // 310 steps leave room for three frames; a fourth would come at step 408.
    for (int k = 1; k <= 310; ++k) {
        NCPositionImage position;
        position.record = k;
        position.affichageDu = k % 2 == 0; // one refresh due every other step
        if (p.IsImage(position)) images.push_back(k);
    }
    // The 51st due refresh is at step 102, then every 51 due refreshes (102 steps).
    EXPECT_EQ(images, (std::vector<int>{102, 204, 306}));
    EXPECT_EQ(p.GetDerniereCapture(), 306);
}

TEST(NCImageParam, LineFramesCountLinesWithinOneProgram)
{
    NCImageParam p;
    p.SetPasBloc(true);
    p.SetValeurPasBloc(10);
    struct Pas {
        int programme, ligne;
        bool image;
    };
    const Pas pas[] = {
        {1, 1, false},  {1, 5, false},  {1, 10, true},
        {1, 19, false}, {1, 20, true},  {2, 25, false}, // a new program restarts the count, without a frame
        {2, 26, true},  {2, 30, false},
    };
    for (const Pas& s : pas) {
        NCPositionImage position;
        position.record = s.ligne;
        position.programme = s.programme;
        position.ligne = s.ligne;
        EXPECT_EQ(p.IsImage(position), s.image) << s.programme << ":" << s.ligne;
    }
}

TEST(NCImageParam, ToolChangeFramesCarryTheHighBitAndAlarmFramesResetTheirCount)
{
    NCImageParam p;
    p.SetChangementOutil(true);
    NCPositionImage changement;
    changement.record = 7;
    changement.changementOutil = true;
    EXPECT_TRUE(p.IsImage(changement));
    // A tool change frame notes record 7 with bit 31 set, which makes the int negative; the cast
    // allows an unsigned comparison.
    EXPECT_EQ(uint32_t(p.GetDerniereCapture()), 0x80000007u);
    changement.changementOutil = false;
    EXPECT_FALSE(p.IsImage(changement));

    NCImageParam alarmes;
    alarmes.SetPasAlarme(true);
    alarmes.SetValeurPasAlarme(2);
    NCPositionImage position;
    position.record = 40;
    // The count is set by hand, as the run's loops would do: 1 of the 2 alarms asked for is not
    // enough. The frame at 2 puts it back to 0 and notes record 40 without the high bit.
    alarmes.SetCompteurAlarme(1);
    EXPECT_FALSE(alarmes.IsImage(position));
    alarmes.SetCompteurAlarme(2);
    EXPECT_TRUE(alarmes.IsImage(position));
    EXPECT_EQ(alarmes.GetCompteurAlarme(), 0);
    EXPECT_EQ(alarmes.GetDerniereCapture(), 40);
}
