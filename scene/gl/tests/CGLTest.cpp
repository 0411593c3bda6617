/*
 * Checks the display-mode transitions, redraw dispatch, picking and palette of CGL. Two small
 * subclasses stand in for real scenes: SceneTrace logs the drawing slots that Redessine calls, and
 * ScenePick draws two named squares for Selectionne to find. The mode, redraw and palette tests
 * create no GL context, while the shadow and picking tests need an off-screen one. Most cases are
 * table rows holding an input and the expected result, with the mode printed on failure where it
 * identifies the row.
 */
#include "scene/gl/CGL.h"

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <string>
#include <vector>

#include "core/containers/NCListeS.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGLImage.h"
#include "scene/gl/NCLight.h"

namespace {

// A scene that records the drawing slots the redraw calls, with the display mode of each.
class SceneTrace : public CGL {
public:
    // Slot calls in the order received; the tests compare the whole sequence, so an extra or
    // missing pass fails too.
    std::vector<std::string> appels;
    bool manipulation = false;
    bool deplacement = false;
    bool centre = false;
    // -1 asks the first scene drawing to try a nested Redessine and keep its result here; another
    // starting value turns the attempt off.
    int imbrique = -1;

    bool IsManipulation() const override { return manipulation; }
    bool IsManipulationVue() const override { return deplacement; }
    bool IsCentreRotation() const override { return centre; }
    bool IsRepereCoinAffiche() const override { return false; }
    void DessineScene() override
    {
        // The mode is read at the moment of the call, so the passes of one redraw can be told
        // apart, as in "scene 0" then "scene 14".
        appels.push_back("scene " + std::to_string(m_nModeAffichage));
        // imbrique is still -1 while the inner call runs, so this relies on Redessine refusing to
        // nest; otherwise it would recurse without end. The stored 0 then stops further attempts.
        if (imbrique == -1) imbrique = Redessine();
    }
    int DessineVueMode1() override { return Note("mode1"); }
    int DessineVueMode2() override { return Note("mode2"); }
    int DessineVueMode4() override { return Note("mode4"); }
    void DessineVueMode3() override { Note("mode3"); }
    void DessineVueMode5() override { Note("mode5"); }
    void DessineVueMode6() override { Note("mode6"); }
    void DessineVueMode9() override { Note("mode9"); }
    void DessineVueManipulation() override { Note("manipulation"); }
    void ActiveLumiere(int i) override { Note("light " + std::to_string(i)); }

private:
    // The 1 is the result of the int slots mode1, mode2 and mode4; the void slots drop it.
    int Note(const std::string& quoi)
    {
        appels.push_back(quoi);
        return 1;
    }
};

using Appels = std::vector<std::string>;

TEST(CGLTest, ModeClassesAndTransitions)
{
    const struct {
        // classe is the result of GetTypeMode, manipulation the mode after ModeManipulation, and
        // repos the mode after ModeRepos called straight from the row's mode. Mode 3, for
        // instance, has class 0, stays 3 under manipulation and rests at 5.
        int mode, classe, manipulation, repos;
        bool dynamique;
    } cas[] = {
        {0, 4, 19, 0, false},  {1, 2, 19, 0, false},  {2, 2, 19, 0, true},   {3, 0, 3, 5, true},
        {4, 1, 4, 9, true},    {5, 0, 3, 5, false},   {7, 2, 19, 0, false},  {8, 0, 19, 0, false},
        {9, 1, 4, 9, false},   {10, 1, 19, 0, false}, {14, 4, 19, 0, false}, {15, 3, 18, 15, false},
        {16, 3, 18, 0, false}, {18, 3, 18, 15, true}, {19, 3, 19, 0, true},  {20, 3, 20, 5, true},
        {21, 3, 19, 9, true},  {22, 4, 19, 0, false},
    };
    for (const auto& c : cas) {
        CGL g;
        g.SetMode(c.mode);
        EXPECT_EQ(CGL::GetTypeMode(c.mode), c.classe) << c.mode;
        EXPECT_EQ(g.IsModeDynamique(), c.dynamique) << c.mode;
        // ModeManipulation returns the mode it replaces, not the new one.
        EXPECT_EQ(g.ModeManipulation(), c.mode);
        EXPECT_EQ(g.GetModeAffichage(), c.manipulation) << c.mode;
        // ModeManipulation has changed the mode, so it is set again to test ModeRepos from the
        // row's own mode.
        g.SetMode(c.mode);
        g.ModeRepos();
        EXPECT_EQ(g.GetModeAffichage(), c.repos) << c.mode;
    }
    // A manipulation and its end give back the rest variant.
    CGL g;
    // The round trips are 0 to 19 to 0, 5 to 3 to 5, and 16 to 18 to 15: the last comes back to
    // 15, not to where it began.
    for (const int debut : {0, 5, 16}) {
        g.SetMode(debut);
        g.ModeManipulation();
        g.ModeRepos();
        EXPECT_EQ(g.GetModeAffichage(), debut == 16 ? 15 : debut) << debut;
    }
    // The end of a live kit display.
    const struct {
        // apres is the mode left behind and image the returned flag: 19 and 21 keep their mode and
        // return true, 2, 3 and 4 move to 0, 5 and 9, and 6 is left alone.
        int mode, apres;
        bool image;
    } fins[] = {{2, 0, false}, {3, 5, false}, {4, 9, false}, {19, 19, true}, {21, 21, true}, {6, 6, false}};
    for (const auto& f : fins) {
        g.SetMode(f.mode);
        EXPECT_EQ(g.ArreteModeDynamique(), f.image) << f.mode;
        EXPECT_EQ(g.GetModeAffichage(), f.apres) << f.mode;
    }
    EXPECT_TRUE(g.SetMode(16) == 16 && g.IsImage());
    g.SetMode(17);
    EXPECT_FALSE(g.IsImage());
}

TEST(CGLTest, RedrawDispatchesOnTheDisplayMode)
{
    // A full render is one scene pass in mode 0 and two in mode 14. Rows such as mode 19 show that
    // the pass modes are temporary, since 19 is back afterwards; modes 8, 18 and 27 end in 0
    // instead.
    const Appels complet = {"scene 0", "scene 14", "scene 14"};
    const struct {
        int mode;
        bool manipulation, deplacement;
        Appels appels;
        int modeApres;
    } cas[] = {
        {0, false, false, complet, 0},
        {1, false, false, {"mode1"}, 1},
        {2, false, false, {"mode2"}, 2},
        {2, true, false, {"mode2"}, 2}, // the zoom box keeps the kit's picture
        {2, true, true, complet, 2},
        {3, false, false, {"mode3"}, 3},
        {3, true, true, {"manipulation"}, 3},
        {4, false, false, {"mode4"}, 4},
        {5, false, false, {"mode5"}, 5},
        {6, false, false, {"mode6"}, 6},
        {7, false, false, {}, 7},
        {8, false, false, complet, 0},
        {9, true, true, {"mode9"}, 9},
        {15, false, false, {}, 15}, // no image to copy
        {18, false, false, complet, 0},
        {19, true, true, complet, 19},
        {20, true, true, {"manipulation"}, 20},
        {23, false, false, {"scene 23"}, 23},
        {24, false, false, {"scene 24"}, 24},
        {27, false, false, complet, 0},
    };
    for (const auto& c : cas) {
        SceneTrace s;
        s.imbrique = 0; // no nested call for this table
        s.SetMode(c.mode);
        s.manipulation = c.manipulation;
        s.deplacement = c.deplacement;
        // The result is 1 even for modes 7 and 15, whose rows expect no slot to be called.
        EXPECT_EQ(s.Redessine(), 1);
        EXPECT_EQ(s.appels, c.appels) << c.mode;
        EXPECT_EQ(s.GetModeAffichage(), c.modeApres) << c.mode;
    }
}

TEST(CGLTest, FullRenderExtraPassesAndNestedRedraw)
{
    SceneTrace s;
    s.imbrique = -1;
    s.SetPassesSupplementaires(true);
    s.centre = true;
    EXPECT_EQ(s.Redessine(), 1);
    // A redraw from inside the drawing is refused and changes nothing.
    EXPECT_EQ(s.imbrique, 0);
    // The extra passes add a "scene 24" at the front and a second "scene 0" before the usual two
    // in mode 14.
    EXPECT_EQ(s.appels, (Appels{"scene 24", "scene 0", "scene 0", "scene 14", "scene 14"}));
    EXPECT_EQ(s.GetPasseTransparence(), 0);
    EXPECT_EQ(s.GetModeAffichage(), 0);
    // Without a rotation centre the extra passes are not drawn.
    SceneTrace t;
    t.imbrique = 0;
    t.SetPassesSupplementaires(true);
    t.Redessine();
    EXPECT_EQ(t.appels.size(), 3u);
}

TEST(CGLTest, ShadowedRenderPassesFollowTheLights)
{
    // Created before the scenes, and kept current for the whole table by living as long as the
    // test.
    NCContexteGLHorsEcran contexte;
    ASSERT_TRUE(contexte.Cree(16, 16)) << contexte.GetErreur();
    const struct {
        bool ombre, positionnelle;
        // Just the shadow-casting directional light changes the sequence: the scene is drawn in
        // modes 0 and 22 before the light is activated, then in mode 26. A positional light gives
        // the plain sequence even with its shadow flag set.
        Appels appels;
    } cas[] = {
        {false, false, {"light 0", "scene 0", "scene 14", "scene 14", "scene 27"}},
        {true, true, {"light 0", "scene 0", "scene 14", "scene 14", "scene 27"}},
        {true, false, {"scene 0", "scene 22", "light 0", "scene 26", "scene 14", "scene 14", "scene 27"}},
    };
    for (const auto& c : cas) {
        NCLight lumiere;
        lumiere.SetOmbre(c.ombre);
        lumiere.SetPositionnelle(c.positionnelle);
        lumiere.SetDirectionSpot(0, 0, -1);
        // The list holds a pointer to the light and the scene is given a pointer to the list, so
        // this declaration order destroys the scene first and the light last.
        NCListeS<NCLight*> lumieres;
        *lumieres.AjouteElement() = &lumiere;
        SceneTrace s;
        s.imbrique = 0;
        s.SetLumieres(&lumieres);
        s.SetOmbres(true);
        s.Redessine();
        EXPECT_EQ(s.appels, c.appels) << c.ombre << c.positionnelle;
        EXPECT_EQ(s.GetModeAffichage(), 0);
        if (c.ombre && !c.positionnelle) {
            EXPECT_EQ(s.GetLumiereOmbre(), 0);
            EXPECT_EQ(lumiere.GetPosition()[2], 1.0f); // position opposite the spot direction
        }
    }
}

// A selection buffer: records of (names, minimum depth).
std::vector<unsigned int> Tampon(const std::vector<std::pair<std::vector<unsigned int>, unsigned int>>& enregistrements)
{
    // Records follow the OpenGL selection layout: name count, minimum depth, maximum depth, then
    // the names. Names {0, 7} at depth 500 are written as 2, 500, 510, 0, 7. The records together
    // have to fit TAILLE_TAMPON_SELECTION.
    std::vector<unsigned int> t(CGL::TAILLE_TAMPON_SELECTION, 0);
    size_t k = 0;
    for (const auto& [noms, profondeur] : enregistrements) {
        t[k++] = unsigned(noms.size());
        t[k++] = profondeur;
        t[k++] = profondeur + 10;
        for (unsigned int n : noms) t[k++] = n;
    }
    return t;
}

TEST(CGLTest, PickBufferWalkKeepsTheNearestNamedRecord)
{
    const struct {
        std::vector<std::pair<std::vector<unsigned int>, unsigned int>> enregistrements;
        // The expected name is the last one of the nearest record: {0, 3} at depth 200 beats 500
        // and 900 and gives 3, and {2, 5} gives 5. comptes is the number of records whose last
        // name is not zero.
        unsigned int nom;
        int comptes;
    } cas[] = {
        {{}, 0, 0},
        {{{{0, 7}, 500}, {{0, 3}, 200}, {{0, 9}, 900}}, 3, 3},
        {{{{0, 0}, 100}, {{0, 4}, 300}}, 4, 1}, // a zero name is never the nearest nor counted
        {{{{2, 5}, 300}, {{6}, 300}}, 5, 2},    // equal depths: the first stays
    };
    for (const auto& c : cas) {
        const std::vector<unsigned int> t = Tampon(c.enregistrements);
        unsigned int noms[CGL::NOMS_MAX] = {};
        // Starts at -1 so that the empty buffer shows the count really being written as 0.
        int nombre = -1;
        unsigned int profondeur = 0;
        EXPECT_EQ(CGL::ParcourtSelection(t.data(), int(c.enregistrements.size()), true, noms, nombre, profondeur),
                  c.nom);
        EXPECT_EQ(nombre, c.comptes);
    }
    // More than ten named records keep ten names.
    std::vector<std::pair<std::vector<unsigned int>, unsigned int>> douze;
    // Depth falls as the name rises, so name 12 at 988 is the nearest. It has to win although the
    // name list is full by then, and the list keeps the first names in record order, ending with
    // 10.
    for (unsigned int i = 1; i <= 12; ++i) douze.push_back({{i}, 1000 - i});
    const std::vector<unsigned int> t = Tampon(douze);
    unsigned int noms[CGL::NOMS_MAX] = {};
    int nombre = 0;
    unsigned int profondeur = 0;
    EXPECT_EQ(CGL::ParcourtSelection(t.data(), 12, true, noms, nombre, profondeur), 12u);
    EXPECT_EQ(nombre, CGL::NOMS_MAX);
    EXPECT_EQ(noms[9], 10u);
}

// Two named squares at different depths in an identity projection.
class ScenePick : public CGL {
public:
    void DessineScene() override
    {
        // glLoadName replaces the top of the name stack, so it needs a name already pushed, and it
        // is not allowed between glBegin and glEnd. The nearer square is drawn second, so its name
        // comes second in the buffer.
        glLoadName(1);
        Carre(-0.8f, -0.8f, 0.0f, 0.0f, 0.5f);
        glLoadName(2);
        Carre(-0.4f, -0.4f, 0.4f, 0.4f, -0.5f);
    }
    void AppliqueVue(bool reinitialise) override
    {
        glMatrixMode(GL_PROJECTION);
        // With reinitialise false the projection already loaded is kept, so a pick region set
        // there by the caller survives. Identity matrices make the vertex coordinates normalised
        // device ones, where -0.5 lies in front of 0.5.
        if (reinitialise) glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

private:
    static void Carre(float x0, float y0, float x1, float y1, float z)
    {
        glBegin(GL_QUADS);
        glVertex3f(x0, y0, z);
        glVertex3f(x1, y0, z);
        glVertex3f(x1, y1, z);
        glVertex3f(x0, y1, z);
        glEnd();
    }
};

TEST(CGLTest, PickingNamesTheNearestObjectUnderTheCursor)
{
    ScenePick s;
    ASSERT_EQ(s.CreeContexteHorsEcran(100, 100), 1);
    EXPECT_EQ(s.CreeContexteHorsEcran(100, 100), 1); // once only
    // A pixel spans 0.02 of normalised space and the cursor's y runs downwards. So (50, 50) is the
    // origin, where the squares meet, (15, 85) is (-0.7, -0.7), inside the first square alone, and
    // (95, 5) is (0.9, 0.9), outside both.
    glViewport(0, 0, 100, 100);
    NCVecteur3D point;
    // Both squares under the window centre: the one in front (-0.5 in normalised depth, name 2).
    EXPECT_EQ(s.Selectionne(50, 50, CGL::SELECTION_OBJET, &point), 2u);
    EXPECT_EQ(s.GetNomSelectionne(), 2u);
    EXPECT_NEAR(point.z, -0.5f, 0.01f);
    EXPECT_EQ(s.GetModeAffichage(), CGL::SELECTION_OBJET); // the pick leaves its mode
    // Only the far square at the lower left.
    EXPECT_EQ(s.Selectionne(15, 85, CGL::SELECTION_SECOND), 1u);
    EXPECT_EQ(s.GetNomSelectionne2(), 1u);
    // Nothing at the upper right: 0, and the point is still recorded.
    EXPECT_EQ(s.Selectionne(95, 5, CGL::SELECTION_OBJET, nullptr, 4), 0u);
    EXPECT_EQ(s.GetNomSelectionne(), 0u);
    EXPECT_EQ(s.GetXSelection(), 95);
    // Collecting the names under the centre.
    s.Selectionne(50, 50, CGL::SELECTION_NOMS);
    EXPECT_EQ(s.GetNombreNoms(), 2);
    // From an image mode the mode comes back.
    s.SetMode(15);
    s.Selectionne(50, 50, CGL::SELECTION_OBJET);
    EXPECT_EQ(s.GetModeAffichage(), 15);
}

TEST(CGLTest, PaletteOfAThreeThreeTwoFormatHasTheStaticColours)
{
    PIXELFORMATDESCRIPTOR f{};
    // This flag is what makes RemplitPaletteRGB fill the table. The shifts put red in bits 0 to 2,
    // green in bits 3 to 5 and blue in bits 6 and 7 of the index.
    f.dwFlags = PFD_NEED_PALETTE;
    f.cColorBits = 8;
    f.cRedBits = 3;
    f.cGreenBits = 3;
    f.cGreenShift = 3;
    f.cBlueBits = 2;
    f.cBlueShift = 6;
    PALETTEENTRY p[256];
    ASSERT_TRUE(CGL::RemplitPaletteRGB(f, p));
    EXPECT_EQ(p[0].peRed, 0);
    EXPECT_EQ(p[255].peRed, 255);
    EXPECT_EQ(p[255].peBlue, 255);
    EXPECT_EQ(p[2].peRed, 73);     // three bits: 0, 36, 73 ...
    EXPECT_EQ(p[128].peBlue, 170); // two bits: 0, 85, 170, 255
    const struct {
        int i;
        // These entries replace the computed ramp: index 3 is red level 3, which would be 109 by
        // the ramp (3 * 255 / 7), but 128 is expected.
        BYTE r, g, b;
    } statiques[] = {{3, 128, 0, 0},       {24, 0, 128, 0},      {173, 192, 192, 192},
                     {236, 166, 202, 240}, {247, 255, 251, 240}, {91, 128, 128, 128}};
    for (const auto& s : statiques) {
        EXPECT_EQ(p[s.i].peRed, s.r) << s.i;
        EXPECT_EQ(p[s.i].peGreen, s.g) << s.i;
        EXPECT_EQ(p[s.i].peBlue, s.b) << s.i;
    }
    f.dwFlags = 0; // true colour: no palette
    EXPECT_FALSE(CGL::RemplitPaletteRGB(f, p));
    // Half the stencil range, rounded down: 2^(bits - 1) - 1.
    EXPECT_EQ(CGL::ReferenceStencilPour(8), 127);
    EXPECT_EQ(CGL::ReferenceStencilPour(16), 32767);
}

} // namespace
