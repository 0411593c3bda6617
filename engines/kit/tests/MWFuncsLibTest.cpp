#include "engines/kit/MWFuncsLib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engines/kit/MWOutSel.h"
#include "engines/kit/MWSectioning.h"
#include "engines/kit/MWTool.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/UtilitairesKit.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/simulation/NCMvtTool.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "platform/kit/LiKitEnregistreur.h"
#include "plan/process/NCGamme.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/messages/CMessage.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// A library of its own over a recording kit; the process-wide library reaches the same kit
// for the layer's helpers.
struct Atelier {
    LiKitEnregistreur kit;
    MWFuncsLib lib;
    NCMessageErreur erreur;
    LtPrimitive brut = nullptr;

    Atelier()
    {
        lib.SetKit(&kit);
        lib.SetErreurRun(&erreur);
        GetMWFuncsLib().SetKit(&kit);
        GetMWFuncsLib().SetErreurRun(&erreur);
    }
    ~Atelier()
    {
        // The library's parts release their kit objects while the kit is still there.
        lib.Termine();
        GetMWFuncsLib().SetKit(nullptr);
        GetMWFuncsLib().SetErreurRun(nullptr);
    }
    // One stock in the tables and the session list.
    void UnBrut()
    {
        brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 100, 0, 50, 0, 30}}, LI_SOLIDE_BRUT);
        lib.SetBoite(0, 0, 0, 100, 50, 30, 0);
        lib.AlloueBruts(1);
        lib.SetBrut(0, brut);
        lib.ConstruitListeSession();
    }
    std::vector<std::string> Appels(const std::vector<std::string>& prefixes) const { return kit.Filtre(prefixes); }
};

const std::vector<std::string> SESSION = {"LiRegionOfInterestSet", "LiMachiningSessionCreate", "LiControlSet",
                                          "LiMuSessionHintSet", "LiViewSetPinhole"};

// Each mode makes its own session with its own controls; the view looks at the stock box
// from above its far corner.
TEST(MWFuncsLib, EachSessionModeMakesItsSessionWithItsControls)
{
    const std::string vue = "LiViewSetPinhole(0, (150, 75, 45), (50, 25, 15), (0, 0, 1), 2, 50)";
    struct Cas {
        int mode;
        std::vector<std::string> appels;
    } cas[] = {
        {1, {"LiRegionOfInterestSet(0, 0)", "LiMachiningSessionCreate(R1, 1)", "LiControlSet(0x580001, 6:0)", vue}},
        {3,
         {"LiRegionOfInterestSet(0, 0)", "LiMuSessionHintSet(3, 6:0)", "LiMachiningSessionCreate(R1, 3)",
          "LiControlSet(0x5c0010, 6:0)", vue}},
        {2,
         {"LiRegionOfInterestSet(0, 0)", "LiControlSet(0x590002, 2:1000)", "LiControlSet(0x590017, 39:0)",
          "LiMachiningSessionCreate(R1, 2)", vue}},
    };
    for (const Cas& c : cas) {
        Atelier a;
        a.UnBrut();
        a.kit.Efface();
        EXPECT_EQ(a.lib.CreeSession(c.mode), 0);
        EXPECT_EQ(a.Appels(SESSION), c.appels) << "mode " << c.mode;
        EXPECT_TRUE(a.lib.ASession());
    }
    // Visicut also builds a lathe on every stock.
    Atelier a;
    a.UnBrut();
    a.lib.CreeSession(1);
    EXPECT_EQ(a.kit.Appels_("LiViLatheCreate").size(), 1u);
}

