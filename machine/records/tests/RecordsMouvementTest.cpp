#include "machine/records/RecordsMouvement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "machine/records/tests/EssaiRecords.h"

namespace {

using namespace NCConsult;
using essai::Ajoute;
using essai::Texte;

class Mouvements : public ::testing::Test {
protected:
    void SetUp() override { m.Prepare(etat); }

    RecordRegistre* Registre(UINT premier, float a, float b, float c, bool corrigeSeul = false)
    {
        auto* r = Ajoute<RecordRegistre>(*m.liste, REGISTRE);
        r->m_nRegistre = premier;
        r->m_valeurs[0] = a;
        r->m_valeurs[1] = b;
        r->m_valeurs[2] = c;
        r->m_bCorrigeSeul = corrigeSeul;
        return r;
    }
    RecordMouvementGroupe* Groupe(int type, std::initializer_list<int> registres, UINT points, bool nominal = true,
                                  bool corrige = false)
    {
        auto* g = Ajoute<RecordMouvementGroupe>(*m.liste, type);
        const UINT n = UINT(registres.size());
        if (nominal)
            g->Alloue(n, points);
        else
            g->AlloueCorrige(n, points);
        if (nominal && corrige) g->AjouteTableCorrigee();
        UINT i = 0;
        for (int r : registres) g->GetRegistres()[i++] = r;
        for (UINT p = 0; p < points; ++p) {
            g->SetTempsPoint(p, 10.0f + float(p));
            for (UINT k = 0; k < n; ++k) {
                if (nominal) g->Valeur(p, k) = float(100 * p + k);
                if (corrige) g->ValeurCorrigee(p, k) = float(1000 + 100 * p + k);
            }
        }
        return g;
    }
    void Rejoue()
    {
        for (UINT i = 0; i < m.liste->GetNombre(); ++i) {
            Record* r = m.liste->GetRecord(i);
            r->Applique(r->GetNombrePas() - 1, &etat);
        }
    }
    NCEtatMachine& M() { return *etat.GetEtatMachine(0u); }

    essai::MachineRecords m{true};
    NCEtat etat;
};

TEST_F(Mouvements, RegisterRecordsWriteTargetsAndAMotionMakesThemCurrent)
{
    Registre(0, 1, 2, 3);
    Registre(3, 4, 5, 6);
    Rejoue();
    EXPECT_EQ(M().GetPositionAttente().Get(4), 5.0f);
    EXPECT_EQ(M().GetPosition().Get(4), 0.0f); // nothing current yet
    auto* neutre = Ajoute<RecordMouvement>(*m.liste, MOUVEMENT_NEUTRE);
    neutre->m_nG = 0;
    neutre->SetProgrammeLigne(2, 8);
    Rejoue();
    EXPECT_EQ(M().GetPosition().Get(0), 0.0f); // a neutral motion never moves the machine
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_nMouvement, 0);
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_nLigne, 8);
    Ajoute<RecordMouvement>(*m.liste, MOUVEMENT)->m_nG = 1;
    Rejoue();
    for (UINT i = 0; i < 5; ++i) {
        EXPECT_EQ(M().GetPosition().Get(i), float(i + 1));
        EXPECT_EQ(M().GetPositionProgrammee().Get(i), float(i + 1));
    }
    // The five-axis machine has no register 5: the record's last value is written nowhere.
    EXPECT_EQ(M().GetPosition().GetNombre(), 5u);
    EXPECT_EQ(M().GetPositionProgrammee().GetNombre(), 5u);
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_nMouvement, 1);

    Registre(0, 9, 2, 3, true);
    Ajoute<RecordMouvement>(*m.liste, MOUVEMENT);
    Rejoue();
    EXPECT_EQ(M().GetPosition().Get(0), 9.0f);
    EXPECT_EQ(M().GetPositionProgrammee().Get(0), 1.0f);
}

