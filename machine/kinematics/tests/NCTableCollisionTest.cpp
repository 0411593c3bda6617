/*
 * Builds small machines in memory and checks the table that says which pairs of parts are tested
 * for collision. InitialiseTableCollision lays out the rows, the machine's setters flag pairs by
 * identifier, and the tests read them back through the machine, the table or the cell text. A cell
 * reads as row, identifier of that row, column, identifier of that column, flag. The last tests
 * cover copies, the text chapter written and read through Echange, and a base that is not first in
 * the chain.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/containers/NCTab.h"
#include "machine/kinematics/NCTableCollision.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/FichierEssaiMachine.h"
#include "machine/model/tests/MachineEssai.h"

namespace {

// Largest identifier 12; entities 3 and 7 (in that chain order) have display elements, the
// others none or no identifier.
void MachineExemple(NCMachine& m)
{
    essai::Entite(m, "base", 0, -1, -1);
    for (int id : {5, 3, 12, 7, -1}) {
        NCMachineEntite* e = essai::Entite(m, "e", id, 0, -1);
        // Each condition for a row fails alone somewhere: 5 and 12 have an identifier but no box,
        // -1 has a box but no identifier. Only 3 and 7 meet both.
        if (id == 3 || id == 7 || id == -1) e->AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    }
    m.MiseAJour();
}

// Needs r greater than c: the table has no cell on the diagonal, and the pointer is used without a
// test.
std::string Cellule(NCTableCollision& t, int r, int c)
{
    CString texte;
    t.GetCellule(r, c)->EcritValeur(texte);
    return texte.c_str();
}

TEST(NCTableCollision, RowsForTheSpecialPartsThenTheQualifyingEntities)
{
    NCMachine m;
    MachineExemple(m);
    NCTableCollision& t = m.GetTableCollision();
    m.InitialiseTableCollision();
    // Four special rows plus entities 3 and 7. The special parts take the identifiers after the
    // largest one, 12, so rows 0 to 3 are 13 to 16 and rows 4 and 5 are 3 and 7.
    ASSERT_EQ(t.GetNbLignes(), 6);
    EXPECT_EQ(Cellule(t, 1, 0), "1,14,0,13,0");
    EXPECT_EQ(Cellule(t, 3, 2), "3,16,2,15,0");
    EXPECT_EQ(Cellule(t, 4, 3), "4,3,3,16,0");
    EXPECT_EQ(Cellule(t, 5, 4), "5,7,4,3,0");
    EXPECT_EQ(t.GetCellule(5, 5), nullptr);

    // Set as (7, 3) and read as (3, 7): both orders reach the one cell at row 5, column 4.
    m.SetCollision(7, 3, true);
    EXPECT_TRUE(m.IsCollision(3, 7));
    EXPECT_EQ(Cellule(t, 5, 4), "5,7,4,3,1");
    // The special parts: stock 13 to tool 16, asked through the entity's identifier.
    m.SetCollisionSpeciale(4, 7, true);
    EXPECT_TRUE(m.IsCollision(16, 7));
    EXPECT_TRUE(m.IsCollisionSpeciale(4, 7));
    EXPECT_FALSE(m.IsCollisionSpeciale(1, 7));
    m.SetCollision(16, 13, true); // the tool against the stock
    EXPECT_TRUE(m.IsCollision(13, 16));

    NCTab<int> liste(10, 10);
    ASSERT_TRUE(t.GetListeCollision(7, liste));
    // Partners come in row order, so 16 (row 3) precedes 3 (row 4). The flagged pair 16 and 13
    // does not involve 7 and stays out.
    ASSERT_EQ(liste.GetNombre(), 2u);
    EXPECT_EQ(*liste.Element(0), 16);
    EXPECT_EQ(*liste.Element(1), 3);
    // The same list goes from two entries to one, so the call replaces the old content instead of
    // adding to it.
    ASSERT_TRUE(t.GetListeCollision(3, liste));
    ASSERT_EQ(liste.GetNombre(), 1u);

    // Parts without a row change nothing and are never tested.
    for (int id : {5, 12, -1, 99}) {
        m.SetCollision(id, 3, true);
        EXPECT_FALSE(m.IsCollision(3, id)) << id;
    }
    // Self-assignment must keep the rows and their flags.
    t = t;
    EXPECT_TRUE(m.IsCollision(3, 7));
}

TEST(NCTableCollision, EmptyTablesAndCopies)
{
    NCTableCollision vide;
    NCTab<int> liste(10, 10);
    EXPECT_FALSE(vide.GetListeCollision(3, liste));
    EXPECT_EQ(liste.GetNombre(), 0u);
    EXPECT_FALSE(vide.IsCollision(1, 2));

    NCMachine m;
    essai::Entite(m, "base", 0, -1, -1);
    m.MiseAJour();
    m.InitialiseTableCollision();
    // Without qualifying entities: the four special rows and their six cells.
    EXPECT_EQ(m.GetTableCollision().GetNbLignes(), 4);
    // The result tells whether the identifier has a row, not whether it has partners: here true
    // with an empty list, above false for a table without rows.
    ASSERT_TRUE(m.GetTableCollision().GetListeCollision(1, liste));
    EXPECT_EQ(liste.GetNombre(), 0u);

    NCTableCollision copie;
    // Copied before the flag is set, so a copy sharing its cells with the machine would show the
    // change.
    copie = m.GetTableCollision();
    m.SetCollision(1, 2, true);
    EXPECT_FALSE(copie.IsCollision(1, 2));
    EXPECT_TRUE(m.IsCollision(2, 1));
}

TEST(NCTableCollision, ChapterWritesTheLowerTriangleAndReadsItBack)
{
    NCMachine m;
    essai::Entite(m, "base", 0, -1, -1);
    m.MiseAJour();
    m.InitialiseTableCollision();
    m.SetCollision(3, 1, true);
    DossierTemporaire dossier;
    NCTableCollision& t = m.GetTableCollision();
    const std::string texte = essai::Ecrit(dossier, [&](NCFile& f) { t.Echange(f); });
    // Four rows give 3 + 2 + 1 = 6 cells. The largest identifier is 0, so the special parts are 1
    // to 4, and the pair (3, 1) lands in row 2, column 0.
    EXPECT_NE(texte.find("[tab_collision]\n\ndim = 4\ncol 1 0 = 1,2,0,1,0\ncol 2 0 = 2,3,0,1,1\ncol 2 1 = 2,3,1,2,0\n"
                         "col 3 0 = 3,4,0,1,0\ncol 3 1 = 3,4,1,2,0\ncol 3 2 = 3,4,2,3,0\n"),
              std::string::npos);
    NCTableCollision lu;
    essai::Lit(dossier, texte, [&](NCFile& f) { lu.Echange(f); });
    EXPECT_EQ(lu.GetNbLignes(), 4);
    EXPECT_TRUE(lu.IsCollision(1, 3));
    EXPECT_EQ(essai::Ecrit(dossier, [&](NCFile& f) { lu.Echange(f); }), texte);

    // "dim = 0" leaves no row; a cell key that is missing stays zero; a bound caps the rows.
    NCTableCollision zero;
    essai::Lit(dossier, "[[essai]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n[tab_collision]\ndim = 0\n",
               [&](NCFile& f) { zero.Echange(f); });
    EXPECT_EQ(zero.GetNbLignes(), 0);
    NCTableCollision borne;
    essai::Lit(dossier,
               "[[essai]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n[tab_collision]\ndim = 50\n"
               "col 2 0 = 2,9,0,8,1\n",
               [&](NCFile& f) { borne.Echange(f, 3); });
    EXPECT_EQ(borne.GetNbLignes(), 3);
    // The pair is found by the identifiers stored in the cell, 9 and 8, although nothing else in
    // the text names them.
    EXPECT_TRUE(borne.IsCollision(8, 9));
    EXPECT_EQ(Cellule(borne, 1, 0), "0,0,0,0,0");
}

TEST(NCTableCollision, PairsWithTheBaseAreFoundWhereverItStands)
{
    // A base listed after another entity: its pairs are still found in both orders.
    NCMachine m;
    NCMachineEntite* a = essai::Entite(m, "a", 1, 0, -1);
    NCMachineEntite* base = essai::Entite(m, "base", 0, -1, -1);
    for (NCMachineEntite* e : {a, base}) e->AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    m.MiseAJour();
    m.InitialiseTableCollision();
    m.SetCollision(0, 1, true);
    EXPECT_TRUE(m.IsCollision(1, 0));
    EXPECT_TRUE(m.IsCollision(0, 1));
    // The largest identifier is 1 here, so special part 1 has identifier 2. The other side is
    // identifier 0, which must count as a real part.
    m.SetCollisionSpeciale(1, 0, true);
    EXPECT_TRUE(m.IsCollisionSpeciale(1, 0));
}

} // namespace
