// The picture buttons, read back from their painting: the layout of the five alignments
// (a bitmap too large clipped to the client area less 3 pixels), the raised and sunken
// frames, the focus around a centred bitmap, the embossed look of a disabled button, the
// remapping of a bitmap's greys to a blue-grey colour scheme in palette and true-colour
// images, what a system colour change reloads, the owner-drawn type kept through the
// dialog manager's style changes, the menu button's menu, and the colour wells' drawing and
// the colours they take.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/gdi/RessourcesBitmap.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "core/colours/NCCouleurBase.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCColorButton.h"
#include "ui/controls/NCColorPopup.h"
#include "ui/controls/NCSECMenuButton.h"
#include "ui/ressources/RessourcesOrvanix8.h"

using stingray::foundation::NCSECBitmapButton;
using stingray::foundation::NCSECMenuButton;
using stingray::foundation::NCSECOwnerDrawButton;

namespace {

constexpr UINT BITMAP_CARRE = 45001, BITMAP_PALETTE = 45002, BITMAP_GRAND = 45003, BITMAP_ROND = 45004;
constexpr COLORREF GRIS = RGB(192, 192, 192), ROUGE = RGB(255, 0, 0);

// A packed DIB (bottom-up rows) of 24 bits, or of 8 bits with the table given.
std::vector<BYTE> Dib(int l, int h, const std::function<COLORREF(int, int)>& pixel,
                      const std::vector<COLORREF>& table = {})
{
    const WORD bits = table.empty() ? 24 : 8;
    const DWORD ligne = TailleLigneDIB(l, bits);
    BITMAPINFOHEADER e{};
    e.biSize = sizeof(e);
    e.biWidth = l;
    e.biHeight = h;
    e.biPlanes = 1;
    e.biBitCount = bits;
    std::vector<BYTE> dib(sizeof(e) + (table.empty() ? 0 : 256 * sizeof(RGBQUAD)) + ligne * DWORD(h), 0);
    std::memcpy(dib.data(), &e, sizeof(e));
    auto* couleurs = reinterpret_cast<RGBQUAD*>(dib.data() + sizeof(e));
    for (size_t i = 0; i < table.size(); ++i)
        couleurs[i] = RGBQUAD{GetBValue(table[i]), GetGValue(table[i]), GetRValue(table[i]), 0};
    BYTE* pixels = dib.data() + sizeof(e) + (table.empty() ? 0 : 256 * sizeof(RGBQUAD));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            BYTE* p = pixels + ligne * DWORD(h - 1 - y) + DWORD(x) * (bits / 8);
            const COLORREF c = pixel(x, y);
            if (bits == 8) {
                for (size_t i = 0; i < table.size(); ++i)
                    if (table[i] == c) *p = BYTE(i);
            } else {
                p[0] = GetBValue(c);
                p[1] = GetGValue(c);
                p[2] = GetRValue(c);
            }
        }
    return dib;
}

// A red 6 x 6 square at (5, 5) of a light-grey 16 x 16 bitmap.
COLORREF Carre(int x, int y) { return x >= 5 && x < 11 && y >= 5 && y < 11 ? ROUGE : GRIS; }

const std::vector<BYTE>& Dibs(int i)
{
    static const std::vector<BYTE> dibs[] = {
        Dib(16, 16, Carre),
        // A black square on light grey, in a palette image.
        Dib(16, 16, [](int x, int y) { return Carre(x, y) == ROUGE ? RGB(0, 0, 0) : GRIS; },
            {RGB(0, 0, 0), RGB(128, 128, 128), GRIS, RGB(255, 255, 255)}),
        Dib(200, 50, [](int x, int) { return x < 100 ? ROUGE : GRIS; }),
        Dib(16, 16, Carre, {ROUGE, GRIS}),
    };
    return dibs[i];
}

