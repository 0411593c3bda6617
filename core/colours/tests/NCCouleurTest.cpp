/*
 * Checks the colour type, its texture settings, the 50-entry palette and the text forms in which
 * colours are stored. A base colour holds the values themselves, while an indexed colour either
 * refers to an entry of the current palette or, with index 1, uses its own base colour. The tests
 * send both through the comma-separated value form, then through the line form, which puts the
 * index and a blank in front, and finally through whole chapter files. Packed colours keep red in
 * the low byte, the reverse of the bitmap pixels. The current palette is shared by the whole
 * process, so a test that changes it must put it back.
 */
#include "core/colours/NCCouleur.h"
#include "core/files/NCFileString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "core/colours/NCBitmap.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/colours/NCTexture.h"
#include "core/files/NCFile.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// The shared folder mapped as drive T:, so texture names are stored paths of the Windows
// form, spelled out here in full.
class DossierTest : public DossierTemporaire {
public:
    // The stored path of a name of the folder.
    static std::string Stocke(const char* nom) { return std::string("T:\\") + nom; }
    // The content is not an image. Reading a colour only needs the file to exist, because the name
    // of a missing texture is dropped.
    std::string CreeFichier(const char* nom) const
    {
        Ecrit(nom, "x");
        return Stocke(nom);
    }
};

// A chapter file whose exchange is given by the test.
class FichierEssai : public NCFile {
public:
    explicit FichierEssai(std::function<void(NCFile&)> echange)
        : NCFile("Essai Couleur", "1.0"), m_echange(std::move(echange))
    {
    }
    // Saving and loading both come through here, so one callback describes either direction. The
    // section must be opened before the callback exchanges its keys.
    int Echange(NCFile& f) override
    {
        f.EchangeSection("Couleurs");
        m_echange(f);
        return 4;
    }

private:
    std::function<void(NCFile&)> m_echange;
};

// A missing file gives an empty string, so the searches made in it then fail.
std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(NCCouleurBaseTest, DefaultColourWritesTheNewestFormEndingWithAComma)
{
    NCCouleurBase c;
    CString texte;
    c.EcritValeur(texte);
    // The fields are packed colour, diffuse, specular, alpha, shininess, texture flag, mapping,
    // scale and texture name. The last comma stands before an empty name and must stay, since the
    // reader tells the forms apart by their fields.
    EXPECT_STREQ(texte, "0,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,");
}

