/*
 * Tests the list of 64 view bindings: its predefined profiles, copies, file format and the lookups
 * that turn a mouse, wheel or key gesture into a binding number. File tests wrap a list in
 * FichierEssai, save it to a temporary folder and load it into a second list. Lookup tests first
 * choose a profile and pick mode and mark the held keys, because the answer depends on all three.
 */
#include "core/preferences/NCEvenement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/files/NCFile.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Smallest NCFile that can carry a binding list, with a single section. It keeps a reference, so
// the list must outlive it; the tests declare the list first.
class FichierEssai : public NCFile {
public:
    explicit FichierEssai(NCListeTabFixe<NCEvenement>& liste) : NCFile("Essai Vue", "1.0"), m_liste(liste) {}
    int Echange(NCFile& f) override
    {
        f.EchangeSection("Controle Vue 3D");
        // The list's own result code becomes the result of the exchange.
        return m_liste.EchangeProfil(f);
    }

private:
    NCListeTabFixe<NCEvenement>& m_liste;
};

// Counts the bindings flagged active, which gives a quick fingerprint of a profile: 15 for profile
// 1, 19 for profile 5, 7 for profile 7.
int NombreActifs(NCListeTabFixe<NCEvenement>& l)
{
    int n = 0;
    for (UINT i = 0; i < l.GetNombre(); ++i) n += l.Element(i)->activate ? 1 : 0;
    return n;
}

TEST(NCEvenementTest, ConstructorLoadsTheDefaultProfile)
{
    NCListeTabFixe<NCEvenement> l;
    EXPECT_EQ(l.GetNombre(), 64u);
    EXPECT_EQ(l.profil, 1);
    EXPECT_FALSE(l.pick_mode_active);
    EXPECT_EQ(NombreActifs(l), 15);
    EXPECT_EQ(l.GetKeyValue(0), 16);
    EXPECT_EQ(l.GetFirstControl(0), 2);
    EXPECT_EQ(l.GetKeyValue(40), 0); // key code stored with keyIsUsed false
    // The raw getter ignores that flag and returns the code as stored.
    EXPECT_EQ(l.GetToucheBrute(40), 67);
    // Valid numbers run from 0 to 63, so 64 is the first one refused.
    EXPECT_EQ(l.GetToucheBrute(64), -1);
    EXPECT_EQ(l.Element(52)->MouseMouseIsUsed, 0); // one-shot group
    EXPECT_EQ(l.Element(1)->activate, false);
    EXPECT_EQ(l.Element(1)->keyValue, 0);
}

TEST(NCEvenementTest, ProfilesByNumber)
{
    // Profiles 0, 9 and -4 have no set of their own here: they load the same 15 active bindings as
    // the default, yet the number asked for is kept.
    const struct {
        int profil;
        int actifs;
        int binding, premier, second;
    } cas[] = {{0, 15, 0, 2, 0},  {9, 15, 0, 2, 0}, {-4, 15, 4, 2, 0}, {3, 13, 56, 4, 0},
               {5, 19, 36, 3, 1}, {6, 15, 0, 1, 2}, {7, 7, 12, 6, 0}};
    for (const auto& c : cas) {
        NCListeTabFixe<NCEvenement> l;
        // Activates a binding beforehand, so that the last check in the loop proves InitProfil
        // clears what was there and does not just add to it.
        l.SetEvenement(63, true, 1, 2, 3, 4, 1);
        l.InitProfil(c.profil);
        EXPECT_EQ(l.profil, c.profil);
        EXPECT_EQ(NombreActifs(l), c.actifs) << c.profil;
        EXPECT_EQ(l.GetFirstControl(c.binding), c.premier) << c.profil;
        EXPECT_EQ(l.GetSecondControl(c.binding), c.second) << c.profil;
        EXPECT_FALSE(l.Element(63)->activate);
    }
}

TEST(NCEvenementTest, SetEvenementForcesOneShotGroups)
{
    NCListeTabFixe<NCEvenement> l;
    // The last argument is overridden for some numbers: bindings 52 and 5 come back with 0
    // although 1 and 2 were asked for, while binding 12 keeps its 1.
    EXPECT_EQ(l.SetEvenement(52, false, 83, 0, 4, 0, 1)->MouseMouseIsUsed, 0);
    EXPECT_EQ(l.SetEvenement(5, false, 0, 0, 1, 0, 2)->MouseMouseIsUsed, 0);
    EXPECT_EQ(l.SetEvenement(12, false, 0, 0, 1, 0, 1)->MouseMouseIsUsed, 1);
    // A last argument of 2 makes the binding inverse, as the IsInverse check below shows.
    NCEvenement* e = l.SetEvenement(8, true, 65, 17, 1, 6, 2);
    EXPECT_TRUE(e->activate);
    EXPECT_FALSE(e->keyCondition);
    EXPECT_TRUE(e->IsEgal(65, 17, 1, 6));
    // One different field is enough to fail: here the second key is 0 instead of 17.
    EXPECT_FALSE(e->IsEgal(65, 0, 1, 6));
    EXPECT_TRUE(l.IsInverse(8));
}

