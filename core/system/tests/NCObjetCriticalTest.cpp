/*
 * Checks that the lock is recursive for its holder, excludes other threads, and is not shared with
 * a copy. Attempts are made from a second thread, since the holder's own attempt would succeed.
 */
#include "core/system/NCObjetCritical.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(NCObjetCritical, HolderTakesItAgainAndReleasesAsOften)
{
    NCObjetCritical objet;
    EXPECT_EQ(objet.Verrouille(), 0);
    EXPECT_EQ(objet.Verrouille(), 0);
    EXPECT_EQ(objet.Deverrouille(), 0);

    bool prisAilleurs = true;
    std::thread([&] { prisAilleurs = objet.EssaieVerrouille(); }).join();
    EXPECT_FALSE(prisAilleurs) << "still held once";

    EXPECT_EQ(objet.Deverrouille(), 0);
    std::thread([&] {
        prisAilleurs = objet.EssaieVerrouille();
        // Released by the thread that took it, as a critical section belongs to its owning thread.
        if (prisAilleurs) objet.Deverrouille();
    }).join();
    EXPECT_TRUE(prisAilleurs);
}

TEST(NCObjetCritical, ExcludesOtherThreads)
{
    NCObjetCritical objet;
    long compte = 0;
    auto travail = [&] {
        for (int i = 0; i < 20000; ++i) {
            objet.Verrouille();
            // Read and write are separate steps; without the lock, two threads could read the same
            // value and lose an increment.
            long lu = compte;
            compte = lu + 1;
            objet.Deverrouille();
        }
    };
    std::thread a(travail), b(travail);
    a.join();
    b.join();
    EXPECT_EQ(compte, 40000);
}

TEST(NCObjetCritical, CopyHasItsOwnLock)
{
    NCObjetCritical original;
    // Held during the copy and the attempt, so a shared lock would make the attempt fail.
    original.Verrouille();
    NCObjetCritical copie(original);
    bool pris = false;
    std::thread([&] {
        pris = copie.EssaieVerrouille();
        if (pris) copie.Deverrouille();
    }).join();
    EXPECT_TRUE(pris);
    original.Deverrouille();
}
