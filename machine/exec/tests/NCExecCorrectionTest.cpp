#include "machine/exec/NCExecCorrection.h"

#include <gtest/gtest.h>

#include "machine/exec/tests/EssaiExecution.h"

namespace {

using namespace NCConsult;

struct Point {
    float x, y;
};

// The XY path of the executed store against the expected points.
void VerifieTrajet(const std::vector<NCMachinePosition>& trajet, const std::vector<Point>& attendu, float tol = 1e-3f)
{
    ASSERT_EQ(trajet.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_NEAR(trajet[i].Get(0), attendu[i].x, tol) << "point " << i;
        EXPECT_NEAR(trajet[i].Get(1), attendu[i].y, tol) << "point " << i;
    }
}

class Correction : public ::testing::Test {
protected:
    explicit Correction(bool cinqAxes = false) : p(cinqAxes) {}
    void SetUp() override { p.Demarre(); }
    // One block through the executors, as the plan runs them.
    template <class F>
    void Bloc(F&& f)
    {
        p.Passe(f);
    }
    // Only the compensation: the records keep the times they were decoded with.
    void Corrige(bool final = false) { p.machine.GetExecCorrection(0)->Execute(final); }

    essai::ProgrammeEssai p;
};

TEST_F(Correction, WithoutCompensationEveryRecordIsCopiedOnceInOrder)
{
    p.Bloc();
    p.Droite(10, 0, 0, true);
    p.Commentaire("start");
    Corrige();
    p.Bloc();
    p.Avance(13, 500);
    p.Droite(10, 20);
    p.Arc(10, 30, 10, 40, true, 3.1415927f);
    Corrige();
    p.Bloc();
    p.Tempo(2);
    Corrige();
    Corrige(true);
    ListeRecords& d = p.Decodee();
    ListeRecords& e = p.Executee();
    ASSERT_EQ(e.GetNombre(), d.GetNombre());
    for (UINT n = 0; n < d.GetNombre(); ++n) {
        CString a, b;
        d.GetRecord(n)->Ecrit(a);
        e.GetRecord(n)->Ecrit(b);
        EXPECT_EQ(std::string(a.c_str()), std::string(b.c_str())) << n;
        // Motions and feeds are the decoded records themselves; the other kinds are copies.
        const int k = d.GetRecord(n)->GetType();
        EXPECT_EQ(d.GetRecord(n) == e.GetRecord(n), k == GROUPE || k == CIRCULAIRE || k == FEEDRAT) << n;
    }
    // The stores are emptied together, each releasing only the records it owns.
    p.machine.ReinitialiseListesRecords();
    EXPECT_EQ(e.GetNombre(), 0u);
    EXPECT_EQ(d.GetNombre(), 0u);
}

TEST_F(Correction, PendingSwitchOnEntersTheCompensationBeforeTheStatesShowIt)
{
    p.Bloc();
    p.Droite(0, -10, 0, true);
    p.Commentaire("before");
    // Not decoded into the channel state: only the pending record tells.
    auto* c = p.Ajoute<RecordCutcom>(CUTCOM);
    c->m_compRayon.m_nType = 10;
    c->m_compRayon.m_fValeur = 2;
    p.Droite(0, 0);
    p.Droite(20, 0);
    Corrige();
    ListeRecords& e = p.Executee();
    ASSERT_GE(e.GetNombre(), 3u);
    CString a, b;
    p.Decodee().GetRecord(1)->Ecrit(a);
    e.GetRecord(1)->Ecrit(b);
    EXPECT_EQ(std::string(a.c_str()), std::string(b.c_str()));
    EXPECT_EQ(e.GetRecord(2)->GetType(), CUTCOM);
    // The entry move stands on the left of the first segment, 2 from it.
    const std::vector<NCMachinePosition> t = p.Trajet();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[1].Get(0), 0, 1e-4);
    EXPECT_NEAR(t[1].Get(1), 2, 1e-4);
}

