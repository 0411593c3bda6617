// The kit layer's comparison colours in the multi-cut and rapid-cut sessions: the plan's
// comparison settings become bands that the kit's own picture of the stock shows by the
// stock's distance to its part.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/kit/tests/ImageKitEssai.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "scene/settings/NCComparParam.h"

namespace {

using RGB = essai::ImageKit::RGB;

// A 12 x 8 x 5 stock over a 12 x 8 x 3 part, with a slot cut 1 mm into the part along y = 4
// from x = 5 to 7 by a cutter of radius 3, in a kit session of the given mode.
struct AtelierComparaison {
    NCKitDexel kit;
    MWFuncsLib lib;
    NCMessageErreur erreur;
    NCGamme gamme;
    NCGamme* ancienne = GetGammeCourante();

    explicit AtelierComparaison(int mode)
    {
        lib.SetKit(&kit);
        lib.SetErreurRun(&erreur);
        GetMWFuncsLib().SetKit(&kit);
        SetGammeCourante(&gamme);
        gamme.SetGammeSimulation(new NCGammeSimulation);
        // Cells of about 0.5 mm in both sessions: the rapid cut's resolution would make them
        // far finer, the memory budget keeps them coarse.
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.5));
        kit.LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(0.44));
        LtPrimitive brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 12, 0, 8, 0, 5}}, LI_SOLIDE_BRUT);
        LtPrimitive piece = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 12, 0, 8, 0, 3}}, LI_SOLIDE_COMPARAISON);
        lib.SetBoite(0, 0, 0, 12, 8, 5, 0);
        lib.AlloueBruts(1);
        lib.SetBrut(0, brut);
        lib.AllouePieces(1);
        lib.SetPiece(0, piece);
        lib.ConstruitListeSession();
        session = lib.CreeSession(mode);
        LtPrimitive outil = kit.LiPrimitiveCreateFlatEndTool(30, 3);
        kit.LiMuToolSelect(outil);
        kit.LiMuToolSetPosition(LtPoint{5, 4, 2});
        kit.LiMuToolDoLinearCut(LtPoint{7, 4, 2}, LtPoint{0, 0, 1});
    }
    ~AtelierComparaison()
    {
        lib.Termine();
        GetMWFuncsLib().SetKit(nullptr);
        SetGammeCourante(ancienne);
    }
    // The plan's settings by tolerance: below -0.5 mm a gouge, within 0.5 mm on the part,
    // above it an excess, each in a colour of its own.
    NCComparParam& Parametres()
    {
        NCComparParam& p = *gamme.GetComparParam();
        p.SetMode(0);
        p.SetPas(0.5f);
        *p.GetTableCouleurs()->Element(0) = NCCouleur(BYTE(255), BYTE(0), BYTE(0));
        *p.GetTableCouleurs()->Element(9) = NCCouleur(BYTE(0), BYTE(0), BYTE(255));
        return p;
    }
    // The kit's picture seen from above, 4 pixels a millimetre.
    std::vector<BYTE> Image() { return image.Rend(kit); }

    int session = -1;
    essai::ImageKit image{12, 8};
};

} // namespace

TEST(ComparaisonKit, TheLiveSessionsPaintTheStockByItsDistanceToThePart)
{
    struct Cas {
        int mode;
        void (MWFuncsLib::*applique)();
        void (MWFuncsLib::*autre)();
        const char* nom;
    };
    for (const Cas& c :
         {Cas{3, &MWFuncsLib::AppliqueComparaisonMultiCut, &MWFuncsLib::AppliqueComparaisonRealVision, "multi-cut"},
          Cas{2, &MWFuncsLib::AppliqueComparaisonRealVision, &MWFuncsLib::AppliqueComparaisonMultiCut, "rapid cut"}}) {
        AtelierComparaison a(c.mode);
        ASSERT_EQ(a.session, 0) << c.nom;
        const std::vector<BYTE> avant = a.Image();
        ASSERT_FALSE(avant.empty()) << "no off-screen OpenGL";
        const RGB brut = a.image.Pixel(avant, 1, 7.5);
        EXPECT_NE(brut, (RGB{255, 255, 255})) << c.nom << ": the stock is drawn";
        EXPECT_EQ(a.image.Pixel(avant, 6, 4), brut) << c.nom << ": one colour before a comparison";

        a.Parametres();
        (a.lib.*c.autre)();
        EXPECT_EQ(a.image.Pixel(a.Image(), 1, 7.5), brut) << c.nom << ": the other session's colours";
        (a.lib.*c.applique)();
        ASSERT_EQ(a.lib.GetNbSeuils(), 3) << c.nom;
        const std::vector<BYTE> apres = a.Image();
        EXPECT_EQ(a.image.Pixel(apres, 1, 7.5), (RGB{255, 0, 0})) << c.nom << ": the top 2 mm over the part";
        EXPECT_EQ(a.image.Pixel(apres, 6, 4), (RGB{0, 0, 255})) << c.nom << ": the slot 1 mm in";

        // Applied at every render: the same colours keep their materials, a new colour shows.
        const std::vector<LtMaterial> materiaux = a.lib.GetCouleursComparaison();
        (a.lib.*c.applique)();
        EXPECT_EQ(a.lib.GetCouleursComparaison(), materiaux) << c.nom;
        *a.gamme.GetComparParam()->GetTableCouleurs()->Element(0) = NCCouleur(BYTE(0), BYTE(255), BYTE(0));
        (a.lib.*c.applique)();
        EXPECT_EQ(a.image.Pixel(a.Image(), 1, 7.5), (RGB{0, 255, 0})) << c.nom;
    }
}
