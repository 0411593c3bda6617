/*
 * Puts picture files into dialog controls, prepares and selects rows in the picture lists, and
 * switches the preview background. MontreImage decodes a file, turns it upright and stretches it
 * to the control. NCFondApercu changes the shared PreferencesCourantes directly, so the order is
 * Sauve, then Blanc, then Restaure.
 */
#include "ui/reports/ApercuImage.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CStatic.h"
#include "services/filesystem/NCFileSystem.h"

bool MontreImage(CStatic& controle, const CString& chemin)
{
    NCBitmap lue;
    auto* etiquette = qobject_cast<QLabel*>(controle.GetWidget());
    // The tests run left to right, so decoding starts only once the control is a label and the
    // file exists.
    if (!etiquette || chemin.IsEmpty() || !NCFileSystem(true).Existe(chemin) || !LitImageFichier(chemin, lue) ||
        lue.GetLargeur() <= 0 || lue.GetHauteur() <= 0) {
        controle.SetBitmapRessource(BITMAP_SANS_IMAGE);
        return false;
    }
    // The reader's rows run bottom up.
    QImage image(lue.GetLargeur(), lue.GetHauteur(), QImage::Format_RGB32);
    for (int y = 0; y < lue.GetHauteur(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(lue.GetHauteur() - 1 - y));
        // The OR sets the alpha byte to opaque.
        for (int x = 0; x < lue.GetLargeur(); ++x) ligne[x] = QRgb(0xFF000000u | lue.GetPixel(x, y));
    }
    CRect zone;
    controle.GetClientRect(&zone);
    if (zone.Width() > 0 && zone.Height() > 0)
        image = image.scaled(zone.Width(), zone.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    etiquette->setPixmap(QPixmap::fromImage(image));
    return true;
}

void PrepareListe(CListCtrl& liste, std::unique_ptr<CImageList>& icones, const CString& titre, int largeur)
{
    liste.SetExtendedStyle(liste.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_TWOCLICKACTIVATE);
    liste.InsertColumn(0, titre, LVCFMT_CENTER, largeur);
    // The caller's pointer owns the icons and a second call reuses them; the list receives only a
    // raw pointer, so the caller must keep them while the list is in use.
    if (!icones) {
        icones = std::make_unique<CImageList>();
        if (!icones->Create(669, 16, 1, RGB(255, 255, 255))) return;
    }
    liste.SetImageList(icones.get(), LVSIL_SMALL);
}

void SelectionneLigne(CListCtrl& liste, int ligne)
{
    // Each row is set, which clears any earlier selection; a negative row deselects them all and
    // scrolls nowhere.
    for (int i = 0; i < liste.GetItemCount(); ++i)
        liste.SetItemState(i, i == ligne ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (ligne >= 0) liste.EnsureVisible(ligne, FALSE);
}

namespace {

constexpr int COULEUR_FOND = 34;

} // namespace

void NCFondApercu::Sauve()
{
    if (!PreferencesCourantes) return;
    m_bDegrade = PreferencesCourantes->m_bCouleurFondDegrade;
    if (NCPaletteCouleur* palette = PreferencesCourantes->GetPalette()) m_couleur = palette->GetCouleur(COULEUR_FOND);
}

// Without an earlier Sauve this would write the members' initial values into the preferences.
void NCFondApercu::Restaure() const
{
    if (!PreferencesCourantes) return;
    PreferencesCourantes->m_bCouleurFondDegrade = m_bDegrade;
    if (NCPaletteCouleur* palette = PreferencesCourantes->GetPalette()) palette->SetCouleur(COULEUR_FOND, m_couleur);
}

void NCFondApercu::Blanc()
{
    if (!PreferencesCourantes) return;
    PreferencesCourantes->m_bCouleurFondDegrade = false;
    if (NCPaletteCouleur* palette = PreferencesCourantes->GetPalette())
        palette->SetCouleur(COULEUR_FOND, NCCouleurBase(255, 255, 255));
}