// Entry, an inside corner, convex corners under and over 90 degrees, and the exit, run
// block by block.
TEST_F(Correction, PlaneCompensationOfAContourWithItsCorners)
{
    Bloc([&] { p.Droite(0, -10, 0, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 2); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(20, 0); });
    Bloc([&] { p.Droite(30, 10); });
    Bloc([&] { p.Droite(40, 10); });
    Bloc([&] { p.Droite(30, 0); });
    Bloc([&] { p.Cutcom(9, 2); }); // no type: no effect, whatever the value
    Bloc([&] { p.Droite(30, -10); });
    Bloc([&] { p.Commentaire("end"); });
    p.Execute(true);
    VerifieTrajet(p.Trajet(), {{0, -10},
                               {0, 2},               // entry, square to the first segment
                               {19.1716f, 2},        // inside corner: the offset lines meet
                               {28.5858f, 11.4142f}, // 45 degrees convex: incoming end,
                               {29.1716f, 12},       // the meeting point,
                               {30, 12},             // the outgoing start
                               {42, 12},             // 135 degrees: both lines extended by
                               {42.8284f, 10},       // the radius,
                               {41.4142f, 8.5858f},  // then the outgoing start
                               {31.4142f, -1.4142f}, // exit: only the incoming normal offset
                               {30, -10}});
    EXPECT_EQ(essai::ProgrammeEssai::NonMouvements(p.Executee()).size(),
              essai::ProgrammeEssai::NonMouvements(p.Decodee()).size());
    EXPECT_EQ(p.Erreurs(), 0);
}

TEST_F(Correction, AnOffsetPathThatCrossesItselfCollapsesOntoTheCrossing)
{
    // A slot narrower than the tool: the points in it wait within the look-ahead lines, then
    // meet at the crossing of the offset path.
    p.machine.GetCanal(0)->GetCorrectionRayon()->m_nAnticipation = 8;
    p.machine.LibereExecutions();
    p.Demarre();
    Bloc([&] { p.Droite(-30, 0, 0, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 5); });
    Bloc([&] { p.Droite(-20, 0); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(0, -10); });
    Bloc([&] { p.Droite(4, -10); });
    Bloc([&] { p.Droite(6, 0); });
    Bloc([&] { p.Droite(26, 2); });
    // Nothing is emitted while the last point lies within the look-ahead of the first.
    EXPECT_EQ(p.Trajet().size(), 1u);
    Bloc([&] { p.Droite(40, 2); });
    Bloc([&] { p.Cutcom(9, 0); });
    Bloc([&] { p.Droite(40, -10); });
    p.Execute(true);
    VerifieTrajet(p.Trajet(), {{-30, 0},
                               {-20, 5},
                               {5, 5},
                               {5, 4.92494f}, // the slot: three points on the crossing
                               {5, 4.92494f},
                               {5, 4.92494f},
                               {25.5025f, 6.97519f}, // a slight convex corner, gone round
                               {25.7506f, 7},
                               {26, 7},
                               {40, 7},
                               {40, -10}});
}

TEST_F(Correction, ReversedCompensatedSegmentIsReportedOnce)
{
    p.Epingle();
    EXPECT_EQ(p.Erreurs(), 1);
    VerifieTrajet(p.Trajet(), {{-10, 0}, {0, 5}, {15, 5}, {15, -3}, {0, -3}, {-20, 2}});
}

TEST_F(Correction, PathTurningBackPutsTheCornerTheRadiusAhead)
{
    Bloc([&] { p.Droite(-10, 0, 0, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 5); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(20, 0); });
    Bloc([&] { p.Droite(10, 0); });
    Bloc([&] { p.Droite(0, 0); });
    p.Execute(true);
    const std::vector<NCMachinePosition> t = p.Trajet();
    ASSERT_GE(t.size(), 3u);
    EXPECT_NEAR(t[2].Get(0), 25, 1e-4);
    EXPECT_NEAR(t[2].Get(1), 0, 1e-4);
    EXPECT_EQ(p.Erreurs(), 0);
}

