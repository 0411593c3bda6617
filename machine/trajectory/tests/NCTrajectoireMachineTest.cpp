#include "machine/trajectory/NCTrajectoireMachine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "machine/model/NCMachineEntite.h"
#include "machine/records/tests/EssaiRecords.h"
#include "machine/trajectory/NCContexteCercle.h"

namespace {

using namespace NCConsult;

// A controller of the channel as the trajectory sees it: an opaque pointer and the functions
// the controller layer would install. The axis macro here adds 2 to register 3 (wrapped to
// stay within a turn) and records that position, and the end of the macros is remembered.
struct ControleurEssai {
    NCMachinePosition position;
    int appels = 0;
    int macro = 0;
    bool interpreteur = true;
    std::vector<NCMachinePosition> enregistrees; // what the macro records, when given
    NCMachinePosition termine;
    bool aTermine = false;

    static ControleurEssai* De(CUlvo* u) { return reinterpret_cast<ControleurEssai*>(u); }
    CUlvo* Ulvo() { return reinterpret_cast<CUlvo*>(this); }
};

// The controller functions installed for the life of a test, and taken away after the
// machines that call them are gone.
struct FonctionsEssai {
    FonctionsEssai()
    {
        NCFonctionsControleur f;
        f.detruit = [](CUlvo*) {};
        f.positionCourante = [](CUlvo* u) { return &ControleurEssai::De(u)->position; };
        NCMachineMove::SetFonctionsControleur(f);
        NCFonctionsMacrosAxes macros;
        macros.interpreteur = [](CUlvo* u) { return ControleurEssai::De(u)->interpreteur; };
        macros.execute = [](CUlvo* u, int b, const NCMachinePosition&, const NCMachinePosition& suivante,
                            std::vector<NCMachinePosition>& sortie) {
            ControleurEssai* c = ControleurEssai::De(u);
            ++c->appels;
            c->macro = b;
            if (!c->enregistrees.empty()) {
                sortie = c->enregistrees;
                return;
            }
            NCMachinePosition p(suivante);
            p.Set(3, p.Get(3) + 2.0f);
            sortie.push_back(p);
        };
        macros.termine = [](CUlvo* u, const NCMachinePosition& p) {
            ControleurEssai::De(u)->termine = p;
            ControleurEssai::De(u)->aTermine = true;
        };
        NCTrajectoireMachine::SetFonctionsMacrosAxes(macros);
    }
    ~FonctionsEssai()
    {
        NCTrajectoireMachine::SetFonctionsMacrosAxes(NCFonctionsMacrosAxes());
        NCMachineMove::SetFonctionsControleur(NCFonctionsControleur());
    }
};

class Trajectoire : public ::testing::Test {
protected:
    void SetUp() override { t = m.liste->GetTrajectoire(); }
    void AttacheControleur(const NCMachinePosition& p)
    {
        controleur.position = p;
        m.machine.SetUlvo(0, controleur.Ulvo());
    }
    static NCContexteCercle Cercle(float rayon, float angle)
    {
        NCContexteCercle c;
        c.m_centre = NCVecteur3D(0, 0, 0);
        c.m_debut = NCVecteur3D(rayon, 0, 0);
        c.m_fin = NCVecteur3D(rayon * std::cos(angle), rayon * std::sin(angle), 0);
        c.m_fRayon = rayon;
        c.m_fAngle = angle;
        return c;
    }
    RecordMouvementGroupe* Dernier() { return static_cast<RecordMouvementGroupe*>(m.liste->Dernier()); }