TEST(MWFuncsLib, SessionsFailWithoutBodiesOrWhenTheKitRefuses)
{
    Atelier vide;
    EXPECT_EQ(vide.lib.CreeSession(1), 2);
    EXPECT_TRUE(vide.kit.Appels_("LiMachiningSessionCreate").empty());
    for (int mode : {1, 2, 3}) {
        Atelier a;
        a.UnBrut();
        a.kit.Script("LiMachiningSessionCreate", 0);
        EXPECT_EQ(a.lib.CreeSession(mode), 2);
        EXPECT_TRUE(a.kit.Appels_("LiViewSetPinhole").empty());
        EXPECT_FALSE(a.lib.ASession());
    }
}

// The stock box is taken before the stocks: once they are allocated a new box is refused
// (kept all the same) and the refusal is written to the error stream; a region box never is.
TEST(MWFuncsLib, TheStockBoxIsRefusedOnceTheStocksAreAllocated)
{
    Atelier a;
    double boite[6];
    testing::internal::CaptureStderr();
    EXPECT_EQ(a.lib.SetBoite(0, 0, 0, 100, 50, 30, 0), 0);
    a.lib.AlloueBruts(1);
    EXPECT_EQ(a.lib.SetBoite(1, 2, 3, 4, 5, 6, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(a.lib.SetBoite(-1, -2, -3, 10, 20, 30, 0), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error at line 1028\n");
    a.lib.GetBoiteBrut(boite);
    EXPECT_EQ(std::vector<double>(boite, boite + 6), (std::vector<double>{-1, -2, -3, 10, 20, 30}));
    // A new run's tables take a box again.
    a.lib.LibereCorps();
    testing::internal::CaptureStderr();
    EXPECT_EQ(a.lib.SetBoite(0, 0, 0, 1, 1, 1, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The RealVision resolution follows the plan's fourth tolerance, truncated, unless a region
// of interest is set.
TEST(MWFuncsLib, TheRealVisionResolutionFollowsThePlanUnlessARegionIsSet)
{
    NCGamme gamme;
    NCGamme* avant = GetGammeCourante();
    SetGammeCourante(&gamme);
    const std::pair<float, std::string> cas[] = {
        {2.9f, "2:2000"}, {3.0f, "2:3000"}, {0.5f, "2:1000"}, {5.0f, "2:1000"}};
    for (const auto& [tolerance, resolution] : cas) {
        gamme.GetTolerance().m_fDellow = tolerance;
        Atelier a;
        a.UnBrut();
        a.lib.CreeSession(2);
        EXPECT_EQ(a.kit.Appels_("LiControlSet")[0], "LiControlSet(0x590002, " + resolution + ")") << tolerance;
    }
    gamme.GetTolerance().m_fDellow = 3.0f;
    Atelier a;
    a.UnBrut();
    a.lib.SetBoiteInteret(NCVecteur3D(1, 2, 3), NCVecteur3D(4, 5, 6));
    a.lib.CreeSession(2);
    EXPECT_EQ(a.Appels(SESSION).front(), "LiRegionOfInterestSet(1, [1 4 2 5 3 6])");
    EXPECT_EQ(a.kit.Appels_("LiControlSet")[0], "LiControlSet(0x590002, 2:1000)");
    EXPECT_TRUE(a.kit.Appels_("LiViewSetPinhole").empty());
    SetGammeCourante(avant);
}

// Diagnostics of the kit: contacts raise the abort flag, errors become the run's pending
// error, some numbers and every warning are only noted.
TEST(MWFuncsLib, DiagnosticsBecomePendingErrorsOrRaiseTheAbortFlag)
{
    struct Cas {
        uint32_t severite;
        int numero;
        bool abandon;
        int erreur; // 0 none, else the last key number of [3,23,0,x] plus one
    } cas[] = {
        {LI_DIAG_WARNING, 450, true, 0},  {LI_DIAG_WARNING, 451, true, 0},   {LI_DIAG_ERREUR, 1234, false, 1},
        {LI_DIAG_WARNING, 446, false, 1}, {LI_DIAG_WARNING, 1011, false, 4}, {LI_DIAG_ERREUR, 102, false, 0},
        {LI_DIAG_ERREUR, 1300, false, 0}, {LI_DIAG_WARNING, 77, false, 0},
    };
    for (const Cas& c : cas) {
        Atelier a;
        ASSERT_EQ(a.lib.Initialise(), 0);
        a.erreur.Init();
        a.lib.RazDiagnostic();
        a.kit.LiDiagnosticReport(c.severite, c.numero, "");
        EXPECT_EQ(a.lib.GetDernierDiagnostic(), c.numero);
        EXPECT_EQ(a.lib.IsAbandon(), c.abandon) << c.numero;
        EXPECT_EQ(a.erreur.IsErreur(), c.erreur != 0) << c.numero;
        if (c.erreur) {
            EXPECT_EQ(a.erreur.GetErreur(), GetMessage(3, 23, 0, c.erreur - 1)) << c.numero;
        }
        // A second start only forgets the stocks.
        EXPECT_EQ(a.lib.Initialise(), 0);
    }
}

NCRepere3D Repere(float x, float y, float z, float angle = 0.0f)
{
    NCRepere3D r;
    r.SetRotationAxe(2, NCAngle(angle));
    r.SetOrigine(NCVecteur3D(x, y, z));
    return r;
}

// What a placement changes since the last one, by engine kind, at 1e-5.
TEST(MWOutSel, CompareSelectionTellsWhatChanged)
{
    std::vector<MWOutSel> liste(1);
    liste[0].indice = 3;
    liste[0].SetRepere(Repere(1, 2, 3), 2);
    NCRepere3D incline;
    incline.SetRotationAxe(0, NCAngle(0.5f));
    incline.SetOrigine(NCVecteur3D(1, 2, 3));
    struct Cas {
        int moteur;
        NCRepere3D repere;
        int rapide;
        int attendu;
    } cas[] = {
        {1, Repere(1, 2, 3.000005f), 0, 4},
        {1, Repere(1, 2, 4), 0, 1},
        {1, Repere(1, 2, 3, 0.5f), 0, 2},
        {1, Repere(1, 2, 4, 0.5f), 0, 3},
        {1, incline, 0, 2},
        {2, Repere(1, 2, 3, 0.5f), 0, 4},
        {2, incline, 0, 2},
        {3, Repere(1, 2, 3, 0.5f), 0, 4},
        {3, Repere(5, 2, 3), 0, 1},
    };
    for (const Cas& c : cas) EXPECT_EQ(CompareSelection(c.moteur, 3, 0, c.repere, c.rapide, liste), c.attendu);
    EXPECT_EQ(CompareSelection(1, 4, 0, Repere(1, 2, 3), 0, liste), 0) << "no selection yet";
    // A placement that did not reach both bodies is sent again whole when the rapid flag turns.
    liste[0].place = 1;
    EXPECT_EQ(CompareSelection(1, 3, 0, Repere(1, 2, 3), 1, liste), 3);
}

TEST(UtilitairesKit, FrameAxesSnapToUnitAxes)
{
    struct Cas {
        NCVecteur3D v;
        double x, y, z;
    } cas[] = {
        {{0.999995f, 0, 0.003f}, 1, 0, 0},
        {{0, -0.999999f, 0.000004f}, 0, -1, 0},
        {{0.7071f, 0.7071f, 0}, std::sqrt(0.5), std::sqrt(0.5), 0},
        {{0.5f, 0.000005f, 0.5f}, std::sqrt(0.5), 0, std::sqrt(0.5)},
    };
    for (const Cas& c : cas) {
        double d[3];
        ConvertitDirection(c.v, d);
        EXPECT_NEAR(d[0], c.x, 1e-7);
        EXPECT_NEAR(d[1], c.y, 1e-7);
        EXPECT_NEAR(d[2], c.z, 1e-7);
    }
    // The exact axis, not merely a near one.
    double d[3];
    ConvertitDirection(NCVecteur3D(0, 0, 0.999999f), d);
    EXPECT_EQ(d[2], 1.0);
}

// A box has its eight corners as vertices, as made and once a session holds it in depth grids
// (whose mesh bevels its corners within a cell).
TEST(UtilitairesKit, TheVerticesOfABoxAreItsEightCorners)
{
    NCKitDexel kit;
    MWFuncsLib lib;
    NCMessageErreur erreur;
    lib.SetKit(&kit);
    lib.SetErreurRun(&erreur);
    GetMWFuncsLib().SetKit(&kit);
    ASSERT_EQ(lib.Initialise(), 0);
    kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.5));
    LtPrimitive boite = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 60, 0, 40, 0, 20}}, LI_SOLIDE_BRUT);
    auto verifie = [&](double ecart, const char* cas) {
        NCVecteur3D sommets[30];
        int nombre = 0;
        EXPECT_EQ(GetSommetsSolide(boite, sommets, nombre), 1) << cas;
        ASSERT_EQ(nombre, 8) << cas;
        for (int i = 0; i < nombre; ++i) {
            const NCVecteur3D& s = sommets[i];
            for (const auto& [v, a, b] : {std::tuple{s.x, 0.0, 60.0}, {s.y, 0.0, 40.0}, {s.z, 0.0, 20.0}})
                EXPECT_LE(std::min(std::fabs(v - a), std::fabs(v - b)), ecart) << cas << " vertex " << i;
        }
    };
    verifie(1e-6, "made");
    lib.SetBoite(0, 0, 0, 60, 40, 20, 0);
    lib.AlloueBruts(1);
    lib.SetBrut(0, boite);
    lib.ConstruitListeSession();
    ASSERT_EQ(lib.CreeSession(1), 0);
    verifie(0.5, "in a session's depth grids");
    lib.Termine();
    GetMWFuncsLib().SetKit(nullptr);
}

// A library of one standard cutter (radius 5, flat end) used by the plan's tool changes.
struct Fraise {
    NCOutilLib bibliotheque;
    NCOutilLibElement* element;
    NCAttributHead tete;
    LtReference liste = nullptr;
    Fraise(MWFuncsLib& lib, int famille = 1)
    {
        NCOutil* outil = CreeOutil(famille == 1 ? 1 : 40, 0);
        if (auto* s = dynamic_cast<NCOutilStandard*>(outil)) s->SetParametres(10.0f, 0.0f, 30.0f, 50.0f);
        element = bibliotheque.AjouteOutil(outil);
        NCListeTabFixe<NCOutilIndice> utilises(10);
        *utilises.AjouteElement() = NCOutilIndice(0, 1, 7);
        lib.GetOutils()->SetContexte(nullptr, nullptr, 0);
        lib.GetOutils()->CreeOutilsLib(1, 7, &bibliotheque, utilises, liste);
        tete.SetOutil(0, 1, 7, element);
    }
};

// The cut of one motion by machining code: the kit operation that drives the tool, or none.
TEST(MWFuncsLib, EachMachiningCodeDrivesItsKitCut)
{
    const std::vector<std::string> coupes = {"LiViToolDoLinearCut",
                                             "LiViToolDo5AxisLinearCut",
                                             "LiViSolidRotate",
                                             "LiViWireToolDo2AxisCut",
                                             "LiViWireToolDo4AxisCut",
                                             "LiViWireToolDefineArcCut",
                                             "LiViTurningToolDoSmoothLinearCut",
                                             "LiViTurningToolDoSmoothArcCut"};
    struct Cas {
        int code;
        bool arc, axeIncline, sansControle;
        std::string attendu; // the cut call's name, empty for none
        bool fait;
    } cas[] = {
        {2, false, false, false, "LiViToolDoLinearCut(P2, (10, 20, 30))", true},
        // A milling cutter has no alternate body for a turning tool's milling.
        {7, false, false, false, "", false},
        {2, true, false, false, "LiViSolidRotate(P2, (10, 10, 30), (0, 0, 1), 90)", true},
        {3, false, true, false, "LiViToolDo5AxisLinearCut(P2, (10, 20, 30), (0, 0, 1))", true},
        {9, false, false, false, "LiViWireToolDo2AxisCut(P2, (10, 20, 30))", true},
        {10, false, true, false, "LiViWireToolDo4AxisCut(P2, (10, 20, 30), (0, 0, 1))", true},
        {11, false, false, false, "LiViToolDoLinearCut(P2, (10, 20, 30))", true},
        {8, false, false, false, "", false},
        {8, false, false, true, "", false},
        {8, false, true, true, "LiViToolDo5AxisLinearCut(P2, (10, 20, 30), (0, 0, 1))", true},
        {5, false, false, false, "", false},
        {0, false, false, false, "", false},
    };
    for (const Cas& c : cas) {
        Atelier a;
        a.UnBrut();
        Fraise f(a.lib);
        a.lib.GetOutils()->SetContexte(nullptr, nullptr, 0);
        NCMvtTool m;
        m.SetTete(&f.tete);
        m.SetDebut(NCVecteur3D(10, 20, 30), NCVecteur3D(0, 0, 1));
        m.SetFin(NCVecteur3D(30, 10, 30), c.axeIncline ? NCVecteur3D(0, 0.6f, 0.8f) : NCVecteur3D(0, 0, 1));
        if (c.arc) {
            NCRepere3D centre;
            centre.SetOrigine(NCVecteur3D(10, 10, 30));
            m.SetRepereArc(centre);
        }
        NCTypeMvtTool t;
        t.m_nCode = c.code;
        t.m_bSansControleBroche = c.sansControle;
        NCAlerteParam alertes;
        a.kit.Efface();
        bool fait = true;
        a.lib.CoupeMouvement(0, &m, &t, &alertes, fait);
        const std::vector<std::string> appels = a.Appels(coupes);
        if (c.attendu.empty()) {
            EXPECT_TRUE(appels.empty()) << "code " << c.code;
        } else {
            EXPECT_EQ(appels, std::vector<std::string>{c.attendu}) << "code " << c.code;
        }
        EXPECT_EQ(fait, c.fait) << "code " << c.code;
    }
}

TEST(MWFuncsLib, AMotionWithoutAToolRecordCutsNothing)
{
    Atelier a;
    a.UnBrut();
    Fraise f(a.lib);
    NCAttributHead autre;
    autre.SetOutil(3, 1, 7, f.element); // no record for tool 3
    NCMvtTool m;
    m.SetTete(&autre);
    m.SetDebut(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1));
    m.SetFin(NCVecteur3D(10, 0, 0), NCVecteur3D(0, 0, 1));
    NCTypeMvtTool t;
    t.m_nCode = 2;
    NCAlerteParam alertes;
    a.kit.Efface();
    bool fait = true;
    a.lib.CoupeMouvement(0, &m, &t, &alertes, fait);
    EXPECT_FALSE(fait);
    EXPECT_TRUE(a.kit.Appels_("LiViToolDoLinearCut").empty());
    EXPECT_TRUE(a.kit.Appels_("LiViToolSelect").empty());
}