TEST_F(Mouvements, CoupledRegisterFollowsItsSource)
{
    // Register 4 copied from register 2 with factor -1 and offset 10.
    auto* copie = Ajoute<RecordCopyAxe>(*m.liste, COPY_AXE);
    copie->m_copie.m_bActif = 1;
    copie->m_copie.SetCopie(4, 2, -1, 10);
    Registre(0, 0, 0, 3);
    Ajoute<RecordMouvement>(*m.liste, MOUVEMENT);
    Rejoue();
    EXPECT_EQ(M().GetPosition().Get(4), 7.0f);
    EXPECT_EQ(M().GetPositionProgrammee().Get(4), 7.0f);
    EXPECT_EQ(M().GetPositionAttente().Get(4), 7.0f);
    EXPECT_EQ(M().GetPositionProgrammeeAttente().Get(4), 7.0f);

    // A group move copies into the corrected (driven) positions only.
    Groupe(GROUPE, {2}, 1);
    M().GetPositionProgrammee().Set(4, 0);
    Rejoue();
    EXPECT_EQ(M().GetPosition().Get(4), 10.0f);
    EXPECT_EQ(M().GetPositionProgrammee().Get(4), 7.0f); // the MOUVEMENT replayed first set it
}

TEST_F(Mouvements, GroupPointsAreSubStepsWithTheirTimes)
{
    RecordMouvementGroupe* g = Groupe(GROUPE, {0, 3}, 4, true, true);
    g->m_nG = 1;
    EXPECT_EQ(g->GetNombrePas(), 4u);
    EXPECT_EQ(g->GetTemps(2), 12.0f);
    g->Applique(2, &etat);
    EXPECT_EQ(M().GetPositionProgrammee().Get(3), 201.0f);
    EXPECT_EQ(M().GetPosition().Get(3), 1201.0f);
    EXPECT_EQ(etat.GetTemps(), 12.0f);

    NCMachinePosition p;
    g->CopiePoint(p, 1, true);
    EXPECT_EQ(p.Get(3), 1101.0f);
    RecordMouvementGroupe* sansCorrige = Groupe(GROUPE, {1}, 2);
    sansCorrige->CopiePoint(p, 1, true);
    EXPECT_EQ(p.Get(1), 100.0f); // no corrected values: the nominal ones

    // Corrected values only: the nominal positions stay.
    RecordMouvementGroupe* corrige = Groupe(GROUPE, {4}, 1, false, true);
    M().GetPositionProgrammee().Set(4, -5);
    corrige->Applique(0, &etat);
    EXPECT_EQ(M().GetPositionProgrammee().Get(4), -5.0f);
    EXPECT_EQ(M().GetPosition().Get(4), 1000.0f);
}

// A one-point group of three registers keeps its tables inside the record; copies, assignments
// and the corrected table added later (which no longer fits) keep every value.
TEST_F(Mouvements, SmallAndLargeGroupTablesSurviveCopiesAndTheCorrectedTable)
{
    struct Cas {
        std::initializer_list<int> registres;
        UINT points;
    };
    // Inside the record; on the heap with the register numbers in the record (up to five, the
    // block as small as inside tables or larger); on the heap with the numbers in the block.
    for (const Cas& c : {Cas{{0, 1, 2}, 1}, Cas{{0, 1}, 1}, Cas{{0, 1}, 2}, Cas{{0, 1, 2}, 2}, Cas{{0, 1, 2, 3}, 1},
                         Cas{{0, 1, 2}, 9}, Cas{{4, 3, 2, 1, 0}, 2}, Cas{{0, 1, 2, 3, 4, 5}, 3}}) {
        const UINT n = UINT(c.registres.size());
        RecordMouvementGroupe* g = Groupe(GROUPE, c.registres, c.points);
        auto verifie = [&](const RecordMouvementGroupe& r, bool corrige) {
            ASSERT_EQ(r.GetNombreRegistres(), n);
            ASSERT_EQ(r.GetNombrePas(), c.points);
            UINT i = 0;
            for (int reg : c.registres) EXPECT_EQ(r.GetRegistres()[i++], reg);
            for (UINT p = 0; p < c.points; ++p) {
                EXPECT_EQ(r.GetTempsPoint(p), 10.0f + float(p));
                for (UINT k = 0; k < n; ++k) {
                    EXPECT_EQ(r.Valeur(p, k), float(100 * p + k));
                    if (corrige) {
                        EXPECT_EQ(r.ValeurCorrigee(p, k), 0.0f);
                    }
                }
            }
            EXPECT_EQ(r.GetValeursCorrigees() != nullptr, corrige);
        };
        verifie(*g, false);
        RecordMouvementGroupe copie(*g);
        verifie(copie, false);
        copie.AjouteTableCorrigee();
        verifie(copie, true);
        copie.ValeurCorrigee(0, 0) = 7.0f;
        RecordMouvementGroupe affecte;
        affecte = copie;
        EXPECT_EQ(affecte.ValeurCorrigee(0, 0), 7.0f);
        affecte.ValeurCorrigee(0, 0) = 0.0f;
        verifie(affecte, true);
        affecte = *g;
        verifie(affecte, false);
    }
}

