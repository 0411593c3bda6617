#include <GL/glew.h>
#include <gtest/gtest.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/objects/tests/VueEclairee.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCLight.h"

namespace {

// A 32 × 32 off-screen view looking down -Z on the square (-10, -10) .. (10, 10).
class Vue {
public:
    bool Cree()
    {
        if (!contexte.Cree(32, 32)) return false;
        scene.SetTaille(32, 32);
        scene.SetEtendueVue(20.0f);
        return true;
    }
    void Efface()
    {
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        PrepareVueEclairee(32, -10, 10, -10, 10);
    }
    DWORD Pixel(int x, int y)
    {
        glFinish();
        return contexte.LitPixel(x, y);
    }
    NCContexteGLHorsEcran contexte;
    NCGL scene;
};

// Red, green and blue bytes of a pixel read back as 0x00RRGGBB.
int R(DWORD p) { return int((p >> 16) & 0xFF); }
int G(DWORD p) { return int((p >> 8) & 0xFF); }
int B(DWORD p) { return int(p & 0xFF); }

TEST(NCObjetColAffichageTest, EachDisplayTypeCoversItsPixels)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    const struct {
        int type;
        int surlignage;
        bool milieu;           // the middle of the box is covered (facets)
        int rouge, vert, bleu; // colour of the box's edge at x = -5, -1 when black
    } cas[] = {
        {2, 2, true, 0, 0, 255},      // shaded facets in blue
        {5, 2, false, -1, -1, -1},    // type 5 draws only in modes 8, 10, 11 and 14
        {0, 0, false, 240, 175, 80},  // selected: orange edges
        {0, 1, false, 150, 150, 150}, // marked: grey edges
        {2, 0, true, -2, -2, -2},     // selected and shaded (the facets drawn over the edges)
        {3, 2, false, -1, -1, -1},    // type 3 draws nothing
    };
    for (const auto& c : cas) {
        NCObjetCol objet;
        objet.ConstruireBoite(NCVecteur3D(-5, -5, -1), NCVecteur3D(5, 5, 1));
        objet.SetCouleur(NCCouleur(0, 0, 255));
        objet.SetTypeAff(0, c.type);
        objet.GetProprietes()->Element(0)->surlignage = c.surlignage;
        vue.Efface();
        objet.Dessiner(&vue.scene);
        const DWORD milieu = vue.Pixel(16, 16);
        if (c.milieu) {
            EXPECT_GT(B(milieu), 200) << c.type << "/" << c.surlignage;
            EXPECT_LT(R(milieu) + G(milieu), 40) << c.type << "/" << c.surlignage;
        } else {
            EXPECT_EQ(milieu, 0u) << c.type << "/" << c.surlignage;
        }
        const DWORD bord = vue.Pixel(8, 16) | vue.Pixel(7, 16);
        if (c.rouge == -1) {
            EXPECT_EQ(bord, 0u) << c.type;
        } else if (c.rouge >= 0) {
            EXPECT_NEAR(R(bord), c.rouge, 3) << c.type << "/" << c.surlignage;
            EXPECT_NEAR(G(bord), c.vert, 3) << c.type << "/" << c.surlignage;
            EXPECT_NEAR(B(bord), c.bleu, 3) << c.type << "/" << c.surlignage;
        }
        EXPECT_EQ(vue.Pixel(1, 1), 0u) << "outside the box";
    }
}

TEST(NCObjetColAffichageTest, ContourAndEdgeDrawingsReachTheOutline)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    NCObjetCol objet;
    objet.ConstruireCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0.0f, 1.0f, 0.0f, 8.0f, 0.01f);
    objet.SetCouleur(NCCouleur(0, 255, 0));
    objet.SetTypeAff(0, 0);
    vue.Efface();
    objet.Dessiner(&vue.scene);
    // The meridians run along the axes from the centre to the rim; the disc is not filled.
    EXPECT_NE(vue.Pixel(16 + 5, 15) | vue.Pixel(16 + 5, 16), 0u);
    EXPECT_EQ(vue.Pixel(16 + 4, 16 + 4), 0u);
    // Piece edges: the outline of a box is drawn, its middle is not.
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(-5, -5, -1), NCVecteur3D(5, 5, 1));
    boite.SetCouleur(NCCouleur(0, 255, 0));
    boite.SetTypeAff(0, 1);
    vue.Efface();
    boite.Dessiner(&vue.scene);
    EXPECT_EQ(vue.Pixel(16, 16), 0u);
    EXPECT_NE(vue.Pixel(8, 16) | vue.Pixel(7, 16), 0u);
}

