// Display and collision objects of assemblies: bodies of each family, lazy rebuilding,
// placement in the stack, colours and display types, and drawing one assembly.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/objects/tests/VueEclairee.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/NCOutilTourAttachementPrismatique.h"
#include "tools/kinds/NCOutilTourRallongeStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilTournage.h"
#include "scene/gl/NCGL.h"

namespace {

// Two opposite corners of a box parallel to the axes; min holds the smallest coordinates and max
// the largest.
struct Boite {
    NCVecteur3D min, max;
};

// The last argument, false, asks for the extents in the object's own axes, without its placement.
// The stack test passes true to get them in the spindle's axes. The check does not stop the test,
// so a failure here is reported and the caller goes on.
Boite BoiteDe(NCObjetCol& objet)
{
    Boite b;
    EXPECT_TRUE(objet.GetExtremites(b.min, b.max, false));
    return b;
}

// The tolerance is left to the caller because round bodies are made of flat facets and can fall
// slightly short of their nominal radius, while flat ones match closely.
void VerifieBoite(const Boite& b, const NCVecteur3D& min, const NCVecteur3D& max, float tolerance)
{
    EXPECT_NEAR(b.min.x, min.x, tolerance);
    EXPECT_NEAR(b.min.y, min.y, tolerance);
    EXPECT_NEAR(b.min.z, min.z, tolerance);
    EXPECT_NEAR(b.max.x, max.x, tolerance);
    EXPECT_NEAR(b.max.y, max.y, tolerance);
    EXPECT_NEAR(b.max.z, max.z, tolerance);
}

// The body a static part builds on its own.
Boite Corps(NCOutil* partie)
{
    // The function takes over the part and deletes it, so a caller must finish reading its values
    // before the call. The part has to be an NCOutilStatic, since the result of the cast is used
    // directly.
    NCObjetCol objet;
    dynamic_cast<NCOutilStatic*>(partie)->AjouteGeometrie(&objet);
    EXPECT_FALSE(objet.EstVide());
    delete partie;
    return BoiteDe(objet);
}

} // namespace

TEST(AffichageOutils, MillingToolIsRevolvedAndHangsBelowTheSpindle)
{
    NCOutilLib lib;
    NCOutilLibElement* element = lib.AjouteOutil(CreeOutil(1, 0));
    NCVecteur3D min, max;
    ASSERT_TRUE(lib.GetBoiteElement(0, min, max));
    EXPECT_NEAR(max.x, 20.0f, 1e-3);
    // A body of revolution is made of flat facets, and no vertex has to fall exactly on the -x
    // side. Hence a limit here, where the +x side is compared with the radius itself.
    EXPECT_GT(min.x, -20.01f);
    EXPECT_NEAR(min.z, -100.0f, 1e-3);
    EXPECT_NEAR(max.z, 0.0f, 1e-3);
    NCObjetCol* objet = element->GetObjetGraphiqueOutil(false);
    ASSERT_NE(objet, nullptr);
    // The object itself stays in the tool's own axes; only its frame places it.
    const Boite propre = BoiteDe(*objet);
    EXPECT_NEAR(propre.min.z, 0.0f, 1e-3);
    EXPECT_NEAR(propre.max.z, 100.0f, 1e-3);
}

// The display is emptied by hand to serve as a witness: if the next call rebuilt it, it would be
// filled again. It stays empty until the library's tolerance changes, and that change alone makes
// the following call rebuild it.
TEST(AffichageOutils, DisplayIsRebuiltOnlyWhenATolerancesChanged)
{
    NCOutilLib lib;
    NCOutilLibElement* element = lib.AjouteOutil(CreeOutil(1, 0));
    element->SetAttachement(CreeOutil(32, 2));
    NCObjetCol* attachement = element->GetObjetGraphiqueAttachement(true);
    ASSERT_NE(attachement, nullptr);
    ASSERT_FALSE(attachement->EstVide());
    attachement->Vider();
    EXPECT_EQ(element->GetObjetGraphiqueAttachement(true), attachement);
    EXPECT_TRUE(attachement->EstVide()) << "nothing changed: not rebuilt";
    lib.SetToleranceOutilCAORevol(lib.GetToleranceOutilCAORevol() * 2.0f);
    EXPECT_FALSE(element->GetObjetGraphiqueAttachement(true)->EstVide()) << "library tolerance changed";
    EXPECT_EQ(element->GetObjetGraphiqueRallonge(true), nullptr) << "no extension";
}

