// The two combo boxes: the widening one makes its drop-down list as wide as its longest
// inserted text and keeps that width; the bitmap picker refuses plain strings, gives every
// item the height of its highest bitmap plus 6, and draws an item's bitmap beside its label
// on the highlight when chosen.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "platform/ui/CDC.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "ui/controls/CBitmapPickerCombo.h"
#include "ui/controls/NCComboBox.h"

namespace {

class NCComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "listes", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override { m_parent.DestroyWindow(); }
    CWnd m_parent;
};

TEST_F(NCComboBoxTest, TheDropDownListWidensToTheLongestTextAndKeepsItsWidth)
{
    NCComboBox liste;
    ASSERT_TRUE(liste.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 70, 100), &m_parent, 10));
    const int ferme = liste.GetWidget()->width();
    const char* longue = "Une origine au nom bien plus long que la liste fermee";
    CClientDC dc(&liste);
    const int largeur = int(dc.GetTextExtent(longue).cx);
    ASSERT_GT(largeur, ferme);
    EXPECT_EQ(liste.InsereChaine(-1, "G54"), 0);
    EXPECT_EQ(liste.GetDroppedWidth(), ferme);
    EXPECT_EQ(liste.InsereChaine(-1, longue), 1);
    EXPECT_EQ(liste.GetDroppedWidth(), largeur);
    // Not sorted: inserted where asked; a shorter text keeps the width.
    EXPECT_EQ(liste.InsereChaine(0, "G55"), 0);
    EXPECT_EQ(liste.GetDroppedWidth(), largeur);
    CString t;
    liste.GetLBText(2, t);
    EXPECT_EQ(t, longue);
}

TEST_F(NCComboBoxTest, TheBitmapPickerRefusesStringsAndSizesEveryItemToTheHighestBitmap)
{
    CBitmapPickerCombo images;
    ASSERT_TRUE(images.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 200), &m_parent, 11));
    EXPECT_EQ(images.AddString("texte"), -1);
    EXPECT_EQ(images.SendMessage(CB_ADDSTRING, 0, LPARAM("texte")), -1);
    EXPECT_EQ(images.GetCount(), 0);
    CBitmap large, haute;
    ASSERT_TRUE(large.CreateCompatibleBitmap(nullptr, 32, 16));
    ASSERT_TRUE(haute.CreateCompatibleBitmap(nullptr, 16, 40));
    large.GetImage().fill(qRgb(255, 0, 0));
    haute.GetImage().fill(qRgb(0, 0, 255));
    EXPECT_EQ(images.AjouteImage(&large, "Large"), 0);
    EXPECT_EQ(images.GetItemHeight(0), 22);
    EXPECT_EQ(images.AjouteImage(&haute, nullptr), 1);
    for (int i : {-1, 0, 1}) EXPECT_EQ(images.GetItemHeight(i), 46) << i;
    EXPECT_EQ(images.DeleteString(0), -1);
    EXPECT_EQ(images.GetCount(), 2);
    auto* c = qobject_cast<QComboBox*>(images.GetWidget());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->view()->sizeHintForRow(0), 46);

    // The chosen labelled item: the highlight, the bitmap at (2, 23 - 40 / 2); the other one
    // on the window colour with its bitmap centred.
    QImage image(200, 46, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        NCDCPeintre dc(&p, &images);
        DRAWITEMSTRUCT d{};
        d.itemAction = ODA_DRAWENTIRE;
        d.itemState = ODS_SELECTED;
        d.hDC = reinterpret_cast<HDC>(&dc);
        d.rcItem = RECT{0, 0, 200, 46};
        d.itemData = DWORD_PTR(&large);
        d.itemID = 0;
        images.DrawItem(&d);
    }
    const COLORREF h = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(image.pixel(1, 1) | 0xFF000000u, qRgb(GetRValue(h), GetGValue(h), GetBValue(h)));
    EXPECT_EQ(image.pixel(2, 3) | 0xFF000000u, qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(33, 18) | 0xFF000000u, qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(34, 18) | 0xFF000000u, qRgb(255, 0, 0));
    image.fill(Qt::black);
    {
        QPainter p(&image);
        NCDCPeintre dc(&p, &images);
        DRAWITEMSTRUCT d{};
        d.itemAction = ODA_DRAWENTIRE;
        d.hDC = reinterpret_cast<HDC>(&dc);
        d.rcItem = RECT{0, 0, 200, 46};
        d.itemData = DWORD_PTR(&haute);
        d.itemID = 1;
        images.DrawItem(&d);
    }
    const COLORREF f = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(image.pixel(1, 1) | 0xFF000000u, qRgb(GetRValue(f), GetGValue(f), GetBValue(f)));
    EXPECT_EQ(image.pixel(92, 3) | 0xFF000000u, qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(107, 42) | 0xFF000000u, qRgb(0, 0, 255));
    EXPECT_NE(image.pixel(91, 23) | 0xFF000000u, qRgb(0, 0, 255));
}

} // namespace