TEST(NCObjetColAffichageTest, DisplayListsAreRebuiltAfterColourOrGeometryChange)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    NCObjetCol objet;
    objet.SetListesActives(true);
    objet.ConstruireBoite(NCVecteur3D(-5, -5, -1), NCVecteur3D(5, 5, 1));
    objet.SetCouleur(NCCouleur(255, 0, 0));
    objet.SetTypeAff(0, 2);
    vue.Efface();
    objet.Dessiner(&vue.scene);
    EXPECT_TRUE(objet.IsListeValide(3));
    EXPECT_NE(objet.GetNomListe(3), 0u);
    EXPECT_EQ(vue.Pixel(16, 16), 0xFF0000u);

    objet.SetCouleur(NCCouleur(0, 255, 0));
    EXPECT_FALSE(objet.IsListeValide(3));
    vue.Efface();
    objet.Dessiner(&vue.scene);
    EXPECT_EQ(vue.Pixel(16, 16), 0x00FF00u);

    objet.Translater(NCVecteur3D(-12, 0, 0)); // moves the box off the middle
    EXPECT_FALSE(objet.IsListeValide(3));
    vue.Efface();
    objet.Dessiner(&vue.scene);
    EXPECT_EQ(vue.Pixel(16, 16), 0u);

    // The forced-colour switch draws red and rebuilds the list for it.
    objet.Translater(NCVecteur3D(12, 0, 0));
    vue.scene.SetCouleurForcee(true);
    vue.Efface();
    objet.Dessiner(&vue.scene);
    EXPECT_EQ(vue.Pixel(16, 16), 0xFF0000u);

    // With the switch off nothing is cached.
    NCObjetCol direct;
    direct.ConstruireBoite(NCVecteur3D(-5, -5, -1), NCVecteur3D(5, 5, 1));
    direct.SetTypeAff(0, 2);
    direct.Dessiner(&vue.scene);
    EXPECT_EQ(direct.GetNomListe(3), 0u);
    direct.InvaliderListes();
    EXPECT_FALSE(direct.IsListeValide(3));
}

TEST(NCObjetColAffichageTest, MarkerSpheresAndContourWhenNoPieces)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    NCObjetCol objet;
    *objet.GetMarqueurs(2)->AjouteElement() = NCVecteur3D(0, 0, 0); // red
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(-8, 7, 0), 3);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(8, 7, 0), 5);
    objet.SetCouleur(NCCouleur(0, 0, 255));
    objet.SetTypeAff(0, 2); // no pieces: the wire display
    vue.Efface();
    objet.Dessiner(&vue.scene);
    EXPECT_GT(R(vue.Pixel(16, 16)), 0x40); // the sphere, lit red
    EXPECT_EQ(B(vue.Pixel(16, 16)), 0);
    EXPECT_EQ((vue.Pixel(16, 4) | vue.Pixel(16, 5)) & 0xFFu, 0xFFu); // the blue line at y = 7
    EXPECT_EQ(vue.Pixel(16, 26), 0u);
}

TEST(NCObjetColAffichageTest, NestedDrawingGoesIntoTheListBeingCompiled)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    NCObjetCol objet;
    objet.SetListesActives(true);
    objet.ConstruireBoite(NCVecteur3D(-5, -5, -1), NCVecteur3D(5, 5, 1));
    objet.SetTypeAff(0, 2);
    vue.scene.SetCompilationListe(true);
    vue.Efface();
    objet.Dessiner(&vue.scene);
    EXPECT_FALSE(objet.IsListeValide(3));
    EXPECT_NE(vue.Pixel(16, 16), 0u);
    vue.scene.SetCompilationListe(false);
}

TEST(NCObjetColAffichageTest, PerFacetColoursOverrideThePieceColour)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    NCObjetCol objet;
    objet.ConstruireBoite(NCVecteur3D(-5, -5, -1), NCVecteur3D(5, 5, 1));
    NCCollisionFixe& piece = *objet.GetListeCollisionFixe()->Element(0);
    piece.AllouerCouleursFacettes();
    for (int f = 0; f < 6; ++f) piece.m_pCouleursFacettes[f] = 0x00FF00u; // green, red in the low byte
    objet.SetTypeAff(0, 2);
    vue.Efface();
    glDisable(GL_LIGHTING);
    objet.Dessiner(&vue.scene);
    EXPECT_GT((vue.Pixel(16, 16) >> 8) & 0xFFu, 0x20u);
    EXPECT_EQ(vue.Pixel(16, 16) >> 16, 0u);
    objet.SupprimeCouleursFacettes();
    EXPECT_EQ(piece.m_pCouleursFacettes, nullptr);
}

