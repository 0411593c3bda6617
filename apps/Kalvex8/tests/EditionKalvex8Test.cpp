// The profile editor's edits without a window: moving ends and centres with the reconnection
// that keeps the outline continuous, the drag of a point, the selection commands (fillet,
// chamfer, collinear, delete, straight piece to arc and back, divide), the undo history and
// the dimensions.
#include <gtest/gtest.h>

#include <cmath>

#include "apps/Kalvex8/CChanfreinDlg.h"
#include "apps/Kalvex8/tests/EssaiKalvex8.h"

namespace kalvex {
namespace {

using Editions = EssaiKalvex8;

// Equality within 1e-4 on each coordinate, to let the rounding of float geometry through.
bool En(const NCVecteur2D& p, float x, float y) { return std::fabs(p.x - x) < 1e-4f && std::fabs(p.y - y) < 1e-4f; }

// Every piece starts where the piece before it ends.
void VerifieContinu(const NCProfilGraph& p)
{
    for (int i = 1; i < int(p.GetNombre()); ++i) {
        const NCVecteur2DEvolue* e = p.GetElement(i);
        // Only an arc stores its own start. A straight piece holds just its end point and begins
        // wherever the piece before ends, so it cannot leave a gap.
        if (e->m_type != 1) continue;
        const NCVecteur2D fin = p.PointFin(p.GetElement(i - 1));
        EXPECT_TRUE(En(e->m_arc.start, fin.x, fin.y)) << "arc " << i << " starts where the piece before ends";
    }
}

TEST_F(Editions, ArcsAreTranslatedAndTheStraightPieceAfterThemStretches)
{
    // Element 0 is the first point and each later element a piece ending at its point. An Arc
    // takes its centre, start, end and direction, 0 being counter-clockwise and 1 clockwise.
    Dessine({Point(0, 0), Point(10, 0), Arc({10, 5}, {10, 0}, {15, 5}, 0), Arc({15, 10}, {15, 5}, {20, 10}, 0),
             Point(20, 20)});
    NCProfilGraph& p = Profil();
    // The end goes from (10, 0) to (12, 1), a move of (2, 1): the first arc's centre passes from
    // (10, 5) to (12, 6) and the second arc's end from (20, 10) to (22, 11). The last piece
    // absorbs the change.
    p.SetFin(p.GetElement(1), NCVecteur2D(12, 1));
    EXPECT_TRUE(En(p.GetElement(2)->m_arc.center, 12, 6));
    EXPECT_TRUE(En(p.GetElement(3)->m_arc.end, 22, 11)) << "the second arc moved by the same vector";
    EXPECT_TRUE(En(p.GetElement(4)->m_point, 20, 20)) << "the point after the arcs stays";
    VerifieContinu(p);

    // The end of the closing piece of a closed profile takes the first point with it.
    Rectangle(10, 4);
    // The last element of the rectangle ends on the first point, (0, 0); moving only one of them
    // would open the outline.
    p.SetFin(p.DernierElement(), NCVecteur2D(0, 1));
    EXPECT_TRUE(En(p.Premier()->m_point, 0, 1));
    EXPECT_TRUE(p.TesteFermeture());
}

TEST_F(Editions, AnArcEndMovesKeepingTheRadiusOrTheSweep)
{
    const NCVecteur2DEvolue quart = Arc({0, 0}, {10, 0}, {0, 10}, 0);
    Dessine({Point(20, 0), Point(10, 0), quart});
    NCProfilGraph& p = Profil();
    Document().m_modeArc = Kalvex8Doc::ARC_RAYON;
    // The target lies on the arc's own circle, 10 from the centre, so centre and start can both
    // hold while the sweep grows from a quarter turn to a half.
    p.SetFin(p.GetElement(2), NCVecteur2D(-10, 0));
    EXPECT_TRUE(En(p.GetElement(2)->m_arc.center, 0, 0));
    EXPECT_TRUE(En(p.GetElement(2)->m_arc.start, 10, 0));
    EXPECT_NEAR(float(p.GetElement(2)->GetBalayage()), 3.1415927f, 1e-4f);

    Dessine({Point(20, 0), Point(10, 0), quart});
    Document().m_modeArc = Kalvex8Doc::ARC_BALAYAGE;
    Document().m_modeBlocage = Kalvex8Doc::BLOQUE_DEBUT;
    // With the start held at (10, 0) the chord grows from 14.14 to 22.36. A quarter turn needs a
    // radius of chord / sqrt(2), so the radius goes from 10 to about 15.81 and the centre has to
    // move.
    p.SetFin(p.GetElement(2), NCVecteur2D(0, 20));
    const NCVecteur2DEvolue& a = *p.GetElement(2);
    EXPECT_TRUE(En(a.m_arc.start, 10, 0));
    EXPECT_TRUE(En(a.m_arc.end, 0, 20));
    EXPECT_NEAR(float(a.GetBalayage()), 3.1415927f / 2, 1e-4f) << "the sweep is held";
    EXPECT_NEAR(a.GetRayon(), (a.m_arc.end - a.m_arc.center).Norme(), 1e-3f);
}

TEST_F(Editions, ADragMovesEveryElementOnThePointAndNothingElse)
{
    Rectangle(10, 4);
    NCProfilGraph copie;
    // (3, 3) is inside the rectangle but on none of its points. The copy is filled even when the
    // call returns false.
    EXPECT_FALSE(Profil().DeplacePoint(NCVecteur2D(3, 3), NCVecteur2D(5, 5), copie));
    EXPECT_TRUE(MemeProfil(copie, Profil())) << "no point there: an exact copy";
    // Two elements lie on (0, 0), the first point and the closing one, and both must follow. The
    // result goes to the copy alone.
    EXPECT_TRUE(Profil().DeplacePoint(NCVecteur2D(0, 0), NCVecteur2D(-1, -1), copie));
    EXPECT_TRUE(En(copie.Premier()->m_point, -1, -1));
    EXPECT_TRUE(En(copie.DernierElement()->m_point, -1, -1)) << "the closing point moves with the first";
    EXPECT_TRUE(En(Profil().Premier()->m_point, 0, 0)) << "the profile itself waits for the release";
}

TEST_F(Editions, AFilletIsTangentToBothPiecesAndFitsOnlyBetweenThem)
{
    NCProfilGraph& p = Rectangle(10, 4);
    // At a right angle a fillet takes its radius off each piece, so the shorter one, 4 long, sets
    // the limit. The refusal must leave the five elements as they were.
    EXPECT_EQ(p.Conge(p.GetElement(1), p.GetElement(2), 5.0f), -1) << "5 is above tan(45) x 4";
    EXPECT_EQ(p.GetNombre(), 5u);
    // Radius 2 at the corner (10, 0) gives tangent points (8, 0) and (10, 2) and the centre (8,
    // 2). The arc is inserted as element 2, hence the index 3 returned.
    ASSERT_EQ(p.Conge(p.GetElement(2), p.GetElement(1), 2.0f), 3) << "either order; the index after the arc";
    const NCVecteur2DEvolue& arc = *p.GetElement(2);
    ASSERT_EQ(arc.m_type, 1);
    EXPECT_TRUE(En(arc.m_arc.center, 8, 2));
    EXPECT_TRUE(En(arc.m_arc.start, 8, 0));
    EXPECT_TRUE(En(arc.m_arc.end, 10, 2));
    EXPECT_NEAR(float(arc.GetBalayage()), 3.1415927f / 2, 1e-4f);
    VerifieContinu(p);

    // At the closing corner the first point moves and the profile stays closed.
    ASSERT_GE(p.Conge(p.DernierElement(), p.GetElement(1), 1.0f), 0);
    // Radius 1 takes 1 off both sides that meet at (0, 0), so the outline now begins and ends at
    // (1, 0), where the new arc touches the bottom side.
    EXPECT_TRUE(p.TesteFermeture());
    EXPECT_TRUE(En(p.Premier()->m_point, 1, 0));
    EXPECT_EQ(p.VerifieProfil(), NCProfilGraph::PROFIL_BON);
}

TEST_F(Editions, AChamferCutsTheCornerAndMayTakeAWholePiece)
{
    NCProfilGraph& p = Rectangle(10, 4);
    // The first length, 11, is more than the 10 of the bottom side.
    EXPECT_EQ(p.Chanfrein(p.GetElement(1), p.GetElement(2), 11, 1), -1);
    // Taking 3 off the bottom side ends it at (7, 0); taking 4 off the right side uses it up, so
    // the cut runs straight to (10, 4).
    ASSERT_EQ(p.Chanfrein(p.GetElement(1), p.GetElement(2), 3, 4), 3);
    EXPECT_TRUE(En(p.GetElement(1)->m_point, 7, 0));
    EXPECT_TRUE(En(p.GetElement(2)->m_point, 10, 4)) << "a length equal to the piece's is taken";
    EXPECT_TRUE(p.TesteFermeture());
}

TEST_F(Editions, TheCollinearCommandReversesAParallelPieceAndTurnsItBack)
{
    // A clockwise open profile whose last two pieces are parallel.
    NCProfilGraph& p = Dessine({Point(0, 0), Point(0, 10), Point(10, 10), Point(20, 10)});
    ASSERT_FALSE(p.IsSensDirect(true));
    Document().m_mode = Kalvex8Doc::MODE_SELECTION;
    // Selection numbers start at 1 while GetElement starts at 0: 4 is the piece ending at (20, 10)
    // and 3 the one ending at (10, 10).
    Document().SelectionneSeul(4);
    Document().Selectionne(3);
    Document().m_modeBlocage = Kalvex8Doc::BLOQUE_DEBUT;
    // With its start held at (10, 10) and its length of 10 kept, the last piece flips to end at
    // (0, 10); the second call flips it back to (20, 10).
    ASSERT_TRUE(p.RendColineaire(Document().ElementSelectionne(0), Document().ElementSelectionne(1)));
    EXPECT_TRUE(En(p.GetElement(3)->m_point, 0, 10));
    ASSERT_TRUE(p.RendColineaire(Document().ElementSelectionne(0), Document().ElementSelectionne(1)));
    EXPECT_TRUE(En(p.GetElement(3)->m_point, 20, 10));
}

TEST_F(Editions, DeleteTransformAndDivideKeepTheOutlineWhole)
{
    NCProfilGraph& p = Dessine({Point(0, 0), Point(10, 0), Arc({10, 5}, {10, 0}, {10, 10}, 0), Point(0, 10)});
    Document().m_mode = Kalvex8Doc::MODE_SELECTION;
    // Selects element 1, the piece from (0, 0) to (10, 0). Once it is gone, the arc must start at
    // (0, 0) for the outline to hold together.
    Document().SelectionneSeul(2);
    p.SupprimeSelection();
    ASSERT_EQ(p.GetNombre(), 3u);
    EXPECT_TRUE(En(p.GetElement(1)->m_arc.start, 0, 0)) << "the arc moves back to the deleted piece's start";
    VerifieContinu(p);

    Dessine({Point(0, 0), Point(10, 0), Point(10, 10)});
    Document().m_mode = Kalvex8Doc::MODE_SELECTION;
    Document().SelectionneSeul(3);
    const NCProfilGraph avant(p);
    // The piece from (10, 0) to (10, 10) becomes a half circle on it as diameter, so the centre is
    // its middle, (10, 5).
    p.TransformeSelection();
    ASSERT_EQ(p.GetElement(2)->m_type, 1);
    EXPECT_TRUE(En(p.GetElement(2)->m_arc.center, 10, 5));
    p.TransformeSelection();
    EXPECT_TRUE(MemeProfil(p, avant)) << "an arc back to its straight piece";

    // The piece, straight again and still selected, is cut at its middle: element 2 now ends at
    // (10, 5) and element 3 at (10, 10).
    Document().OnDivise();
    ASSERT_EQ(p.GetNombre(), 4u);
    EXPECT_TRUE(En(p.GetElement(2)->m_point, 10, 5));
    Document().SelectionneSeul(3);
    p.TransformeSelection(); // the piece from (10, 0) to (10, 5) is now an arc
    Document().SelectionneSeul(3);
    // Dividing the half circle gives two arcs of a quarter turn each, as elements 2 and 3, and
    // raises the count from 4 to 5.
    Document().OnDivise();
    ASSERT_EQ(p.GetNombre(), 5u);
    ASSERT_EQ(p.GetElement(2)->m_type, 1);
    ASSERT_EQ(p.GetElement(3)->m_type, 1);
    EXPECT_NEAR(float(p.GetElement(2)->GetBalayage()), 3.1415927f / 2, 1e-4f) << "two halves of a half circle";
    VerifieContinu(p);
}

TEST_F(Editions, UndoAndRedoGoThroughTheRecordedStates)
{
    Kalvex8Doc& d = Document();
    std::vector<NCProfilGraph> etats;
    // Each point is recorded as its own step, so etats[i] is the profile with i + 1 points.
    for (const NCVecteur2D& point : {NCVecteur2D(0, 0), NCVecteur2D(10, 0), NCVecteur2D(10, 5)}) {
        d.AjoutePoint(point);
        d.EnregistreEtape();
        etats.push_back(Profil());
    }
    CTestCmdUI etat;
    d.OnUpdateRefait(&etat);
    EXPECT_FALSE(etat.m_bEnabled);
    d.OnAnnule();
    EXPECT_TRUE(MemeProfil(Profil(), etats[1]));
    d.OnAnnule();
    EXPECT_TRUE(MemeProfil(Profil(), etats[0]));
    d.OnAnnule();
    EXPECT_EQ(Profil().GetNombre(), 0u) << "undoing every step gives an empty profile";
    d.OnUpdateAnnule(&etat);
    EXPECT_FALSE(etat.m_bEnabled) << "disabled on an empty profile";
    // From the empty profile two redos pass through etats[0] to etats[1]; the third step is still
    // waiting to be redone when the next point is added.
    d.OnRefait();
    d.OnRefait();
    EXPECT_TRUE(MemeProfil(Profil(), etats[1]));
    d.AjoutePoint(NCVecteur2D(3, 3));
    d.EnregistreEtape();
    d.OnUpdateRefait(&etat);
    EXPECT_FALSE(etat.m_bEnabled) << "a new change drops what was undone";
    // Undoing the new point must lead to etats[1], the state it was added to, and not to the
    // dropped third one.
    d.OnAnnule();
    EXPECT_TRUE(MemeProfil(Profil(), etats[1]));

    // Opening a file empties the history: undo never reaches the profile edited before.
    Rectangle(4, 2);
    ASSERT_EQ(Profil().SauveSous(m_dossier.Win("r.ncp")), 0);
    ASSERT_TRUE(d.OuvreFichier(m_dossier.Win("r.ncp")));
    Profil().DernierElement()->m_point = NCVecteur2D(0, 1);
    d.EnregistreEtape();
    // The change made after opening is the only step in the history, so undoing it gives an empty
    // profile and not the rectangle read from the file.
    d.OnAnnule();
    EXPECT_EQ(Profil().GetNombre(), 0u);
}

TEST_F(Editions, DimensionsAreMadeByKindAndChangeTheirElement)
{
    Kalvex8Doc& d = Document();
    // A vertical piece on the axis, a quarter arc that reaches no side, a half arc to the left.
    Dessine({Point(0, 0), Point(0, 10), Arc({0, 0}, {0, 10}, {10, 0}, 1), Point(20, 0),
             Arc({20, 5}, {20, 0}, {20, 10}, 1)});
    d.m_cotesElements = true;
    d.m_cotesRevolution = true;
    // The dimensions are computed from the profile as it stands, so the call is repeated after
    // each new drawing. The comparison below covers their order as well as their kinds.
    d.CalculeCotes();
    std::vector<int> sortes;
    for (UINT i = 0; i < d.GetCotes().GetNombre(); ++i) sortes.push_back(d.GetCotes().GetCote(int(i))->GetSorte());
    const std::vector<int> attendu = {2, 1, 3, 4, 2, 1, 3, 4, 5, 7};
    EXPECT_EQ(sortes, attendu);

    // A horizontal dimension typed on a piece running left keeps its direction.
    Dessine({Point(0, 0), Point(10, 0), Point(4, 0)});
    d.CalculeCotes();
    NCProfilCote* cote = d.GetCotes().GetCote(2);
    ASSERT_EQ(cote->GetSorte(), NCProfilCote::HORIZONTALE);
    // The same pointer is expected, not an equal element: selecting the dimension selects this
    // piece, and a typed value changes it.
    ASSERT_EQ(cote->GetElement(), Profil().GetElement(2));
    d.SelectionneCote(cote);
    EXPECT_EQ(d.ElementSelectionne(0), Profil().GetElement(2));
    // The piece runs from (10, 0) to (4, 0), 6 to the left. A value of 8 must put its end at 10 -
    // 8 = 2, not at 18.
    cote->AppliqueValeur(d, 8.0f);
    EXPECT_TRUE(En(Profil().GetElement(2)->m_point, 2, 0));
}

TEST_F(Editions, TheChamferDialogOffersTheLargestValuesThatFit)
{
    Kalvex8Doc& d = Document();
    Rectangle(10, 4);
    d.SelectionneSeul(2);
    d.Selectionne(3);
    // The dialog receives only the document, so the two pieces come from the selection: numbers 2
    // and 3 are the sides of length 10 and 4.
    CChanfreinDlg dialogue(d);
    // The corner is a right angle, so the largest radius is tan(45) times the shorter side, 4.
    // Each chamfer length may take its whole side.
    EXPECT_NEAR(dialogue.RayonMax(), 4.0f, 1e-4f);
    EXPECT_EQ(dialogue.LongueurSegment1(), 10.0f);
    EXPECT_EQ(dialogue.LongueurSegment2(), 4.0f);
}

} // namespace
} // namespace kalvex