// The first placement selects the tool body and makes it cut the stock; a placement within
// 1e-5 of the last sends nothing; a move sends the new position only.
TEST(MWTool, PlacementsSendOnlyWhatChanged)
{
    Atelier a;
    a.UnBrut();
    Fraise f(a.lib);
    std::vector<LtPrimitive> bruts = {a.brut};
    a.lib.GetOutils()->SetContexte(&bruts, &bruts, 1);
    NCMvtTool m;
    m.SetTete(&f.tete);
    m.SetFin(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 0, 1));
    NCTypeMvtTool t;
    t.m_nCode = 2;
    std::vector<LtReference> listes;
    MWOutSel* s = nullptr;
    a.kit.Efface();
    ASSERT_EQ(a.lib.GetOutils()->PlaceOutil(&m, &s, &t, 0, 0, listes), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(a.kit.Appels_("LiViToolSelect"), std::vector<std::string>{"LiViToolSelect(P2, 1)"});
    EXPECT_EQ(a.kit.Appels_("LiViToolSetPosition"), std::vector<std::string>{"LiViToolSetPosition(P2, (1, 2, 3))"});
    EXPECT_EQ(a.kit.Appels_("LiViSolidPairSetInteractType").back(), "LiViSolidPairSetInteractType(P2, P1, 1)");
    const std::vector<std::string> place = {"LiViToolSetPosition", "LiViSolidSetOrientation", "LiViToolSelect"};
    a.kit.Efface();
    m.SetFin(NCVecteur3D(1, 2, 3.000004f), NCVecteur3D(0, 0, 1));
    a.lib.GetOutils()->PlaceOutil(&m, &s, &t, 0, 0, listes);
    EXPECT_TRUE(a.Appels(place).empty());
    m.SetFin(NCVecteur3D(4, 2, 3), NCVecteur3D(0, 0, 1));
    a.lib.GetOutils()->PlaceOutil(&m, &s, &t, 0, 0, listes);
    EXPECT_EQ(a.Appels(place), std::vector<std::string>{"LiViToolSetPosition(P2, (4, 2, 3))"});
}

