// The kit motion steps: the dispatch of a step by its motion class, the clash flag as the
// step's status, and the slot a step cuts in the depth-grid kit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/MWTool.h"
#include "scene/sets/NCObjetSet.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/MWOutSel.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/simulation/NCMvtTool.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "machine/state/NCAttributHead.h"
#include "platform/kit/LiKitEnregistreur.h"
#include "scene/settings/NCAlerteParam.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

constexpr double RAYON = 5.0;
constexpr double CELLULE = 0.5;

// A library of its own over the kit given, with a 60 x 40 x 20 stock in its tables and the
// bodies of one flat-end cutter of radius 5 used by the plan's tool changes.
template <class Kit>
struct Atelier {
    Kit kit;
    MWFuncsLib lib;
    NCMessageErreur erreur;
    NCOutilLib bibliotheque;
    NCAttributHead tete;
    LtPrimitive brut = nullptr;
    std::vector<LtPrimitive> bruts; // the session's stock, head 0

    // With alerts, the bodies are built for them (the non-cutting part as a holder).
    explicit Atelier(int session, NCAlerteParam* alertes = nullptr)
    {
        lib.SetKit(&kit);
        lib.SetErreurRun(&erreur);
        GetMWFuncsLib().SetKit(&kit);
        GetMWFuncsLib().SetErreurRun(&erreur);
        EXPECT_EQ(lib.Initialise(), 0);
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(CELLULE));
        brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 60, 0, 40, 0, 20}}, LI_SOLIDE_BRUT);
        lib.SetBoite(0, 0, 0, 60, 40, 20, 0);
        lib.AlloueBruts(1);
        lib.SetBrut(0, brut);
        NCOutil* outil = CreeOutil(1, 0);
        if (auto* s = dynamic_cast<NCOutilStandard*>(outil)) s->SetParametres(float(2 * RAYON), 0.0f, 30.0f, 50.0f);
        NCOutilLibElement* element = bibliotheque.AjouteOutil(outil);
        NCListeTabFixe<NCOutilIndice> utilises(10);
        *utilises.AjouteElement() = NCOutilIndice(0, 1, 7);
        LtReference liste = nullptr;
        bruts = {brut};
        lib.GetOutils()->SetContexte(&bruts, &bruts, 1);
        lib.GetOutils()->SetAlertes(alertes);
        lib.GetOutils()->CreeOutilsLib(session, 7, &bibliotheque, utilises, liste);
        tete.SetOutil(0, 1, 7, element);
        lib.ConstruitListeSession();
        if (session) {
            EXPECT_EQ(lib.CreeSession(session), 0);
        }
    }
    ~Atelier()
    {
        lib.Termine();
        GetMWFuncsLib().SetKit(nullptr);
        GetMWFuncsLib().SetErreurRun(nullptr);
    }
    // A straight step of the cutter at z from x0 to x1 along y = 20: the kit layer places the
    // tool at the step's FIN frame and drives it to its DEBUT frame.
    NCMvtTool Pas(double x0, double x1, double z)
    {
        NCMvtTool m;
        m.SetTete(&tete);
        m.SetFin(NCVecteur3D(float(x0), 20, float(z)), NCVecteur3D(0, 0, 1));
        m.SetDebut(NCVecteur3D(float(x1), 20, float(z)), NCVecteur3D(0, 0, 1));
        return m;
    }
    double Volume()
    {
        double v = 0;
        EXPECT_EQ(kit.LiViSolidGetVolume(brut, v), LI_OK);
        return v;
    }
};

NCTypeMvtTool Type(int code)
{
    NCTypeMvtTool t;
    t.m_nCode = code;
    return t;
}

TEST(PasKit, AStepCutsTheSlotOfTheToolWithinACell)
{
    // The cutter enters the stock from outside and runs 5 mm deep: a slot with a round end,
    // cut by the milling route and by the kit engine's general cut of the same step.
    const double longueur = 30, profondeur = 5;
    const double attendu = (2 * RAYON * longueur + M_PI * RAYON * RAYON / 2) * profondeur;
    double volumes[2] = {0, 0};
    for (const bool general : {false, true}) {
        Atelier<NCKitDexel> a(1);
        const double avant = a.Volume();
        NCTypeMvtTool type = Type(2);
        NCAlerteParam options;
        bool fait = false;
        NCMvtTool pas = a.Pas(-10, 30, 15);
        EXPECT_EQ(a.lib.TraitePas(0, &pas, &type, &options, general, fait), 0);
        EXPECT_TRUE(fait);
        volumes[general] = avant - a.Volume();
        // Depth lines every half millimetre in three directions give the volume well within
        // one cell layer over the slot's walls; 1 % is about a tenth of that.
        EXPECT_NEAR(volumes[general], attendu, 0.01 * attendu) << (general ? "general" : "milling");
    }
    EXPECT_NEAR(volumes[0], volumes[1], CELLULE * CELLULE * CELLULE);
}

