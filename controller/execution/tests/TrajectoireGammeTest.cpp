// The toolpath display and the toolpath filter on the records of a sample plan's run: the
// polylines and colours the builder writes, its box, and the points the filter keeps.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "machine/records/Indice.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCConstructeurTrajectoire.h"
#include "plan/current/NCExecFiltreTraj.h"
#include "plan/current/NCObjetColTrajectoire.h"
#include "plan/current/NCParamTrajectoire.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "plan/current/tests/SceneTrajectoireEssai.h"
#include "scene/gl/NCGL.h"

namespace {

// One program: rapid to the start, a feed rectangle side pair, a rapid hop, a feed return.
const char* const Programme = "N10 G21 G90 G17 G94\n"
                              "N20 T2 M6\n"
                              "N30 S5000 M3\n"
                              "N40 G0 X0 Y0 Z10\n"
                              "N50 G1 Z0 F500\n"
                              "N60 G1 X40\n"
                              "N70 G1 Y30\n"
                              "N80 G0 Z10\n"
                              "N90 G0 X0 Y30\n"
                              "N100 G1 Z0\n"
                              "N110 G1 X0 Y0\n"
                              "N120 M30\n";

// A segment of the contour in its colour.
struct Segment {
    int couleur;
    NCVecteur3D a, b;
};

std::vector<Segment> Segments(NCObjetColTrajectoire& t)
{
    std::vector<Segment> s;
    NCListeFilPoint& c = *t.GetContour();
    int couleur = -1;
    bool avecPrecedent = false;
    NCVecteur3D precedent;
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        const NCFilPoint& e = *c.Element(i);
        if (e.GetType() == 1) couleur = int(e.GetValeur());
        if (e.GetType() == 3) {
            precedent = e.GetPoint();
            avecPrecedent = true;
        }
        if (e.GetType() == 4 && avecPrecedent) {
            s.push_back({couleur, precedent, e.GetPoint()});
            precedent = e.GetPoint();
        }
    }
    return s;
}

class TrajectoireGamme : public InstallationEssai {
protected:
    // A plan of the sample three-axis mill with one program.
    NCGammeSelection& PlanUnProgramme(const std::string& programme)
    {
        Ecrit("ISO/essai.iso", programme);
        std::string plan = Lit("Gammes/fraiseuse3.ovn");
        plan = plan.substr(0, plan.find("[element gamme programme iso]"));
        plan += "[element gamme programme iso]\n\nnom = essai.iso\nm_use = 1\n\n";
        Ecrit("Gammes/essai.ovn", plan);
        NCGammeSelection& g = Recalcule("essai.ovn");
        g.MetAJourEtatGamme();
        return g;
    }
    NCObjetColTrajectoire* Construit(NCGammeSelection& g)
    {
        ConstruitTrajectoires(*g.GetEtat(0));
        NCAttributObjet* a = ChercheObjetType(g.GetEtat(0)->GetEtatObjet(), 0, NCAttributObjet::TRAJECTOIRE);
        return a ? dynamic_cast<NCObjetColTrajectoire*>(a->GetObjetGraphique()) : nullptr;
    }
};

// Length of the segments of one colour along each axis.
NCVecteur3D Etendue(const std::vector<Segment>& segments, int couleur)
{
    NCVecteur3D e;
    for (const Segment& s : segments) {
        if (s.couleur != couleur) continue;
        e.x += std::fabs(s.b.x - s.a.x);
        e.y += std::fabs(s.b.y - s.a.y);
        e.z += std::fabs(s.b.z - s.a.z);
    }
    return e;
}