// Counting down from the spindle: 60 for the holder, 60 for the extension, the gap of 5 and 100
// for the tool give 225, so the lowest point is at z = -225. The largest x is 40, beyond the
// tool's radius of 20, so it comes from the bodies above it.
TEST(AffichageOutils, StackPlacesExtensionAndHolderAboveTheTool)
{
    NCOutilLibElement element;
    element.SetOutils(CreeOutil(1, 0), CreeOutil(32, 1), CreeOutil(32, 2));
    element.SetDiffAccroche0(5.0f);
    element.MetAJourObjetsGraphiques(NCCouleur(), NCCouleur(), NCCouleur(), NCCouleur());
    // Heights from the spindle down: holder 0 .. -60, extension -60 .. -120, gap 5, tool.
    NCVecteur3D min, max;
    ASSERT_TRUE(element.GetBoite(min, max));
    EXPECT_NEAR(max.z, 0.0f, 1e-3);
    EXPECT_NEAR(min.z, -225.0f, 1e-3);
    NCVecteur3D a, b;
    // Here true applies the object's placement, which gives the extension's heights in the stack
    // rather than in its own axes.
    ASSERT_TRUE(element.GetObjetGraphiqueRallonge(false)->GetExtremites(a, b, true));
    EXPECT_NEAR(a.z, -120.0f, 1e-3);
    EXPECT_NEAR(b.z, -60.0f, 1e-3);
    EXPECT_NEAR(max.x, 40.0f, 1e-3);
}