TEST(PasKit, StepsReportTheKitsClashByTheirRoute)
{
    struct Cas {
        const char* nom;
        int code;
        bool collisionSeule, sansOutil, simple;
        const char* coupe; // the kit cut the diagnostic comes with
        int statut;
        bool fait;
        bool rapide = false; // rapid-move detection asked
    } cas[] = {
        {"milling step", 2, false, false, false, "LiViToolDoLinearCut", 2, true},
        {"collision checking only", 2, true, false, false, "LiViToolDoLinearCut", 2, true},
        // The general route reports no clash for a step that is not milling.
        {"multi-axis step", 11, false, false, false, "LiViToolDoLinearCut", 0, true},
        {"no tool bodies", 2, false, true, false, "LiViToolDoLinearCut", 0, false},
        {"one-stock milling step", 2, false, false, true, "LiRvToolDoLinearCut", 2, true},
        {"one-stock step, collision only", 2, true, false, true, "LiRvToolDoLinearCut", 0, true},
        // A milling step reports the contact of its cut in a rapid move too.
        {"milling step, rapid detection", 2, false, false, false, "LiViToolDoLinearCut", 2, true, true},
        // The one-stock cuts check no clash under rapid-move detection.
        {"one-stock step, rapid detection", 2, false, false, true, "LiRvToolDoLinearCut", 0, true, true},
    };
    for (const Cas& c : cas) {
        Atelier<LiKitEnregistreur> a(0);
        a.kit.ScriptDiagnostic(c.coupe, LI_DIAG_WARNING, LI_DIAG_CONTACT);
        NCAttributHead autre;
        autre.SetOutil(3, 1, 7, nullptr); // no bodies for tool 3
        NCMvtTool pas = a.Pas(0, 10, 15);
        if (c.sansOutil) pas.SetTete(&autre);
        NCTypeMvtTool type = Type(c.code);
        NCAlerteParam options;
        options.SetDetection(NCAlerteParam::DETECTION_RAPIDE, c.rapide);
        bool fait = !c.fait;
        const int statut = c.simple ? a.lib.CoupePasSimple(&pas, &type, &options, c.collisionSeule, fait)
                                    : a.lib.TraitePas(0, &pas, &type, &options, c.collisionSeule, fait);
        EXPECT_EQ(statut, c.statut) << c.nom;
        EXPECT_EQ(fait, c.fait) << c.nom;
        EXPECT_EQ(a.kit.Appels_(c.coupe).size(), c.fait ? 1u : 0u) << c.nom;
    }
}

TEST(PasKit, AClashTestAnswersAsTheClashPathOfTheCutAndLeavesTheStock)
{
    // The cutter's non-cutting part (above its 30 mm cutting part) checked as a holder: its
    // entering the stock is a clash of the cut.
    struct Cas {
        const char* nom;
        double z;
        bool libre;
    } cas[] = {
        {"shank clear of the stock", 5, true},
        {"shank running in the stock", -15, false},
        {"in the air", 30, true},
    };
    for (const Cas& c : cas) {
        double enleve[2] = {0, 0};
        for (const bool essai : {false, true}) {
            NCAlerteParam options;
            options.SetNonCoupant(true);
            Atelier<NCKitDexel> a(1, &options);
            NCTypeMvtTool type = Type(2);
            NCMvtTool pas = a.Pas(-10, 30, c.z);
            const double avant = a.Volume();
            if (essai) {
                EXPECT_EQ(a.lib.TesteChocPas(0, &pas, &type, &options, NCOutilIndice(0, 1, 7)), c.libre) << c.nom;
                EXPECT_DOUBLE_EQ(a.Volume(), avant) << c.nom << ": the test cuts nothing";
                EXPECT_FALSE(a.lib.TesteChocPas(0, &pas, &type, &options, NCOutilIndice(3, 1, 7)))
                    << c.nom << ": a tool without bodies";
            }
            bool fait = false;
            EXPECT_EQ(a.lib.TraitePas(0, &pas, &type, &options, false, fait), c.libre ? 0 : 2) << c.nom;
            enleve[essai] = avant - a.Volume();
        }
        // The same cut after the test as without it.
        EXPECT_NEAR(enleve[1], enleve[0], 1e-9) << c.nom;
        EXPECT_EQ(enleve[0] > 100.0, c.z < 20) << c.nom;
    }
}