TEST_F(TrajectoireGamme, RapidAndFeedMovesAreSeparatePolylinesInTheirColours)
{
    NCGammeSelection& g = PlanUnProgramme(Programme);
    NCObjetColTrajectoire* t = Construit(g);
    ASSERT_NE(t, nullptr);
    std::vector<Segment> s = Segments(*t);
    // Feed: Z down 10 twice, X 40, Y 30 and back.
    const NCVecteur3D travail = Etendue(s, NCObjetColTrajectoire::COULEUR_TRAVAIL);
    EXPECT_NEAR(travail.x, 40, 0.01);
    EXPECT_NEAR(travail.y, 60, 0.01);
    EXPECT_NEAR(travail.z, 20, 0.01);
    const NCVecteur3D rapide = Etendue(s, NCObjetColTrajectoire::COULEUR_RAPIDE);
    EXPECT_NEAR(rapide.x, 40, 0.01);
    EXPECT_GE(rapide.z, 10 - 0.01);
    // No zero-length segment is written.
    for (const Segment& x : s) EXPECT_GT((x.b - x.a).Norme(), 0.0f);

    // Rapids hidden: no rapid segment, and no line joins the end of one cut to the next.
    g.GetParamTrajectoire()->m_bAfficheG0 = false;
    t = Construit(g);
    s = Segments(*t);
    EXPECT_NEAR(Etendue(s, NCObjetColTrajectoire::COULEUR_RAPIDE).Norme(), 0, 1e-4);
    const NCVecteur3D sansRapides = Etendue(s, NCObjetColTrajectoire::COULEUR_TRAVAIL);
    EXPECT_NEAR(sansRapides.x, 40, 0.01);
    EXPECT_NEAR(sansRapides.y, 60, 0.01);

    // A rebuild reuses the object.
    EXPECT_EQ(ChercheObjetType(g.GetEtat(0)->GetEtatObjet(), 1, NCAttributObjet::TRAJECTOIRE), nullptr);
}

TEST_F(TrajectoireGamme, TheCompensatedPathIsItsOwnColourWhenAsked)
{
    NCGammeSelection& g = PlanUnProgramme("N10 G21 G90 G17 G94\nN20 T2 M6\nN30 G0 X-10 Y-10 Z10\nN40 G1 Z0 F500\n"
                                          "N50 G41 X0 Y0\nN60 G1 X40\nN70 G1 Y30\nN80 G40 X50 Y40\nN90 G0 Z10\n"
                                          "N100 M30\n");
    g.GetParamTrajectoire()->m_bCorrige = true;
    NCObjetColTrajectoire* t = Construit(g);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(Etendue(Segments(*t), NCObjetColTrajectoire::COULEUR_CORRIGE).Norme(), 30.0f);
    g.GetParamTrajectoire()->m_bCorrige = false;
    EXPECT_EQ(Etendue(Segments(*Construit(g)), NCObjetColTrajectoire::COULEUR_CORRIGE).Norme(), 0.0f);
}

TEST_F(TrajectoireGamme, AHeadWithoutToolIsDrawnInItsColourOnlyWhenAsked)
{
    NCGammeSelection& g =
        PlanUnProgramme("N10 G21 G90 G17 G94\nN20 G0 X0 Y0 Z10\nN30 G1 Z0 F500\nN40 G1 X40\nN50 M30\n");
    g.GetParamTrajectoire()->m_bSansOutil = true;
    std::vector<Segment> s = Segments(*Construit(g));
    EXPECT_NEAR(Etendue(s, NCObjetColTrajectoire::COULEUR_SANS_OUTIL).x, 40, 0.01);
    EXPECT_EQ(Etendue(s, NCObjetColTrajectoire::COULEUR_TRAVAIL).Norme(), 0.0f);
    g.GetParamTrajectoire()->m_bSansOutil = false;
    EXPECT_TRUE(Segments(*Construit(g)).empty());
}

TEST_F(TrajectoireGamme, WithTheCurrentPositionThePathStopsThere)
{
    NCGammeSelection& g = PlanUnProgramme(Programme);
    // The third motion record: the feed move to X40.
    NCConsult::ListeRecords& liste = *g.GetListeRecordsCourante();
    std::vector<UINT> mouvements;
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (NCConsult::ListeRecords::IsMouvement(liste.GetRecord(i))) mouvements.push_back(i);
    ASSERT_GE(mouvements.size(), 4u);
    g.SetRecordArret(mouvements[2]);
    g.GetParamTrajectoire()->m_bPositionCourante = true;
    NCObjetColTrajectoire* t = Construit(g);
    ASSERT_NE(t, nullptr);
    int derniere = -1;
    NCListeFilPoint& c = *t->GetContour();
    for (UINT i = 0; i < c.GetNombre(); ++i)
        if (c.Element(i)->GetType() == 8) derniere = std::max(derniere, int(c.Element(i)->GetValeur()));
    EXPECT_EQ(derniere, int(mouvements[2])) << "the position's record is drawn, the next is not";
    const NCVecteur3D travail = Etendue(Segments(*t), NCObjetColTrajectoire::COULEUR_TRAVAIL);
    EXPECT_NEAR(travail.x, 40, 0.01);
    EXPECT_NEAR(travail.y, 0, 0.01);
}