TEST(NCObjetColAffichageTest, FadeOpacityFollowsDistanceInFront)
{
    const struct {
        float d;
        float attendu;
    } cas[] = {{-5.0f, 1.0f}, {10.0f, 1.0f}, {25.0f, 0.25f}, {40.0f, 0.05f}, {20.0f, 0.5f}};
    for (const auto& c : cas) EXPECT_NEAR(NCObjetCol::OpaciteFondu(c.d, 10.0f, 1.0f), c.attendu, 1e-6f) << c.d;
    EXPECT_NEAR(NCObjetCol::OpaciteFondu(0.0f, 10.0f, 0.3f), 0.3f, 1e-6f);
}

// A red cylinder of radius 8 about Z from -3 to 3, drawn as a cut-away (display type 9).
void DessineEcorche(Vue& vue, float debut, float ouverture, bool oblique)
{
    NCObjetCol cylindre;
    cylindre.ConstruireCylindre(NCVecteur3D(0, 0, -3), NCVecteur3D(0, 0, 1), 0, 6, 0, 8, 0.05f);
    cylindre.SetCouleur(NCCouleur(255, 0, 0));
    cylindre.SetTypeAff(0, 9);
    vue.scene.SetSecteurAffichage(debut, ouverture);
    vue.Efface();
    glEnable(GL_DEPTH_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    if (oblique) {
        // Seen from (0.66, 0.66, 0.34): through the removed quarter onto the axis.
        glRotatef(-70.0f, 0, 1, 0);
        glRotatef(-45.0f, 0, 0, 1);
    }
    cylindre.Dessiner(&vue.scene);
    vue.scene.SetSecteurAffichage(0.0f, 90.0f);
}

TEST(NCObjetColAffichageTest, CutAwayRemovesTheQuarterAndCapsItsFaces)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    const NCCouleurBase bouchon = NCCouleur(48, 0).GetCouleurBase();
    ASSERT_GT(bouchon.GetVert(), 0.3f); // a cap colour apart from the object's red
    for (bool deuxFaces : {false, true}) {
        vue.scene.SetStencilDoubleFace(deuxFaces);
        // From above: the quarter x > 0, y > 0 is gone, the three others show the top.
        DessineEcorche(vue, 0.0f, 90.0f, false);
        EXPECT_EQ(vue.Pixel(24, 8), 0u) << deuxFaces;
        for (const auto& p : {std::pair{8, 8}, std::pair{8, 24}, std::pair{24, 24}}) {
            const DWORD c = vue.Pixel(p.first, p.second);
            EXPECT_GT(R(c), 100) << deuxFaces;
            EXPECT_EQ(G(c), 0) << deuxFaces;
        }
        // Into the removed quarter: the caps close the solid on the two half-planes.
        DessineEcorche(vue, 0.0f, 90.0f, true);
        const DWORD axe = vue.Pixel(16, 16);
        EXPECT_GT(G(axe), 60) << deuxFaces;
        EXPECT_GT(B(axe), 60) << deuxFaces;
    }
    vue.scene.SetStencilDoubleFace(false);
    // A start angle of 180 removes the opposite quarter.
    DessineEcorche(vue, 180.0f, 90.0f, false);
    EXPECT_EQ(vue.Pixel(8, 24), 0u);
    EXPECT_GT(R(vue.Pixel(24, 8)), 100);
    // Openings outside 1 to 181 degrees draw the object whole.
    for (float ouverture : {0.5f, 200.0f}) {
        DessineEcorche(vue, 0.0f, ouverture, true);
        const DWORD entier = vue.Pixel(16, 16);
        EXPECT_GT(R(entier), 100) << ouverture;
        EXPECT_EQ(G(entier), 0) << ouverture;
        DessineEcorche(vue, 0.0f, ouverture, false);
        EXPECT_GT(R(vue.Pixel(24, 8)), 100) << ouverture;
    }
}

// A red box (-5, -5, -1) .. (5, 5, 1) drawn cut by the planes, from above or from +X.
void DessineBoiteCoupee(Vue& vue, NCListeS<NCPlansCoupe*>& plans, bool oblique)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(-5, -5, -1), NCVecteur3D(5, 5, 1));
    boite.SetCouleur(NCCouleur(255, 0, 0));
    boite.SetTypeAff(0, 2);
    vue.scene.SetListePlansCoupe(&plans);
    if (!plans.GetPremier()) vue.scene.GetListePlansCoupe().Vide();
    vue.Efface();
    glEnable(GL_DEPTH_TEST);
    if (oblique) glRotatef(-70.0f, 0, 1, 0); // seen from (0.94, 0, 0.34)
    boite.DessineCoupe(&vue.scene);
    vue.scene.GetListePlansCoupe().Vide();
}