// Sectioning saves the kit's environment before it cuts, and restores and releases a first
// sectioning before a second; RealVision turns a normal pointing up.
TEST(MWSectioning, SavesBeforeAndRestoresInOrder)
{
    Atelier a;
    // The sectioning works on the process-wide library's stocks.
    MWFuncsLib& b = GetMWFuncsLib();
    b.AlloueBruts(1);
    b.SetBrut(0, a.kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 100, 0, 50, 0, 30}}, LI_SOLIDE_BRUT));
    a.kit.Efface();
    MWSectioning section;
    NCListeTabFixe<NCPlansCoupe> plans(10);
    NCPlansCoupe& p = *plans.AjouteElement();
    p.SetNormale(4, NCVecteur3D(0, 0, 1));
    p.SetPosition(1, NCVecteur3D(0, 0, 10));
    const std::vector<std::string> ordre = {"LiMWEnvironment", "LiRvStockSection", "LiMuSection"};
    ASSERT_TRUE(section.Coupe(9, plans));
    EXPECT_EQ(a.Appels(ordre),
              (std::vector<std::string>{"LiMWEnvironmentSave()", "LiRvStockSection((0, 0, 10), (-0, -0, -1), M1)"}));
    a.kit.Efface();
    ASSERT_TRUE(section.Coupe(9, plans));
    EXPECT_EQ(a.Appels(ordre),
              (std::vector<std::string>{"LiMWEnvironmentRestore(E1)", "LiMWEnvironmentDestroy(E1)",
                                        "LiMWEnvironmentSave()", "LiRvStockSection((0, 0, 10), (-0, -0, -1), M2)"}));
    a.kit.Efface();
    section.RestaureEtLibere();
    EXPECT_EQ(a.Appels(ordre), (std::vector<std::string>{"LiMWEnvironmentRestore(E2)", "LiMWEnvironmentDestroy(E2)"}));
    // Multi-cut keeps no environment: its planes go all at once.
    ASSERT_TRUE(section.Coupe(5, plans));
    a.kit.Efface();
    EXPECT_EQ(section.Restaure(), 0);
    EXPECT_EQ(a.Appels(ordre), std::vector<std::string>{"LiMuSectionPlaneDestroy(0)"});
    EXPECT_FALSE(section.Coupe(3, plans));
    MWSectioning rien;
    EXPECT_EQ(rien.Restaure(), 2);
    b.AlloueBruts(0);
}

} // namespace
