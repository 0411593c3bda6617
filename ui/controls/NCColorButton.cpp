/*
 * Draws and drives a colour well whose state is one material, m_couleur; the setters keep it and
 * the packed colour handed to the base class in step. OnLButtonUp stores the point of the click
 * before the base handler runs, and Clic uses that point to choose between the material popup and
 * the colour chooser. The popup writes back through SetCouleurMateriau, then NotifieModification.
 * While m_pPopup is set, further clicks do nothing. DessineFace records the menu area that later
 * clicks are tested against.
 */
#include "ui/controls/NCColorButton.h"

#include <algorithm>

#include "core/colours/NCTexture.h"
#include "platform/gdi/InfoDib.h"
#include "platform/ui/CDC.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/controls/NCColorPopup.h"

IMPLEMENT_DYNAMIC(NCColorButton, NCSECWellButton)

BEGIN_MESSAGE_MAP(NCColorButton, NCSECWellButton)
ON_MESSAGE(NCColorButton::MSG_COULEUR_CHOISIE, OnCouleurPalette)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// Tiles the image over the rectangle, each tile keeping the image's proportions along the
// rectangle's longer side; the tiles at the right and bottom edges are cut.
void DessineTexture(CDC& dc, NCTexture& image, const RECT& r)
{
    image.ConvertitEn24Bits();
    const int l = image.GetLargeur(), h = image.GetHauteur();
    const int largeur = r.right - r.left, hauteur = r.bottom - r.top;
    if (l <= 0 || h <= 0 || largeur <= 0 || hauteur <= 0 || !image.GetPixels() || image.GetBits() != 24) return;
    const BITMAPINFO info = InfoDib24(l, h);
    const bool enLargeur = hauteur < largeur;
    // A 200 x 100 image in a 60 x 20 rectangle gives tiles 40 wide and 20 high, so the second one
    // is cut to 20. The minimum of 1 keeps the loop steps above zero; a step of 0 would never end.
    const int lt = std::max(1, enLargeur ? int(double(l) / h * hauteur) : largeur);
    const int ht = std::max(1, enLargeur ? hauteur : int(double(h) / l * largeur));
    for (int y = r.top; y < r.bottom; y += ht)
        for (int x = r.left; x < r.right; x += lt) {
            const int ld = std::min(lt, r.right - x), hd = std::min(ht, r.bottom - y);
            // The source is cut in the same ratio as the tile: 20 of 40 pixels drawn take 100 of
            // 200 image columns, so a cut tile is not squeezed.
            const int ls = std::max(1, l * ld / lt), hs = std::max(1, h * hd / ht);
            // Rows count from the bottom: the top of the image is at h - hs.
            dc.StretchDIBits(x, y, ld, hd, 0, h - hs, ls, hs, image.GetPixels(), &info, DIB_RGB_COLORS, SRCCOPY);
        }
}

} // namespace

NCColorButton::NCColorButton(bool popup, bool textures) : m_bPopup(popup), m_bTextures(textures)
{
    // Black, with the coefficients that OnCouleurPalette also gives: diffuse 0.7, specular 0.5,
    // alpha 0.3 and shininess 50.
    m_couleur.Set(0u, 0.7f, 0.5f, 0.3f, 50.0f);
}

NCColorButton::~NCColorButton()
{
    // No delete here: Ferme destroys the window, and the popup deletes itself in PostNcDestroy.
    if (m_pPopup) m_pPopup->Ferme();
}

NCTexture* NCColorButton::GetImageTexture()
{
    const CString nom = m_couleur.GetFichierTexture();
    // The name is recorded before the loading, so a file that cannot be read is not tried again at
    // each drawing; the image just stays null until the name changes.
    if (nom.CompareNoCase(m_sImage) != 0) {
        m_sImage = nom;
        m_pImage = std::make_unique<NCTexture>();
        if (nom.IsEmpty() || !m_pImage->ChargeFichier(GetCheminTexture(nom))) m_pImage.reset();
    }
    return m_pImage.get();
}

void NCColorButton::SetCouleur(COLORREF packed)
{
    m_couleur.Set(unsigned(packed & 0xFFFFFFu), m_couleur.GetDiffus(), m_couleur.GetSpeculaire(), m_couleur.GetAlpha(),
                  m_couleur.GetBrillance());
    NCSECWellButton::SetCouleur(packed);
}

void NCColorButton::SetCouleurMateriau(const NCCouleurBase& couleur)
{
    // The copy shares no image: the texture is loaded again by whoever draws it.
    m_couleur = couleur;
    m_couleur.SetTexture(couleur.GetFichierTexture());
    NCSECWellButton::SetCouleur(m_couleur.GetPacked());
}