TEST(NCEvenementTest, CopyTakesEveryBindingAndTheFlags)
{
    NCListeTabFixe<NCEvenement> a;
    a.InitProfil(5);
    a.pick_mode_active = true;
    // Binding 60 is changed after the profile is loaded, so a copy that merely reloaded profile 5
    // by its number would fail.
    a.SetEvenement(60, true, 9, 8, 7, 6, 1);
    NCListeTabFixe<NCEvenement> b(a);
    EXPECT_EQ(b.profil, 5);
    EXPECT_TRUE(b.pick_mode_active);
    EXPECT_EQ(b.GetNombre(), 64u);
    EXPECT_TRUE(b.Element(60)->IsEgal(9, 8, 7, 6));
    NCListeTabFixe<NCEvenement> c;
    c = a;
    EXPECT_EQ(c.GetFirstControl(36), 3);
    // Copying a list onto itself must not empty it before reading from it.
    c.CopieEvenements(c);
    EXPECT_EQ(c.GetNombre(), 64u);
}

TEST(NCEvenementTest, PredefinedProfileWritesOnlyItsNumber)
{
    DossierTemporaire d;
    NCListeTabFixe<NCEvenement> l;
    l.InitProfil(5);
    l.SetEvenement(2, true, 1, 1, 1, 1, 1); // not written for a predefined profile
    FichierEssai ecrit(l);
    const std::string chemin = d.Hote("p5.txt");
    ASSERT_EQ(ecrit.SauveSous(chemin.c_str()), 0);
    std::ifstream f(chemin);
    const std::string texte((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(texte.find("profil = 5"), std::string::npos);
    EXPECT_EQ(texte.find("keyValue"), std::string::npos);
    EXPECT_EQ(texte.find("pick_mode_active"), std::string::npos);

    NCListeTabFixe<NCEvenement> lu;
    // Set before loading to show that a key absent from the file leaves the member alone: it is
    // still true at the end.
    lu.pick_mode_active = true;
    FichierEssai lit(lu);
    ASSERT_EQ(lit.Charge(chemin.c_str()), 0);
    EXPECT_EQ(lu.profil, 5);
    // The file held just the number 5, so these 19 active bindings were rebuilt from the
    // predefined profile, without the edit made to binding 2.
    EXPECT_EQ(NombreActifs(lu), 19);
    EXPECT_FALSE(lu.Element(2)->activate);
    EXPECT_TRUE(lu.pick_mode_active);
}

TEST(NCEvenementTest, EditedListRoundTripsAllRecords)
{
    DossierTemporaire d;
    NCListeTabFixe<NCEvenement> l;
    // Profile 0 stands for an edited list and makes the file carry the full records; with a
    // predefined number the change to binding 33 would be lost.
    l.profil = 0;
    l.pick_mode_active = true;
    // SetEvenement returns the binding it filled, which allows keyCondition, not among its
    // arguments, to be set in the same statement.
    l.SetEvenement(33, true, 71, 18, 3, 9, 2)->keyCondition = true;
    FichierEssai ecrit(l);
    const std::string chemin = d.Hote("p0.txt");
    ASSERT_EQ(ecrit.SauveSous(chemin.c_str()), 0);

    NCListeTabFixe<NCEvenement> lu;
    // Starting from another profile makes sure that equal records come from the file and not from
    // matching defaults.
    lu.InitProfil(7);
    FichierEssai lit(lu);
    ASSERT_EQ(lit.Charge(chemin.c_str()), 0);
    EXPECT_EQ(lu.profil, 0);
    EXPECT_TRUE(lu.pick_mode_active);
    // Stops the test here if the count is wrong, since the loop dereferences 64 elements.
    ASSERT_EQ(lu.GetNombre(), 64u);
    for (UINT i = 0; i < 64; ++i) {
        const NCEvenement& a = *l.Element(i);
        const NCEvenement& b = *lu.Element(i);
        EXPECT_EQ(a.keyIsUsed, b.keyIsUsed) << i;
        EXPECT_TRUE(b.IsEgal(a.keyValue, a.secondKeyValue, a.firstControl, a.secondControl)) << i;
        EXPECT_EQ(a.MouseMouseIsUsed, b.MouseMouseIsUsed) << i;
        EXPECT_EQ(a.keyCondition, b.keyCondition) << i;
        EXPECT_EQ(a.activate, b.activate) << i;
    }
}

} // namespace

namespace {

// What each gesture finds in each predefined profile; -1 is no binding.
TEST(NCEvenementTest, LookupsOfThePredefinedProfiles)
{
    enum Recherche { Souris, Clavier, Molette, ToucheSouris };
    // Rows differ in one condition at a time where possible. In profile 1 the mouse gesture (0, 2)
    // finds 60, but 4 in pick mode; the key-and-mouse gesture (0, 1) finds 36 with key 67 held, 12
    // with key 16 held, and nothing with no key.
    const struct {
        int profil;
        bool choix;     // pick mode
        int marque;     // key held (marked) before the lookup, 0 none
        Recherche quoi; // which lookup
        int a, b;       // its gesture (first, second; key, modifier; button)
        bool avecSouris;
        int attendu;
    } cas[] = {
        {1, false, 0, Souris, 0, 1, false, 40},       {1, false, 0, Souris, 0, 2, false, 60},
        {1, true, 0, Souris, 0, 2, false, 4},         {1, false, 0, Souris, 0, 3, false, 13},
        {1, false, 0, Souris, 0, 4, false, 52},       {1, false, 0, Clavier, 115, 0, true, 48},
        {1, false, 0, Clavier, 115, 0, false, -1},    {1, false, 67, ToucheSouris, 0, 1, false, 36},
        {1, false, 0, ToucheSouris, 0, 1, false, -1}, {1, false, 16, ToucheSouris, 0, 1, false, 12},
        {1, false, 16, ToucheSouris, 0, 2, false, 0}, {1, false, 0, Molette, 0, 0, false, -1},
        {3, false, 0, Souris, 0, 4, false, 56},       {3, true, 0, Souris, 0, 2, false, -1},
        {5, false, 0, Souris, 3, 1, false, 36},       {5, false, 0, Souris, 3, 2, false, 37},
        {5, false, 0, Souris, 3, 7, false, 12},       {5, false, 0, Souris, 0, 3, false, 0},
        {5, false, 18, ToucheSouris, 0, 8, false, 1}, {5, false, 18, ToucheSouris, 0, 2, false, 38},
        {6, false, 0, Souris, 1, 2, false, 0},        {6, false, 0, Souris, 2, 1, false, -1},
        {7, false, 0, Molette, 0, 0, false, 12},      {7, false, 0, Souris, 0, 1, false, -1},
        {7, true, 0, Souris, 0, 1, false, 4},         {7, false, 0, Souris, 0, 4, false, 8},
    };
    for (const auto& c : cas) {
        // A new list for each row, so that marks and pick mode do not carry over to the next one.
        NCListeTabFixe<NCEvenement> l;
        l.InitProfil(c.profil);
        l.pick_mode_active = c.choix;
        if (c.marque) l.MarqueTouche(c.marque, 0);
        int trouve = -1;
        bool ok = false;
        switch (c.quoi) {
        case Souris: ok = l.ChercheSouris(c.a, c.b, trouve); break;
        case Clavier: ok = l.ChercheClavier(c.a, c.b, c.avecSouris, trouve); break;
        case Molette: ok = l.ChercheMolette(c.a, trouve); break;
        case ToucheSouris: ok = l.ChercheToucheSouris(c.a, c.b, trouve); break;
        }
        // A failed lookup counts as -1 whatever it left in trouve.
        EXPECT_EQ(ok ? trouve : -1, c.attendu)
            << "profile " << c.profil << " lookup " << c.quoi << " (" << c.a << ", " << c.b << ")";
    }
}

TEST(NCEvenementTest, KeyMarksLastUntilTheKeyIsReleased)
{
    NCListeTabFixe<NCEvenement> l;
    int trouve = -1;
    l.MarqueTouche(0, 16); // a modifier alone marks the bindings of that key
    EXPECT_TRUE(l.ChercheToucheSouris(0, 1, trouve));
    EXPECT_EQ(trouve, 12);
    // Releasing the same modifier withdraws the mark, so the gesture that found 12 now finds
    // nothing.
    l.EffaceTouche(0, 16, true);
    EXPECT_FALSE(l.ChercheToucheSouris(0, 1, trouve));
    l.MarqueTouche(88, 0);
    l.MarqueTouche(89, 0);
    l.EffaceTouche(88, 0, false); // the X binding follows the mouse: not this one
    // A mark is still present after the partial erase above; the call that erases everything then
    // makes the same lookup fail.
    EXPECT_TRUE(l.ChercheToucheSouris(1, 0, trouve));
    EXPECT_EQ(trouve, 24);
    l.EffaceToutesTouches();
    EXPECT_FALSE(l.ChercheToucheSouris(1, 0, trouve));
    // A cleared binding never matches.
    l.SetEvenement(40, false, 0, 0, 0, 0, 1);
    // In the default profile this gesture finds binding 40. Once that binding is zeroed it must
    // drop out of the search altogether.
    EXPECT_FALSE(l.ChercheSouris(0, 1, trouve));
}

} // namespace