// The thickness of 3 runs along y, from 0 to 3, and the inverted view moves it to the other side,
// from -3 to 0. A clearance angle changes neither the thickness nor the outline of the near face,
// so the box stays the same in x and z.
TEST(AffichageOutils, InsertIsExtrudedAlongItsThickness)
{
    struct Cas {
        bool inverse;
        float depouille;
        float ymin, ymax;
    };
    for (const Cas& c : {Cas{false, 0.0f, 0.0f, 3.0f}, Cas{true, 0.0f, -3.0f, 0.0f}, Cas{false, 0.2f, 0.0f, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << c.inverse << " " << c.depouille);
        NCOutilLib lib;
        NCOutil* plaquette = CreeOutil(14, 0);
        auto* tournage = dynamic_cast<NCOutilTournage*>(plaquette);
        ASSERT_NE(tournage, nullptr);
        tournage->SetVueInverse(c.inverse);
        tournage->SetDepouille(c.depouille);
        NCOutilLibElement* element = lib.AjouteOutil(plaquette);
        NCObjetCol* objet = element->GetObjetGraphiqueOutil(true);
        ASSERT_NE(objet, nullptr);
        const Boite b = BoiteDe(*objet);
        EXPECT_NEAR(b.min.y, c.ymin, 1e-3);
        EXPECT_NEAR(b.max.y, c.ymax, 1e-3);
        // Square of side 20 with the nose centre of its first corner at the origin.
        EXPECT_NEAR(b.min.x, -3.01f, 0.02f);
        EXPECT_NEAR(b.max.x, 16.99f, 0.02f);
        EXPECT_NEAR(b.min.z, -3.01f, 0.02f);
        EXPECT_NEAR(b.max.z, 16.99f, 0.02f);
    }
}

// With an angle of 0.2 and a thickness of 3, tan(0.2) x 3 is about 0.608 and the farthest vertex
// is 12.899 from the centre. The scale is 12.291 / 12.899 = 0.953, which makes the width 19.057.
// With 1.5, tan(1.5) x 3 is about 42, more than the distance itself; the scale would be negative,
// so the lower limit of 0.1 applies and the width is 2.
TEST(AffichageOutils, ClearanceAngleShrinksTheFarFaceDownToATenth)
{
    struct Cas {
        float depouille;
        float largeur;
    };
    // The outline 20 wide scales about its box centre by (|v - c| - tan(a) e) / |v - c| at the
    // farthest vertex (the middle of a corner arc, 7 sqrt 2 + 3 from the centre), at least 0.1.
    for (const Cas& c : {Cas{0.2f, 19.057f}, Cas{1.5f, 2.0f}}) {
        SCOPED_TRACE(c.depouille);
        NCOutilLib lib;
        NCOutil* plaquette = CreeOutil(14, 0);
        dynamic_cast<NCOutilTournage*>(plaquette)->SetDepouille(c.depouille);
        NCObjetCol* objet = lib.AjouteOutil(plaquette)->GetObjetGraphiqueOutil(true);
        NCListeTabFixe<NCCollisionFixe>* pieces = objet->GetListeCollisionFixe();
        ASSERT_EQ(pieces->GetNombre(), 3u);
        // The third piece is the far face: its points must all lie at y = 3, the full thickness.
        // Its width shows the scaling directly, which the box of the whole insert would hide
        // behind the larger near face.
        const NCCollisionFixe& loin = *pieces->Element(2);
        // The starting limits are crossed over, so the first point replaces both.
        float xmin = 1e8f, xmax = -1e8f;
        for (int i = 0; i < loin.m_nNbPoints; ++i) {
            EXPECT_NEAR(loin.m_pPoints[i].y, 3.0f, 1e-4);
            xmin = std::fmin(xmin, loin.m_pPoints[i].x);
            xmax = std::fmax(xmax, loin.m_pPoints[i].x);
        }
        EXPECT_NEAR(xmax - xmin, c.largeur, 0.01f);
    }
}

TEST(AffichageOutils, StaticBodiesFollowTheirDimensions)
{
    auto* prisme = dynamic_cast<NCOutilTourAttachementPrismatique*>(CreeOutil(34, 2));
    prisme->SetLongueur(100.0f);
    // Section 70 wide and 80 high, extruded along -y, then turned a quarter about x.
    VerifieBoite(Corps(prisme), NCVecteur3D(-35, -40, -100), NCVecteur3D(35, 40, 0), 1e-3f);
    NCObjetCol prismeObjet;
    NCOutil* autre = CreeOutil(33, 2);
    dynamic_cast<NCOutilStatic*>(autre)->AjouteGeometrie(&prismeObjet);
    // The faces are counted on an object filled directly, because Corps returns nothing but the
    // box.
    EXPECT_EQ(prismeObjet.GetNombreFaces(), 14);
    delete autre;

    // A solid cylinder of diameter 40 and length 80.
    NCOutil* cylindre = CreeOutil(35, 2);
    // The tolerance of 0.5 leaves room for the facets of the cylinder, whose flats lie inside the
    // true radius.
    VerifieBoite(Corps(cylindre), NCVecteur3D(-20, -20, -80), NCVecteur3D(20, 20, 0), 0.5f);

    // Extension without "sens", dpx 5: centred on the fixing point's x.
    auto* rallonge = dynamic_cast<NCOutilTourRallongeStandard*>(CreeOutil(36, 1));
    rallonge->SetDpx(5.0f);
    // The fixing point has to be read before Corps deletes the extension. With a half width of 10
    // around x = 5, the body runs from 5 - 10 = -5 to 5 + 10 = 15.
    EXPECT_NEAR(rallonge->GetPointFixation().x, 5.0f, 1e-6);
    const Boite carree = Corps(rallonge);
    EXPECT_NEAR(carree.min.x, -5.0f, 1e-3);
    EXPECT_NEAR(carree.max.x, 15.0f, 1e-3);
    EXPECT_NEAR(carree.min.z, 0.0f, 1e-3);
    EXPECT_NEAR(carree.max.z, 120.0f, 1e-3);

    // The circular section is a rod of diameter 20 whatever the side.
    auto* ronde = dynamic_cast<NCOutilTourRallongeStandard*>(CreeOutil(37, 1));
    // No dpx is set on this one: its axis lies at x = -10 and y = 0, so a radius of 10 gives -20
    // to 0 in x and -10 to 10 in y.
    ronde->SetRond(true);
    VerifieBoite(Corps(ronde), NCVecteur3D(-20, -10, 0), NCVecteur3D(0, 10, 120), 1e-3f);
}

TEST(AffichageOutils, DisplayTypeOfEveryViewReachesToolHolderAndExtensionDisplays)
{
    NCOutilLib lib;
    NCOutilLibElement* element = lib.AjouteOutil(CreeOutil(1, 0));
    element->SetAttachement(CreeOutil(32, 2));
    lib.SetTypeAff(0, 2);
    lib.SetTypeAff(1, 2);
    NCVecteur3D min, max;
    // The displays are built here with type 2 in both views. The change to type 3 that follows
    // must therefore reach objects that already exist, not just those built later.
    lib.GetBoiteElement(0, min, max);
    lib.SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 3);
    EXPECT_EQ(lib.GetTypeAff(0), 3);
    EXPECT_EQ(lib.GetTypeAff(1), 3);
    EXPECT_EQ(element->GetObjetGraphiqueOutil(false)->GetTypeAff(0), 3);
    EXPECT_EQ(element->GetObjetGraphiqueAttachement(false)->GetTypeAff(1), 3);
}