void NCColorButton::NotifieModification()
{
    // The parent receives the address of the member itself, so a later change shows through it; a
    // parent that wants to keep this state must copy it.
    if (CWnd* parent = GetParent())
        parent->SendMessage(MSG_MATERIAU_CHANGE, WPARAM(GetDlgCtrlID()), LPARAM(&m_couleur));
}

// Goes to the base handler and not to OnCouleurPalette, which would reset the coefficients and the
// texture flag.
void NCColorButton::ChoisitCouleur(DWORD packed) { NCSECWellButton::OnCouleurChoisie(0, LPARAM(packed)); }

LRESULT NCColorButton::OnCouleurPalette(WPARAM, LPARAM lParam)
{
    // A palette's colour is a plain colour of the default material.
    m_couleur.SetFlagTexture(0);
    m_couleur.Set(unsigned(lParam) & 0xFFFFFFu, 0.7f, 0.5f, 0.3f, 50.0f);
    NCSECWellButton::SetCouleur(m_couleur.GetPacked());
    // Sent last, so that a parent that reads the button back finds the new colour.
    if (CWnd* parent = GetParent()) parent->SendMessage(MSG_COULEUR_CHOISIE, WPARAM(GetDlgCtrlID()), lParam);
    return 0;
}

RECT NCColorButton::GetZoneMenu() const
{
    if (!m_bPopup || !m_hWnd) return RECT{0, 0, 0, 0};
    if (!m_zoneMenu.IsRectEmpty()) return m_zoneMenu;
    // Not drawn yet: the interior of the raised frame.
    CRect r;
    GetClientRect(&r);
    // In a client area 100 wide, this is the strip from x = 83 up to 98.
    return CRect(r.right - 2 - 15, r.top + 3, r.right - 2, r.bottom - 4);
}

void NCColorButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_pointClic = point;
    m_bPointClic = true;
    NCSECWellButton::OnLButtonUp(nFlags, point);
    // Cleared here too, in case the base handler did not lead to a click; an old point would
    // otherwise serve the next one.
    m_bPointClic = false;
}

void NCColorButton::Clic()
{
    POINT point = m_pointClic;
    if (!m_bPointClic) {
        GetCursorPos(&point);
        ScreenToClient(&point);
    }
    m_bPointClic = false;
    Clic(point);
}

void NCColorButton::Clic(POINT point)
{
    if (m_pPopup) return;
    if (m_bPopup && CRect(GetZoneMenu()).PtInRect(point)) {
        OuvreMateriau();
        return;
    }
    OuvrePopup();
}

void NCColorButton::OuvreMateriau()
{
    auto* popup = new NCColorPopup(m_couleur, this);
    RECT r;
    GetWindowRect(&r);
    // Set before Affiche: the popup clears this pointer through the button when it closes, and an
    // assignment made afterwards could undo that.
    m_pPopup = popup;
    // The popup deletes itself when its window goes.
    if (!popup->Affiche(r.left, r.bottom)) {
        m_pPopup = nullptr;
        delete popup;
    }
}

void NCColorButton::DessineFace(CDC* dc, LPDRAWITEMSTRUCT d, const CRect& r)
{
    int droite;
    if (m_bPopup) {
        // An arrow over a plus sign, right of a separator.
        const int x = r.right - 12, y0 = r.top + (r.Height() - 6) / 4 - 1;
        // Five rows of 10, 8, 6, 4 and 2 pixels, each starting one pixel further right, make an
        // arrow that points down.
        for (int i = 0; i < 5; ++i) dc->FillSolidRect(x + i, y0 + i, 10 - 2 * i, 1, RGB(0, 0, 0));
        dc->FillSolidRect(r.right - 9, y0 + 7, 3, 10, RGB(0, 0, 0));
        dc->FillSolidRect(r.right - 13, y0 + 11, 11, 3, RGB(0, 0, 0));
        dc->FillSolidRect(r.right - 16, r.top + 2, 1, r.Height() - 4, GetCouleurs().ombre);
        dc->FillSolidRect(r.right - 15, r.top + 2, 1, r.Height() - 4, GetCouleurs().lumiere);
        m_zoneMenu = CRect(r.right - 15, r.top + 2, r.right, r.bottom - 2);
        // The swatch ends at r.right - 18, two pixels before the separator.
        droite = x - 6;
    } else {
        droite = DessineFleche(dc, r);
    }
    if (d->itemState & ODS_DISABLED) return;
    const CRect dedans = DessineCarre(dc, CRect(r.left + 3, r.top + 2, droite, r.bottom - 2));
    // The plain swatch is already drawn, so it stays visible when the texture cannot be loaded.
    if (m_couleur.GetFlagTexture() != 0)
        if (NCTexture* image = GetImageTexture()) DessineTexture(*dc, *image, dedans);
}