TEST(NCCouleurBaseTest, ReadsEveryHistoricalForm)
{
    DossierTest d;
    const std::string tex = d.CreeFichier("bois.bmp");
    // Fields that a form lacks take 0.7, 0.5, 0.3 and 50, not the 1, 1, 0.3 and 50 of a new
    // colour. With the final comma, "255,0.4,0.6,1,0.9," takes alpha from its fifth field, 0.9.
    // Without it, alpha comes from the fourth, 1. When the named texture is missing, the flag
    // falls to 0 and the name is emptied, but mapping and scale are kept.
    const struct {
        std::string texte;
        unsigned int packed;
        float diffus, speculaire, alpha, brillance;
        int flag, mapping;
        float echelle;
        std::string nom;
    } cas[] = {
        {"255", 255, 0.7f, 0.5f, 0.3f, 50, 0, 0, 1, ""},
        {"255,0.4", 255, 0.4f, 0.5f, 0.3f, 50, 0, 0, 1, ""},
        {"255,0.4,0.6", 255, 0.4f, 0.6f, 0.3f, 50, 0, 0, 1, ""},
        {"255,0.4,0.6,1,0.9,", 255, 0.4f, 0.6f, 0.9f, 50, 0, 0, 1, ""},
        // Without the final comma the same numbers count as the six-field form.
        {"255,0.4,0.6,1,0.9", 255, 0.4f, 0.6f, 1.0f, 50, 0, 0, 1, ""},
        {"", 0x808080, 0.7f, 0.5f, 0.3f, 50, 0, 0, 1, ""},
        {"rouge", 0x808080, 0.7f, 0.5f, 0.3f, 50, 0, 0, 1, ""},
        // Newest form, with an existing and a missing texture, and with no texture.
        {"8421504,0.7,0.5,0.3,50,1,0,2," + tex, 8421504, 0.7f, 0.5f, 0.3f, 50, 1, 0, 2, tex},
        {"8421504,0.7,0.5,0.3,50,1,1,2," + d.Stocke("absent.bmp"), 8421504, 0.7f, 0.5f, 0.3f, 50, 0, 1, 2, ""},
        {"16711680,0.1,0.2,0.8,20,0,0,1.5,", 16711680, 0.1f, 0.2f, 0.8f, 20, 0, 0, 1.5f, ""},
        // Seven fields: no mapping.
        {"65280,0.1,0.2,0.8,20,1,3," + tex, 65280, 0.1f, 0.2f, 0.8f, 20, 1, 0, 3, tex},
        // Six fields with a name: shininess 50, the scale missing keeps 1.
        {"65280,0.1,0.2,0.8,1," + tex, 65280, 0.1f, 0.2f, 0.8f, 50, 1, 0, 1, tex},
        {"65280,0.1,0.2,0.8,1,4,", 65280, 0.1f, 0.2f, 0.8f, 50, 0, 0, 4, ""},
    };
    for (const auto& c : cas) {
        NCCouleurBase couleur;
        // A name left over from before, so that forms without a texture are seen to clear it.
        couleur.SetTexture("ancien.bmp");
        couleur.LitValeur(c.texte.c_str());
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(couleur.GetPacked(), c.packed);
        EXPECT_FLOAT_EQ(couleur.GetDiffus(), c.diffus);
        EXPECT_FLOAT_EQ(couleur.GetSpeculaire(), c.speculaire);
        EXPECT_FLOAT_EQ(couleur.GetAlpha(), c.alpha);
        EXPECT_FLOAT_EQ(couleur.GetBrillance(), c.brillance);
        EXPECT_EQ(couleur.GetFlagTexture(), c.flag);
        EXPECT_EQ(couleur.GetMappingTexture(), c.mapping);
        EXPECT_FLOAT_EQ(couleur.GetEchelleTexture(), c.echelle);
        EXPECT_STREQ(couleur.GetFichierTexture(), c.nom.c_str());
        // Reading a value only records the texture's name and settings. Activation is a separate
        // step.
        EXPECT_FALSE(couleur.IsTextureActive());
    }
}

