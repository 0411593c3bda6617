// The plan's comparison through the kit: without a Z-buffer run, a live kit session paints its
// stock in the bands that the Z-buffer comparison's deviation map gives the same stock and part.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/kit/tests/ImageKitEssai.h"
#include "engines/simulation/NCSimuComparaison.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "engines/zbuffer/solid/ZBSolid.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/settings/NCComparParam.h"

namespace {

using RGB = essai::ImageKit::RGB;

// A 16 x 8 x 5 stock over a part of four 4 mm steps along x: 3 high (2 mm of excess), 4.5
// (0.5 mm, on a band limit), 4.8 (0.2 mm) and 6 (1 mm of material missing).
const float kHauteurs[4] = {3.0f, 4.5f, 4.8f, 6.0f};
constexpr int kLargeur = 64, kHauteur = 32; // the Z-buffer grid, 4 pixels a millimetre

RGB Octets(const NCCouleurBase& c)
{
    return {int(std::lround(255 * c.GetRouge())), int(std::lround(255 * c.GetVert())),
            int(std::lround(255 * c.GetBleu()))};
}

// The in-tolerance colour: the user's palette colour 34.
NCCouleurBase Tolerance()
{
    return PreferencesCourantes && PreferencesCourantes->GetPalette()
               ? PreferencesCourantes->GetPalette()->GetCouleur(34)
               : NCCouleurBase();
}

// The kit session of that mode with the stock and the part, the part made as the union of its
// steps (the later ones reaching beyond the first pair), and the plan's comparison settings.
struct SessionKit {
    NCKitDexel kit;
    NCMessageErreur erreur;
    NCGamme gamme;
    NCGamme* ancienne = GetGammeCourante();
    int session = -1;

    explicit SessionKit(int mode)
    {
        MWFuncsLib& lib = GetMWFuncsLib();
        lib.SetKit(&kit);
        lib.SetErreurRun(&erreur);
        SetGammeCourante(&gamme);
        gamme.SetGammeSimulation(new NCGammeSimulation);
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.25));
        LtPrimitive brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 16, 0, 8, 0, 5}}, LI_SOLIDE_BRUT);
        LtPrimitive piece = nullptr;
        for (int i = 0; i < 4; ++i) {
            LtPrimitive marche = kit.LiPrimitiveCreateBoxSolid(
                LtBornes{{4.0f * float(i), 4.0f * float(i + 1), 0, 8, 0, kHauteurs[i]}}, LI_SOLIDE_COMPARAISON);
            if (!piece)
                piece = marche;
            else
                kit.LiPrimitiveSolidUnion(piece, marche);
        }
        lib.SetBoite(0, 0, 0, 16, 8, 6, 0);
        lib.AlloueBruts(1);
        lib.SetBrut(0, brut);
        lib.AllouePieces(1);
        lib.SetPiece(0, piece);
        lib.ConstruitListeSession();
        session = lib.CreeSession(mode);
        // Ten colours apart, so that every band shows.
        NCComparParam& p = *gamme.GetComparParam();
        for (int i = 0; i < NCComparParam::NOMBRE_COULEURS; ++i)
            *p.GetTableCouleurs()->Element(UINT(i)) =
                NCCouleur(BYTE(25 * i), BYTE(250 - 25 * i), BYTE(i % 2 ? 200 : 40));
    }
    ~SessionKit()
    {
        GetMWFuncsLib().Termine();
        GetMWFuncsLib().SetKit(nullptr);
        GetMWFuncsLib().SetErreurRun(nullptr);
        SetGammeCourante(ancienne);
    }
    // The kit's picture seen from above, 4 pixels a millimetre.
    essai::ImageKit image{16, 8};
    std::vector<BYTE> Image() { return image.Rend(kit); }
};

// The Z-buffer comparison's deviation map of the same stock and part, viewed from above.
struct ComparaisonZb {
    ZBSolid brut, piece;
    NCImageProfondeur image;
    NCObjetCol objetBrut, marches[4];

