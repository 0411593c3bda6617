/*
 * Checks the cursor over a record store, which holds an entry number and a sub-step within that
 * entry. The tests fill small stores and compare the cursor with an expected position after
 * stepping, counted jumps and skips, mostly at the edges: first entry, end, and entries of several
 * points. Text conversion is checked on a cursor without a store.
 */
#include "machine/records/Indice.h"

#include <gtest/gtest.h>

#include "machine/records/tests/EssaiRecords.h"

namespace {

using namespace NCConsult;

// Records of one sub-step, except those given with their number of points.
void Remplit(ListeRecords& l, std::initializer_list<UINT> pas)
{
    float t = 0;
    for (UINT n : pas) {
        l.SetTempsCourant(t += 1);
        if (n == 1) {
            l.AjouteRecord(COMMENT);
            continue;
        }
        auto* g = static_cast<RecordMouvementGroupe*>(l.AjouteRecord(GROUPE));
        g->Alloue(1, n);
        // Points lie 0.1 apart from the record's own time, so with {1, 3} the last point of entry
        // 1 is at 2 + 0.2 = 2.2.
        for (UINT p = 0; p < n; ++p) g->SetTempsPoint(p, t + 0.1f * float(p));
    }
}

TEST(Indice, StepsForwardAndBackSubStepBySubStep)
{
    ListeRecords l;
    Remplit(l, {1, 1, 1, 1, 1, 4, 1});
    Indice i(&l, 2, 0);
    i.Suivant();
    EXPECT_EQ(i, Indice(&l, 3, 0));
    i.Set(5, 2);
    i.Suivant();
    EXPECT_EQ(i, Indice(&l, 5, 3));
    i.Suivant();
    EXPECT_EQ(i, Indice(&l, 6, 0));
    i.Precedent();
    EXPECT_EQ(i, Indice(&l, 5, 3));
    i.Set(6, 0);
    i.Suivant();
    EXPECT_TRUE(i.IsFin());
    EXPECT_EQ(i, l.GetFin());
    // The end absorbs further steps forward, just as entry 0 absorbs steps back below.
    i.Suivant();
    EXPECT_EQ(i, l.GetFin());
    i.Set(0, 0);
    i.Precedent();
    EXPECT_EQ(i, Indice(&l, 0, 0));
    Indice fin = l.GetFin();
    fin.Precedent();
    EXPECT_EQ(fin, Indice(&l, 6, 0));
    // A position far beyond the seven entries goes back to the start, not to the last record.
    Indice loin(&l, 40, 2);
    loin.Precedent();
    EXPECT_EQ(loin, Indice(&l, 0, 0));
}

TEST(Indice, PlusAndMinusCountSubSteps)
{
    ListeRecords l;
    Remplit(l, {1, 1, 1, 1, 3, 1, 1, 1, 1});
    // Entry 4 has sub-steps 0 to 2, so five steps from (4,1) pass (4,2), 5, 6 and 7 and land on 8.
    EXPECT_EQ(Indice(&l, 4, 1).Plus(5), Indice(&l, 8, 0));
    EXPECT_EQ(Indice(&l, 8, 0).Moins(5), Indice(&l, 4, 1));
    EXPECT_EQ(Indice(&l, 8, 0).Plus(10), l.GetFin());
    EXPECT_EQ(Indice(&l, 2, 0).Moins(10), Indice(&l, 0, 0));
    EXPECT_EQ(l.GetFin().Moins(3), Indice(&l, 8, 0)); // from the end: the last record
}

TEST(Indice, TimesTextAndTests)
{
    ListeRecords vide;
    EXPECT_EQ(vide.GetFin().GetTemps(), 0.0f);
    ListeRecords l;
    Remplit(l, {1, 3});
    EXPECT_FLOAT_EQ(Indice(&l, 1, 2).GetTemps(), 2.2f);
    // The end reports 2.0 here, although the last point of the last record is at 2.2.
    EXPECT_FLOAT_EQ(l.GetFin().GetTemps(), 2.0f);
    EXPECT_FALSE(l.GetFin().IsMouvement());
    EXPECT_FALSE(l.GetFin().IsPositionArret());
    EXPECT_EQ(l.GetFin().GetRecord(), nullptr);

    Indice i;
    i.LitValeur("12,3");
    EXPECT_EQ(i.GetNumero(), 12u);
    EXPECT_EQ(i.GetPas(), 3u);
    CString texte;
    i.EcritValeur(texte);
    EXPECT_EQ(texte, CString("12,3"));
    CString* t = i.GetTexte();
    EXPECT_EQ(*t, CString("12,3"));
    delete t;
    EXPECT_EQ(i.GetLigne(0, 0), 0); // no store

    ListeRecords k;
    auto* neutre = static_cast<RecordMouvement*>(k.AjouteRecord(MOUVEMENT_NEUTRE));
    neutre->m_bUtile = 0;
    k.AjouteRecord(REGISTRE);
    k.AjouteRecord(RESET_POSITION);
    k.AjouteRecord(MOUVEMENT_GLOBAL);
    Indice j(&k, 0, 0);
    EXPECT_FALSE(j.IsPositionArret());
    EXPECT_FALSE(j.IsUtile());
    // Passes the neutral motion and the register, then stops on the position reset at entry 2.
    j.SauteNeutres();
    EXPECT_EQ(j, Indice(&k, 2, 0));
    EXPECT_FALSE(j.IsMouvement()); // a position reset is not a motion for the cursor
    j.SuivantArret();
    EXPECT_TRUE(j.IsMouvement());
}

} // namespace
