/*
 * Checks how colours using the same texture file share one OpenGL texture through a global list,
 * and what happens to them when that list is emptied. Each test runs in its own off-screen
 * context, activates textures on behalf of users identified by an address, then looks at the
 * list's entries or draws a quad and reads a pixel back. The list and the image hooks are global,
 * so the fixture resets them around each test, and textures must be released while the context is
 * still current. GLEW is included first because it has to precede any other OpenGL header.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/colours/CrochetsImage.h"
#include "core/colours/ImagesFichier.h"
#include "core/colours/NCCouleurBase.h"
#include "core/colours/NCTexture.h"
#include "core/colours/TexRead.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// An off-screen context, an empty shared list and a folder mapped as drive T: holding a
// 4 × 4 texture of one colour.
class TexturesPartagees : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here also keeps the test body from running, so the tests can use OpenGL without
        // checking for a context.
        if (!m_contexte.Cree(16, 16)) GTEST_SKIP() << "no off-screen OpenGL: " << m_contexte.GetErreur();
        ListeTexturesPartagees.Vide();
        NCBitmap image;
        image.Cree(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) image.SetPixel(x, y, 0x20C040);
        ASSERT_TRUE(image.EcritFichierBmp(m_dossier.Hote("Bois.bmp").c_str()));
    }
    void TearDown() override
    {
        // Done here, while the context member still exists, because emptying the list deletes
        // OpenGL textures.
        ListeTexturesPartagees.Vide();
        LecteurImage = nullptr;
        EcrivainImage = nullptr;
    }
    // Only describes the texture. Nothing is loaded or uploaded until ActiveTexture is called.
    static void Texturee(NCCouleurBase& c, const char* nom)
    {
        c.Set(255, 255, 255, 1, 1, 1, 50);
        c.SetFlagTexture(1);
        c.SetTexture(nom);
    }
    // Draws a quad over the whole context with the colour's texture; the centre pixel.
    DWORD DessineQuad(NCCouleurBase& c)
    {
        // The background is black, so a quad that fails to draw cannot be taken for the texture's
        // colour.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, c.GetNomTextureGL());
        // Texels are multiplied by the current colour by default, so white leaves them unchanged.
        glColor3f(1, 1, 1);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        // The matrices are left at identity, so -1 to 1 covers the whole 16 × 16 surface and pixel
        // (8, 8) lies at its centre.
        glVertex2f(-1, -1);
        glTexCoord2f(1, 0);
        glVertex2f(1, -1);
        glTexCoord2f(1, 1);
        glVertex2f(1, 1);
        glTexCoord2f(0, 1);
        glVertex2f(-1, 1);
        glEnd();
        glDisable(GL_TEXTURE_2D);
        glFinish();
        return m_contexte.LitPixel(8, 8);
    }

    NCContexteGLHorsEcran m_contexte;
    DossierTemporaire m_dossier;
    // Only the addresses are passed, to stand for two distinct users of a texture.
    int m_utilisateur1 = 0, m_utilisateur2 = 0;
};

TEST_F(TexturesPartagees, TwoColoursShareOneUploadedTexture)
{
    NCCouleurBase a, b;
    Texturee(a, "T:\\Bois.bmp");
    // The same file in different case must find the existing entry instead of uploading the
    // texture a second time.
    Texturee(b, "T:\\BOIS.BMP");
    EXPECT_TRUE(a.ActiveTexture(&m_utilisateur1));
    EXPECT_TRUE(b.ActiveTexture(&m_utilisateur2));
    ASSERT_EQ(ListeTexturesPartagees.GetNombre(), 1u);
    EXPECT_NE(a.GetNomTextureGL(), 0u);
    EXPECT_EQ(a.GetNomTextureGL(), b.GetNomTextureGL());
    EXPECT_EQ(a.GetImageTexture(), b.GetImageTexture());
    EXPECT_TRUE(glIsTexture(a.GetNomTextureGL()));
    EXPECT_EQ(a.GetIndexEntree(), -1); // the creator of the entry
    // The second colour holds the position of the entry it joined, here the first in the list.
    EXPECT_EQ(b.GetIndexEntree(), 0);
    EXPECT_STREQ(b.GetFichierTexture(), "T:\\Bois.bmp"); // the entry's spelling
    EXPECT_EQ(ListeTexturesPartagees.Element(0)->m_utilisateurs.GetNombre(), 2u);
    // The image was made a power-of-two square and uploaded as it is.
    EXPECT_EQ(a.GetImageTexture()->GetLargeur(), 4);
    // Drawing with b shows the pixels uploaded when a was activated.
    EXPECT_EQ(DessineQuad(b), 0x20C040u);
    // Activating again changes nothing.
    const unsigned int nom = a.GetNomTextureGL();
    EXPECT_TRUE(a.ActiveTexture(&m_utilisateur1));
    EXPECT_EQ(a.GetNomTextureGL(), nom);
    EXPECT_EQ(ListeTexturesPartagees.GetNombre(), 1u);
}

TEST_F(TexturesPartagees, EmptyingTheListLeavesNoColourOnFreedData)
{
    NCCouleurBase a;
    Texturee(a, "T:\\Bois.bmp");
    // Allocated on the heap so that it can be destroyed at a chosen moment, after the list has
    // been emptied.
    NCCouleurBase* b = new NCCouleurBase;
    Texturee(*b, "T:\\bois.bmp");
    a.ActiveTexture(&m_utilisateur1);
    b->ActiveTexture(&m_utilisateur2);
    // Kept now, because a returns 0 as its texture name once the list is empty.
    const unsigned int ancienNom = a.GetNomTextureGL();
    ListeTexturesPartagees.Vide();
    EXPECT_FALSE(glIsTexture(ancienNom));
    EXPECT_FALSE(a.IsTextureActive());
    EXPECT_EQ(a.GetImageTexture(), nullptr);
    EXPECT_EQ(a.GetNomTextureGL(), 0u);
    NCCouleurBase copie(*b); // a copy of a stale colour is stale too
    EXPECT_EQ(copie.GetImageTexture(), nullptr);
    delete b; // its destructor must not touch the old entry

    // A new entry is made on the next activation, and its users follow the colours.
    EXPECT_TRUE(a.ActiveTexture(&m_utilisateur1));
    ASSERT_EQ(ListeTexturesPartagees.GetNombre(), 1u);
    EXPECT_NE(a.GetImageTexture(), nullptr);
    EXPECT_EQ(DessineQuad(a), 0x20C040u);
    {
        NCCouleurBase c;
        Texturee(c, "T:\\Bois.bmp");
        // This colour joins the entry made by a, so the count of 2 outlives it.
        c.ActiveTexture(&m_utilisateur2);
        EXPECT_EQ(ListeTexturesPartagees.Element(0)->m_utilisateurs.GetNombre(), 2u);
    }
    // Only the creator of an entry removes its user on destruction.
    EXPECT_EQ(ListeTexturesPartagees.Element(0)->m_utilisateurs.GetNombre(), 2u);
}

TEST_F(TexturesPartagees, CreatorRemovesItsUserWhenDestroyed)
{
    {
        NCCouleurBase a;
        Texturee(a, "T:\\Bois.bmp");
        a.ActiveTexture(&m_utilisateur1);
        ASSERT_EQ(ListeTexturesPartagees.Element(0)->m_utilisateurs.GetNombre(), 1u);
    }
    EXPECT_EQ(ListeTexturesPartagees.Element(0)->m_utilisateurs.GetNombre(), 0u);
    EXPECT_EQ(ListeTexturesPartagees.GetNombre(), 1u); // entries stay until the list is emptied
}

TEST_F(TexturesPartagees, MissingFileStillMakesAnEntryAndJpegLoadsThroughTheHook)
{
    NCCouleurBase absente;
    Texturee(absente, "T:\\absent.bmp");
    // A missing file does not make activation fail: the colour still gets an entry and an OpenGL
    // name.
    EXPECT_TRUE(absente.ActiveTexture(&m_utilisateur1));
    EXPECT_EQ(ListeTexturesPartagees.GetNombre(), 1u);
    EXPECT_NE(absente.GetNomTextureGL(), 0u);

    // Needed both for the save below and for the activation that reads the JPEG back.
    InstalleCrochetsImage();
    NCBitmap image;
    image.Cree(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image.SetPixel(x, y, 0x3060C0);
    ASSERT_TRUE(image.Sauve("T:\\pierre.jpg"));
    NCCouleurBase jpeg;
    Texturee(jpeg, "T:\\pierre.jpg");
    EXPECT_TRUE(jpeg.ActiveTexture(&m_utilisateur2));
    ASSERT_NE(jpeg.GetImageTexture(), nullptr);
    EXPECT_EQ(jpeg.GetImageTexture()->GetLargeur(), 8);
    const DWORD c = DessineQuad(jpeg);
    // JPEG loses some precision, so each channel is allowed 8 levels of difference.
    EXPECT_NEAR(int(c >> 16), 0x30, 8);
    EXPECT_NEAR(int((c >> 8) & 0xFF), 0x60, 8);
    EXPECT_NEAR(int(c & 0xFF), 0xC0, 8);
}

TEST_F(TexturesPartagees, LargestSideComesFromTheCurrentContext)
{
    GLint taille = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &taille);
    EXPECT_EQ(NCTexture::CoteMaximal(), taille);
    m_contexte.RelacheCourant();
    // With no current context OpenGL cannot be asked, and the limit falls back to 256.
    EXPECT_EQ(NCTexture::CoteMaximal(), 256);
    // Made current again for TearDown, which empties the texture list.
    m_contexte.RendCourant();
}

} // namespace