QRgb Qt(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

class CParentBoutons : public CWnd {
public:
    std::vector<UINT> commandes;
    // The colours the wells told (message 1125): control id and colour.
    std::vector<std::pair<WPARAM, LPARAM>> couleurs;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commandes.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == NCColorButton::MSG_COULEUR_CHOISIE) couleurs.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class NCBitmapButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) m_table[i] = {int(BITMAP_CARRE) + i, Dibs(i).data(), Dibs(i).size()};
        EnregistreRessourcesBitmap(m_table, 4);
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "boutons", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
        m_parent.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.GetWidget()));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        RetireRessourcesBitmap(m_table);
        const int elements[] = {COLOR_BTNFACE, COLOR_BTNTEXT};
        const COLORREF defaut[] = {RGB(240, 240, 240), RGB(0, 0, 0)};
        SetSysColors(2, elements, defaut);
        NCSECOwnerDrawButton::LitCouleurs();
    }
    // A plain push button of the parent, 100 x 40, to bind a picture button to.
    void Controle(UINT id, const char* texte, int x = 10)
    {
        auto* b = new CButton;
        m_controles.emplace_back(b);
        ASSERT_TRUE(b->Create(texte, WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(x, 10, x + 100, 50), &m_parent, id));
    }
    static QImage Image(CWnd& w)
    {
        w.GetWidget()->repaint();
        return w.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QRgb Pixel(const QImage& i, int x, int y) { return i.pixel(x, y) | 0xFF000000u; }
    static int Compte(const QImage& i, QRgb c, const QRect& zone)
    {
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) n += Pixel(i, x, y) == (c | 0xFF000000u);
        return n;
    }

    NCRessourceBitmap m_table[4];
    CParentBoutons m_parent;
    std::vector<std::unique_ptr<CButton>> m_controles;
};