TEST_F(Correction, MergedPlungeStaysOnTheInsideCornerBeforeIt)
{
    Bloc([&] { p.Droite(-10, 0, 0, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 2); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(20, 0); });
    Bloc([&] { p.Droite(20, 0.05f, -5); }); // within 0.1 in the plane: merged
    Bloc([&] { p.Droite(20, 20); });
    Bloc([&] { p.Droite(0, 20); });
    p.Execute(true);
    const std::vector<NCMachinePosition> t = p.Trajet();
    VerifieTrajet(t, {{-10, 0}, {0, 2}, {18, 2}, {18, 2.05f}, {18, 18}, {0, 20}});
    // The plunge happens on the corner, clear of the first wall.
    EXPECT_NEAR(t[3].Get(2), -5, 1e-4);
}

TEST_F(Correction, FinalCallClosesAnOpenCompensationAndCopiesTheRest)
{
    Bloc([&] { p.Droite(-10, 0, 0, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(11, 3); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(20, 0); });
    Bloc([&] { p.Droite(40, 20); });
    Bloc([&] { p.Commentaire("trailing"); });
    p.Execute(true);
    // Right of the first segment, round the convex corner, then the programmed last point.
    VerifieTrajet(p.Trajet(), {{-10, 0}, {0, -3}, {20, -3}, {21.2426f, -3}, {22.1213f, -2.1213f}, {40, 20}});
    const std::vector<std::string> e = essai::ProgrammeEssai::NonMouvements(p.Executee());
    ASSERT_FALSE(e.empty());
    EXPECT_NE(e.back().find("trailing"), std::string::npos);
}

// A long compensated zigzag with arcs, run through the executors block by block (each call
// going on from the look-ahead the last one kept), gives the very records and times of one
// call over the whole program.
TEST_F(Correction, LongContourBlockByBlockMatchesOneCallOverTheWholeProgram)
{
    auto programme = [](essai::ProgrammeEssai& q, bool parBloc) {
        auto bloc = [&](auto&& f) {
            q.Bloc();
            f();
            if (parBloc) q.Execute();
        };
        bloc([&] { q.Droite(-20, -20, 5, true); });
        bloc([&] { q.Droite(-20, -20, -1); });
        bloc([&] { q.Avance(13, 800); });
        bloc([&] { q.Cutcom(10, 3); });
        for (int k = 0; k < 150; ++k) {
            const float x = float(k) * 4.0f, y = k % 2 ? 0.0f : 20.0f;
            if (k % 7 == 3)
                bloc([&] { q.Arc(x + 2, y, x + 4, y, k % 2, 3.1415927f); });
            else
                bloc([&] { q.Droite(x, 20.0f - y); });
        }
        bloc([&] { q.Cutcom(9, 0); });
        bloc([&] { q.Droite(-20, -20); });
        // Records of every kind a stretch without compensation carries, then a second
        // compensation that starts where they left the tool.
        bloc([&] { q.Broche(2000); });
        bloc([&] { q.Tempo(1); });
        bloc([&] { q.Commentaire("stretch"); });
        bloc([&] { q.Arc(-20, -10, -20, 0, false, 3.1415927f); });
        bloc([&] { q.Avance(13, 600); });
        bloc([&] { q.Droite(-10, 5); });
        bloc([&] { q.Cutcom(11, 2); });
        bloc([&] { q.Droite(10, 5); });
        bloc([&] { q.Droite(10, 25); });
        bloc([&] { q.Cutcom(9, 0); });
        bloc([&] { q.Droite(0, 40); });
        q.Execute(true);
    };
    programme(p, true);
    essai::ProgrammeEssai uneFois;
    uneFois.Demarre();
    programme(uneFois, false);
    ListeRecords& a = p.Executee();
    ListeRecords& b = uneFois.Executee();
    ASSERT_EQ(a.GetNombre(), b.GetNombre());
    for (UINT n = 0; n < a.GetNombre(); ++n) {
        const Record* r = a.GetRecord(n);
        const Record* s = b.GetRecord(n);
        ASSERT_EQ(r->GetType(), s->GetType()) << n;
        ASSERT_EQ(r->GetNombrePas(), s->GetNombrePas()) << n;
        for (UINT k = 0; k < r->GetNombrePas(); ++k) EXPECT_EQ(r->GetTemps(k), s->GetTemps(k)) << n << " " << k;
        if (r->GetType() != GROUPE && r->GetType() != CIRCULAIRE) continue;
        const auto* g = static_cast<const RecordMouvementGroupe*>(r);
        const auto* h = static_cast<const RecordMouvementGroupe*>(s);
        ASSERT_EQ(g->GetNombreRegistres(), h->GetNombreRegistres()) << n;
        const float* c = g->GetValeursCorrigees();
        const float* d = h->GetValeursCorrigees();
        ASSERT_EQ(c == nullptr, d == nullptr) << n;
        for (UINT i = 0; c && i < g->GetNombreRegistres() * g->GetNombrePas(); ++i) EXPECT_EQ(c[i], d[i]) << n;
    }
    const std::vector<NCMachinePosition> ta = p.Trajet(), tb = uneFois.Trajet();
    ASSERT_EQ(ta.size(), tb.size());
    for (size_t i = 0; i < ta.size(); ++i)
        for (UINT r = 0; r < 3; ++r) EXPECT_EQ(ta[i].Get(r), tb[i].Get(r)) << i;
}

// Compensation switched on and off twice, blocks of several records, calls that return
// early and a final call: the records that are not motions reach the executed store once,
// in order, and every motion leaves at least one.
TEST_F(Correction, EveryDecodedRecordReachesTheExecutedStoreOnce)
{
    for (int tour = 0; tour < 2; ++tour) {
        const float y = 30.0f * float(tour);
        p.Bloc();
        p.Droite(-10, y, 0, true);
        p.Commentaire("approach");
        Corrige();
        p.Bloc();
        p.Cutcom(tour ? 11 : 10, 2);
        p.Commentaire("on");
        Corrige();
        for (int k = 0; k < 4; ++k) {
            p.Bloc();
            p.Droite(10.0f * float(k), y + (k % 2 ? 5.0f : 0.0f));
            p.Commentaire("move");
            Corrige();
            Corrige(); // nothing new: nothing copied twice
        }
        p.Bloc();
        p.Cutcom(9, 0);
        p.Tempo(1);
        Corrige();
        p.Bloc();
        p.Droite(40, y + 20);
        Corrige();
    }
    Corrige(true);
    EXPECT_EQ(essai::ProgrammeEssai::NonMouvements(p.Executee()), essai::ProgrammeEssai::NonMouvements(p.Decodee()));
    UINT mouvementsDecodes = 0, mouvementsExecutes = 0;
    for (UINT n = 0; n < p.Decodee().GetNombre(); ++n)
        mouvementsDecodes += ListeRecords::IsMouvement(p.Decodee().GetRecord(n));
    for (UINT n = 0; n < p.Executee().GetNombre(); ++n)
        mouvementsExecutes += ListeRecords::IsMouvement(p.Executee().GetRecord(n));
    EXPECT_GE(mouvementsExecutes, mouvementsDecodes);
    EXPECT_EQ(p.machine.GetExecCorrection(0)->GetCurseur(), p.Decodee().GetFin());
}

// Arcs in the plane: tangent to the lines around them, inside or outside by the travel sense
// and the compensation side; the compensated points lie on the offset circle.
TEST_F(Correction, ArcsAreOffsetRadiallyOnTheSideOfTheCompensation)
{
    struct Cas {
        bool antihoraire;
        int type;
        float rayon; // of the compensated arc
    };
    const Cas cas[] = {{true, 10, 8}, {true, 11, 12}, {false, 10, 12}, {false, 11, 8}};
    for (const Cas& k : cas) {
        essai::ProgrammeEssai q;
        q.Demarre();
        auto bloc = [&](auto&& f) {
            q.Bloc();
            f();
            q.Execute();
        };
        const float s = k.antihoraire ? 1.0f : -1.0f; // centre above or below the first line
        bloc([&] { q.Droite(-10, 0, 0, true); });
        bloc([&] { q.Avance(13, 1000); });
        bloc([&] { q.Cutcom(k.type, 2); });
        bloc([&] { q.Droite(0, 0); });
        bloc([&] { q.Droite(10, 0); });
        bloc([&] { q.Arc(10, 10 * s, 20, 10 * s, k.antihoraire, 1.5707964f); });
        bloc([&] { q.Droite(20, 30 * s); });
        bloc([&] { q.Droite(20, 40 * s); });
        q.Execute(true);
        const RecordMouvementGroupe* arc = nullptr;
        for (UINT n = 0; n < q.Executee().GetNombre(); ++n)
            if (q.Executee().GetRecord(n)->GetType() == CIRCULAIRE)
                arc = static_cast<const RecordMouvementGroupe*>(q.Executee().GetRecord(n));
        ASSERT_NE(arc, nullptr);
        ASSERT_NE(arc->GetValeursCorrigees(), nullptr);
        for (UINT i = 0; i < arc->GetNombrePas(); ++i) {
            const float dx = arc->ValeurCorrigee(i, 0) - 10, dy = arc->ValeurCorrigee(i, 1) - 10 * s;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), k.rayon, 1e-3) << k.antihoraire << k.type << " point " << i;
        }
        const UINT fin = arc->GetNombrePas() - 1;
        EXPECT_NEAR(arc->ValeurCorrigee(0, 0), 10, 1e-3);
        EXPECT_NEAR(arc->ValeurCorrigee(fin, 0), 10 + k.rayon, 1e-3);
        EXPECT_NEAR(arc->ValeurCorrigee(fin, 1), 10 * s, 1e-3);
    }
}