TEST_F(TrajectoireGamme, BoxHoldsTheFeedPointsOfTheMachine)
{
    NCGammeSelection& g = PlanUnProgramme(Programme);
    NCVecteur3D mini, maxi;
    ASSERT_TRUE(BoiteTrajectoire(*g.GetEtat(0), 0, GetTableReference(g), mini, maxi));
    EXPECT_NEAR(maxi.x - mini.x, 40, 0.01);
    EXPECT_NEAR(maxi.y - mini.y, 30, 0.01);
    EXPECT_NEAR(maxi.z - mini.z, 0, 0.01); // every feed move ends at Z0
    EXPECT_FALSE(BoiteTrajectoire(*g.GetEtat(0), 5, 0, mini, maxi));
    EXPECT_EQ(GetTableReference(g), 0);
}

TEST_F(TrajectoireGamme, ArrowsFollowTheSettings)
{
    NCGammeSelection& g = PlanUnProgramme(Programme);
    g.GetParamTrajectoire()->m_bFleches = true;
    g.GetParamTrajectoire()->m_fDistanceFleches = 5.0f;
    NCObjetColTrajectoire* t = Construit(g);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->GetReperesFleches().GetNombre(), 20u);
    g.GetParamTrajectoire()->m_bFleches = false;
    EXPECT_EQ(Construit(g)->GetReperesFleches().GetNombre(), 0u);
}

TEST_F(TrajectoireGamme, BuiltToolpathDrawsRapidsAndFeedMovesInTheirColours)
{
    NCContexteGLHorsEcran contexte;
    constexpr int L = 160, H = 160;
    if (!contexte.Cree(L, H)) GTEST_SKIP() << contexte.GetErreur();
    ASSERT_NE(PreferencesCourantes, nullptr);
    const PaletteRougeVert palette;

    NCGammeSelection& g = PlanUnProgramme(Programme);
    NCObjetColTrajectoire* t = Construit(g);
    ASSERT_NE(t, nullptr);
    // Where the feed move along X and the rapid move back along Y = 30 lie.
    const std::vector<Segment> s = Segments(*t);
    NCVecteur3D milieuTravail, milieuRapide;
    for (const Segment& x : s) {
        const NCVecteur3D m = (x.a + x.b) * 0.5f;
        if (x.couleur == NCObjetColTrajectoire::COULEUR_TRAVAIL && std::fabs(x.b.x - x.a.x) > 30) milieuTravail = m;
        if (x.couleur == NCObjetColTrajectoire::COULEUR_RAPIDE && std::fabs(x.b.x - x.a.x) > 30) milieuRapide = m;
    }
    SceneTrajectoire scene(*t, 5);
    scene.SetTaille(L, H);
    scene.VueDeDessus();
    scene.Redessine();
    glFinish();
    std::vector<BYTE> rgba;
    ASSERT_TRUE(contexte.LitPixels(rgba));
    // Whether a pixel near the scene point is mostly red (canal 0) or green (canal 1); lines
    // are one pixel wide.
    const auto present = [&](const NCVecteur3D& p, int canal) {
        const NCVecteur3D f = scene.SceneVersFenetre(p);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = int(std::lround(f.x)) + dx, y = int(std::lround(f.y)) + dy;
                if (x < 0 || y < 0 || x >= L || y >= H) continue;
                const BYTE* q = rgba.data() + 4 * (size_t(y) * L + size_t(x));
                if (q[canal] > 200 && q[1 - canal] < 60 && q[2] < 60) return true;
            }
        return false;
    };
    EXPECT_TRUE(present(milieuTravail, 1));
    EXPECT_FALSE(present(milieuTravail, 0));
    EXPECT_TRUE(present(milieuRapide, 0));
    EXPECT_FALSE(present(milieuRapide, 1));
}

