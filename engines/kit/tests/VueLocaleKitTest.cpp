// The kit layer's local views: a zoom box opens a view session whose run machines the stock
// inside the box only, on grids of its own, finer than the main body's; the main session
// keeps its body until it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "geometry/profiles/NCMessageErreur.h"

namespace {

constexpr double RAYON = 3.0;

// A 20 x 20 x 10 stock with a groove cut along x by a ball-end cutter of radius 3 whose tip
// runs at z = 7 over y = 10. The memory budget keeps the main grid at about 0.5 mm; the
// local grid covers the box only and gets finer cells within the same budget.
struct AtelierVueLocale {
    NCKitDexel kit;
    MWFuncsLib lib;
    NCMessageErreur erreur;
    LtPrimitive outil = nullptr;

    AtelierVueLocale()
    {
        lib.SetKit(&kit);
        lib.SetErreurRun(&erreur);
        GetMWFuncsLib().SetKit(&kit);
        kit.LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(1.76));
        outil = kit.LiPrimitiveCreateBallEndTool(30, RAYON);
    }
    ~AtelierVueLocale()
    {
        lib.Termine();
        GetMWFuncsLib().SetKit(nullptr);
    }
    // A run: a new stock body in the tables, its session, the groove. A stock of two blocks
    // is their union, which has its grids before the session starts.
    LtPrimitive Run(bool deuxBlocs = false)
    {
        LtPrimitive brut =
            kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, deuxBlocs ? 10.5f : 20, 0, 20, 0, 10}}, LI_SOLIDE_BRUT);
        if (deuxBlocs)
            kit.LiPrimitiveSolidUnion(brut,
                                      kit.LiPrimitiveCreateBoxSolid(LtBornes{{9.5, 20, 0, 20, 0, 10}}, LI_SOLIDE_BRUT));
        if (lib.IsVueLocale()) {
            NCVecteur3D min, max;
            lib.GetCoinsVueLocale(min, max);
            lib.SetBoiteInteret(min, max);
        } else {
            lib.SetBoite(0, 0, 0, 20, 20, 10, 0);
        }
        lib.AlloueBruts(1);
        lib.SetBrut(0, brut);
        lib.ConstruitListeSession();
        EXPECT_EQ(lib.CreeSession(2), 0);
        kit.LiRvToolSelect(outil);
        kit.LiRvToolSetPosition(LtPoint{-5, 10, 7});
        kit.LiRvToolDoLinearCut(LtPoint{25, 10, 7});
        return brut;
    }
    // A zoom box over the groove: the next run machines it as a local view.
    void OuvreVue(double x0, double x1)
    {
        lib.SetNouvelleVue(true);
        lib.SetVueLocale(NCVecteur3D(float(x0), 7, 0), NCVecteur3D(float(x1), 13, 10));
        lib.DetruitSession();
    }
    // The height of the machined stock of the current session under (x, y), or -1 on a miss.
    double Hauteur(double x, double y)
    {
        int touche = 0;
        if (kit.LiRayQuery(0, LtPoint{x, y, 50}, LtPoint{0, 0, -1}, touche) != LI_OK || !touche) return -1;
        double d[2] = {0, 0};
        kit.LiRayHitData(0, 1, d, 2);
        return 50 - d[0];
    }
    // The grid step the current session samples at over a window.
    double Pas()
    {
        const double rectangle[4] = {9, 11, 9, 11};
        double px = 0, py = 0;
        int n = 0;
        kit.LiSampleWindowDefine(rectangle, px, py, n);
        return px;
    }
};

// The groove's floor under y.
double Sillon(double y)
{
    const double d = y - 10;
    return std::fabs(d) >= RAYON ? 10.0 : std::min(10.0, 7 + RAYON - std::sqrt(RAYON * RAYON - d * d));
}

} // namespace

