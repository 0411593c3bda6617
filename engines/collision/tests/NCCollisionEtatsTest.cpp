/*
 * Runs NCCollision::TestEtats on two machine states, before and after a step, holding a stock, a
 * fixture, a part, machine elements and a tool head. A pair of objects is tested when its switch
 * is set in the parameters and, where a machine element takes part, when the machine lists that
 * pair too. The first test walks a table of such settings; the others look at the links, label and
 * marker a hit leaves, at an inactive head or one without a tool, at a frame without an inverse,
 * and at object names.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <utility>
#include <vector>

#include "engines/collision/NomsAttributs.h"
#include "engines/collision/tests/EtatsCollisionEssai.h"

namespace {

using A = NCAttribut;
using R = NCReserveParam;

class NCCollisionEtatsTest : public EtatsCollisionEssai {};

// Which pairs are tested: each case brings two objects together, sets switches and machine
// pairs, and tells whether a collision is reported and between which kinds.
TEST_F(NCCollisionEtatsTest, PairSelectionRules)
{
    // The two types are compared only where a collision is expected, so rows without one carry 0,
    // 0.
    struct Cas {
        const char* nom;
        std::function<void(EtatsCollisionEssai&, NCReserveParam&, NCMachine&)> prepare;
        bool collision;
        int type1, type2;
    };
    // Captures by value, since the returned function runs after this call has ended. With
    // attachement the object is put across the holder, else across the cutter, which the stock may
    // touch because cutting is its purpose.
    auto contreOutil = [](int type, bool attachement) {
        return [type, attachement](EtatsCollisionEssai& e, NCReserveParam&, NCMachine&) {
            e.Place(type, e.TraverseOutil(attachement));
        };
    };
    auto avec = [](auto place, std::initializer_list<std::pair<int, int>> paires,
                   std::function<void(NCMachine&)> machine = nullptr) {
        // The pairs are copied: the list they come in lives only as long as this call.
        return [place, paires = std::vector<std::pair<int, int>>(paires), machine](EtatsCollisionEssai& e,
                                                                                   NCReserveParam& p, NCMachine& m) {
            // Objects are placed first, then the switches are set, then the machine pairs.
            place(e, p, m);
            for (const auto& [i, j] : paires) p.SetPaire(i, j, 1);
            // Rows without machine pairs leave this function empty, and calling an empty
            // std::function would throw.
            if (machine) machine(m);
        };
    };
    // Puts the slide Z at the origin and the second object at position. The id tells machine
    // elements apart; rows for a stock or a fixture pass -1.
    auto rapproche = [](int type, int id, NCVecteur3D position) {
        return [type, id, position](EtatsCollisionEssai& e, NCReserveParam&, NCMachine&) {
            auto& t = e;
            t.Place(A::ENTITE, NCVecteur3D(0, 0, 0), NCCollisionEtatsTest::Z);
            t.Place(type, position, id);
        };
    };
    const NCVecteur3D croise(5, 5, 5);
    const Cas cas[] = {
        {"stock across the cutter, no switch", contreOutil(A::BRUT, false), false, 0, 0},
        {"stock across the cutter, stock-tool", avec(contreOutil(A::BRUT, false), {{R::BRUT, R::OUTIL}}), false, 0, 0},
        {"stock across the holder, stock-tool", avec(contreOutil(A::BRUT, true), {{R::BRUT, R::OUTIL}}), true, 2, 5},
        {"fixture across the cutter, both switches",
         avec(contreOutil(A::BRIDE, false), {{R::BRIDE, R::OUTIL}, {R::BRUT, R::OUTIL}}), true, 3, 5},
        {"fixture across the cutter, stock-tool only", avec(contreOutil(A::BRIDE, false), {{R::BRUT, R::OUTIL}}), false,
         0, 0},
        {"part across the cutter, part-tool", avec(contreOutil(A::PIECE, false), {{R::PIECE, R::OUTIL}}), true, 4, 5},
        {"slide across the table, pair in the machine",
         avec(rapproche(A::ENTITE, TABLE, croise), {{R::MACHINE, R::MACHINE}},
              [](NCMachine& m) { m.SetCollision(Z, TABLE, true); }),
         true, 1, 1},
        {"slide across the table, pair not in the machine",
         avec(rapproche(A::ENTITE, TABLE, croise), {{R::MACHINE, R::MACHINE}}), false, 0, 0},
        {"slide across the stock",
         avec(rapproche(A::BRUT, -1, croise), {{R::MACHINE, R::BRUT}},
              [](NCMachine& m) { m.SetCollisionSpeciale(1, Z, true); }),
         true, 1, 2},
        {"slide across the stock, switch only", avec(rapproche(A::BRUT, -1, croise), {{R::MACHINE, R::BRUT}}), false, 0,
         0},
        {"slide across the fixture",
         avec(rapproche(A::BRIDE, -1, croise), {{R::MACHINE, R::BRIDE}},
              [](NCMachine& m) { m.SetCollisionSpeciale(2, Z, true); }),
         true, 1, 3},
        {"slide across the cutter",
         avec(
             [](EtatsCollisionEssai& e, NCReserveParam&, NCMachine&) {
                 auto& t = e;
                 t.Place(A::ENTITE, t.TraverseOutil(false), Z);
             },
             {{R::MACHINE, R::OUTIL}}, [](NCMachine& m) { m.SetCollisionSpeciale(4, Z, true); }),
         true, 1, 5},
        {"stock and fixture together are never tested",
         avec(
             [](EtatsCollisionEssai& e, NCReserveParam&, NCMachine&) {
                 auto& t = e;
                 t.Place(A::BRUT, NCVecteur3D(0, 0, 0));
                 t.Place(A::BRIDE, NCVecteur3D(5, 5, 5));
             },
             {{R::BRUT, R::BRIDE}, {R::BRUT, R::BRUT}}),
         false, 0, 0},
    };
    for (const Cas& c : cas) {
        // gtest has already called SetUp before the body and calls TearDown again after it, so
        // both must bear repeated calls. Calling them for each row keeps the objects placed by one
        // row out of the next.
        SetUp();
        NCReserveParam p;
        c.prepare(*this, p, *machine.GetMachine());
        NCCollision marqueur;
        // The returned value and the result the marker keeps must agree, so both are checked.
        EXPECT_EQ(marqueur.TestEtats(avant, apres, &p, false), c.collision) << c.nom;
        EXPECT_EQ(marqueur.IsCollision(), c.collision) << c.nom;
        if (c.collision) {
            EXPECT_EQ(marqueur.GetPremierType(), c.type1) << c.nom;
            EXPECT_EQ(marqueur.GetSecondType(), c.type2) << c.nom;
        }
        TearDown();
    }
}

TEST_F(NCCollisionEtatsTest, HitLinksBothStatesAndLabelsThePair)
{
    Place(A::BRIDE, TraverseOutil(false));
    parametres.SetPaire(R::BRIDE, R::OUTIL, 1);
    NCCollision marqueur;
    ASSERT_TRUE(marqueur.TestEtats(avant, apres, &parametres, true));
    // This local hides the fixture member of the same name, which is why the display object is
    // written this->bride below.
    NCAttribut* bride = Attribut(apres, A::BRIDE);
    NCAttribut* tete = Attribut(apres, A::HEAD);
    EXPECT_EQ(bride->GetCollision(), tete);
    EXPECT_EQ(tete->GetCollision(), bride);
    EXPECT_EQ(marqueur.GetPremierObjet(), &this->bride);
    EXPECT_EQ(marqueur.GetSecondObjet(), outil.GetObjetGraphiqueOutil(false));
    const CString libelle = marqueur.GetLibelle();
    EXPECT_NE(libelle.Find("etau.clp"), -1) << libelle.c_str();
    CString numeros;
    // The label must end with both state numbers in the order of the pair, for example " [3,7]";
    // Right takes just as many characters as that text has.
    numeros.Format(" [%d,%d]", bride->GetNumero(), tete->GetNumero());
    EXPECT_EQ(libelle.Right(numeros.GetLength()), numeros);
    EXPECT_GT(bride->GetNumero(), 0);
    // The marker sits where the fixture meets the cutter.
    const NCVecteur3D m = marqueur.GetPosition().GetOrigine();
    // The bounds take the fixture as 10 long from its origin in X and Z, with 1e-3 for float
    // rounding.
    const NCVecteur3D coin = bride->GetRepereGlobal().GetOrigine();
    EXPECT_GE(m.x, coin.x - 1e-3f);
    EXPECT_LE(m.x, coin.x + 10 + 1e-3f);
    EXPECT_GE(m.z, coin.z - 1e-3f);
    EXPECT_LE(m.z, coin.z + 10 + 1e-3f);
}

TEST_F(NCCollisionEtatsTest, FewerThanTwoActiveObjectsOrNoToolGiveNoTest)
{
    Place(A::BRIDE, TraverseOutil(false));
    parametres.SetPaire(R::BRIDE, R::OUTIL, 1);
    // Switching the head off in the after state alone is enough, although the before state still
    // has it active.
    Attribut(apres, A::HEAD)->SetActif(false);
    NCCollision marqueur;
    EXPECT_FALSE(marqueur.TestEtats(avant, apres, &parametres, false));
    Attribut(apres, A::HEAD)->SetActif(true);
    // A first argument of 0 leaves the head without a tool even though a library element is
    // passed. The call with 1 further down must bring the hit back, which proves that the
    // placement itself collides.
    static_cast<NCAttributHead*>(Attribut(apres, A::HEAD))->SetOutil(0, 0, 0, &outil);
    EXPECT_FALSE(marqueur.TestEtats(avant, apres, &parametres, false));
    static_cast<NCAttributHead*>(Attribut(apres, A::HEAD))->SetOutil(1, 1, 0, &outil);
    EXPECT_TRUE(marqueur.TestEtats(avant, apres, &parametres, false));
}

// A singular frame makes its pair untestable; the other pairs are still tested.
TEST_F(NCCollisionEtatsTest, SingularFrameSkipsOnlyItsPair)
{
    Place(A::BRIDE, TraverseOutil(false));
    parametres.SetPaire(R::BRIDE, R::OUTIL, 1);
    parametres.SetPaire(R::PIECE, R::OUTIL, 1);
    // The part flattened onto the cutter: its boxes meet, its frame has no inverse.
    const NCRepere3D plat(TraverseOutil(false) + NCVecteur3D(0, 0, 2), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0),
                          NCVecteur3D(0, 0, 0));
    // Both states get the flat frame, so the pair stays untestable over the whole step.
    for (NCEtat* e : {&avant, &apres}) Attribut(*e, A::PIECE)->SetRepereGlobal(plat);
    NCCollision marqueur;
    // Capture starts before the first test, since that is the one expected to write the message.
    testing::internal::CaptureStderr();
    const bool trouve = marqueur.TestEtats(avant, apres, &parametres, false);
    // The next steps of the run meet the same pair again: one line said it.
    for (int pas = 0; pas < 3; ++pas) EXPECT_TRUE(marqueur.TestEtats(avant, apres, &parametres, true));
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(trouve);
    EXPECT_EQ(marqueur.GetPremierType(), A::BRIDE);
    // One test and three repeats meet the pair, hence a count of at least 4 against a single line
    // of text.
    EXPECT_GE(marqueur.GetNombreNonTestables(), 4);
    EXPECT_NE(erreurs.find("singular"), std::string::npos);
    EXPECT_EQ(std::count(erreurs.begin(), erreurs.end(), '\n'), 1) << erreurs;
}

TEST_F(NCCollisionEtatsTest, NamesOfTheObjectStates)
{
    EXPECT_EQ(NomAttributBrut(Attribut(apres, A::BRUT)), "bloc.rgh");
    EXPECT_EQ(NomAttributBride(Attribut(apres, A::BRIDE)), "etau.clp");
    EXPECT_EQ(NomAttributPiece(Attribut(apres, A::PIECE)), "roue.stl");
    // Asking for the part name of a stock state gives an empty text, not the stock's name.
    EXPECT_EQ(NomAttributPiece(Attribut(apres, A::BRUT)), "");
}

} // namespace
