/*
 * Exercises macro arrays: how a linear position maps to a bracketed name, how elements pass
 * through a declared type, and what survives a copy or a resize. Tableau builds most of the arrays
 * from a name, a first index and a list of sizes, while cases needing a prefix, a suffix or
 * another form call a constructor directly. Elements are then reached through GetElement, whose
 * argument counts from 0 whatever the first index is.
 */
#include "controller/values/CMacroVar.h"

#include <gtest/gtest.h>

namespace {

CMacroVar Tableau(const char* nom, int premier, int n, const int* tailles, int type = 0, const CValeur* init = nullptr)
{
    // The two undefined values stand where the prefix and suffix go, so the full name is nom
    // alone.
    return CMacroVar(nullptr, premier, CValeur(), CValeur(), false, nom, type, n, tailles, init);
}

TEST(CMacroVar, ElementsAreNamedAsWrittenInProgramText)
{
    const int cinq[] = {5};
    CMacroVar x = Tableau("X", 1, 1, cinq);
    ASSERT_EQ(x.GetNombreElements(), 5);
    EXPECT_STREQ(x.GetElement(0)->GetNom(), "X[1]");
    EXPECT_STREQ(x.GetElement(4)->GetNom(), "X[5]");
    EXPECT_EQ(x.GetElement(5), nullptr);
    EXPECT_EQ(x.GetElement(0)->GetProprietaire(), &x);

    const int tailles[] = {2, 3, 4};
    CMacroVar t = Tableau("T", 1, 3, tailles);
    const int p[] = {2, 3, 4};
    // The last dimension varies fastest. With a first index of 1, [2,3,4] in a 2 by 3 by 4 array
    // is (1*3 + 2)*4 + 3 = 23, and position 4 is one full run of the last dimension, hence
    // [1,2,1].
    EXPECT_EQ(t.IndexLineaire(p), 23);
    EXPECT_STREQ(t.GetElement(23)->GetNom(), "T[2,3,4]");
    EXPECT_STREQ(t.GetElement(4)->GetNom(), "T[1,2,1]");

    const int deux[] = {2, 2};
    CMacroVar zero = Tableau("Z", 0, 2, deux);
    EXPECT_STREQ(zero.GetElement(3)->GetNom(), "Z[1,1]");
}

TEST(CMacroVar, NonPositiveCountMakesAScalarOrNothing)
{
    const int vide[] = {0, 5};
    CMacroVar scalaire = Tableau("ORGS", 1, 2, vide);
    EXPECT_EQ(scalaire.GetNombreElements(), 1);
    EXPECT_STREQ(scalaire.GetElement(0)->GetNom(), "ORGS");
    EXPECT_EQ(scalaire.GetNombreDimensions(), 2); // still 0 by 5
    EXPECT_EQ(scalaire.GetDimension(1), 5);

    // With the same sizes, this constructor keeps zero elements where the one above falls back to
    // a single scalar, so callers must expect a null GetElement(0) here.
    CMacroVar rien(1, "R", 0, 2, vide, nullptr);
    EXPECT_EQ(rien.GetNombreElements(), 0);
    EXPECT_EQ(rien.GetElement(0), nullptr);
    CMacroVar copie(rien);
    EXPECT_EQ(copie.GetNombreElements(), 1); // a detached copy always has an element
}

TEST(CMacroVar, PrefixSuffixAndDefaultValue)
{
    CValeur prefixe, suffixe, init;
    prefixe.SetValeur("#");
    suffixe.SetValeur("$");
    init.SetValeur(1.5);
    const int trois[] = {3};
    CMacroVar v(nullptr, 1, prefixe, suffixe, false, "V", VALEUR::TYPE_INT, 1, trois, &init);
    EXPECT_STREQ(v.GetTexteNomComplet(), "#V$");
    EXPECT_STREQ(v.GetElement(2)->GetNom(), "V[3]");
    EXPECT_EQ(v.GetElement(2)->GetEntier(), 1); // the default goes through the declared type
    EXPECT_TRUE(v.IsNom("#V$"));
    EXPECT_FALSE(v.IsNom("#v$"));
    v.SetMajuscules(true);
    EXPECT_TRUE(v.IsNom("#v$"));
    EXPECT_FALSE(v.IsNom("#v$x"));
}

TEST(CMacroVar, CopiesKeepValuesAndApplyConversion)
{
    const int trois[] = {3};
    CMacroVar reels = Tableau("R", 1, 1, trois);
    reels.GetElement(0)->SetValeur(1.7);
    reels.GetElement(1)->SetValeur(-2.9);
    reels.SetIdBuiltin(4);
    reels.SetTrace(true);
    reels.SetPortee(CMacroVar::PORTEE_GLOBAL);

    CMacroVar detache(reels);
    EXPECT_EQ(detache.GetIdBuiltin(), -1);
    EXPECT_FALSE(detache.IsTrace());
    EXPECT_EQ(detache.GetPortee(), CMacroVar::PORTEE_GLOBAL);
    EXPECT_EQ(detache.GetElement(1)->GetReel(), -2.9);
    EXPECT_EQ(detache.GetElement(1)->GetProprietaire(), &detache);

    CMacroVar entiers = Tableau("I", 1, 1, trois, VALEUR::TYPE_INT);
    ASSERT_TRUE(entiers.MemesDimensions(reels));
    // The return value counts elements, including the third, which was given no value. Conversion
    // truncates toward zero: 1.7 becomes 1 and -2.9 becomes -2.
    EXPECT_EQ(entiers.CopieElements(reels), 3);
    EXPECT_TRUE(entiers.GetElement(0)->IsEntier());
    EXPECT_EQ(entiers.GetElement(0)->GetEntier(), 1);
    EXPECT_EQ(entiers.GetElement(1)->GetEntier(), -2);

    // A copy declared in a macro takes the model's declared type and its values.
    CMacroVar declaree(nullptr, entiers);
    EXPECT_EQ(declaree.GetElement(1)->GetTypeDeclare(), VALEUR::TYPE_INT);
    EXPECT_EQ(declaree.GetElement(1)->GetEntier(), -2);

    CMacroVar reinit;
    // Releasing the elements first means Copie has to rebuild storage as well as take over the
    // name and values.
    reinit.LibereElements();
    reinit.Copie(reels);
    EXPECT_STREQ(reinit.GetTexteNomComplet(), "R");
    EXPECT_EQ(reinit.GetElement(0)->GetReel(), 1.7);
}

TEST(CMacroVar, ResizeKeepsTypeAndDefault)
{
    CValeur init;
    init.SetValeur(0.0);
    const int deux[] = {2};
    CMacroVar v = Tableau("ORGS", 1, 1, deux, VALEUR::TYPE_REAL, &init);
    const int nouvelles[] = {3, 4};
    // Going from 2 elements to 3 by 4 gives 12. The last position, 11 = 2*4 + 3, must carry the
    // new two-index name and still have the declared type and default.
    v.Redimensionne(2, nouvelles);
    ASSERT_EQ(v.GetNombreElements(), 12);
    EXPECT_STREQ(v.GetElement(11)->GetNom(), "ORGS[3,4]");
    EXPECT_EQ(v.GetElement(11)->GetTypeDeclare(), VALEUR::TYPE_REAL);
    EXPECT_TRUE(v.GetElement(11)->IsReel());
}

TEST(CMacroVar, OverlapCopyOfTwoDimensionalArrays)
{
    const int a[] = {2, 3}, b[] = {3, 2};
    CMacroVar grand = Tableau("A", 1, 2, a), autre = Tableau("B", 1, 2, b);
    // B[i,j] holds 10 + 2*(i-1) + (j-1), so B[2,1] is 12 and belongs at A[2,1], position 3. A
    // plain linear copy would put it at position 2, which is A[1,3] and has no counterpart in B.
    for (int i = 0; i < 6; ++i) autre.GetElement(i)->SetValeur(i + 10);
    grand.CopieRecouvrement(autre);
    // B[i,j] with j < 2 lands in A at the same row and column.
    EXPECT_EQ(grand.GetElement(0)->GetEntier(), 10);
    EXPECT_EQ(grand.GetElement(1)->GetEntier(), 11);
    EXPECT_FALSE(grand.GetElement(2)->IsDefinie());
    EXPECT_EQ(grand.GetElement(3)->GetEntier(), 12);
    EXPECT_EQ(grand.GetElement(4)->GetEntier(), 13);
}

TEST(CMacroVar, VectorsAreThreeReals)
{
    const int trois[] = {3};
    CMacroVar v = Tableau("V", 1, 1, trois);
    // These numbers are exact in binary, so they survive float to real and back and can be
    // compared with plain equality.
    const float in[3] = {1.5f, -2.0f, 3.25f};
    v.SetVecteur(in);
    float out[3] = {};
    v.GetVecteur(out);
    EXPECT_EQ(out[0], 1.5f);
    EXPECT_EQ(out[2], 3.25f);
    EXPECT_TRUE(v.GetElement(1)->IsReel());
}

} // namespace