TEST_F(Correction, ArcSmallerThanTheRadiusInsideCollapsesOntoItsCentre)
{
    Bloc([&] { p.Droite(-10, 0, 0, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 5); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(10, 0); });
    Bloc([&] { p.Arc(10, 3, 10, 6, true, 3.1415927f); });
    Bloc([&] { p.Droite(0, 6); });
    Bloc([&] { p.Droite(-10, 6); });
    p.Execute(true);
    const RecordMouvementGroupe* arc = nullptr;
    for (UINT n = 0; n < p.Executee().GetNombre(); ++n)
        if (p.Executee().GetRecord(n)->GetType() == CIRCULAIRE)
            arc = static_cast<const RecordMouvementGroupe*>(p.Executee().GetRecord(n));
    ASSERT_NE(arc, nullptr);
    // It starts where the line before it ended, on the line's offset.
    EXPECT_NEAR(arc->ValeurCorrigee(0, 0), 10, 1e-3);
    EXPECT_NEAR(arc->ValeurCorrigee(0, 1), 5, 1e-3);
    for (UINT i = 1; i < arc->GetNombrePas(); ++i) {
        EXPECT_NEAR(arc->ValeurCorrigee(i, 0), 10, 1e-3) << i;
        EXPECT_NEAR(arc->ValeurCorrigee(i, 1), 3, 1e-3) << i;
    }
}