TEST_F(NCBitmapButtonTest, TheFiveAlignmentsPlaceBitmapAndCaptionInTheClientAreaLessThreePixels)
{
    // 100 x 40: the area is 97 x 37, margins 5.
    const struct {
        int alignement;
        UINT bitmap;
        CRect image, texte;
    } cas[] = {
        {0, BITMAP_CARRE, {5, 10, 21, 26}, {22, 0, 97, 37}}, {1, BITMAP_CARRE, {76, 10, 92, 26}, {0, 0, 75, 37}},
        {2, BITMAP_CARRE, {40, 5, 56, 21}, {0, 22, 97, 37}}, {3, BITMAP_CARRE, {40, 16, 56, 32}, {0, 0, 97, 15}},
        {4, BITMAP_CARRE, {40, 10, 56, 26}, {0, 0, 0, 0}},   {4, BITMAP_GRAND, {0, 0, 97, 37}, {0, 0, 0, 0}},
    };
    UINT id = 100;
    for (const auto& c : cas) {
        Controle(id, "Texte");
        NCSECBitmapButton b;
        ASSERT_TRUE(b.AttacheBitmap(id, c.alignement, c.bitmap, &m_parent)) << c.alignement;
        EXPECT_EQ(b.GetRectBitmap(), c.image) << c.alignement;
        EXPECT_EQ(b.GetRectTexte(), c.texte) << c.alignement;
        EXPECT_EQ(b.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
        b.UnsubclassWindow();
        ++id;
    }
    // A missing bitmap leaves the control as the template made it.
    Controle(id, "Texte");
    NCSECBitmapButton absent;
    EXPECT_FALSE(absent.AttacheBitmap(id, 0, 44999, &m_parent));
    EXPECT_EQ(absent.GetSafeHwnd(), nullptr);
    EXPECT_NE(m_parent.GetDlgItem(int(id))->GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
}

TEST_F(NCBitmapButtonTest, TheFaceSinksWhenPressedAndACentredBitmapShowsNoCaptionAndIsFramedByTheFocus)
{
    Controle(100, "Texte");
    Controle(101, "Texte", 150);
    NCSECBitmapButton centre, gauche;
    ASSERT_TRUE(centre.AttacheBitmap(100, 4, BITMAP_CARRE, &m_parent));
    ASSERT_TRUE(gauche.AttacheBitmap(101, 0, BITMAP_CARRE, &m_parent));
    const auto& k = NCSECOwnerDrawButton::GetCouleurs();
    // Raised: highlight at the top left, the frame colour at the bottom right, then the face
    // and the shadow; the bitmap (interior from (1, 1)) shows its square at (46, 16).
    QImage i = Image(centre);
    EXPECT_EQ(Pixel(i, 0, 0), Qt(k.lumiere));
    EXPECT_EQ(Pixel(i, 99, 39), Qt(k.cadre));
    EXPECT_EQ(Pixel(i, 98, 38), Qt(k.ombre));
    EXPECT_EQ(Pixel(i, 46, 16), Qt(ROUGE));
    EXPECT_EQ(Pixel(i, 45, 15), Qt(k.face));          // the bitmap's light grey shows as the face
    EXPECT_EQ(Compte(i, qRgb(0, 0, 0), i.rect()), 0); // no caption
    EXPECT_GT(Compte(Image(gauche), qRgb(0, 0, 0), QRect(22, 0, 70, 37)), 0);
    // Pressed: the frame colour at the top left and the face one pixel down and right.
    QTest::mousePress(centre.GetWidget(), ::Qt::LeftButton, ::Qt::NoModifier, QPoint(50, 20));
    i = Image(centre);
    EXPECT_EQ(Pixel(i, 0, 0), Qt(k.cadre));
    EXPECT_EQ(Pixel(i, 1, 1), Qt(k.ombre));
    EXPECT_EQ(Pixel(i, 46, 16), Qt(k.face));
    EXPECT_EQ(Pixel(i, 47, 17), Qt(ROUGE));
    QTest::mouseRelease(centre.GetWidget(), ::Qt::LeftButton, ::Qt::NoModifier, QPoint(50, 20));
    EXPECT_EQ(m_parent.commandes, std::vector<UINT>{100});
    // The focus: a dotted frame 3 pixels around the bitmap (from (1, 1): (38, 8)-(59, 29)).
    centre.SetFocus();
    ASSERT_TRUE(AttendQue([&] { return centre.GetWidget()->hasFocus(); }));
    i = Image(centre);
    EXPECT_GT(Compte(i, qRgb(0, 0, 0), QRect(38, 8, 22, 1)), 0);
    EXPECT_GT(Compte(i, qRgb(0, 0, 0), QRect(38, 8, 1, 22)), 0);
    EXPECT_EQ(Compte(i, qRgb(0, 0, 0), QRect(0, 0, 100, 8)), 0);
}

TEST_F(NCBitmapButtonTest, ADisabledButtonIsEmbossedInShadowAndHighlight)
{
    Controle(100, "");
    NCSECBitmapButton b;
    ASSERT_TRUE(b.AttacheBitmap(100, 4, BITMAP_CARRE, &m_parent));
    b.EnableWindow(FALSE);
    const auto& k = NCSECOwnerDrawButton::GetCouleurs();
    const QImage i = Image(b);
    // The square (46, 16)-(51, 21) in shadow, its copy one pixel down and right in highlight.
    EXPECT_EQ(Compte(i, Qt(ROUGE), i.rect()), 0);
    EXPECT_EQ(Compte(i, Qt(k.ombre), QRect(46, 16, 6, 6)), 36);
    EXPECT_EQ(Pixel(i, 52, 22), Qt(k.lumiere));
    EXPECT_EQ(Pixel(i, 52, 16), Qt(k.face));
}

TEST_F(NCBitmapButtonTest, GreysFollowABlueGreySchemeAndOnlyTheOtherButtonsReloadAfterAColourChange)
{
    const int elements[] = {COLOR_BTNFACE, COLOR_BTNTEXT};
    const COLORREF bleuGris[] = {RGB(176, 196, 222), RGB(20, 20, 90)};
    SetSysColors(2, elements, bleuGris);
    Controle(100, "");
    Controle(101, "", 150);
    Controle(102, "", 280);
    NCBitmapButton vrai, palette;
    NCSECBitmapButton autre;
    ASSERT_TRUE(vrai.AttacheBitmap(100, 4, BITMAP_CARRE, &m_parent));
    ASSERT_TRUE(palette.AttacheBitmap(101, 4, BITMAP_PALETTE, &m_parent));
    ASSERT_TRUE(autre.AttacheBitmap(102, 4, BITMAP_ROND, &m_parent));
    // The light grey is the face in both images; the palette's black is the button text.
    EXPECT_EQ(Pixel(Image(vrai), 45, 15), Qt(bleuGris[0]));
    const QImage p = Image(palette);
    EXPECT_EQ(Pixel(p, 45, 15), Qt(bleuGris[0]));
    EXPECT_EQ(Pixel(p, 46, 16), Qt(bleuGris[1]));

    const COLORREF vert[] = {RGB(200, 230, 200), RGB(0, 0, 0)};
    SetSysColors(2, elements, vert);
    for (CWnd* w : {static_cast<CWnd*>(&vrai), static_cast<CWnd*>(&autre)}) w->SendMessage(WM_SYSCOLORCHANGE);
    // The shared colours are read again: both frames take the new face; only the other
    // member of the family loads its bitmap again.
    const QImage v = Image(vrai), a = Image(autre);
    EXPECT_EQ(Pixel(v, 2, 2), Qt(vert[0]));
    EXPECT_EQ(Pixel(a, 2, 2), Qt(vert[0]));
    EXPECT_EQ(Pixel(v, 45, 15), Qt(bleuGris[0]));
    EXPECT_EQ(Pixel(a, 45, 15), Qt(vert[0]));
}

TEST_F(NCBitmapButtonTest, ADefaultButtonStyleKeepsTheButtonOwnerDrawnAndTheExtraStyleAnswersAsDefault)
{
    Controle(100, "");
    Controle(101, "", 150);
    NCBitmapButton b, defaut;
    ASSERT_TRUE(b.AttacheBitmap(100, 4, BITMAP_CARRE, &m_parent));
    ASSERT_TRUE(defaut.AttacheBitmap(101, 4, BITMAP_CARRE, &m_parent, 1));
    b.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(b.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(Pixel(Image(b), 46, 16), Qt(ROUGE));
    // The run-time class is the bitmap button's.
    EXPECT_STREQ(b.GetRuntimeClass()->m_lpszClassName, "NCSECBitmapButton");
    for (NCBitmapButton* x : {&b, &defaut}) {
        x->SetFocus();
        ASSERT_TRUE(AttendQue([&] { return x->GetWidget()->hasFocus(); }));
        EXPECT_EQ(x->SendMessage(WM_GETDLGCODE), x == &b ? 0x2000 : 0x2010);
    }
    // A failed change of bitmap keeps the picture.
    EXPECT_FALSE(b.ChangeBitmap(44999));
    EXPECT_EQ(b.GetBitmapId(), BITMAP_CARRE);
    EXPECT_EQ(Pixel(Image(b), 46, 16), Qt(ROUGE));
}

class CRepondeurMenu : public NCRepondeurBoites {
public:
    int Repond(const char*, const char*, UINT) override { return IDOK; }
    int ChoisitMenu(const CMenu& menu) override
    {
        ouvert = menu.GetSafeHmenu();
        return 3002;
    }
    HMENU ouvert = nullptr;
};

TEST_F(NCBitmapButtonTest, AMenuButtonShowsItsArrowAndSendsTheChosenCommandToItsParent)
{
    const std::vector<BYTE> fleche = Dib(8, 8, [](int x, int) { return x < 4 ? ROUGE : GRIS; });
    const NCRessourceBitmap fleches[] = {{NCSECMenuButton::BITMAP_BAS, fleche.data(), fleche.size()},
                                         {NCSECMenuButton::BITMAP_DROITE, fleche.data(), fleche.size()}};
    EnregistreRessourcesBitmap(fleches, 2);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 3001, "Un");
    menu.AppendMenu(MF_STRING, 3002, "Deux");
    Controle(100, "Choix");
    Controle(101, "", 150);
    NCSECMenuButton texte, seul;
    ASSERT_TRUE(texte.AttacheMenu(100, &m_parent, menu, 0));
    ASSERT_TRUE(seul.AttacheMenu(101, &m_parent, nullptr, 1));
    EXPECT_EQ(texte.GetAlignement(), NCSECBitmapButton::DROITE);
    EXPECT_EQ(texte.GetBitmapId(), UINT(NCSECMenuButton::BITMAP_BAS));
    EXPECT_EQ(seul.GetAlignement(), NCSECBitmapButton::CENTRE);
    EXPECT_EQ(seul.GetBitmapId(), UINT(NCSECMenuButton::BITMAP_DROITE));
    seul.SetDirection(0);
    EXPECT_EQ(seul.GetBitmapId(), UINT(NCSECMenuButton::BITMAP_BAS));

    CRepondeurMenu repondeur;
    NCSystemeFenetres::Instance().SetRepondeur(&repondeur);
    QTest::mouseClick(texte.GetWidget(), ::Qt::LeftButton, ::Qt::NoModifier, QPoint(30, 20));
    NCSystemeFenetres::Instance().SetRepondeur(nullptr);
    EXPECT_EQ(repondeur.ouvert, menu.GetSafeHmenu());
    ASSERT_TRUE(AttendQue([&] { return m_parent.commandes.size() == 2; }));
    EXPECT_EQ(m_parent.commandes, (std::vector<UINT>{100, 3002}));
    // The menu stays its maker's.
    texte.UnsubclassWindow();
    texte.SetMenu(HMENU(nullptr));
    EXPECT_TRUE(IsMenu(menu));
    RetireRessourcesBitmap(fleches);
}

TEST_F(NCBitmapButtonTest, AColourWellDrawsItsSwatchBesideItsArrowAndAnExtendedOneItsMenuArea)
{
    // 100 x 40: the interior of the raised frame is (1, 1)-(98, 38).
    Controle(100, "");
    Controle(101, "", 150);
    Controle(102, "", 280);
    NCColorButton simple, etendu(true), inactif;
    ASSERT_TRUE(simple.Attache(100, &m_parent));
    ASSERT_TRUE(etendu.Attache(101, &m_parent));
    ASSERT_TRUE(inactif.Attache(102, &m_parent));
    for (NCColorButton* b : {&simple, &etendu, &inactif}) b->SetCouleur(ROUGE);
    inactif.EnableWindow(FALSE);
    const auto& k = NCSECOwnerDrawButton::GetCouleurs();
    const QRgb noir = qRgb(0, 0, 0);

    // The arrow 5 wide at x = 91, its separator at 88 and 89; the swatch framed in black
    // from (4, 3) to the arrow less 6, then the colour.
    QImage i = Image(simple);
    EXPECT_EQ(Compte(i, noir, QRect(91, 18, 5, 1)), 5);
    EXPECT_EQ(Pixel(i, 93, 20), noir);
    EXPECT_EQ(Pixel(i, 92, 21), Qt(k.face));
    EXPECT_EQ(Pixel(i, 88, 20), Qt(k.ombre));
    EXPECT_EQ(Pixel(i, 89, 20), Qt(k.lumiere));
    EXPECT_EQ(Pixel(i, 4, 3), noir);
    EXPECT_EQ(Pixel(i, 84, 35), noir);
    EXPECT_EQ(Pixel(i, 5, 4), Qt(ROUGE));
    EXPECT_EQ(Pixel(i, 83, 34), Qt(ROUGE));
    EXPECT_EQ(Pixel(i, 85, 20), Qt(k.face));

    // Extended: an arrow 10 wide at (86, 7) over a plus sign, separators at 82 and 83, the
    // swatch to 79; the menu area is the right 15 pixels.
    i = Image(etendu);
    EXPECT_EQ(Compte(i, noir, QRect(86, 7, 10, 1)), 10);
    EXPECT_EQ(Compte(i, noir, QRect(89, 14, 3, 10)), 30);
    EXPECT_EQ(Compte(i, noir, QRect(85, 18, 11, 3)), 33);
    EXPECT_EQ(Pixel(i, 82, 20), Qt(k.ombre));
    EXPECT_EQ(Pixel(i, 83, 20), Qt(k.lumiere));
    EXPECT_EQ(Pixel(i, 78, 20), Qt(ROUGE));
    EXPECT_EQ(Pixel(i, 79, 20), noir);
    EXPECT_EQ(Pixel(i, 80, 20), Qt(k.face));
    EXPECT_EQ(CRect(etendu.GetZoneMenu()), CRect(83, 3, 98, 36));

    // Disabled: no swatch.
    i = Image(inactif);
    EXPECT_EQ(Compte(i, Qt(ROUGE), i.rect()), 0);
    EXPECT_EQ(Pixel(i, 40, 20), Qt(k.face));
}

TEST_F(NCBitmapButtonTest, AWellTellsItsParentTheColourAndAPaletteColourResetsTheMaterial)
{
    Controle(100, "");
    NCColorButton b(true, true);
    ASSERT_TRUE(b.Attache(100, &m_parent));
    NCCouleurBase bois;
    bois.Set(RGB(90, 60, 30), 0.2f, 0.1f, 0.9f, 10.0f);
    bois.SetFlagTexture(1);
    bois.SetTexture("bois.bmp");
    const struct {
        bool palette;
        float diffus, brillance;
        int texture;
    } cas[] = {{false, 0.2f, 10.0f, 1}, {true, 0.7f, 50.0f, 0}};
    for (const auto& c : cas) {
        b.SetCouleurMateriau(bois);
        m_parent.couleurs.clear();
        if (c.palette)
            b.SendMessage(NCColorButton::MSG_COULEUR_CHOISIE, 0, LPARAM(RGB(1, 2, 3)));
        else
            b.ChoisitCouleur(RGB(1, 2, 3));
        const NCCouleurBase m = b.GetCouleurMateriau();
        EXPECT_EQ(m.GetPacked(), unsigned(RGB(1, 2, 3))) << c.palette;
        EXPECT_EQ(b.GetCouleur(), RGB(1, 2, 3));
        EXPECT_FLOAT_EQ(m.GetDiffus(), c.diffus) << c.palette;
        EXPECT_FLOAT_EQ(m.GetBrillance(), c.brillance) << c.palette;
        EXPECT_EQ(m.GetFlagTexture(), c.texture) << c.palette;
        EXPECT_EQ(m_parent.couleurs, (std::vector<std::pair<WPARAM, LPARAM>>{{100, LPARAM(RGB(1, 2, 3))}}));
    }
    EXPECT_EQ(Pixel(Image(b), 40, 20), qRgb(1, 2, 3));

    // A real click in the menu area opens the material popup (template of the program's
    // resources).
    NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
    const CRect menu(b.GetZoneMenu());
    QTest::mouseClick(b.GetWidget(), ::Qt::LeftButton, ::Qt::NoModifier,
                      QPoint(menu.CenterPoint().x, menu.CenterPoint().y));
    ASSERT_NE(b.GetPopup(), nullptr);
    EXPECT_TRUE(b.GetPopup()->IsWindowVisible());
    b.GetPopup()->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(b.GetPopup(), nullptr);
    NCSystemeFenetres::Instance().SetRessources(nullptr);
}

} // namespace
