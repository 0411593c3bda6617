#include "ui/controls/NCColorButton.h"

#include <algorithm>

#include "core/colours/NCTexture.h"
#include "platform/gdi/InfoDib.h"
#include "platform/ui/CDC.h"
#include "platform/ui/NCChoixCouleur.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/controls/NCColorPopup.h"

IMPLEMENT_DYNAMIC(NCColorButton, CButton)

namespace {

// Width of the menu area of an extended button.
constexpr int LARGEUR_MENU = 15;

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
    const int lt = std::max(1, enLargeur ? int(double(l) / h * hauteur) : largeur);
    const int ht = std::max(1, enLargeur ? hauteur : int(double(h) / l * largeur));
    for (int y = r.top; y < r.bottom; y += ht)
        for (int x = r.left; x < r.right; x += lt) {
            const int ld = std::min(lt, r.right - x), hd = std::min(ht, r.bottom - y);
            const int ls = std::max(1, l * ld / lt), hs = std::max(1, h * hd / ht);
            // Rows count from the bottom: the top of the image is at h - hs.
            dc.StretchDIBits(x, y, ld, hd, 0, h - hs, ls, hs, image.GetPixels(), &info, DIB_RGB_COLORS, SRCCOPY);
        }
}

} // namespace

NCColorButton::NCColorButton(bool popup, bool textures) : m_bPopup(popup), m_bTextures(textures)
{
    m_couleur.Set(0u, 0.7f, 0.5f, 0.3f, 50.0f);
}

NCColorButton::~NCColorButton()
{
    if (m_pPopup) m_pPopup->Ferme();
}

NCTexture* NCColorButton::GetImageTexture()
{
    const CString nom = m_couleur.GetFichierTexture();
    if (nom.CompareNoCase(m_sImage) != 0) {
        m_sImage = nom;
        m_pImage = std::make_unique<NCTexture>();
        if (nom.IsEmpty() || !m_pImage->ChargeFichier(GetCheminTexture(nom))) m_pImage.reset();
    }
    return m_pImage.get();
}

BOOL NCColorButton::Attache(UINT id, CWnd* parent)
{
    if (!SubclassDlgItem(id, parent)) return FALSE;
    SetButtonStyle((GetButtonStyle() & ~0xFu) | BS_OWNERDRAW);
    return TRUE;
}

void NCColorButton::SetCouleur(DWORD packed)
{
    m_couleur.Set(unsigned(packed & 0xFFFFFFu), m_couleur.GetDiffus(), m_couleur.GetSpeculaire(), m_couleur.GetAlpha(),
                  m_couleur.GetBrillance());
    if (m_hWnd) Invalidate();
}

void NCColorButton::SetCouleurMateriau(const NCCouleurBase& couleur)
{
    // The copy shares no image: the texture is loaded again by whoever draws it.
    m_couleur = couleur;
    m_couleur.SetTexture(couleur.GetFichierTexture());
    if (m_hWnd) Invalidate();
}

void NCColorButton::NotifieModification()
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(MSG_MATERIAU_CHANGE, WPARAM(GetDlgCtrlID()), LPARAM(&m_couleur));
}

void NCColorButton::ChoisitCouleur(DWORD packed)
{
    SetCouleur(packed);
    if (CWnd* parent = GetParent())
        parent->SendMessage(MSG_COULEUR_CHOISIE, WPARAM(GetDlgCtrlID()), LPARAM(GetCouleur()));
}

RECT NCColorButton::GetZoneMenu() const
{
    RECT r{0, 0, 0, 0};
    if (!m_bPopup || !m_hWnd) return r;
    GetClientRect(&r);
    r.left = r.right - LARGEUR_MENU;
    return r;
}

void NCColorButton::Clic(POINT point)
{
    if (m_pPopup) return;
    const RECT menu = GetZoneMenu();
    if (m_bPopup && point.x >= menu.left && point.x < menu.right && point.y >= menu.top && point.y < menu.bottom) {
        OuvrePopup();
        return;
    }
    DWORD choix = GetCouleur();
    if (::ChoisitCouleur(this, choix)) ChoisitCouleur(choix);
}

void NCColorButton::OuvrePopup()
{
    auto* popup = new NCColorPopup(m_couleur, this);
    RECT r;
    GetWindowRect(&r);
    m_pPopup = popup;
    // The popup deletes itself when its window goes.
    if (!popup->Affiche(r.left, r.bottom)) {
        m_pPopup = nullptr;
        delete popup;
    }
}

void NCColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The layer hands the context itself as the handle.
    CDC* dc = reinterpret_cast<CDC*>(lpDrawItemStruct->hDC);
    if (!dc) return;
    const RECT r = lpDrawItemStruct->rcItem;
    dc->FillSolidRect(&r, RGB(192, 192, 192));
    dc->Draw3dRect(&r, RGB(255, 255, 255), RGB(128, 128, 128));
    const bool inactif = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
    int droite = r.right - 3;
    if (m_bPopup) {
        // The menu area: a separator and a triangle pointing down.
        const int x = r.right - LARGEUR_MENU;
        dc->FillSolidRect(x, r.top + 2, 1, r.bottom - r.top - 4, RGB(128, 128, 128));
        dc->FillSolidRect(x + 1, r.top + 2, 1, r.bottom - r.top - 4, RGB(255, 255, 255));
        const int y = r.top + (r.bottom - r.top - 3) / 2;
        for (int i = 0; i < 3; ++i) dc->FillSolidRect(x + 4 + i, y + i, 5 - 2 * i, 1, RGB(0, 0, 0));
        droite = x - 2;
    }
    if (inactif) return;
    RECT cadre{r.left + 3, r.top + 2, droite, r.bottom - 2};
    dc->FillSolidRect(&cadre, RGB(0, 0, 0));
    RECT dedans{cadre.left + 1, cadre.top + 1, cadre.right - 1, cadre.bottom - 1};
    dc->FillSolidRect(&dedans, GetCouleur());
    if (m_couleur.GetFlagTexture() != 0)
        if (NCTexture* image = GetImageTexture()) DessineTexture(*dc, *image, dedans);
}

BOOL NCColorButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        POINT point{0, 0};
        GetCursorPos(&point);
        ScreenToClient(&point);
        Clic(point);
        // The parent hears of the colour, not of the click.
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}