TEST_F(Correction, SpaceCompensationOffsetsEveryPointAlongTheSpaceVector)
{
    struct Cas {
        NCVecteur3D pqr;
        float dz;
    };
    const Cas cas[] = {{NCVecteur3D(0, 0, 0), 0}, {NCVecteur3D(0, 0, 1), 2}};
    for (const Cas& k : cas) {
        essai::ProgrammeEssai q;
        q.Demarre();
        q.Bloc();
        auto* v = q.Ajoute<RecordPQR>(SPACE_PQR);
        v->m_pqr = k.pqr;
        q.Decode(v);
        q.Cutcom(10, 2, 12);
        q.Execute();
        for (int i = 1; i <= 3; ++i) {
            q.Bloc();
            q.Droite(10.0f * float(i), float(i));
            q.Execute();
        }
        q.Execute(true);
        const std::vector<NCMachinePosition> t = q.Trajet();
        ASSERT_EQ(t.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(t[size_t(i)].Get(0), 10.0f * float(i + 1), 1e-4);
            EXPECT_NEAR(t[size_t(i)].Get(2), k.dz, 1e-4);
        }
        // The motions are the builder's, with their compensated values.
        for (UINT n = 0; n < q.Executee().GetNombre(); ++n) {
            const Record* r = q.Executee().GetRecord(n);
            if (r->GetType() != GROUPE) continue;
            EXPECT_NE(static_cast<const RecordMouvementGroupe*>(r)->GetValeursCorrigees(), nullptr);
        }
    }
}

