/*
 * Checks the register table that holds axis positions, and the flag table used to mask and compare
 * such positions. Helpers build both from literal values and read positions back as vectors, so
 * each expectation shows the whole content. Much of the behaviour rests on the difference between
 * count and capacity: shrinking keeps the storage, and some copies then take the capacity as the
 * new count. The other tests cover arithmetic on unequal lengths, masks, access through three
 * chosen registers, and exchange with a chapter file.
 */
#include "machine/state/NCMachinePosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/files/tests/NCFileTestOutils.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/records/Triedre.h"
#include "machine/state/NCMachineFlag.h"

namespace {

// Exact comparison without tolerance, which suits the small whole numbers used here since floats
// hold them exactly.
bool Egal(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Sizing before filling makes the capacity equal to the number of values, for instance 8 for eight
// values. The capacity checks below rely on that.
NCMachinePosition Position(std::initializer_list<float> valeurs)
{
    NCMachinePosition p;
    p.SetNbRegistres(UINT(valeurs.size()));
    UINT i = 0;
    for (float v : valeurs) p.Set(i++, v);
    return p;
}

// Reads as far as the count, not the capacity, so values kept in spare storage do not show up in
// comparisons.
std::vector<float> Valeurs(const NCMachinePosition& p)
{
    return std::vector<float>(p.GetElements(), p.GetElements() + p.GetNombre());
}

// No sizing here: the flag table grows as Set writes past its end.
NCMachineFlag Flags(std::initializer_list<bool> valeurs)
{
    NCMachineFlag f;
    UINT i = 0;
    for (bool v : valeurs) f.Set(i++, v);
    return f;
}

TEST(NCMachinePosition, SizingKeepsALargerCapacityAndZeroesEveryValue)
{
    NCMachinePosition p = Position({1, 2, 3, 4, 5, 6, 7, 8});
    p.SetNbRegistres(3);
    EXPECT_EQ(p.GetNombre(), 3u);
    EXPECT_EQ(p.Capacite(), 8u);
    // Runs past the count of 3 up to the capacity of 8, so registers 3 to 7 are shown to be
    // cleared too, not just hidden.
    for (UINT i = 0; i < 8; ++i) EXPECT_EQ(p.GetElements()[i], 0.0f);

    NCMachinePosition vide;
    vide.SetNbRegistres(0);
    EXPECT_EQ(vide.GetNombre(), 0u);
    // Writing past the end grows the table and never writes outside it.
    vide.Set(250, 4.5f);
    EXPECT_EQ(vide.GetNombre(), 251u);
    EXPECT_GE(vide.Capacite(), 251u);
    EXPECT_EQ(vide.Get(250), 4.5f);
    // Reading past the end gives 0 and needs no bounds check from the caller.
    EXPECT_EQ(vide.Get(400), 0.0f);
}

TEST(NCMachinePosition, AssignmentTakesTheCapacityAsCountWhileCopieValeursTakesTheCount)
{
    NCMachinePosition source = Position({1, 2, 3, 4, 5});
    // Leaves a count of 2 over a capacity of 5 with every value at 0, the gap between the two that
    // the copies below treat differently.
    source.SetNbRegistres(2);
    source.Set(0, 9);
    source.Set(1, 8);
    source.SetNom("zero");

    NCMachinePosition a;
    // The count becomes the source's capacity: 9 and 8, then the three cleared spare registers.
    // The name is not taken.
    a = source;
    EXPECT_EQ(a.GetNombre(), 5u);
    EXPECT_EQ(Valeurs(a), (std::vector<float>{9, 8, 0, 0, 0}));
    EXPECT_TRUE(a.GetNom().IsEmpty());
    EXPECT_EQ(a.GetPas(), 100u); // a step of 0 is copied as 100

    NCMachinePosition b = Position({7, 7, 7, 7, 7, 7, 7});
    float* avant = b.GetElements();
    b.CopieValeurs(source);
    EXPECT_EQ(b.GetNombre(), 2u);
    EXPECT_EQ(b.GetElements(), avant); // large enough storage is reused
    EXPECT_EQ(Valeurs(b), (std::vector<float>{9, 8}));

    // The copy constructor follows assignment, giving 5 registers and not 2, and has its own
    // storage, so writing -1 leaves the source at 9.
    NCMachinePosition copie(source);
    EXPECT_EQ(copie.GetNombre(), 5u);
    copie.Set(0, -1);
    EXPECT_EQ(source.Get(0), 9.0f);
}

TEST(NCMachinePosition, ArithmeticTakesTheLongerOperand)
{
    const NCMachinePosition a = Position({1, 2, 3});
    const NCMachinePosition b = Position({10, 20, 30, 40, 50});
    // Registers missing from the shorter operand count as 0 on either side: register 3 gives 0 -
    // 40 = -40 here and 40 - 0 = 40 in the reverse order.
    EXPECT_EQ(Valeurs(a - b), (std::vector<float>{-9, -18, -27, -40, -50}));
    EXPECT_EQ(Valeurs(b - a), (std::vector<float>{9, 18, 27, 40, 50}));
    EXPECT_EQ(Valeurs(a + b), (std::vector<float>{11, 22, 33, 40, 50}));
    EXPECT_EQ(Valeurs(a * 2.0f), (std::vector<float>{2, 4, 6}));
    EXPECT_EQ(Valeurs(-a), (std::vector<float>{-1, -2, -3}));

    NCMachinePosition c = Position({1, 1});
    c += b;
    EXPECT_EQ(Valeurs(c), (std::vector<float>{11, 21, 30, 40, 50}));
    // Subtracting restores the values but not the length: the registers added by the sum stay, at
    // 30 - 30 = 0 and so on.
    c -= b;
    EXPECT_EQ(Valeurs(c), (std::vector<float>{1, 1, 0, 0, 0}));

    NCMachinePosition m = Position({5, 5, 5});
    m.Minimise(Position({1, 9, NAN}));
    EXPECT_EQ(m.Get(0), 1.0f);
    EXPECT_EQ(m.Get(1), 5.0f);
    EXPECT_TRUE(std::isnan(m.Get(2))); // a failed comparison takes the other value
    NCMachinePosition x = Position({5, 5});
    x.Maximise(Position({1, 9}));
    EXPECT_EQ(Valeurs(x), (std::vector<float>{5, 9}));
}

TEST(NCMachinePosition, ComparisonsAndMasks)
{
    // An empty position has no register to compare, so it equals one holding 1 even with a
    // tolerance of 0.
    EXPECT_TRUE(NCMachinePosition().IsEgal(Position({1}), 0.0f));
    EXPECT_TRUE(Position({1, 2}).IsEgal(Position({1.0005f, 2}), 0.001f));
    EXPECT_FALSE(Position({1, 2}).IsEgal(Position({1.01f, 2}), 0.001f));
    // NaN compares false with everything, so a position holding it does not even equal itself,
    // whatever the tolerance.
    EXPECT_FALSE(Position({NAN}).IsEgal(Position({NAN}), 1.0f));

    // Selects registers 0 and 2. The 99 in register 1 is therefore ignored, while 3 against 4 in
    // register 2 is a difference.
    const NCMachineFlag masque = Flags({true, false, true});
    EXPECT_TRUE(Position({1, 2, 3}).IsEgalMasque(Position({1, 99, 3}), masque, 0.0f));
    EXPECT_FALSE(Position({1, 2, 3}).IsEgalMasque(Position({1, 2, 4}), masque, 0.0f));

    NCMachinePosition p = Position({1, 2, 3});
    p.CopieMasque(masque, Position({7, 8, 9}));
    EXPECT_EQ(Valeurs(p), (std::vector<float>{7, 2, 9}));
    p.SetValeurMasque(masque, 0);
    EXPECT_EQ(Valeurs(p), (std::vector<float>{0, 2, 0}));
    // The complement of the mask is register 1 alone, the one the two masked writes above left at
    // 2.
    p.SetValeurHorsMasque(masque, 5);
    EXPECT_EQ(Valeurs(p), (std::vector<float>{0, 5, 0}));
}

TEST(NCMachinePosition, PrincipalAxesSelectThreeRegisters)
{
    NCMachinePosition p = Position({0, 0, 0, 0, 0});
    // Sends x to register 4, y to register 0 and z to register 2, so (1, 2, 3) is stored as 2, 0,
    // 3, 0, 1. The order of the three numbers matters, not just which registers they name.
    const NCConsult::Triedre axes(4, 0, 2);
    p.SetVecteur(NCVecteur3D(1, 2, 3), axes);
    EXPECT_EQ(Valeurs(p), (std::vector<float>{2, 0, 3, 0, 1}));
    p.AjouteVecteur(NCVecteur3D(1, 1, 1), axes);
    NCVecteur3D v;
    p.GetVecteur(v, axes);
    EXPECT_TRUE(Egal(v, NCVecteur3D(2, 3, 4)));
}

TEST(NCMachinePosition, PlainArraysKeepTheCount)
{
    NCMachinePosition p = Position({0, 0, 0});
    const double in[3] = {1.5, -2, 3};
    p.SetValeurs(in);
    double out[3] = {};
    EXPECT_EQ(p.GetValeurs(out), 3u);
    EXPECT_EQ(out[0], 1.5);
    EXPECT_EQ(out[1], -2.0);
    EXPECT_EQ(p.GetNombre(), 3u);
}

TEST(NCMachinePosition, ChapterRoundTripKeepsNameAndValuesAndCapsTheCount)
{
    DossierTemporaire dossier;
    NCMachinePosition ecrite = Position({0, 120, -45.5f});
    ecrite.SetNom("parking");
    // The same Echange serves for writing here and for reading below, so the section has to be
    // opened in the same way both times.
    essai::NCFichierEssai sortie("1.0", [&](NCFile& f) {
        f.EchangeSection("Position");
        return ecrite.Echange(f);
    });
    sortie.SetModifie(true);
    ASSERT_EQ(sortie.SauveSous(dossier.Chemin("p.chp")), 0);
    const std::string texte = essai::LitFichier(dossier.Chemin("p.chp"));
    EXPECT_NE(texte.find("nom = parking\nposition taille = 3\nposition 0 = 0.000000\nposition 1 = 120.000000\n"
                         "position 2 = -45.500000\n"),
              std::string::npos);

    // Starts with five values of 9, so the read has to cut the count to 3 and also write the 0 of
    // register 0.
    NCMachinePosition lue = Position({9, 9, 9, 9, 9});
    essai::NCFichierEssai entree("1.0", [&](NCFile& f) {
        f.EchangeSection("Position");
        return lue.Echange(f);
    });
    ASSERT_EQ(entree.Charge(dossier.Chemin("p.chp")), 0);
    EXPECT_EQ(lue.GetNom(), CString("parking"));
    EXPECT_EQ(Valeurs(lue), (std::vector<float>{0, 120, -45.5f}));

    // Asks for 2,000,000 registers, which is brought down to 1,000,000, and gives a single value
    // to show that registers are still read after the cap.
    essai::EcritFichier(dossier.Chemin("g.chp"), "[[Objet Essai]]\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n"
                                                 "[Position]\nposition taille = 2000000\nposition 3 = 4\n");
    NCMachinePosition grande;
    essai::NCFichierEssai grosse("1.0", [&](NCFile& f) {
        f.EchangeSection("Position");
        return grande.Echange(f);
    });
    ASSERT_EQ(grosse.Charge(dossier.Chemin("g.chp")), 0);
    EXPECT_EQ(grande.GetNombre(), 1000000u);
    EXPECT_EQ(grande.Get(3), 4.0f);
}

TEST(NCMachineFlag, DifferencesAreMarkedOrAccumulated)
{
    NCMachineFlag f;
    EXPECT_EQ(f.GetPas(), 5u);
    NCMachinePosition a = Position({0, 1, 2, 3});
    NCMachinePosition b = Position({0, 1.5f, 2});
    // Register 1 differs by 0.5, above the tolerance of 0.1. Register 3 exists in a alone, so the
    // call lengthens b: its arguments can be modified.
    f.MarqueDifferences(a, b, 0.1f);
    EXPECT_EQ(f.GetNombre(), 4u);
    EXPECT_FALSE(f.Get(0));
    EXPECT_TRUE(f.Get(1));
    EXPECT_FALSE(f.Get(2));
    EXPECT_TRUE(f.Get(3)); // b grew to cover register 3 with 0
    EXPECT_EQ(b.GetNombre(), 4u);

    NCMachineFlag g = Flags({false, false, false, false, false});
    NCMachinePosition c = Position({1, 0, 0, 0, 0});
    NCMachinePosition d = Position({0, 0, 0, 0, 0});
    g.AjouteDifferences(c, d, 0.1f);
    c = Position({0, 0, 0, 1, 0});
    // Register 0 now matches in c and d, yet its flag from the first call stays set: this variant
    // adds marks and clears none.
    g.AjouteDifferences(c, d, 0.1f);
    EXPECT_TRUE(g.Get(0));
    EXPECT_TRUE(g.Get(3));
    EXPECT_FALSE(g.Get(1));

    NCMachineFlag copie;
    copie = g;
    EXPECT_EQ(copie.GetNombre(), g.GetNombre());
    EXPECT_TRUE(copie.Get(3));
}

} // namespace