TEST(NCCouleurBaseTest, WriteThenReadKeepsEveryValue)
{
    DossierTest d;
    const std::string tex = d.CreeFichier("Marbre.JPG");
    NCCouleurBase c;
    // 0.123456 uses all six decimals that the text form writes. The other fractions are exact in
    // binary, so they can be compared more strictly.
    c.Set(12, 34, 56, 0.123456f, 0.5f, 0.75f, 33.25f);
    c.SetFlagTexture(1);
    c.SetMappingTexture(1);
    c.SetEchelleTexture(2.5f);
    c.SetTexture(tex.c_str());
    CString texte;
    c.EcritValeur(texte);
    NCCouleurBase lu;
    lu.LitValeur(texte);
    EXPECT_EQ(lu.GetPacked(), c.GetPacked());
    EXPECT_FLOAT_EQ(lu.GetRouge(), 12 / 255.0f);
    EXPECT_NEAR(lu.GetDiffus(), 0.123456f, 1e-6);
    EXPECT_FLOAT_EQ(lu.GetAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(lu.GetBrillance(), 33.25f);
    EXPECT_EQ(lu.GetFlagTexture(), 1);
    EXPECT_EQ(lu.GetMappingTexture(), 1);
    EXPECT_FLOAT_EQ(lu.GetEchelleTexture(), 2.5f);
    EXPECT_STREQ(lu.GetFichierTexture(), tex.c_str());
    // With the texture flag at 1, equality looks at the texture and not at the colour, so this
    // line alone would miss a lost colour or alpha. The checks above cover those.
    EXPECT_TRUE(lu == c);
}

// "#ff8000" has red 0xFF, green 0x80 and blue 0, which packs to 0x0080FF with red lowest. In the
// twelve-digit form each channel has four digits, of which the upper two count. Names must match
// in case, and anything unknown gives the grey 0x9B9B9B along with a false result.
TEST(NCCouleurBaseTest, SetNomCouleurNamesAndHexForms)
{
    const struct {
        const char* texte;
        bool resultat;
        unsigned int packed;
    } cas[] = {
        {"#ff8000", true, 0x0080FF}, {"#ffff80000000", true, 0x0080FF}, {"yellow", true, 0x00FFFF},
        {"orange", true, 0x00A5FF},  {"Yellow", false, 0x9B9B9B},       {"#zz", false, 0x9B9B9B},
        {"", false, 0x9B9B9B},       {"magenta", true, 0xFF00FF},
    };
    for (const auto& c : cas) {
        NCCouleurBase couleur;
        EXPECT_EQ(couleur.SetNomCouleur(c.texte), c.resultat) << c.texte;
        EXPECT_EQ(couleur.GetPacked(), c.packed) << c.texte;
        // Diffuse and specular are set to these values even when the name is refused.
        EXPECT_FLOAT_EQ(couleur.GetDiffus(), 0.7f);
        EXPECT_FLOAT_EQ(couleur.GetSpeculaire(), 0.5f);
    }
}

TEST(NCCouleurBaseTest, EqualityComparesWhatTheTextureFlagSays)
{
    NCCouleurBase a(10, 20, 30), b(10, 20, 30);
    // With the flag at 0, alpha and shininess are left out of the comparison, while diffuse
    // counts.
    b.SetAlpha(0.9f);
    b.SetBrillance(5);
    EXPECT_TRUE(a == b);
    b.SetDiffus(0.5f);
    EXPECT_FALSE(a == b);
    a.SetFlagTexture(1);
    b.SetFlagTexture(1);
    a.SetTexture("Bois.bmp");
    b.SetTexture("Bois.bmp");
    EXPECT_TRUE(a == b); // colours differ, textures agree
    b.SetTexture("bois.bmp");
    EXPECT_FALSE(a == b); // names compare with case
    a.SetFlagTexture(2);
    // A flag other than 0 or 1 makes the comparison false, even between a colour and itself.
    EXPECT_FALSE(a == a);
}

TEST(NCCouleurBaseTest, CopyNeverSharesAPrivateImage)
{
    DossierTest d;
    NCBitmap image;
    image.Cree(4, 4);
    const std::string chemin = d.Stocke("p.bmp");
    ASSERT_TRUE(image.EcritFichierBmp(chemin.c_str()));
    NCCouleurBase privee;
    // Makes this colour hold its own image instead of using the shared list. ChargeTexturePropre
    // refuses a colour left in the default shared mode, as the last lines show.
    privee.m_bTexturePartagee = false;
    privee.SetTexture(chemin.c_str());
    EXPECT_TRUE(privee.ChargeTexturePropre());
    ASSERT_NE(privee.GetImageTexture(), nullptr);
    NCCouleurBase copie(privee);
    // The copy goes back to shared mode and keeps only the name. Taking the pointer as well would
    // leave two colours holding one private image.
    EXPECT_TRUE(copie.m_bTexturePartagee);
    EXPECT_EQ(copie.GetImageTexture(), nullptr);
    EXPECT_STREQ(copie.GetFichierTexture(), chemin.c_str());
    NCCouleurBase partagee;
    EXPECT_FALSE(partagee.ChargeTexturePropre());
}

TEST(NCPaletteCouleurTest, DefaultsAndFixedSize)
{
    NCPaletteCouleur p;
    EXPECT_EQ(p.GetTab().GetNombre(), 50u);
    EXPECT_EQ(p.GetCouleur(0).GetPacked(), 0x7F7F7Fu);
    EXPECT_FLOAT_EQ(p.GetCouleur(1).GetDiffus(), 0.7f);
    const struct {
        int n;
        int r, g, b;
    } cas[] = {{2, 50, 100, 50}, {7, 100, 150, 150}, {17, 180, 141, 156}, {34, 0, 0, 100}, {49, 255, 128, 0}};
    for (const auto& c : cas) {
        const NCCouleurBase e = p.GetCouleur(c.n);
        // Entry 2, for example, is 50, 100, 50 and packs to 0x326432.
        EXPECT_EQ(e.GetPacked(), unsigned(c.r | c.g << 8 | c.b << 16)) << c.n;
        EXPECT_FLOAT_EQ(e.GetDiffus(), 1.0f);
        EXPECT_FLOAT_EQ(e.GetSpeculaire(), 1.0f);
        EXPECT_FLOAT_EQ(e.GetAlpha(), 0.3f);
    }
    EXPECT_EQ(p.GetCouleurPtr(50), nullptr);
    EXPECT_EQ(p.GetCouleurPtr(-1), nullptr);
    // Writes outside 0 to 49 are ignored and never enlarge the table. Reads outside it give the
    // grey of entry 0, and pointer requests give null.
    p.SetCouleurRGB(50, 0xFF);
    p.SetCouleur(-3, NCCouleurBase(1, 2, 3));
    EXPECT_EQ(p.GetTab().GetNombre(), 50u);
    EXPECT_EQ(p.GetTab().AjouteElement(), nullptr);
    EXPECT_EQ(p.GetCouleur(99).GetPacked(), 0x7F7F7Fu);
}

TEST(NCCouleurTest, PaletteIndexesFollowTheCurrentPalette)
{
    ASSERT_NE(PreferencesCourantes, nullptr);
    NCPaletteCouleur* palette = PreferencesCourantes->GetPalette();
    // The palette is global, so entry 7 is saved here and restored below. EXPECT checks do not
    // stop the test, so the restore still runs when one of them fails.
    const NCCouleurBase avant = palette->GetCouleur(7);
    NCCouleur c(7, 0);
    EXPECT_EQ(c.GetCouleurBase().GetPacked(), unsigned(100 | 150 << 8 | 150 << 16));
    palette->SetCouleurRGB(7, 0x010203);
    EXPECT_EQ(c.GetCouleurBase().GetPacked(), 0x010203u);
    // The pointer leads to the palette entry itself, not to a copy, which is why a change to the
    // palette shows at once in colours made earlier.
    EXPECT_EQ(c.GetCouleurBasePtr(), palette->GetCouleurPtr(7));
    palette->SetCouleur(7, avant);

    NCCouleur propre(10, 20, 30);
    // Building from three components selects index 1, the value that means the colour's own base
    // and not palette entry 1.
    EXPECT_EQ(propre.GetIndex(), 1);
    EXPECT_EQ(propre.GetCouleurBase().GetPacked(), unsigned(10 | 20 << 8 | 30 << 16));
    EXPECT_FLOAT_EQ(propre.GetCouleurBase().GetDiffus(), 0.7f);

    NCCouleur hors(77, 0); // outside the palette: its own colour stands
    EXPECT_EQ(hors.GetCouleurBase().GetPacked(), 0u);
    // For the same reason, asking for palette colour 1 gives an own colour of black, not what
    // entry 1 holds.
    EXPECT_EQ(NCCouleur::CouleurPalette(1).GetCouleurBase().GetPacked(), 0u);
    EXPECT_EQ(NCCouleur::CouleurPalette(9).GetCouleurBase().GetPacked(), 220u);
}

TEST(NCCouleurTest, EqualityLooksAtTheOwnColourOnlyForIndexOne)
{
    NCCouleur a(5, 0), b(5, 0);
    b.SetCouleurBase(NCCouleurBase(1, 2, 3));
    b = NCCouleur(5, 0);
    NCCouleur c = b;
    // Same index but a different own colour. The two still compare equal, because with index 5 the
    // own colour is not used.
    c.Set(5, 0xFF, 0.7f, 0.5f, 0.3f, 50);
    EXPECT_TRUE(a == c);
    NCCouleur d(1, 2, 3), e(1, 2, 4);
    EXPECT_FALSE(d == e);
    e.SetRGB(1, 2, 3);
    EXPECT_TRUE(d == e);
    EXPECT_FALSE(a == d);
}

TEST(NCCouleurTest, LineFormRoundTripsThroughAChapterFile)
{
    DossierTest d;
    const std::string tex = d.CreeFichier("t.bmp");
    NCCouleur propre(200, 100, 50);
    NCCouleurBase base = propre.GetCouleurBase();
    base.SetFlagTexture(1);
    base.SetTexture(tex.c_str());
    propre.SetCouleurBase(base);
    NCCouleur palette(12, 0);
    const std::string chemin = d.Hote("couleurs.txt");
    // One key goes through the free function and the other through the file's method, so both
    // routes must produce the same line form.
    FichierEssai ecrit([&](NCFile& f) {
        EchangeCouleur(f, "propre", propre);
        f.EchangeCouleur("palette", palette);
    });
    ASSERT_EQ(ecrit.SauveSous(chemin.c_str()), 0);
    const std::string texte = Lit(chemin);
    EXPECT_NE(texte.find("palette = 12 "), std::string::npos) << texte;
    // 3302600 is 200 + 100 * 256 + 50 * 65536. The index 1 and a blank come before the value.
    EXPECT_NE(texte.find("propre = 1 3302600,0.700000,0.500000,0.300000,50.000000,1,0,1.000000," + tex),
              std::string::npos)
        << texte;

    NCCouleur luPropre, luPalette, absent(3, 0);
    // Starts at -1, so the 0 checked below proves that the callback ran and that the key was
    // reported missing.
    int resultatAbsent = -1;
    FichierEssai lit([&](NCFile& f) {
        EchangeCouleur(f, "propre", luPropre);
        f.EchangeCouleur("palette", luPalette);
        resultatAbsent = EchangeCouleur(f, "autre", absent);
    });
    ASSERT_EQ(lit.Charge(chemin.c_str()), 0);
    EXPECT_TRUE(luPropre == propre);
    EXPECT_STREQ(luPropre.GetCouleurBase().GetFichierTexture(), tex.c_str());
    EXPECT_EQ(luPalette.GetIndex(), 12);
    EXPECT_EQ(resultatAbsent, 0);
    // A key missing from the file leaves the variable as it was, so callers can set their default
    // beforehand.
    EXPECT_EQ(absent.GetIndex(), 3);
}

TEST(NCCouleurTest, LineFormNeedsABlankAfterTheIndex)
{
    NCCouleur c(4, 0);
    // The index must start the line and be followed by a blank. A refused line leaves the colour
    // unchanged.
    EXPECT_FALSE(c.LitTexteLigne("12"));
    EXPECT_FALSE(c.LitTexteLigne(" 1 255"));
    EXPECT_EQ(c.GetIndex(), 4);
    // The value after the index may take any form that LitValeur reads: the oldest one, a single
    // number, here, and the newest below.
    EXPECT_TRUE(c.LitTexteLigne("1 255"));
    EXPECT_EQ(c.GetIndex(), 1);
    EXPECT_EQ(c.GetCouleurBase().GetPacked(), 255u);
    EXPECT_TRUE(c.LitTexteLigne("8 0,1,1,1,1,0,0,1,"));
    EXPECT_EQ(c.GetIndex(), 8);
    EXPECT_STREQ(c.GetTexteLigne().Left(2), "8 ");
}

} // namespace

TEST(NCCouleur, ChapterFileLineCarriesTheColourLineForm)
{
    NCFileString ligne;
    NCCouleur ecrite(12, 0);
    ligne.SetCouleur(ecrite);
    // Find returns a position, so 0 means that the text begins with the index, not that nothing
    // was found.
    EXPECT_EQ(ligne.GetTexte().Find("12 "), 0);
    NCCouleur lue(3, 0);
    EXPECT_TRUE(ligne.LitCouleur(lue));
    EXPECT_EQ(lue.GetIndex(), 12);
}