TEST_F(Correction, SpaceCompensationOnAnArcIsRadialAndItsLastPointCountsTwice)
{
    Bloc([&] {
        auto* v = p.Ajoute<RecordPQR>(SPACE_PQR);
        v->m_pqr = NCVecteur3D(0, -1, 0);
        p.Decode(v);
        p.Cutcom(10, 2, 12);
    });
    Bloc([&] { p.Droite(10, 0); });
    RecordMouvementGroupe* arc = nullptr;
    Bloc([&] { arc = p.Arc(10, 10, 20, 10, true, 1.5707964f); });
    p.Execute(true);
    const UINT n = arc->GetNombrePas();
    std::vector<NCMachinePosition> t = p.Trajet();
    // The line, one move a point of the arc, and the arc's end once more.
    ASSERT_EQ(t.size(), size_t(n) + 2);
    EXPECT_NEAR(t[0].Get(1), -2, 1e-3); // the line: along the space vector
    // On the arc the offset is radial, outwards on the side of the space vector.
    EXPECT_NEAR(t[1].Get(0), 10, 1e-3);
    EXPECT_NEAR(t[1].Get(1), -2, 1e-3);
    for (UINT i = 1; i <= n; ++i) {
        const float dx = t[i].Get(0) - 10, dy = t[i].Get(1) - 10;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 12, 1e-3) << i;
    }
    // The extra point takes the channel's space vector itself.
    EXPECT_NEAR(t[n + 1].Get(0), 20, 1e-3);
    EXPECT_NEAR(t[n + 1].Get(1), 8, 1e-3);
}

class CorrectionCinqAxes : public Correction {
protected:
    CorrectionCinqAxes() : Correction(true) {}
    void Tete(float b)
    {
        p.Bloc();
        p.Mouvement(p.Decodage().GetPosition(), p.Vers({{3, b}}), true);
        p.Execute();
    }
};

// A head that does not turn: the tool axis is Z and the compensation is the plane one, with
// sharp corners.
TEST_F(CorrectionCinqAxes, FixedHeadCompensatesInThePlaneAcrossTheToolAxis)
{
    Bloc([&] { p.Droite(0, -10, 0, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 2, 30); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(20, 0); });
    Bloc([&] { p.Droite(30, 10); });
    Bloc([&] { p.Droite(40, 10); });
    Bloc([&] { p.Droite(30, 0); });
    Bloc([&] { p.Cutcom(9, 0, 30); });
    Bloc([&] { p.Droite(30, -10); });
    p.Execute(true);
    VerifieTrajet(p.Trajet(),
                  {{0, -10}, {0, 2}, {19.1716f, 2}, {29.1716f, 12}, {44.8284f, 12}, {31.4142f, -1.4142f}, {30, -10}});
    EXPECT_EQ(p.Erreurs(), 0);
}

TEST_F(CorrectionCinqAxes, TiltedHeadOffsetsTheToolPointAcrossItsAxis)
{
    Tete(30);
    Bloc([&] { p.Droite(0, -10, NAN, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 2, 30); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(0, 20); });
    Bloc([&] { p.Droite(0, 40); });
    p.Execute(true);
    std::vector<NCMachinePosition> t = p.Trajet();
    ASSERT_EQ(t.size(), 5u); // head, rapid, entry, the point at 20, the end
    NCMachinePosition programme = p.Vers({{0, 0}, {1, 20}});
    NCRepere3D outil;
    p.machine.GetMachine()->GetRepereOutil(programme, NCVecteur3D(), 0, 0, outil);
    const NCVecteur3D axe = outil.GetAxeZ();
    const NCVecteur3D d(t[3].Get(0) - programme.Get(0), t[3].Get(1) - programme.Get(1), t[3].Get(2) - programme.Get(2));
    EXPECT_NEAR(d.Norme(), 2, 1e-3);
    EXPECT_NEAR(d.ProduitScalaire(axe), 0, 1e-3);
    EXPECT_NEAR(d.y, 0, 1e-3);
    EXPECT_GT(std::fabs(d.z), 0.5f); // not the plane offset: the head is tilted
}

