/*
 * Checks a table kept in a single array and sized by two numbers: a preset for the first
 * allocation and a step for growth. Access past the capacity adds whole steps, and a step of 0
 * makes the table answer null there, so callers must test the pointer. The count follows the
 * highest index reached and is separate from the capacity. Growth replaces the array, so element
 * addresses hold only until the next one.
 */
#include "core/containers/NCTab.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/mfc/CString.h"

template class NCTab<int>;
template class NCTab<CString>;
template class NCTab<NCTab<CString>>;

TEST(NCTab, StepZeroTableAnswersNullPastItsCapacity)
{
    NCTab<int> t;
    t.Dimensionne(4);
    int* e = t.Element(3);
    // Reaching index 3 counts four elements at once, which leaves no room for the append tried
    // below.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, t.GetElements() + 3);
    EXPECT_EQ(t.GetNombre(), 4u);
    EXPECT_EQ(t.Element(4), nullptr);
    EXPECT_EQ(t.GetNombre(), 4u);
    EXPECT_EQ(t.AjouteElement(), nullptr);
    EXPECT_EQ(t.GetNombre(), 4u);
    EXPECT_FALSE(t.Agrandit(4));
    EXPECT_EQ(t.Capacite(), 4u);
}

TEST(NCTab, GrowthIsLinearByTheStepAndKeepsTheElements)
{
    NCTab<int> t(10, 100);
    for (int i = 0; i < 10; ++i) *t.AjouteElement() = i * i;
    EXPECT_EQ(t.Capacite(), 10u);
    ASSERT_NE(t.Element(10), nullptr);
    EXPECT_EQ(t.Capacite(), 110u);
    EXPECT_EQ(t.GetTaillePreset(), 110u);
    EXPECT_EQ(t.GetNombre(), 11u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(*t.Element(UINT(i)), i * i) << i;
    // Index 350 needs 351 slots: 110 + 3 * 100 = 410, since growth goes by whole steps.
    t.Element(350);
    EXPECT_EQ(t.Capacite(), 410u);
}

TEST(NCTab, StepZeroTableWithoutStorageNeverAllocatesByItself)
{
    // The step decides, not the preset: at 0 even the first allocation is refused until
    // Dimensionne or Redimensionne is called.
    NCTab<int> t(4, 0);
    EXPECT_EQ(t.AjouteElement(), nullptr);
    EXPECT_EQ(t.Element(0), nullptr);
    EXPECT_EQ(t.Capacite(), 0u);
    EXPECT_EQ(t.GetNombre(), 0u);
}

TEST(NCTab, FirstUseAllocatesThePresetSize)
{
    NCTab<int> t(50, 100);
    EXPECT_EQ(t.Capacite(), 0u);
    EXPECT_NE(t.AjouteElement(), nullptr);
    EXPECT_EQ(t.Capacite(), 50u);
    EXPECT_EQ(t.GetNombre(), 1u);
}

TEST(NCTab, TableWithoutStorageRefusesAnIndexItsPresetCannotHold)
{
    NCTab<int> vide(0, 100);
    // The first allocation has the preset size, here 0, and the step of 100 does not help while
    // there is no storage.
    EXPECT_EQ(vide.Element(5), nullptr);
    EXPECT_EQ(vide.AjouteElement(), nullptr);
    EXPECT_EQ(vide.Capacite(), 0u);
    EXPECT_EQ(vide.GetNombre(), 0u);

    NCTab<int> petit(3, 2);
    // Index 7 does not fit the preset of 3, so nothing is allocated. Once index 2 has created the
    // 3 slots, the same index succeeds: 3 + 2 + 2 + 2 = 9.
    EXPECT_EQ(petit.Element(7), nullptr);
    EXPECT_EQ(petit.Capacite(), 0u);
    ASSERT_NE(petit.Element(2), nullptr);
    EXPECT_EQ(petit.Capacite(), 3u);
    // With storage, growth goes on by the step.
    *petit.Element(7) = 1;
    EXPECT_EQ(petit.Capacite(), 9u);
}

TEST(NCTab, DimensionneToZeroGivesOneSlot)
{
    NCTab<int> t(0, 5);
    t.Dimensionne(0);
    EXPECT_EQ(t.Capacite(), 1u);
    // The preset records the 0 asked for although one slot was allocated, so it can be smaller
    // than the capacity.
    EXPECT_EQ(t.GetTaillePreset(), 0u);
    EXPECT_EQ(t.GetPas(), 5u);
}

TEST(NCTab, DimensionneKeepsStorageLargeEnough)
{
    NCTab<int> t;
    t.Dimensionne(8);
    *t.Element(2) = 4;
    int* avant = t.GetElements();
    // A smaller request keeps the array and its values but still sets the count to 0.
    t.Dimensionne(5);
    EXPECT_EQ(t.GetElements(), avant);
    EXPECT_EQ(t.GetNombre(), 0u);
    EXPECT_EQ(t.Capacite(), 8u);
    EXPECT_EQ(t.GetElements()[2], 4);
    // 20 exceeds the 8 slots, so the array is replaced and avant must not be used after this.
    t.Dimensionne(20);
    EXPECT_EQ(t.Capacite(), 20u);
    EXPECT_EQ(t.GetTaillePreset(), 20u);
}

TEST(NCTab, RedimensionneKeepsCountAndValues)
{
    NCTab<CString> t(2, 0);
    t.Dimensionne(2);
    *t.AjouteElement() = "a";
    *t.AjouteElement() = "b";
    // Unlike Dimensionne, this keeps the count, and it enlarges the table even with a step of 0.
    t.Redimensionne(5);
    EXPECT_EQ(t.Capacite(), 5u);
    EXPECT_EQ(t.GetNombre(), 2u);
    EXPECT_EQ(*t.Element(1), "b");
    t.Redimensionne(3); // below the capacity: nothing changes
    EXPECT_EQ(t.Capacite(), 5u);
    EXPECT_EQ(*t.Element(0), "a");

    NCTab<int> vide;
    // Without storage, a request for 0 allocates nothing here, whereas Dimensionne(0) makes one
    // slot.
    vide.Redimensionne(0);
    EXPECT_EQ(vide.Capacite(), 0u);
    vide.Redimensionne(6);
    EXPECT_EQ(vide.Capacite(), 6u);
    EXPECT_EQ(vide.GetTaillePreset(), 6u);
    EXPECT_EQ(vide.GetNombre(), 0u);
}

TEST(NCTab, SupprimeShiftsDownAndLeavesTheLastSlot)
{
    NCTab<CString> t(3, 0);
    t.Dimensionne(3);
    for (const char* s : {"a", "b", "c"}) *t.AjouteElement() = s;
    EXPECT_EQ(t.Supprime(1), 2u);
    EXPECT_EQ(*t.Element(0), "a");
    EXPECT_EQ(t.GetElements()[1], "c");
    // The shift copies "c" down and does not clear slot 2, which now lies past the count.
    EXPECT_EQ(t.GetElements()[2], "c");
    EXPECT_EQ(t.GetNombre(), 2u);
    // An index past the count removes nothing.
    EXPECT_EQ(t.Supprime(5), 2u);
    EXPECT_EQ(t.GetElements()[1], "c");
    EXPECT_EQ(t.Supprime(1), 1u);
    EXPECT_EQ(t.Supprime(0), 0u);
    // On an empty table the unsigned count stays at 0 and does not wrap.
    EXPECT_EQ(t.Supprime(0), 0u);
}

TEST(NCTab, RAZKeepsStorageAndOldValues)
{
    NCTab<int> t(4, 0);
    t.Dimensionne(4);
    *t.AjouteElement() = 11;
    *t.AjouteElement() = 12;
    t.RAZ();
    EXPECT_EQ(t.GetNombre(), 0u);
    EXPECT_EQ(t.Capacite(), 4u);
    // A reused slot still holds its old value, so whoever appends after RAZ has to assign it.
    EXPECT_EQ(*t.AjouteElement(), 11);
    t.Vide();
    EXPECT_EQ(t.Capacite(), 0u);
    EXPECT_EQ(t.GetElements(), nullptr);
    // Vide frees the array but keeps the preset.
    EXPECT_EQ(t.GetTaillePreset(), 4u);
}

TEST(NCTab, RemplitAssignsTheCapacityWithoutCounting)
{
    NCTab<int> t(6, 0);
    t.Dimensionne(6);
    *t.AjouteElement() = 1;
    t.Remplit(3);
    EXPECT_EQ(t.GetNombre(), 1u);
    for (UINT i = 0; i < 6; ++i) EXPECT_EQ(t.GetElements()[i], 3) << i;
}

TEST(NCTab, CopyOfAStepZeroTableGetsStep100)
{
    NCTab<int> t(3, 0);
    t.Dimensionne(3);
    for (int i = 0; i < 3; ++i) *t.Element(UINT(i)) = i + 1;
    NCTab<int> c;
    c = t;
    // The source's step of 0 is not carried over, so the copy can grow where the source answers
    // null.
    EXPECT_EQ(c.GetPas(), 100u);
    EXPECT_EQ(c.GetTaillePreset(), 3u);
    ASSERT_EQ(c.GetNombre(), 3u);
    EXPECT_EQ(*c.Element(2), 3);
    EXPECT_NE(c.Element(3), nullptr); // the copy grows

    NCTab<int> d(t);
    EXPECT_EQ(d.GetPas(), 100u);
    EXPECT_EQ(*d.Element(0), 1);
}

TEST(NCTab, AssignmentIntoLargerStorageKeepsStepAndStorage)
{
    NCTab<int> t(2, 0);
    t.Dimensionne(2);
    *t.AjouteElement() = 5;
    NCTab<int> c(10, 7);
    c.Dimensionne(10);
    int* avant = c.GetElements();
    c = t;
    // One element fits in the 10 slots already there, so neither the array nor the step of 7
    // changes.
    EXPECT_EQ(c.GetElements(), avant);
    EXPECT_EQ(c.GetPas(), 7u);
    EXPECT_EQ(c.GetNombre(), 1u);
    EXPECT_EQ(*c.Element(0), 5);
    // Self-assignment must not lose the element.
    c = c;
    EXPECT_EQ(c.GetNombre(), 1u);
}

TEST(NCTab, AssignmentOfATableSizedToZeroStaysInsideStorage)
{
    NCTab<CString> t(0, 0);
    t.Dimensionne(0);
    *t.Element(0) = "seul";
    NCTab<CString> c;
    // The source has a preset of 0 but one counted element. Sizing the copy from the preset alone
    // would leave no room for it.
    c = t;
    ASSERT_EQ(c.GetNombre(), 1u);
    EXPECT_GE(c.Capacite(), 1u);
    EXPECT_EQ(*c.Element(0), "seul");
}

TEST(NCTab, NestedTablesAreCopiedLevelByLevel)
{
    NCTab<NCTab<CString>> t(2, 0);
    t.Dimensionne(2);
    // Asking for row 1 also counts row 0, which stays an empty table and is copied as such.
    NCTab<CString>* ligne = t.Element(1);
    ligne->Dimensionne(2);
    *ligne->Element(0) = "x";
    *ligne->Element(1) = "y";
    NCTab<NCTab<CString>> c;
    c = t;
    *t.Element(1)->Element(0) = "changed";
    // The source was changed after the copy, so an inner array shared by both tables would show
    // "changed" below.
    ASSERT_EQ(c.GetNombre(), 2u);
    ASSERT_EQ(c.Element(1)->GetNombre(), 2u);
    EXPECT_EQ(*c.Element(1)->Element(0), "x");
    EXPECT_EQ(*c.Element(1)->Element(1), "y");
    EXPECT_EQ(c.Element(0)->GetNombre(), 0u);
}

TEST(NCTab, ConstAccessStopsAtTheCount)
{
    NCTab<int> t(4, 0);
    t.Dimensionne(4);
    *t.AjouteElement() = 8;
    const NCTab<int>& lu = t;
    ASSERT_NE(lu.Acces(0), nullptr);
    EXPECT_EQ(*lu.Acces(0), 8);
    // Slot 1 is within the capacity of 4 but past the count. Acces answers null and leaves the
    // count as it was.
    EXPECT_EQ(lu.Acces(1), nullptr);
    EXPECT_EQ(t.GetNombre(), 1u);
}

// An element type over the default new alignment, which counts its living copies (from
// whichever thread builds them).
struct alignas(64) Compte {
    // Atomic because two threads construct elements at the same time in the test below.
    static inline std::atomic<int> vivants = 0;
    int valeur = 7;
    Compte() noexcept { ++vivants; }
    Compte(const Compte& autre) noexcept : valeur(autre.valeur) { ++vivants; }
    Compte& operator=(const Compte&) = default;
    ~Compte() { --vivants; }
};

TEST(NCTab, DimensionnePartageBuildsEveryElementOnTheRangesItIsHanded)
{
    Compte::vivants = 0;
    {
        NCTab<Compte> t(0, 10);
        // The callback receives the number of elements and a function that builds a range, start
        // included and end excluded. It chooses the threads, but its ranges must cover 0 to n
        // once: here 4 to 10 on the new thread and 0 to 4 on this one.
        t.DimensionnePartage(10, [&](UINT n, auto construit) {
            std::thread autre([&] { construit(4, n); });
            construit(0, 4);
            // The join has to come before the callback returns: the thread uses construit and n by
            // reference, and the table counts on all its elements being built.
            autre.join();
        });
        EXPECT_EQ(t.Capacite(), 10u);
        // The elements are constructed but not counted, as after Dimensionne.
        EXPECT_EQ(t.GetNombre(), 0u);
        EXPECT_EQ(Compte::vivants, 10);
        // An alignment of 64 is more than plain new has to give, so the array needs an aligned
        // allocation.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t.GetElements()) % 64, 0u);
        for (UINT i = 0; i < 10; ++i) EXPECT_EQ(t.GetElements()[i].valeur, 7);

        // Storage large enough stays as it is, without a new build.
        t.GetElements()[2].valeur = 3;
        bool appele = false;
        // 6 fits in the 10 slots, so the callback is not run.
        t.DimensionnePartage(6, [&](UINT, auto) { appele = true; });
        EXPECT_FALSE(appele);
        EXPECT_EQ(t.GetElements()[2].valeur, 3);

        // Growth past the storage keeps the values and destroys the old array.
        *t.AjouteElement() = Compte();
        t.Redimensionne(30);
        // The 30 new elements are alive and the 10 old ones are gone, as is the temporary assigned
        // above.
        EXPECT_EQ(Compte::vivants, 30);
        EXPECT_EQ(t.GetElements()[2].valeur, 3);
        EXPECT_EQ(t.GetNombre(), 1u);
    }
    // Back at 0 once the table has left its scope: as many destructions as constructions,
    // whichever thread built the element.
    EXPECT_EQ(Compte::vivants, 0);
}