TEST_F(Mouvements, PassingMotionAdvancesTheLineByTheSubStep)
{
    RecordMouvementGroupe* passant = Groupe(PASSANT, {0}, 5);
    passant->SetProgrammeLigne(1, 20);
    passant->Applique(3, &etat);
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_nLigne, 23);
    RecordMouvementGroupe* groupe = Groupe(GROUPE, {0}, 5);
    groupe->SetProgrammeLigne(1, 20);
    groupe->Applique(3, &etat);
    EXPECT_EQ(etat.GetEtatCanal(0, 0)->m_nLigne, 20);
}

// With the position-recomputation flag, the channel's programmed coordinates follow the
// machine after every channel record: through its origin and tool length, not for passing
// moves, and not at all without the flag.
TEST_F(Mouvements, ChannelCoordinatesFollowTheMachineWhenTheFilterAsks)
{
    NCEtatCanal& c = *etat.GetEtatCanal(0, 0);
    auto programme = [&c]() {
        return std::vector<float>{c.m_position.Get(0), c.m_position.Get(1), c.m_position.Get(2)};
    };
    etat.GetFiltreRecords()->Set(NCFiltreRecords::RECALCUL_POSITION, true);
    Registre(0, 10, 20, 30)->Applique(0, &etat);
    Ajoute<RecordMouvement>(*m.liste, MOUVEMENT)->Applique(0, &etat);
    EXPECT_EQ(programme(), (std::vector<float>{10, 20, 30}));

    // The machine stands still; an origin and a tool length move the programmed point.
    auto* origine = Ajoute<RecordOrigin>(*m.liste, ORIGIN);
    origine->m_origine.SetOrigine("G54", m.Position({1, 2, 3, 0, 0}));
    origine->Applique(0, &etat);
    EXPECT_EQ(programme(), (std::vector<float>{9, 18, 27}));
    auto* longueur = Ajoute<RecordCorrLongueur>(*m.liste, CORR_LONGUEUR);
    longueur->m_corr.m_nNumero = 1;
    longueur->m_corr.m_val = NCVecteur3D(0, 0, 100);
    longueur->Applique(0, &etat);
    EXPECT_EQ(programme(), (std::vector<float>{9, 18, -73}));

    Groupe(PASSANT, {0}, 1)->Applique(0, &etat);
    EXPECT_EQ(M().GetPosition().Get(0), 0.0f);
    EXPECT_EQ(programme(), (std::vector<float>{9, 18, -73})); // passing moves are left as they are

    etat.GetFiltreRecords()->Set(NCFiltreRecords::RECALCUL_POSITION, false);
    Ajoute<RecordMouvement>(*m.liste, MOUVEMENT)->Applique(0, &etat);
    EXPECT_EQ(programme(), (std::vector<float>{9, 18, -73}));
}