// The frames of a contour are not carried into the next one: after the head is turned back,
// the offset lies in the plane again.
TEST_F(CorrectionCinqAxes, ContourAfterATiltedOneTakesItsOwnToolFrame)
{
    Tete(30);
    Bloc([&] { p.Droite(0, -10, NAN, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 2, 30); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(0, 20); });
    Bloc([&] { p.Droite(0, 40); });
    Bloc([&] { p.Cutcom(9, 0, 30); });
    Tete(0);
    Bloc([&] { p.Droite(50, -10, NAN, true); });
    Bloc([&] { p.Cutcom(10, 2, 30); });
    Bloc([&] { p.Droite(50, 0); });
    Bloc([&] { p.Droite(50, 20); });
    Bloc([&] { p.Droite(50, 40); });
    p.Execute(true);
    const NCMachinePosition programme = p.Vers({{0, 50}, {1, 20}});
    const std::vector<NCMachinePosition> t = p.Trajet();
    const NCMachinePosition* milieu = nullptr;
    for (const NCMachinePosition& q : t)
        if (q.Get(0) > 45 && std::fabs(q.Get(1) - 20) < 1e-3f) milieu = &q;
    ASSERT_NE(milieu, nullptr);
    EXPECT_NEAR(std::fabs(milieu->Get(0) - 50), 2, 1e-3);
    EXPECT_NEAR(milieu->Get(2), programme.Get(2), 1e-3);
}

TEST_F(CorrectionCinqAxes, FailedToolPositionSearchLeavesTheMoveUncompensated)
{
    p.CinqAxesSansSolution();
    EXPECT_GT(p.Erreurs(), 0);
    for (const NCMachinePosition& q : p.Trajet()) {
        const bool programme = q.Get(0) == 0 && (q.Get(1) == -10 || q.Get(1) == 0);
        const bool programme2 = q.Get(0) == 20 && (q.Get(1) == 0 || q.Get(1) == 20);
        EXPECT_TRUE(programme || programme2) << q.Get(0) << " " << q.Get(1);
    }
}

TEST_F(CorrectionCinqAxes, MergedRotationOnlyRecordIsCopiedUnchanged)
{
    Bloc([&] { p.Droite(-10, 0, 0, true); });
    Bloc([&] { p.Avance(13, 1000); });
    Bloc([&] { p.Cutcom(10, 2); });
    Bloc([&] { p.Droite(0, 0); });
    Bloc([&] { p.Droite(20, 0); });
    Bloc([&] { p.Mouvement(p.Decodage().GetPosition(), p.Vers({{4, 15}})); });
    Bloc([&] { p.Droite(20, 20); });
    Bloc([&] { p.Droite(0, 20); });
    p.Execute(true);
    // The table rotation moves none of the compensation registers: it is its own copy.
    int copies = 0;
    for (UINT n = 0; n < p.Executee().GetNombre(); ++n) {
        const Record* r = p.Executee().GetRecord(n);
        if (r->GetType() != GROUPE) continue;
        const auto* g = static_cast<const RecordMouvementGroupe*>(r);
        if (g->GetNombreRegistres() == 1 && g->GetRegistres()[0] == 4 && !g->GetValeursCorrigees()) {
            EXPECT_EQ(g->Valeur(g->GetNombrePas() - 1, 0), 15.0f);
            ++copies;
        }
    }
    EXPECT_EQ(copies, 1);
    const std::vector<NCMachinePosition> t = p.Trajet();
    EXPECT_NEAR(t.back().Get(0), 0, 1e-4);
    EXPECT_NEAR(t.back().Get(1), 20, 1e-4);
}

} // namespace