// Computing the library's box does not build any display. While none is built the box stays
// inverted, with its maximum below its minimum, and this is how an empty box can be recognised.
TEST(AffichageOutils, LibraryBoxCountsOnlyBuiltDisplays)
{
    NCOutilLib lib;
    lib.AjouteOutil(CreeOutil(1, 0));
    lib.CalculeBoite();
    EXPECT_LT(lib.GetBoiteMax().x, lib.GetBoiteMin().x);
    NCVecteur3D min, max;
    ASSERT_TRUE(lib.GetBoiteElement(0, min, max));
    lib.CalculeBoite();
    EXPECT_NEAR(lib.GetBoiteMax().x, 20.0f, 1e-3);
    EXPECT_NEAR(lib.GetBoiteMin().z, -100.0f, 1e-3);
    // An index past the last assembly returns false.
    EXPECT_FALSE(lib.GetBoiteElement(1, min, max));
}

// A refused change returns null and keeps the old tool, of type 1, yet its display is emptied. The
// pointer was taken before the change, so the check bears on that same object.
TEST(AffichageOutils, ChangingToAReservedCodeEmptiesTheOldDisplay)
{
    NCOutilLib lib;
    NCOutilLibElement* element = lib.AjouteOutil(CreeOutil(1, 0));
    NCObjetCol* objet = element->GetObjetGraphiqueOutil(true);
    ASSERT_FALSE(objet->EstVide());
    EXPECT_EQ(lib.ChangeOutil(0, 38, true), nullptr);
    EXPECT_EQ(element->GetOutil()->GetType(), 1);
    EXPECT_TRUE(objet->EstVide());
}