TEST_F(Mouvements, GroupDumps)
{
    const std::string six = Texte(Groupe(GROUPE, {0, 1, 2, 3, 4, 5}, 2));
    EXPECT_NE(six.find("P0,L0  mvt groupe G-1 6 reg(s) 2 point(s) : 0..5\n"), std::string::npos) << six;
    const std::string quatre = Texte(Groupe(GROUPE, {0, 1, 2, 3}, 1));
    EXPECT_NE(quatre.find(" : 0;1;2;3;\n   to (  0.00; 1.00; 2.00; 3.00; ) \n   time  10.0s to  10.0s"),
              std::string::npos)
        << quatre;
    std::initializer_list<int> trenteEtUn = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                             16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    const std::string large = Texte(Groupe(GROUPE, trenteEtUn, 1));
    EXPECT_NE(large.find("to ( 0;1;2;"), std::string::npos) << large;

    RecordMouvementGroupe* corrige = Groupe(GROUPE, {0}, 1, false, true);
    CString texte;
    EXPECT_EQ(corrige->Ecrit(texte), 2);
    EXPECT_EQ(std::string(texte).find("   to ("), std::string::npos);
    EXPECT_NE(std::string(texte).find("   to corr ( 1000.00; ) "), std::string::npos);
    RecordMouvementGroupe* deux = Groupe(GROUPE, {0}, 1, true, true);
    EXPECT_EQ(deux->Ecrit(texte), 4);

    auto* cercle = Ajoute<RecordMouvementCirculaire>(*m.liste, CIRCULAIRE);
    cercle->Alloue(1, 1);
    cercle->m_centre = NCVecteur3D(1, 2, 0);
    cercle->m_fRayon = 5;
    cercle->m_nTours = 1;
    EXPECT_EQ(cercle->Ecrit(texte), 6);
    EXPECT_NE(std::string(texte).find("\n      centre : (1, 2, 0)          axe : (0, 0, 0)\n"), std::string::npos)
        << texte;
    EXPECT_NE(std::string(texte).find("      rad : 5          ntour : 1"), std::string::npos);
}

TEST_F(Mouvements, CircularMotionRestoresItsCircle)
{
    auto* cercle = Ajoute<RecordMouvementCirculaire>(*m.liste, CIRCULAIRE);
    cercle->Alloue(1, 1);
    cercle->m_nCercleG = 3;
    cercle->m_fRayon = 2.5f;
    cercle->m_fAngle = 0.75f;
    cercle->m_nG = 3;
    cercle->Applique(0, &etat);
    NCEtatCanal* c = etat.GetEtatCanal(0, 0);
    EXPECT_EQ(c->m_nCercleG, 3);
    EXPECT_EQ(c->m_fRayon, 2.5f);
    EXPECT_EQ(c->m_fAngle, 0.75f);
    EXPECT_EQ(c->m_nMouvement, 3);
    RecordMouvementCirculaire copie;
    copie.Copie(*cercle);
    EXPECT_EQ(copie.m_fAngle, 0.75f);
    EXPECT_NE(copie.GetRegistres(), cercle->GetRegistres());
}

TEST_F(Mouvements, GlobalMotionCommitsEveryMachineWithoutCopies)
{
    M().GetPositionAttente().Set(0, 4);
    M().GetPositionProgrammeeAttente().Set(0, 3);
    etat.SetTempsEtat(8);
    Ajoute<RecordMouvementGlobal>(*m.liste, MOUVEMENT_GLOBAL)->Applique(0, &etat);
    EXPECT_EQ(M().GetPosition().Get(0), 4.0f);
    EXPECT_EQ(M().GetPositionProgrammee().Get(0), 3.0f);
    EXPECT_EQ(etat.GetTemps(), 8.0f);
}

// Point times read back exactly as they were written, in whichever form the record keeps
// them: rising by even steps (inside the record), by nearly even ones (byte rises), across a
// binade or by uneven steps (16-bit rises), by a jump, falling, negative, written out of
// order or again (floats), shifted, copied into a plain group and given the corrected table.
// A quarter circle of unit radius about Z, cut into n points on registers 0 to 2.
void QuartDeCercle(RecordMouvementCirculaire& arc, UINT n)
{
    arc.m_centre = NCVecteur3D(0, 0, 0);
    arc.m_debut = NCVecteur3D(1, 0, 0);
    arc.m_fin = NCVecteur3D(0, 1, 0);
    arc.m_axe = NCVecteur3D(0, 0, 1);
    arc.m_fRayon = 1;
    arc.m_fAngle = 1.5707964f;
    const int registres[3] = {0, 1, 2};
    arc.AlloueCercle(registres, registres, 3, n);
}

