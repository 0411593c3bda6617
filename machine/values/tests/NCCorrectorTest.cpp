// The tool-offset table: a merge takes only the fields the corrector sets and matches on both
// numbers (an unset tool never matches a set one), a removal moves the following correctors
// up, and the text form names every flag and value.
#include <gtest/gtest.h>

#include "machine/values/NCCorrector.h"

namespace {

NCCorrector Correcteur(int outil, int numero)
{
    NCCorrector c;
    if (outil >= 0) {
        c.m_outil.SetValeur(uint32_t(outil));
        c.m_outil.SetValide();
    }
    c.m_correcteur.SetValeur(uint32_t(numero));
    c.m_correcteur.SetValide();
    return c;
}

} // namespace

TEST(NCListeCorrectors, AMergeTakesOnlyTheSetFieldsOfTheEntryWithBothNumbers)
{
    NCListeCorrectors table;
    NCCorrector premier = Correcteur(2, 5);
    premier.m_valeurs[0].SetValeur(1.5f);
    premier.m_valeurs[0].SetValide();
    premier.m_valeurs[2].SetValeur(7.0f);
    premier.m_valeurs[2].SetValide();
    table.AjouteOuFusionne(premier);
    table.AjouteOuFusionne(Correcteur(3, 5));

    NCCorrector valeur3 = Correcteur(2, 5);
    valeur3.m_valeurs[2].SetValeur(9.0f);
    valeur3.m_valeurs[2].SetValide();
    table.AjouteOuFusionne(valeur3);
    ASSERT_EQ(table.GetNombre(), 2u);
    EXPECT_FLOAT_EQ(table.Element(0)->m_valeurs[2].GetValeur(), 9.0f);
    EXPECT_FLOAT_EQ(table.Element(0)->m_valeurs[0].GetValeur(), 1.5f);
    EXPECT_TRUE(table.Element(0)->m_valeurs[0].IsValide());
    EXPECT_FALSE(table.Element(1)->m_valeurs[2].IsValide());

    // A corrector without tool number matches no entry that has one.
    NCCorrector sansOutil = Correcteur(-1, 5);
    sansOutil.m_entier.SetValeur(3);
    sansOutil.m_entier.SetValide();
    table.AjouteOuFusionne(sansOutil);
    ASSERT_EQ(table.GetNombre(), 3u);
    EXPECT_FALSE(table.Element(0)->m_entier.IsValide());
    EXPECT_FALSE(table.Element(2)->m_outil.IsValide());

    table.Retire(0);
    ASSERT_EQ(table.GetNombre(), 2u);
    EXPECT_EQ(table.Element(0)->m_outil.GetValeur(), 3u);
    EXPECT_FALSE(table.Element(1)->m_outil.IsValide());
    table.Retire(5);
    EXPECT_EQ(table.GetNombre(), 2u);
}

TEST(NCCorrector, TheTextFormGivesEachFlagAndValue)
{
    NCCorrector c = Correcteur(2, 5);
    c.m_valeurs[0].SetValeur(0.5f);
    c.m_valeurs[0].SetValide();
    CString texte;
    c.EcritValeur(texte);
    CString attendu = "CORR:1,2,1,5,1,0.500000";
    for (int i = 1; i < 8; ++i) attendu += ",0,0.000000";
    attendu += ",0,0";
    EXPECT_EQ(texte, attendu);
    NCCorrector lu;
    lu.LitValeur(texte);
    EXPECT_EQ(lu.m_correcteur.GetValeur(), 5u);
    EXPECT_FLOAT_EQ(lu.m_valeurs[0].GetValeur(), 0.5f);
    EXPECT_FALSE(lu.m_valeurs[1].IsValide());
}