// The useful flags of the feed motions of the store, in order.
std::vector<bool> Utiles(NCConsult::ListeRecords& liste)
{
    std::vector<bool> u;
    NCConsult::Indice i(&liste, 0, 0);
    for (; !i.IsFin(); i.Suivant())
        if (i.IsMouvement()) u.push_back(i.IsUtile());
    return u;
}

TEST_F(TrajectoireGamme, FilterDropsThePointsInsideAStraightRun)
{
    const struct {
        const char* fin; // the move after the line, or none
        int inutiles;
    } cas[] = {
        // The line has 101 points, X0 (where the tool comes down) to X100.
        {"N9000 G1 X100 Y10\n", 99}, // the run ends at the line's last point
        {"", 0},                     // the program ends on the line: every point stays
        {"N9000 G1 X50\n", 99},      // a reversal keeps the turning point
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fin);
        std::string programme = "N10 G21 G90 G17 G94\nN20 T2 M6\nN30 G0 X0 Y0 Z10\nN40 G1 Z0 F500\n";
        for (int x = 1; x <= 100; ++x) programme += "N" + std::to_string(100 + x) + " G1 X" + std::to_string(x) + "\n";
        programme += std::string(c.fin) + "N9999 M30\n";
        NCGammeSelection& g = PlanUnProgramme(programme);
        NCConsult::ListeRecords* liste = g.GetListeRecordsCourante();
        ASSERT_NE(liste, nullptr);
        NCExecFiltreTraj().Filtre(*liste);
        EXPECT_TRUE(liste->IsFiltreFait());
        const std::vector<bool> u = Utiles(*liste);
        int inutiles = 0;
        for (bool b : u) inutiles += b ? 0 : 1;
        EXPECT_EQ(inutiles, c.inutiles) << inutiles << " of " << u.size();
    }
}

TEST_F(TrajectoireGamme, FilterRunsAgainOnlyWhenToleranceChanges)
{
    std::string programme = "N10 G21 G90 G17 G94\nN20 T2 M6\nN30 G0 X0 Y0 Z10\nN40 G1 Z0 F500\n";
    for (int x = 1; x <= 10; ++x) programme += "N" + std::to_string(100 + x) + " G1 X" + std::to_string(x) + "\n";
    programme += "N200 G1 Y10\nN300 M30\n";
    NCGammeSelection& g = PlanUnProgramme(programme);
    NCConsult::ListeRecords& liste = *g.GetListeRecordsCourante();
    NCExecFiltreTraj().Filtre(liste);
    const std::vector<bool> avant = Utiles(liste);
    // Every point marked useful by hand stays so while the tolerances are the same.
    for (NCConsult::Indice i(&liste, 0, 0); !i.IsFin(); i.Suivant()) NCExecFiltreTraj::MarquePoint(i, true);
    NCExecFiltreTraj().Filtre(liste);
    for (bool b : Utiles(liste)) EXPECT_TRUE(b);
    g.GetTolerance().m_fFinition += 0.001f;
    NCExecFiltreTraj().Filtre(liste);
    EXPECT_EQ(Utiles(liste), avant);
}

} // namespace

// Recalculating the plan rebuilds the toolpath already built from the new run (its tag atoms
// would otherwise keep the tags the run freed), and builds none where there was none.
TEST_F(TrajectoireGamme, RecalculatingThePlanRebuildsTheToolpathBuilt)
{
    NCGammeSelection& g = PlanUnProgramme(Programme);
    const auto trajectoire = [&g]() -> NCObjetColTrajectoire* {
        NCAttributObjet* a = ChercheObjetType(g.GetEtat(0)->GetEtatObjet(), 0, NCAttributObjet::TRAJECTOIRE);
        return a ? dynamic_cast<NCObjetColTrajectoire*>(a->GetObjetGraphique()) : nullptr;
    };
    g.Recalcule(0);
    EXPECT_EQ(trajectoire(), nullptr);

    ASSERT_NE(Construit(g), nullptr);
    std::string autre = Programme;
    autre.replace(autre.find("G1 X40"), 6, "G1 X70");
    Ecrit("ISO/essai.iso", autre);
    g.Recalcule(0);
    NCObjetColTrajectoire* t = trajectoire();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(Etendue(Segments(*t), NCObjetColTrajectoire::COULEUR_TRAVAIL).x, 70, 0.01);
}
