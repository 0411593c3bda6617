#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "geometry/polyhedra/AreneEntites.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCTableEntites.h"

namespace NCPolyTool {
namespace {

TEST(AreneEntites, ResizedStorageKeepsItsBytesAndFreedStorageIsReused)
{
    auto* a = static_cast<unsigned char*>(AreneEntites::Alloue(10000));
    auto* b = static_cast<unsigned char*>(AreneEntites::Alloue(3000));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 4096, 0u);
    for (int i = 0; i < 10000; ++i) EXPECT_EQ(a[i], 0) << i;
    for (int i = 0; i < 10000; ++i) a[i] = static_cast<unsigned char>(i * 7);
    // Grown past the next piece: the pages move; shrunk: they stay.
    a = static_cast<unsigned char*>(AreneEntites::Realloue(a, 200000));
    bool egaux = true;
    for (int i = 0; i < 10000; ++i) egaux = egaux && a[i] == static_cast<unsigned char>(i * 7);
    EXPECT_TRUE(egaux);
    EXPECT_EQ(a[199999], 0);
    unsigned char* reduit = static_cast<unsigned char*>(AreneEntites::Realloue(a, 5000));
    EXPECT_EQ(reduit, a);
    EXPECT_EQ(a[4999], static_cast<unsigned char>(4999 * 7));
    // A freed piece serves again, its pages fresh.
    std::memset(b, 0xff, 3000);
    AreneEntites::Libere(b);
    auto* c = static_cast<unsigned char*>(AreneEntites::Alloue(3000));
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(AreneEntites::Realloue(c, 0), nullptr);
    AreneEntites::Libere(a);
    EXPECT_EQ(AreneEntites::Alloue(0), nullptr);
}

TEST(AreneEntites, LinksReadBackTheirEntityAcrossTableGrowth)
{
    NCTableEntites<NCFacette> table(0, 4);
    table.Dimensionne(2);
    NCFacette* f = table.AjouteElement();
    NCFacette* g = table.AjouteElement();
    f->voisines[1] = g;
    g->voisines[0] = f;
    EXPECT_EQ(static_cast<NCFacette*>(f->voisines[1]), g);
    EXPECT_EQ(f->voisines[0], nullptr);
    EXPECT_FALSE(f->voisines[2]);
    EXPECT_TRUE(f->voisines[1] == g && g->voisines[0] == f);
    // A growth where the table lies moves its entities: a link into the table names the old
    // address, which the owner re-points by the distance, as with a pointer.
    const std::uintptr_t ancien = table.Etend(5000);
    NCFacette* h = table.GetElements();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(static_cast<NCFacette*>(h[0].voisines[1])), ancien + sizeof(NCFacette));
    NCFacette copie = h[1];
    EXPECT_EQ(static_cast<NCFacette*>(copie.voisines[0]), static_cast<NCFacette*>(h[1].voisines[0]));
}

TEST(AreneEntitesDeathTest, ALinkToAnEntityOutsideTheStorageStops)
{
    NCTableEntites<NCFacette> table(0, 4);
    table.Dimensionne(1);
    NCFacette* f = table.AjouteElement();
    NCFacette dehors;
    EXPECT_DEATH(f->voisines[0] = &dehors, "outside the entities' storage");
}

} // namespace
} // namespace NCPolyTool