TEST(AffichageOutils, DrawingAnAssemblyShowsItsCuttingAndNonCuttingColours)
{
    // OpenGL calls need a current context, so it is created before anything else that draws. As
    // the first local it is also destroyed last, after the scene and the library. Without
    // off-screen support the test is skipped rather than failed.
    NCContexteGLHorsEcran contexte;
    if (!contexte.Cree(32, 32)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
    NCGL scene;
    scene.SetTaille(32, 32);
    NCOutilLib lib;
    lib.SetCouleurCoupant(NCCouleur(0, 0, 255));
    lib.SetCouleurNonCoupant(NCCouleur(255, 0, 0));
    lib.AjouteOutil(CreeOutil(1, 0));
    lib.SetTypeAff(0, 2);
    // Side view: screen x the tool's x, screen y its z from -110 up to 10.
    PrepareVueEclairee(32, -30, 30, -110, 10);
    // A turn of -90 degrees about x brings the tool's z onto the screen's y, so the spindle end is
    // at the top.
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    lib.DessineElement(&scene, 0);
    glFinish();
    // Rows from the top: z = -60 (cutting flank) and z = -8 (shank); x = 0 in the middle.
    const DWORD coupe = contexte.LitPixel(16, 18);
    const DWORD queue = contexte.LitPixel(16, 4);
    EXPECT_GT(int(coupe & 0xFF), 150);
    EXPECT_LT(int((coupe >> 16) & 0xFF), 60);
    EXPECT_GT(int((queue >> 16) & 0xFF), 150);
    EXPECT_LT(int(queue & 0xFF), 60);
    // Each column is 60 / 32 = 1.875 wide, so column 1 lies near x = -27, outside the radius of
    // 20. Nothing is drawn there and the pixel stays at 0.
    EXPECT_EQ(contexte.LitPixel(1, 18), 0u) << "beyond the radius";
}

TEST(AffichageOutils, AssignedAssemblyShowsItsNewTool)
{
    NCOutilLibElement source;
    NCOutil* petit = CreeOutil(1, 0);
    dynamic_cast<NCOutilStandard*>(petit)->SetParametres(10.0f, 0.0f, 30.0f, 50.0f);
    source.SetOutil(petit);
    NCOutilLibElement element;
    element.SetOutil(CreeOutil(1, 0));
    // This builds the display of the old tool first. Without it the test would not show that
    // assignment also makes an existing display out of date.
    ASSERT_NEAR(BoiteDe(*element.GetObjetGraphiqueOutil(true)).max.x, 20.0f, 1e-3);
    element = source;
    NCObjetCol* objet = element.GetObjetGraphiqueOutil(true);
    ASSERT_NE(objet, nullptr);
    // The first parameter is a diameter: 10 gives a largest x of 5.
    EXPECT_NEAR(BoiteDe(*objet).max.x, 5.0f, 1e-3);
}

namespace {

// Signed volume enclosed by the facets, from their vertex order: positive when every facet
// runs counter-clockwise seen from outside.
float VolumeSigne(NCObjetCol& objet)
{
    // Each facet is split into triangles from its first vertex, and each triangle adds the signed
    // volume of the tetrahedron it forms with the origin, a . (b x c) / 6. For a = (1,0,0), b =
    // (0,1,0) and c = (0,0,1) that is 1/6. On a closed surface the parts outside the body cancel,
    // so the position of the origin does not matter. Facets turned the wrong way lower the sum or
    // make it negative.
    double volume = 0.0;
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    for (UINT k = 0; k < pieces->GetNombre(); ++k) {
        const NCCollisionFixe& piece = *pieces->Element(k);
        int indice = 0;
        for (int f = 0; f < piece.m_nNbFaces; ++f) {
            const int n = piece.m_pNbSommetsFaces[f];
            const NCVecteur3D& a = piece.m_pPoints[piece.m_pIndicesSommets[indice]];
            for (int j = 1; j + 1 < n; ++j) {
                const NCVecteur3D& b = piece.m_pPoints[piece.m_pIndicesSommets[indice + j]];
                const NCVecteur3D& c = piece.m_pPoints[piece.m_pIndicesSommets[indice + j + 1]];
                volume += a.ProduitScalaire(b.ProduitVectoriel(c)) / 6.0;
            }
            // The vertex indices of all faces follow one another in one array, so the start moves
            // on by the number of vertices of the face just read.
            indice += n;
        }
    }
    return float(volume);
}

} // namespace

TEST(AffichageOutils, ExtensionFacetsFaceOutwardOnBothSidesAndSections)
{
    // Square: the full 20 x 20 bar up to 100, the half bar 9.9 thick up to the bevel (10 on
    // average over 20). Round: the rod of radius 10, then its half.
    struct Cas {
        int type;
        bool rond;
        bool devant;
        float volume;
    };
    const float pi = 3.14159265f;
    // The square bar is 20 x 20 x 100 = 40000, plus a half bar of 9.9 x 20 over a mean length of
    // 15, or 2970. The round one is 100 pi x 100 plus a half disc of 50 pi over the same 15, about
    // 33772.
    const Cas cas[] = {{36, false, true, 42970.0f},
                       {37, false, false, 42970.0f},
                       {36, true, true, 100.0f * pi * 100.0f + 15.0f * 50.0f * pi},
                       {37, true, false, 100.0f * pi * 100.0f + 15.0f * 50.0f * pi}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.rond << " " << c.devant);
        auto* rallonge = dynamic_cast<NCOutilTourRallongeStandard*>(CreeOutil(c.type, 1));
        rallonge->SetRond(c.rond);
        rallonge->SetPositionDevant(c.devant);
        NCObjetCol objet;
        rallonge->AjouteGeometrie(&objet);
        // The margin of 2 percent absorbs the facets of the round section. It is about 859 for the
        // square bar, well below the 2970 of the half bar, so a missing or inverted half would
        // still fail.
        EXPECT_NEAR(VolumeSigne(objet), c.volume, c.volume * 0.02f);
        delete rallonge;
    }
}