TEST(VueLocaleKit, ALocalViewMachinesItsBoxOnFinerGridsThatMatchTheMainBody)
{
    for (const bool deuxBlocs : {false, true}) {
        SCOPED_TRACE(deuxBlocs ? "a stock with grids of its own" : "a stock of triangles");
        AtelierVueLocale a;
        LtPrimitive principal = a.Run(deuxBlocs);
        const double pasPrincipal = a.Pas();
        a.OuvreVue(8, 12);
        // The main session keeps its machined body while the view's run builds its own.
        ASSERT_NE(a.kit.Primitive(principal), nullptr);
        LtPrimitive local = a.Run(deuxBlocs);
        EXPECT_EQ(a.lib.NbSessionsVues(), 1);
        const double pasLocal = a.Pas();
        EXPECT_LT(pasLocal, pasPrincipal / 2);

        double ecartPrincipal = 0, ecartLocal = 0;
        for (double y = 7.4; y < 12.7; y += 0.37) {
            a.lib.RafraichitVue(-1);
            const double hp = a.Hauteur(10.1, y);
            a.lib.RafraichitVue(0);
            const double hl = a.Hauteur(10.1, y);
            ASSERT_GE(hp, 0) << y;
            ASSERT_GE(hl, 0) << y;
            // Both read the same groove within the main grid's tolerance.
            EXPECT_NEAR(hl, hp, pasPrincipal) << y;
            ecartPrincipal = std::max(ecartPrincipal, std::fabs(hp - Sillon(y)));
            ecartLocal = std::max(ecartLocal, std::fabs(hl - Sillon(y)));
        }
        EXPECT_LE(ecartLocal, pasLocal);
        EXPECT_LE(ecartPrincipal, pasPrincipal);
        EXPECT_LT(ecartLocal, ecartPrincipal);

        // Beside the box the local body holds nothing; the main body does.
        a.lib.RafraichitVue(0);
        EXPECT_LT(a.Hauteur(15, 15), 0);
        a.lib.RafraichitVue(-1);
        EXPECT_NEAR(a.Hauteur(15, 15), 10, pasPrincipal);

        // The next run without a view ends both sessions and frees both bodies.
        a.lib.LibereVuesLocales();
        a.lib.DetruitSession();
        EXPECT_EQ(a.kit.Primitive(principal), nullptr);
        EXPECT_EQ(a.kit.Primitive(local), nullptr);
        EXPECT_FALSE(a.lib.ASession());
    }
}

TEST(VueLocaleKit, ReleasingAViewFreesWhatItKeptAndRenumbersTheViewsBehind)
{
    AtelierVueLocale a;
    LtPrimitive principal = a.Run();
    a.OuvreVue(8, 12);
    LtPrimitive premiere = a.Run();
    // A second zoom, from the first view: the first view keeps its body.
    a.OuvreVue(9, 11);
    LtPrimitive seconde = a.Run();
    ASSERT_EQ(a.lib.NbSessionsVues(), 2);
    ASSERT_NE(a.kit.Primitive(premiere), nullptr);

    EXPECT_TRUE(a.lib.LibereVueLocale(0));
    EXPECT_EQ(a.kit.Primitive(premiere), nullptr);
    EXPECT_NE(a.kit.Primitive(principal), nullptr);
    EXPECT_EQ(a.lib.NbSessionsVues(), 1);
    EXPECT_TRUE(a.lib.IsVueLocale());
    // The second view is view 0 now, the narrower one.
    a.lib.RafraichitVue(0);
    EXPECT_GE(a.Hauteur(10.5, 10), 0);
    EXPECT_LT(a.Hauteur(11.5, 10), 0);
    // Nothing is made current for a number beyond the views.
    a.lib.RafraichitVue(-1);
    a.lib.RafraichitVue(1);
    EXPECT_GE(a.Hauteur(15, 15), 0);
    EXPECT_FALSE(a.lib.LibereVueLocale(1));

    // The last view gone, the box is forgotten: the next run machines the whole stock.
    EXPECT_TRUE(a.lib.LibereVueLocale(0));
    EXPECT_FALSE(a.lib.IsVueLocale());
    EXPECT_NE(a.kit.Primitive(seconde), nullptr); // the current run's bodies
    a.lib.DetruitSession();
    EXPECT_EQ(a.kit.Primitive(principal), nullptr);
    EXPECT_EQ(a.kit.Primitive(seconde), nullptr);
}