    FonctionsEssai fonctions;
    ControleurEssai controleur; // outlives the machine that holds it
    essai::MachineRecords m{true};
    NCTrajectoireMachine* t = nullptr;
};

TEST_F(Trajectoire, FullCircleIsCutWithinTheChordalToleranceAndEndsOnItsEndPoint)
{
    NCContexteCercle c = Cercle(10, 6.2831855f);
    c.m_centre.z = c.m_debut.z = 5;
    c.m_fin = c.m_debut;
    c.m_nValeur = 3;
    c.m_nTours = 1;
    t->SetPosition(m.Position({0, 0, 5, 30, 40}));
    auto* r = static_cast<RecordMouvementCirculaire*>(t->DecoupeCercle(c));
    ASSERT_EQ(r->GetType(), CIRCULAIRE);
    // trunc(2 pi / acos(0.999)) = 140 segments, 141 points.
    ASSERT_EQ(r->GetNombrePas(), 141u);
    ASSERT_EQ(r->GetNombreRegistres(), 3u); // only the principal axes move
    EXPECT_EQ(r->m_nG, 3);
    EXPECT_EQ(r->m_nTours, 1);
    EXPECT_FLOAT_EQ(r->m_fRayon, 10);
    EXPECT_EQ(r->LitValeur(140, 0), 10.0f);
    EXPECT_EQ(r->LitValeur(140, 1), 0.0f);
    const float quart = 6.2831855f / 140 * 35;
    EXPECT_NEAR(r->LitValeur(35, 0), 10 * std::cos(quart), 1e-4);
    EXPECT_NEAR(r->LitValeur(35, 1), 10 * std::sin(quart), 1e-4);
    for (UINT p = 0; p < 141; ++p) EXPECT_FLOAT_EQ(r->LitValeur(p, 2), 5.0f);
}

TEST_F(Trajectoire, SegmentCountStaysBetweenTwoAndAThousand)
{
    struct Cas {
        float rayon, angle, tolerance;
        UINT points;
    };
    const Cas cas[] = {
        {1, 3.1415927f, 5, 1001},      // tolerance above twice the radius: no valid quotient
        {10, 0.01f, 0.01f, 3},         // a tiny arc still has two segments
        {10, -1.0f, 0.01f, 1001},      // a negative angle is an invalid quotient too
        {100, 1.5707964f, 0.01f, 112}, // 1.5708 / acos(0.9999) = 111.07
    };
    for (const Cas& k : cas) {
        m.liste->GetTolerances()->m_fDecoupageG2G3 = k.tolerance;
        t->SetPosition(m.Position({}));
        t->DecoupeCercle(Cercle(k.rayon, k.angle));
        EXPECT_EQ(Dernier()->GetNombrePas(), k.points) << k.rayon << " " << k.angle;
    }
}

TEST_F(Trajectoire, HelixRisesLinearlyAlongTheNormal)
{
    NCContexteCercle c = Cercle(10, 3.1415927f);
    c.m_fin.z = 8;
    m.liste->GetTolerances()->m_fDecoupageG2G3 = 0.5f; // pi / acos(0.95) = 9.9: 9 segments
    t->SetPosition(m.Position({}));
    RecordMouvementGroupe* r = t->DecoupeCercle(c);
    ASSERT_EQ(r->GetNombrePas(), 10u);
    for (UINT p = 0; p < 10; ++p) EXPECT_NEAR(r->LitValeur(p, 2), 8.0f * float(p) / 9.0f, 1e-5) << p;
}

// Every way a record's points are read, into one text: replay of each point into a state
// (all four positions), the points as a position, the dump.
std::string Lecture(RecordMouvementGroupe* r, essai::MachineRecords& m)
{
    std::string texte = essai::Texte(r);
    NCEtat etat;
    m.Prepare(etat);
    NCEtatMachine& e = *etat.GetEtatMachine(0u);
    auto ecrit = [&](const NCMachinePosition& p) {
        for (UINT i = 0; i < p.GetNombre(); ++i) texte += ' ' + std::to_string(p.Get(i));
        texte += '\n';
    };
    for (UINT p = 0; p < r->GetNombrePas(); ++p) {
        if (p == 0)
            r->Applique(p, &etat);
        else
            r->AppliquePointSuivant(p, &etat);
        for (const NCMachinePosition* q :
             {&e.GetPosition(), &e.GetPositionAttente(), &e.GetPositionProgrammee(), &e.GetPositionProgrammeeAttente()})
            ecrit(*q);
        NCMachinePosition point = m.Position({});
        r->CopiePoint(point, p, true);
        ecrit(point);
    }
    return texte;
}

TEST_F(Trajectoire, ArcKeptByItsCircleReadsAsItsTableOfPoints)
{
    // Each arc cut by its circle, then recorded again from the same points as a table: both
    // read alike to the bit, and a copy too, in a circular record or in a group record.
    struct Cas {
        float rayon, angle, hauteur;
        NCVecteur3D axe;
        int registres[3];
    };
    const Cas cas[] = {
        {10, 1.5707964f, 0, NCVecteur3D(0, 0, 1), {0, 1, 2}},   {10, 6.2831855f, 0, NCVecteur3D(0, 0, -1), {0, 1, 2}},
        {7.5f, 3.1415927f, 4, NCVecteur3D(0, 0, 1), {0, 1, 2}}, // helix
        {3, 2.0f, 1, NCVecteur3D(0, 1, 0), {2, 0, 1}},          // principal axes on other registers
        {3, 2.0f, 0, NCVecteur3D(0, 0, 1), {1, -1, 3}},         // an axis without register
    };
    for (const Cas& k : cas) {
        NCContexteCercle c = Cercle(k.rayon, k.angle);
        c.m_axe = k.axe;
        if (k.axe.y != 0) c.m_fin = NCVecteur3D(k.rayon * std::cos(k.angle), 0, -k.rayon * std::sin(k.angle));
        c.m_fin += k.axe * k.hauteur;
        c.m_centre = NCVecteur3D(1, 2, 3);
        c.m_debut += c.m_centre;
        c.m_fin += c.m_centre;
        for (int a = 0; a < 3; ++a) c.m_registres[a] = k.registres[a];
        const NCMachinePosition depart = m.Position({0.5f, 0.25f, 0.125f, 30, 40});
        t->SetPosition(depart);
        auto* cercle = static_cast<RecordMouvementCirculaire*>(t->DecoupeCercle(c));
        // The same points as a table: list 1 written from the cut of the circle.
        const UINT n = cercle->GetNombrePas();
        const NCDecoupeCercle decoupe(c, n - 1);
        t->SetNbPoints(n);
        for (UINT p = 0; p < n; ++p) {
            NCMachinePosition& q = t->GetPoint(p);
            q = depart;
            const NCVecteur3D v = decoupe.Point(p);
            const float xyz[3] = {v.x, v.y, v.z};
            for (int a = 0; a < 3; ++a)
                if (c.m_registres[a] >= 0) q.Set(UINT(c.m_registres[a]), xyz[a]);
        }
        auto* table = static_cast<RecordMouvementCirculaire*>(t->EmetCirculaire(c));
        ASSERT_NE(cercle, table);
        ASSERT_EQ(cercle->GetNombrePas(), table->GetNombrePas());
        EXPECT_LT(cercle->GetTailleTables(), table->GetTailleTables() / 2);
        for (UINT p = 0; p < table->GetNombrePas(); ++p)
            for (UINT i = 0; i < table->GetNombreRegistres(); ++i)
                EXPECT_EQ(table->Valeur(p, i), cercle->LitValeur(p, i)) << k.rayon << " point " << p;
        const std::string attendu = Lecture(table, m);
        EXPECT_EQ(Lecture(cercle, m), attendu) << k.rayon;

        auto* copie = static_cast<RecordMouvementCirculaire*>(m.liste->AjouteRecord(CIRCULAIRE));
        copie->Copie(*cercle);
        EXPECT_EQ(copie->GetTailleTables(), cercle->GetTailleTables());
        EXPECT_EQ(Lecture(copie, m), attendu);
        RecordMouvementGroupe groupe(*cercle);
        ASSERT_NE(groupe.GetValeurs(), nullptr);
        EXPECT_EQ(groupe.Valeur(table->GetNombrePas() - 1, 0), table->Valeur(table->GetNombrePas() - 1, 0));
    }
}

TEST_F(Trajectoire, ArcKeptByItsCircleTakesACorrectedTable)
{
    t->SetPosition(m.Position({}));
    auto* r = static_cast<RecordMouvementCirculaire*>(t->DecoupeCercle(Cercle(10, 1.5707964f)));
    const float fin = r->LitValeur(r->GetNombrePas() - 1, 0);
    r->SetTempsPoint(1, 4.0f);
    r->AjouteTableCorrigee();
    r->ValeurCorrigee(1, 0) = 99.0f;
    EXPECT_EQ(r->LitValeur(r->GetNombrePas() - 1, 0), fin);
    EXPECT_EQ(r->GetTempsPoint(1), 4.0f);
    NCMachinePosition p = m.Position({});
    r->CopiePoint(p, 1, true);
    EXPECT_EQ(p.Get(0), 99.0f);
    r->CopiePoint(p, 1, false);
    EXPECT_EQ(p.Get(0), r->LitValeur(1, 0));
}

TEST_F(Trajectoire, CircularRecordTakesItsValuesFromTheListsThatHoldPoints)
{
    // Lists 1, 2, 3 with 2, 3 and 4 points; first values, second values, registers.
    struct Cas {
        UINT n2, n3;
        UINT points;
        float premier, second; // register 0 at point 1; NaN for no second values
        UINT registres;
    };
    const Cas cas[] = {
        {0, 0, 2, 1, NAN, 1},
        {3, 0, 3, 1, 21, 1},
        {3, 4, 4, 1, 31, 2},
        {0, 4, 4, 31, NAN, 2},
    };
    for (const Cas& k : cas) {
        t->Vide();
        t->SetNbPoints(2);
        t->SetNbPoints2(k.n2);
        t->SetNbPoints3(k.n3);
        for (UINT i = 0; i < 4; ++i) {
            if (i < 2) t->GetPoint(i) = m.Position({float(i)});
            if (i < k.n2) t->GetPoint2(i) = m.Position({20.0f + float(i)});
            if (i < k.n3) t->GetPoint3(i) = m.Position({30.0f + float(i), 7});
        }
        t->GetRegistresMouvants() = NCMachineFlag();
        t->GetRegistresMouvants().Set(0, true);
        t->GetRegistresMacros() = NCMachineFlag();
        t->GetRegistresMacros().Set(0, true);
        t->GetRegistresMacros().Set(1, true);
        NCContexteCercle c = Cercle(5, 1);
        c.m_nValeur = 2;
        RecordMouvementGroupe* r = t->EmetCirculaire(c);
        ASSERT_EQ(r->GetNombrePas(), k.points) << k.n2 << k.n3;
        ASSERT_EQ(r->GetNombreRegistres(), k.registres);
        EXPECT_EQ(r->Valeur(1, 0), k.premier);
        // A first-values list shorter than the record repeats its last point.
        EXPECT_EQ(r->Valeur(k.points - 1, 0), k.n2 == 0 && k.n3 ? 33.0f : 1.0f);
        if (std::isnan(k.second))
            EXPECT_EQ(r->GetValeursCorrigees(), nullptr);
        else
            EXPECT_EQ(r->ValeurCorrigee(1, 0), k.second);
        EXPECT_FLOAT_EQ(static_cast<RecordMouvementCirculaire*>(r)->m_fAngle, 1.0f);
    }
}

TEST_F(Trajectoire, CombinedGroupRepeatsTheLastProgrammedPointPastItsEnd)
{
    t->Vide();
    t->SetNbPoints(3);
    for (UINT i = 0; i < 3; ++i) t->GetPoint(i) = m.Position({float(i)});
    t->SetNbPoints3(5);
    for (UINT i = 0; i < 5; ++i) t->GetPoint3(i) = m.Position({0, 0, 0, 10.0f + float(i)});
    t->GetRegistresMouvants().Set(0, true);
    t->GetRegistresMacros().Set(3, true);
    RecordMouvementGroupe* r = t->EmetGroupeCombine();
    ASSERT_EQ(r->GetNombrePas(), 5u);
    ASSERT_EQ(r->GetNombreRegistres(), 2u);
    EXPECT_EQ(r->GetRegistres()[1], 3);
    EXPECT_EQ(r->Valeur(2, 0), 2.0f);
    EXPECT_EQ(r->Valeur(3, 0), 2.0f);
    EXPECT_EQ(r->Valeur(4, 0), 2.0f);
    EXPECT_EQ(r->ValeurCorrigee(4, 1), 14.0f);
    t->Vide();
    EXPECT_EQ(t->EmetGroupeCombine(), nullptr);
    EXPECT_EQ(t->EmetGroupeMacros(), nullptr);
}

TEST_F(Trajectoire, ArcUnderAnAxisMacroRunsItOnEveryPointOfTheCut)
{
    // The macro takes each cut point, not only the last one the circle alone would need.
    m.machine.GetMachine()->GetEntiteRegistre(0)->SetCallMu(7);
    AttacheControleur(m.Position({10, 0, 0, 30, 40}));
    const NCContexteCercle c = Cercle(10, 1.5707964f);
    RecordMouvementGroupe* r = t->DecoupeCercle(c);
    ASSERT_NE(r, nullptr);
    const UINT n = r->GetNombrePas();
    ASSERT_GT(n, 2u);
    EXPECT_EQ(controleur.appels, int(n));
    const NCDecoupeCercle decoupe(c, n - 1);
    for (UINT p = 0; p < n; ++p) {
        NCMachinePosition q = m.Position({});
        r->CopiePoint(q, p, true);
        const NCVecteur3D v = decoupe.Point(p);
        EXPECT_EQ(q.Get(0), v.x) << p;
        EXPECT_EQ(q.Get(1), v.y) << p;
        EXPECT_FLOAT_EQ(q.Get(3), 32.0f) << p;
    }
}

TEST_F(Trajectoire, AxisMacroRunsOnEveryPointAndItsPositionsAreUnwound)
{
    m.machine.GetMachine()->GetEntiteRegistre(0)->SetCallMu(7);
    AttacheControleur(m.Position({0, 0, 0, 359}));
    t->Vide();
    t->SetNbPoints(2);
    t->GetPoint(0) = m.Position({5, 0, 0, 359});
    t->GetPoint(1) = m.Position({10, 0, 0, 359});
    t->GetRegistresMouvants() = NCMachineFlag();
    t->GetRegistresMouvants().Set(0, true);
    // The macro brings the rotary register to 361 (written 1) on each point.
    controleur.enregistrees = {m.Position({5, 0, 0, 1})};
    t->AppliqueMacrosAxes();
    EXPECT_EQ(controleur.appels, 2);
    EXPECT_EQ(controleur.macro, 7);
    ASSERT_EQ(t->GetNbPoints3(), 2u);
    EXPECT_FLOAT_EQ(t->GetPoint3(0).Get(3), 361.0f); // 1 unwound towards 359
    EXPECT_FLOAT_EQ(t->GetPoint3(1).Get(3), 361.0f);
    EXPECT_TRUE(t->GetRegistresMacros().Get(0));
    EXPECT_TRUE(t->GetRegistresMacros().Get(3));
    EXPECT_FALSE(t->GetRegistresMacros().Get(1));
    // Without compensation the controller takes the position the macros reached.
    ASSERT_TRUE(controleur.aTermine);
    EXPECT_FLOAT_EQ(controleur.termine.Get(3), 361.0f);
    RecordMouvementGroupe* r = t->EmetGroupeMacros();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetNombreRegistres(), 2u);
}