TEST(TempsPoints, ReadBackAsWrittenThroughShiftsCopiesAndTheCorrectedTable)
{
    constexpr UINT n = 36;
    using Ecritures = std::vector<std::pair<UINT, float>>;
    auto montee = [](float debut, float pas, UINT de, UINT a) {
        Ecritures e;
        float t = debut;
        for (UINT p = de; p < a; ++p, t += pas) e.emplace_back(p, t);
        return e;
    };
    auto joint = [](Ecritures a, const Ecritures& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    Ecritures inegaux;
    for (UINT p = 0; p < n; ++p) inegaux.emplace_back(p, 100.0f + 0.015f * float(p) + (p % 2 ? 0.005f : 0.0f));
    // Rises that differ by some tens of units in the last place: still byte rises.
    Ecritures presqueEgaux;
    for (UINT p = 0; p < n; ++p) presqueEgaux.emplace_back(p, 812.25f + 0.0137f * float(p) + (p % 2 ? 0.001f : 0.0f));
    // Even rises keep the times inside the record with the register numbers (no heap block);
    // else the heap block holds the times alone (the register numbers stay in the record): 14
    // bytes and one a later point but the first (byte rises), 10 bytes and two a later point
    // (16-bit rises) or four a point (floats).
    enum Forme : UINT {
        DEDANS = 0,
        OCTETS = (14 + n - 2 + 3) / 4 * 4,
        MOTS = (10 + 2 * (n - 1) + 3) / 4 * 4,
        FLOTTANTS = 4 * n
    };
    // Even rises but the last one.
    Ecritures finInegale = montee(812.25f, 0.0137f, 0, n);
    finInegale.back().second += 0.0005f;
    struct Cas {
        const char* nom;
        Ecritures ecritures;
        Forme forme; // the form the times end in
    };
    const Cas cas[] = {
        {"rising evenly", montee(2.0f, 0.0078125f, 0, n), DEDANS},
        {"rising", montee(812.25f, 0.0137f, 0, n), DEDANS},
        {"rising evenly but the last point", finInegale, OCTETS},
        {"rising unevenly", presqueEgaux, OCTETS},
        {"first points only", montee(2.0f, 0.0078125f, 0, 10), DEDANS},
        {"across a binade", montee(63.9f, 0.01f, 0, n), MOTS},
        {"uneven steps", inegaux, MOTS},
        {"jump", joint(montee(0.5f, 0.01f, 0, 20), montee(5000.0f, 0.01f, 20, n)), FLOTTANTS},
        {"falling", joint(montee(10.0f, 0.01f, 0, 9), montee(9.0f, 0.01f, 9, n)), FLOTTANTS},
        {"negative", montee(-0.1f, 0.01f, 0, n), FLOTTANTS},
        {"out of order", {{3, 7.5f}, {7, 8.0f}}, FLOTTANTS},
        {"written again", joint(montee(1.0f, 0.01f, 0, n), montee(2.0f, 0.02f, 0, n)), FLOTTANTS},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        float attendu[n] = {};
        RecordMouvementCirculaire arc;
        QuartDeCercle(arc, n);
        RecordMouvementGroupe groupe;
        groupe.Alloue(3, n);
        for (auto [p, t] : c.ecritures) {
            attendu[p] = t;
            arc.SetTempsPoint(p, t);
            groupe.SetTempsPoint(p, t);
        }
        auto verifie = [&](const RecordMouvementGroupe& r, const char* etape) {
            SCOPED_TRACE(etape);
            for (UINT p = 0; p < n; ++p) EXPECT_EQ(r.GetTempsPoint(p), attendu[p]) << "point " << p;
        };
        verifie(arc, "written");
        verifie(groupe, "written");
        EXPECT_EQ(arc.GetTailleTables(), UINT(c.forme));
        // The same writes, each run of consecutive points in two calls (its first half, then the
        // rest), leave the same tables.
        RecordMouvementCirculaire enBloc;
        QuartDeCercle(enBloc, n);
        for (size_t debut = 0, fin = 0; debut < c.ecritures.size(); debut = fin) {
            std::vector<float> suite;
            for (fin = debut;
                 fin < c.ecritures.size() && c.ecritures[fin].first == c.ecritures[debut].first + (fin - debut); ++fin)
                suite.push_back(c.ecritures[fin].second);
            const UINT premier = c.ecritures[debut].first, moitie = UINT(suite.size() / 2);
            enBloc.SetTempsPoints(premier, moitie, suite.data());
            enBloc.SetTempsPoints(premier + moitie, UINT(suite.size()) - moitie, suite.data() + moitie);
        }
        verifie(enBloc, "written by runs");
        ASSERT_EQ(enBloc.GetTailleTables(), arc.GetTailleTables());
        EXPECT_EQ(std::memcmp(enBloc.GetBlocTables(), arc.GetBlocTables(), arc.GetTailleTables()), 0);

        RecordMouvementGroupe copie;
        copie.Copie(arc);
        verifie(copie, "arc copied into a plain group");
        for (float& t : attendu) t += 1.5f;
        arc.DecaleTempsPoints(1.5f);
        groupe.DecaleTempsPoints(1.5f);
        verifie(arc, "shifted");
        verifie(groupe, "shifted");
        arc.AjouteTableCorrigee();
        groupe.AjouteTableCorrigee();
        verifie(arc, "corrected table added");
        verifie(groupe, "corrected table added");
        RecordMouvementGroupe copieCorrigee(groupe);
        verifie(copieCorrigee, "copied with the corrected table");
    }
}

// The filter's useful-point flags stay with their points whatever the tables go through:
// records of one point (flags inside), of nine points with compact times and of three
// hundred points with float times (flags in the heap block).
TEST(PointsUtiles, FlagsFollowTheirPointsThroughTimesCopiesAndTheCorrectedTable)
{
    for (UINT n : {1u, 8u, 9u, 40u, 300u}) {
        SCOPED_TRACE(n);
        RecordMouvementCirculaire arc;
        QuartDeCercle(arc, n);
        RecordMouvementGroupe groupe;
        groupe.Alloue(3, n);
        for (RecordMouvementGroupe* r : {static_cast<RecordMouvementGroupe*>(&arc), &groupe}) {
            for (UINT p = 0; p < n; ++p) r->SetTempsPoint(p, 1.0f + 0.01f * float(p));
            EXPECT_TRUE(r->IsUtile(0)) << "useful before the filter";
            r->AlloueUtiles();
            for (UINT p = 0; p < n; ++p) r->SetUtile(p, p % 3 != 1);
        }
        auto verifie = [&](const RecordMouvementGroupe& r, const char* etape) {
            SCOPED_TRACE(etape);
            for (UINT p = 0; p < n; ++p) EXPECT_EQ(r.IsUtile(p), p % 3 != 1) << "point " << p;
            EXPECT_TRUE(r.IsUtile(n)) << "past the last point";
        };
        verifie(arc, "arc flagged");
        verifie(groupe, "group flagged");
        RecordMouvementGroupe table;
        table.Copie(arc);
        verifie(table, "arc copied into a plain group");
        // A falling time leaves the compact form.
        arc.SetTempsPoint(n - 1, 0.5f);
        groupe.SetTempsPoint(n - 1, 0.5f);
        verifie(arc, "times made floats");
        EXPECT_EQ(arc.GetTempsPoint(n - 1), 0.5f);
        arc.AjouteTableCorrigee();
        groupe.AjouteTableCorrigee();
        verifie(arc, "corrected table added");
        verifie(groupe, "corrected table added");
        RecordMouvementGroupe copie(groupe);
        verifie(copie, "copied");
        EXPECT_EQ(copie.GetTempsPoint(n - 1), 0.5f);
        copie.Alloue(3, n);
        EXPECT_TRUE(copie.IsUtile(1)) << "new tables have every point useful";
    }
}

} // namespace