// The stage a milling step reaches, in the placement record of its tool: the tool body alone,
// or in a rapid move the rapid copy and then the tool body, or the copy alone when it met a
// clash.
TEST(PasKit, ThePlacementRecordHoldsTheStageTheCutReached)
{
    struct Cas {
        const char* nom;
        bool rapide, choc;
        int appels, etape, statut;
    } cas[] = {
        {"at feed", false, false, 1, 1, 0},
        {"in rapid", true, false, 2, 2, 0},
        {"in rapid, the copy meets a clash", true, true, 1, 0, 2},
    };
    for (const Cas& c : cas) {
        // Alerts on the tool's collisions in rapid: its bodies have a rapid copy.
        NCAlerteParam options;
        options.SetCollisionsOutils(true);
        options.SetRapide(true);
        Atelier<LiKitEnregistreur> a(1, &options);
        if (c.choc) a.kit.ScriptDiagnostic("LiViToolDoLinearCut", LI_DIAG_WARNING, LI_DIAG_CONTACT);
        NCMvtTool pas = a.Pas(0, 10, 15);
        NCTypeMvtTool type = Type(2);
        options.SetDetection(NCAlerteParam::DETECTION_RAPIDE, c.rapide);
        bool fait = false;
        EXPECT_EQ(a.lib.TraitePas(0, &pas, &type, &options, false, fait), c.statut) << c.nom;
        EXPECT_TRUE(fait) << c.nom;
        EXPECT_EQ(a.kit.Appels_("LiViToolDoLinearCut").size(), size_t(c.appels)) << c.nom;
        MWOutSel* placement = nullptr;
        a.lib.GetOutils()->GetSelection(NCOutilIndice(0, 1, 7), &placement, &type);
        ASSERT_NE(placement, nullptr) << c.nom;
        EXPECT_EQ(placement->place, c.etape) << c.nom;
        EXPECT_TRUE(placement->repere.GetOrigine().EgalAvecTolerance(NCVecteur3D(10, 20, 15), 1e-5f)) << c.nom;
    }
}

// While the machined object turns with its spindle, the step is the spindle's turn: the tool
// body rotates about the spindle's axis by the angle between the spindle's X axes, cutting
// what an arc of the same turn cuts, and the tool is recorded at the step's end.
TEST(PasKit, AStepWhileTheObjectTurnsIsTheSpindlesRotation)
{
    const NCVecteur3D axe(0, 0, 1);
    auto pas = [&](NCAttributHead& tete) {
        NCMvtTool m;
        m.SetTete(&tete);
        m.SetFin(NCVecteur3D(20, 0, 15), axe);
        m.SetDebut(NCVecteur3D(0, 20, 15), axe);
        return m;
    };
    double volumes[2] = {0, 0};
    for (const bool tournant : {false, true}) {
        Atelier<NCKitDexel> a(1);
        const double avant = a.Volume();
        NCMvtTool m = pas(a.tete);
        NCTypeMvtTool type = Type(2);
        NCAlerteParam options;
        bool fait = false;
        if (tournant) {
            m.SetRepereBroche(NCRepere3D(NCVecteur3D(), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), axe));
            m.SetRepereBrocheFin(NCRepere3D(NCVecteur3D(), NCVecteur3D(0, 1, 0), NCVecteur3D(-1, 0, 0), axe));
            type.m_nEtatMoteurPiece = 1;
            EXPECT_EQ(a.lib.TraitePas(0, &m, &type, &options, false, fait), 0);
            MWOutSel* placement = nullptr;
            a.lib.GetOutils()->GetSelection(NCOutilIndice(0, 1, 7), &placement, &type);
            ASSERT_NE(placement, nullptr);
            EXPECT_EQ(placement->place, 1);
            EXPECT_TRUE(placement->repere.GetOrigine().EgalAvecTolerance(NCVecteur3D(0, 20, 15), 1e-4f));
        } else {
            m.SetRepereArc(NCRepere3D(NCVecteur3D(0, 0, 15), axe));
            EXPECT_EQ(a.lib.TraitePas(0, &m, &type, &options, false, fait), 0);
        }
        EXPECT_TRUE(fait);
        volumes[tournant] = avant - a.Volume();
    }
    // A quarter of the ring of radii 15 to 25, 5 mm deep, beside the stock's corner.
    EXPECT_GT(volumes[0], 0.5 * M_PI * (25 * 25 - 15 * 15) / 4 * 5);
    EXPECT_NEAR(volumes[1], volumes[0], 0.01 * volumes[0]);
}

// The body of a stock set is the kit's body of its elements, kept as the current stock body;
// a set without elements has none.
TEST(PasKit, TheBodyOfAStockSetIsKeptAsTheCurrentStockBody)
{
    Atelier<NCKitDexel> a(0);
    NCObjetSet vide;
    NCObjetLw corps;
    EXPECT_EQ(a.lib.CorpsEnsembleKit(&vide, corps), nullptr);
    NCObjetSet bloc;
    bloc.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    LtPrimitive b = a.lib.CorpsEnsembleKit(&bloc, corps);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a.lib.GetCorpsBrutCourant(), b);
    double v = 0;
    EXPECT_EQ(a.kit.LiViSolidGetVolume(b, v), LI_OK);
    EXPECT_NEAR(v, 1000.0, 10.0);
}

} // namespace