TEST(NCObjetColAffichageTest, CutPlanesRemoveTheirSideAndCapTheCut)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    NCListeS<NCPlansCoupe*> aucun;
    DessineBoiteCoupee(vue, aucun, true);
    EXPECT_GT(R(vue.Pixel(16, 16)), 100); // no plane: the plain drawing

    NCPlansCoupe milieu(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0));
    milieu.SetCouleur(NCCouleur(0, 255, 0));
    NCListeS<NCPlansCoupe*> plans;
    *plans.AjouteElement() = &milieu;
    for (bool deuxFaces : {false, true}) {
        vue.scene.SetStencilDoubleFace(deuxFaces);
        // From above: the half the normal points to (x > 0) is gone.
        DessineBoiteCoupee(vue, plans, false);
        EXPECT_EQ(vue.Pixel(24, 16), 0u) << deuxFaces;
        EXPECT_GT(R(vue.Pixel(8, 16)), 100) << deuxFaces;
        // From +X the cut face shows the plane's green cap.
        DessineBoiteCoupee(vue, plans, true);
        const DWORD cap = vue.Pixel(16, 16);
        EXPECT_GT(G(cap), 100) << deuxFaces;
        EXPECT_EQ(R(cap), 0) << deuxFaces;
    }
    vue.scene.SetStencilDoubleFace(false);

    // A plane shared by the stocks of its identifier is carried by the frame of the stock
    // drawn: moved to x = -3, it keeps only x < -3.
    milieu.SetTousBruts(true);
    milieu.SetIdentifiantBrut(7);
    *milieu.GetReperes().AjouteElement() = NCRepere3D();
    *milieu.GetReperes().AjouteElement() = NCRepere3D(NCVecteur3D(-3, 0, 0));
    vue.scene.SetIndexRepereCoupe(1);
    vue.scene.SetNumeroPlansCoupe(7);
    DessineBoiteCoupee(vue, plans, false);
    EXPECT_EQ(vue.Pixel(12, 16), 0u);    // x = -2.2
    EXPECT_GT(R(vue.Pixel(8, 16)), 100); // x = -4.7
    vue.scene.SetIndexRepereCoupe(5);    // no frame for that stock: the plane stays where it is
    DessineBoiteCoupee(vue, plans, false);
    EXPECT_GT(R(vue.Pixel(12, 16)), 100);
    vue.scene.SetIndexRepereCoupe(0);
    vue.scene.SetNumeroPlansCoupe(0);
}

// Stencil value of a pixel (x from the left, y from the top).
int Stencil(int x, int y)
{
    GLubyte v = 0;
    glReadPixels(x, 31 - y, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &v);
    return v;
}

// The box (-2, -2, 2) .. (2, 2, 3) above a floor at z = 0, its shadow volumes counted into
// the stencil (cleared to 8) as the shadowed rendering's pass does, the model turned by
// the given angle about Z.
void CompteOmbre(Vue& vue, NCLight* lumiere, float rotation)
{
    NCListeS<NCLight*> lumieres;
    if (lumiere) *lumieres.AjouteElement() = lumiere;
    vue.scene.SetLumieres(&lumieres);
    vue.scene.SetLumiereOmbre(0);
    vue.scene.SetLongueurOmbre(10.0f);
    vue.Efface();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColor3f(0, 0, 0);
    glBegin(GL_QUADS);
    glVertex3f(-10, -10, 0);
    glVertex3f(10, -10, 0);
    glVertex3f(10, 10, 0);
    glVertex3f(-10, 10, 0);
    glEnd();
    glRotatef(rotation, 0, 0, 1);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(~0u);
    glClearStencil(8);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 8, ~0u);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(-2, -2, 2), NCVecteur3D(2, 2, 3));
    boite.SetTypeAff(0, 2);
    vue.scene.SetModeAffichage(22);
    boite.Dessiner(&vue.scene);
    vue.scene.SetModeAffichage(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glFinish();
    vue.scene.SetLumieres(nullptr);
}