    ComparaisonZb()
    {
        const NCRepere3D echelle(NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(0, 4, 0),
                                 NCVecteur3D(0, 0, 4));
        for (ZBSolid* s : {&brut, &piece}) s->Dimensionne(nullptr, 0, echelle, kLargeur, kHauteur, 0, 0);
        objetBrut.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(16, 8, 5));
        brut.AjouteObjet(&objetBrut, NCRepere3D(), 0);
        for (int i = 0; i < 4; ++i) {
            marches[i].ConstruireBoite(NCVecteur3D(4.0f * float(i), 0, 0),
                                       NCVecteur3D(4.0f * float(i + 1), 8, kHauteurs[i]));
            piece.AjouteObjet(&marches[i], NCRepere3D(), 0);
        }
        image.Dimensionne(kLargeur, kHauteur);
        for (float& p : image.profondeurs) p = 100000.0f;
        brut.CalculeEcarts(piece, image);
    }
    float Ecart(double x, double y) { return brut.GetEcarts()[size_t(int(x * 4)) + kLargeur * size_t(int(y * 4))]; }
};

} // namespace

TEST(ComparaisonKit, TheKitRouteShowsTheBandsOfTheZBufferComparison)
{
    ComparaisonZb zb;
    struct Cas {
        int session, mode;
        const char* nom;
    };
    for (const Cas& c : {Cas{3, 1, "multi-cut, by distances"}, Cas{1, 1, "solid engine, by distances"},
                         Cas{3, 0, "multi-cut, by tolerance"}}) {
        SessionKit kit(c.session);
        ASSERT_EQ(kit.session, 0) << c.nom;
        NCComparParam& parametres = *kit.gamme.GetComparParam();
        parametres.SetMode(c.mode);
        parametres.SetPas(0.5f);
        // Limits a cell or more from every step's deviation but the 0.5 mm one, which lies on
        // limit 2: a deviation on a limit belongs to the band under it.
        const float bornes[NCComparParam::NOMBRE_BORNES] = {3, 1, 0.5f, 0.3f, 0.1f, 0, -0.3f, -0.6f, -1.5f, -2, -3};
        for (int i = 0; i < NCComparParam::NOMBRE_BORNES; ++i) parametres.SetBorne(i, bornes[i]);

        NCSimuComparaison comparaison;
        ASSERT_TRUE(comparaison.Calcule(kit.gamme, parametres, nullptr)) << c.nom;
        const std::vector<BYTE> image = kit.Image();
        ASSERT_FALSE(image.empty()) << "no off-screen OpenGL";
        // The middle of each step, away from its edges.
        for (double x : {1.5, 2.0, 5.5, 6.0, 9.5, 10.0, 13.5, 14.0})
            for (double y : {2.0, 6.0}) {
                const float ecart = zb.Ecart(x, y);
                RGB attendu = Octets(parametres.GetCouleurEcart(ecart).GetCouleurBase());
                // By tolerance the Z-buffer shows the excess and the gouge in colours 0 and 9;
                // the kit shows the deviations within the step in the tolerance colour.
                if (c.mode == 0)
                    attendu = ecart > 0.5f     ? Octets(parametres.GetCouleur(0).GetCouleurBase())
                              : ecart <= -0.5f ? Octets(parametres.GetCouleur(9).GetCouleurBase())
                                               : Octets(Tolerance());
                EXPECT_EQ(kit.image.Pixel(image, x, y), attendu)
                    << c.nom << " at " << x << "," << y << ": deviation " << ecart;
            }
        // Cleared, the stock shows its own colour everywhere.
        comparaison.Efface();
        const std::vector<BYTE> efface = kit.Image();
        const RGB propre = kit.image.Pixel(efface, 2, 2);
        EXPECT_NE(propre, kit.image.Pixel(image, 2, 2)) << c.nom;
        for (double x : {6.0, 10.0, 14.0}) EXPECT_EQ(kit.image.Pixel(efface, x, 2), propre) << c.nom << " at " << x;
    }
}

TEST(ComparaisonKit, WithoutAKitSessionNothingIsCompared)
{
    NCKitDexel kit;
    GetMWFuncsLib().SetKit(&kit);
    NCGamme gamme;
    NCComparParam parametres;
    NCSimuComparaison comparaison;
    EXPECT_FALSE(comparaison.Calcule(gamme, parametres, nullptr));
    GetMWFuncsLib().SetKit(nullptr);
}