TEST_F(Trajectoire, WithoutMacroTheCurrentPositionTakesTheMovingRegistersOfTheLastPoint)
{
    AttacheControleur(m.Position({1, 2, 3, 4, 5}));
    controleur.interpreteur = false;
    m.machine.GetMachine()->GetEntiteRegistre(0)->SetCallMu(7);
    t->Vide();
    t->SetNbPoints(1);
    t->GetPoint(0) = m.Position({10, 20, 30, 40, 50});
    t->GetRegistresMouvants() = NCMachineFlag();
    t->GetRegistresMouvants().Set(1, true);
    t->AppliqueMacrosAxes();
    EXPECT_EQ(controleur.appels, 0);
    EXPECT_EQ(t->GetNbPoints3(), 0u);
    const NCMachinePosition& p = t->GetPositionCourante();
    EXPECT_EQ(p.Get(0), 1.0f);
    EXPECT_EQ(p.Get(1), 20.0f);
    EXPECT_EQ(p.Get(2), 3.0f);
}

// One point of each list emits what filling the lists, running the macros and emitting the
// group emits: without a macro its two rows, with one the points the macro made.
TEST_F(Trajectoire, SinglePointGroupIsTheGroupOfItsTwoLists)
{
    AttacheControleur(m.Position({0, 0, 0, 30}));
    m.machine.GetMachine()->GetEntiteRegistre(0)->SetCallMu(7);
    const NCMachinePosition a = m.Position({5, 6, 7, 30}), b = m.Position({5.5f, 6.5f, 7, 30});
    for (const bool macro : {false, true}) {
        controleur.interpreteur = macro;
        auto emet = [&](bool unPoint) {
            t->Vide();
            t->GetRegistresMouvants() = NCMachineFlag();
            t->GetRegistresMouvants().Set(0, true);
            t->GetRegistresMouvants().Set(1, true);
            t->SetValeur(1);
            if (unPoint) return t->EmetPoint(a, b);
            t->SetNbPoints(1);
            t->SetNbPoints2(1);
            t->GetPoint2(0) = b;
            t->GetPoint(0) = a;
            t->AppliqueMacrosAxes();
            return t->GetNbPoints3() ? t->EmetGroupeCombine() : t->EmetGroupe();
        };
        RecordMouvementGroupe* attendu = emet(false);
        RecordMouvementGroupe* r = emet(true);
        ASSERT_NE(r, attendu);
        EXPECT_EQ(r->m_nG, 1) << macro;
        ASSERT_EQ(r->GetNombreRegistres(), attendu->GetNombreRegistres()) << macro;
        ASSERT_EQ(r->GetNombrePas(), attendu->GetNombrePas()) << macro;
        EXPECT_EQ(r->GetNombreRegistres(), macro ? 4u : 2u);
        ASSERT_EQ(r->GetValeursCorrigees() == nullptr, attendu->GetValeursCorrigees() == nullptr) << macro;
        for (UINT i = 0; i < r->GetNombreRegistres(); ++i) {
            EXPECT_EQ(r->GetRegistres()[i], attendu->GetRegistres()[i]) << macro;
            EXPECT_EQ(r->Valeur(0, i), attendu->Valeur(0, i)) << macro << " " << i;
            if (r->GetValeursCorrigees()) {
                EXPECT_EQ(r->ValeurCorrigee(0, i), attendu->ValeurCorrigee(0, i)) << macro;
            }
        }
        // Without a macro the second values are b's; the macro adds 2 to register 3 (the registers
        // that differ from the controller's position join the moving ones).
        const float dernier = macro ? r->ValeurCorrigee(0, 3) : r->ValeurCorrigee(0, 0);
        EXPECT_EQ(dernier, macro ? 32.0f : 5.5f);
    }
}