TEST(NCObjetColAffichageTest, ShadowVolumesMarkTheFloorUnderTheLitBox)
{
    Vue vue;
    if (!vue.Cree()) GTEST_SKIP() << "no off-screen OpenGL: " << vue.contexte.GetErreur();
    NCLight haut;
    haut.SetPosition(0, 0, 1); // directional, from the viewer's side
    NCLight oblique;
    oblique.SetPosition(0.7071068f, 0, 0.7071068f);
    for (bool deuxFaces : {false, true}) {
        vue.scene.SetStencilDoubleFace(deuxFaces);
        CompteOmbre(vue, &haut, 0.0f);
        EXPECT_GT(Stencil(16, 16), 8) << deuxFaces; // under the box
        EXPECT_EQ(Stencil(4, 4), 8) << deuxFaces;   // open floor
        // Light from +X: the shadow falls beside the box on the -X side (x = -2.8) and not
        // at x = 1.5 under it.
        CompteOmbre(vue, &oblique, 0.0f);
        EXPECT_GT(Stencil(11, 16), 8) << deuxFaces;
        EXPECT_EQ(Stencil(18, 16), 8) << deuxFaces;
        // A light fixed to the viewer casts the same shadow on the screen whatever the
        // model's rotation.
        CompteOmbre(vue, &oblique, 90.0f);
        EXPECT_GT(Stencil(11, 16), 8) << deuxFaces;
        EXPECT_EQ(Stencil(16, 21), 8) << deuxFaces;
    }
    vue.scene.SetStencilDoubleFace(false);
    // Without a shadow light nothing is counted; no colour is drawn either way.
    CompteOmbre(vue, nullptr, 0.0f);
    EXPECT_EQ(Stencil(16, 16), 8);
    EXPECT_EQ(vue.Pixel(16, 16), 0u);
}

// A scene whose plan asks for the depth fade around a reference point.
class SceneFondu : public NCGL {
public:
    bool EstTransparenceActive() const override { return true; }
    NCVecteur3D GetPointReference() const override { return reference; }
    NCVecteur3D reference;
};

TEST(NCObjetColAffichageTest, DepthFadePassGivesContourPointsTheirOpacities)
{
    SceneFondu scene;
    scene.SetFondu(true);
    scene.SetEtendueVue(10.0f);
    scene.reference = NCVecteur3D(0, 0, -5);
    NCObjetCol objet;
    NCListeFilPoint& contour = *objet.GetContour();
    contour.AjouteElement()->SetReference(0);
    contour.AjouteElement()->Set(NCVecteur3D(0, 0, -5), 3);
    contour.AjouteElement()->Set(NCVecteur3D(0, 0, 20), 4);
    contour.AjouteElement()->Set(NCVecteur3D(1, 1, 50), 6); // a marker: not counted
    contour.AjouteElement()->Set(NCVecteur3D(0, 1, 35), 5);
    // Only the pass of display mode 24 computes them.
    scene.SetModeAffichage(2);
    objet.DessineMode24(&scene);
    EXPECT_EQ(contour.GetOpacites(), nullptr);
    scene.SetModeAffichage(24);
    objet.DessineMode24(&scene);
    ASSERT_EQ(contour.GetNombreOpacites(), 3u);
    const float attendu[3] = {1.0f, 0.25f, 0.05f}; // 0, 2.5 and 4 extents away
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(contour.GetOpacites()[i], attendu[i], 1e-6f) << i;
    objet.DessineMode25(&scene);
    EXPECT_EQ(contour.GetOpacites(), nullptr);
}

TEST(NCObjetColAffichageTest, TextureCoordinatesFromDominantAxis)
{
    NCCollisionFixe p;
    p.AllouerFaces(2);
    p.m_pNbSommetsFaces[0] = 3;
    p.m_pNbSommetsFaces[1] = 3;
    p.AllouerSommets(3);
    p.m_pPoints[0] = NCVecteur3D(1, 2, 3);
    p.m_pPoints[1] = NCVecteur3D(4, 5, 6);
    p.m_pPoints[2] = NCVecteur3D(7, 8, 9);
    p.AllouerIndicesSommets(6);
    for (int i = 0; i < 6; ++i) p.m_pIndicesSommets[i] = i % 3;
    p.AllouerNormales(2);
    p.m_pNormales[0] = NCVecteur3D(0, 0, 1);
    p.m_pNormales[1] = NCVecteur3D(-1, 0, 0);
    p.AllouerIndicesNormales(6);
    for (int i = 0; i < 6; ++i) p.m_pIndicesNormales[i] = i / 3;
    p.CalculeCoordTexture(2.0f);
    ASSERT_EQ(p.m_nNbCoordTexture, 6);
    EXPECT_EQ(p.m_pCoordTexture[1].x, 8.0f);   // +Z: u = k x
    EXPECT_EQ(p.m_pCoordTexture[1].y, 10.0f);  //      v = k y
    EXPECT_EQ(p.m_pCoordTexture[4].x, -10.0f); // -X: u = -k y
    EXPECT_EQ(p.m_pCoordTexture[4].y, 12.0f);  //      v = k z
}

} // namespace
