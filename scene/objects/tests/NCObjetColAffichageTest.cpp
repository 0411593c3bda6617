#include <GL/glew.h>
#include <gtest/gtest.h>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/objects/NCObjetCol.h"
#include "ui/gl/NCGL.h"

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
        glViewport(0, 0, 32, 32);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        // One white light from the viewer, no specular: a lit facet facing it shows its colour.
        const GLfloat position[4] = {0, 0, 1, 0};
        const GLfloat blanc[4] = {1, 1, 1, 1};
        const GLfloat noir[4] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, position);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, blanc);
        glLightfv(GL_LIGHT0, GL_SPECULAR, noir);
        glEnable(GL_LIGHT0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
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
        bool milieu;       // the middle of the box is covered (facets)
        int rouge, vert, bleu;  // colour of the box's edge at x = -5, -1 when black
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

    objet.Translater(NCVecteur3D(-12, 0, 0));  // moves the box off the middle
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
    *objet.GetMarqueurs(2)->AjouteElement() = NCVecteur3D(0, 0, 0);  // red
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(-8, 7, 0), 3);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(8, 7, 0), 5);
    objet.SetCouleur(NCCouleur(0, 0, 255));
    objet.SetTypeAff(0, 2);  // no pieces: the wire display
    vue.Efface();
    objet.Dessiner(&vue.scene);
    EXPECT_GT(R(vue.Pixel(16, 16)), 0x40);  // the sphere, lit red
    EXPECT_EQ(B(vue.Pixel(16, 16)), 0);
    EXPECT_EQ((vue.Pixel(16, 4) | vue.Pixel(16, 5)) & 0xFFu, 0xFFu);  // the blue line at y = 7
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
    for (int f = 0; f < 6; ++f) piece.m_pCouleursFacettes[f] = 0x00FF00u;  // green, red in the low byte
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

}  // namespace
