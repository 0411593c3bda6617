#include "engines/kit/MoteurSolideKit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engines/kit/NCObjetLw.h"
#include "scene/sets/NCMoteurSolide.h"
#include "scene/sets/NCObjetElement.h"

namespace {

// Without a kit linked in, the kit's engine refuses every body: CAD elements fail validation
// (and keep no flag), boxes still pass.
TEST(MoteurSolideKit, WithoutAKitOnlyBoxesAndCylindersValidate)
{
    ASSERT_FALSE(NCObjetLw::IsKitDisponible());
    InstalleMoteurSolideKit();
    EXPECT_EQ(GetMoteurSolide(), &GetMoteurSolideKit());
    NCObjetCol objet;
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    EXPECT_FALSE(TesteCorpsSolide(&objet, 0.1f));
    EXPECT_FALSE(RepareCorpsSolide(&objet, 0, 0.1f));

    NCObjetElement cao;
    cao.SetType(NCObjetElement::TYPE_PIECE);
    cao.GetObjetCol()->ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    EXPECT_FALSE(cao.Valide(0.1f, false));
    EXPECT_FALSE(cao.ConstruitApprox());
    EXPECT_FALSE(cao.IsApproxCorrect());
    NCObjetElement boite;
    boite.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    EXPECT_TRUE(boite.Valide(0.1f, false));
    SetMoteurSolide(nullptr);

    NCObjetLw lw;
    EXPECT_EQ(lw.ConstruitCorps(nullptr, 0.1f, 1, 3), nullptr);
    std::unique_ptr<NCObjetGraphique> copie(lw.Dupliquer());
    EXPECT_EQ(dynamic_cast<NCObjetLw*>(copie.get()), nullptr);
}

} // namespace
