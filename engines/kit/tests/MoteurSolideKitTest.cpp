#include "engines/kit/MoteurSolideKit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engines/kit/NCObjetLw.h"
#include "scene/sets/NCMoteurSolide.h"
#include "scene/sets/NCObjetElement.h"

namespace {

// With the kit's engine, a closed mesh makes a valid solid and an open one does not; a kit
// body object duplicates into a plain collision object.
TEST(MoteurSolideKit, ClosedMeshesMakeSolidsAndOpenOnesDoNot)
{
    InstalleMoteurSolideKit();
    EXPECT_EQ(GetMoteurSolide(), &GetMoteurSolideKit());
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    EXPECT_TRUE(TesteCorpsSolide(&boite, 0.1f));

    NCObjetCol ouvert;
    ouvert.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    NCCollisionFixe* piece = ouvert.GetListeCollisionFixe()->Element(0);
    ASSERT_GT(piece->m_nNbFaces, 1);
    piece->m_nNbFaces -= 1; // a face less: the surface no longer closes
    EXPECT_FALSE(TesteCorpsSolide(&ouvert, 0.1f));
    SetMoteurSolide(nullptr);

    NCObjetLw lw;
    EXPECT_EQ(lw.ConstruitCorps(nullptr, 0.1f, 1, 3), nullptr);
    std::unique_ptr<NCObjetGraphique> copie(lw.Dupliquer());
    EXPECT_EQ(dynamic_cast<NCObjetLw*>(copie.get()), nullptr);
}

} // namespace