TEST_F(Trajectoire, RegisterRecordsWithoutTrajectoryCoverOnlyExistingRegisters)
{
    // Registers 3 and 4 of five change: one record from 2.
    ListeRecords seule;
    NCMachinePosition a = m.Position({1, 2, 3, 4, 5}), b = m.Position({1, 2, 3, 9, 8});
    EmetRegistres(&seule, a, b, 1);
    ASSERT_EQ(seule.GetNombre(), 1u);
    auto* r = static_cast<RecordRegistre*>(seule.GetRecord(0));
    EXPECT_EQ(r->m_nRegistre, 2u);
    EXPECT_EQ(r->m_valeurs[1], 9.0f);
    EXPECT_EQ(r->m_valeurs[2], 8.0f);
    EXPECT_EQ(r->m_bCorrigeSeul, 1);

    // A machine of two registers: the record starts at 0 and replay writes no third one.
    NCMachinePosition c, d;
    c.SetNbRegistres(2);
    d.SetNbRegistres(2);
    d.Set(1, 6);
    ListeRecords deux;
    EmetRegistres(&deux, c, d, 0);
    ASSERT_EQ(deux.GetNombre(), 1u);
    auto* q = static_cast<RecordRegistre*>(deux.GetRecord(0));
    EXPECT_EQ(q->m_nRegistre, 0u);
    EXPECT_EQ(q->m_valeurs[1], 6.0f);
    NCEtatMachine etat;
    etat.DimensionnePositions(2);
    q->AppliqueMachine(0, &etat);
    EXPECT_EQ(etat.GetPositionAttente().GetNombre(), 2u);
    EXPECT_EQ(etat.GetPositionAttente().Get(1), 6.0f);
}

} // namespace
