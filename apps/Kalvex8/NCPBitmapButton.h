#pragma once
// The picture buttons of the profile editor's dialogs (OK, Cancel): an image, the grey image
// shown when the button is disabled, and the text; the property sheet of its dialogs puts two
// of them in the place of the standard buttons.
#include <QImage>

#include "platform/ui/CButton.h"
#include "platform/ui/CPropertySheet.h"

namespace kalvex {

class NCPBitmapButton : public CButton {
public:
    // The button's images from a picture: the normal one and its grey one. False, with no
    // image left, for a null picture. transparent < 0: none.
    bool LoadBitmap(const QImage& image, bool redimensionne, long transparent);
    // Text [9,1,0,1] and the OK picture; [9,1,0,2] and the Cancel picture.
    void InitialiseOK();
    void InitialiseAnnuler();
    bool IsPlusDe256Couleurs() const { return m_plusDe256Couleurs; }
    const QImage& GetImage(int i) const { return m_images[i < 0 || i > 2 ? 0 : i]; }

    // The four-level grey of a picture (pixels of the transparent colour kept; an alpha of 0).
    static QImage ConvertitEnGris(const QImage& image, long transparent);

private:
    void AppliqueTexteBouton(const CString& texte);

    bool m_plusDe256Couleurs = false;
    QImage m_images[3];
};

// A property sheet whose OK and Cancel are picture buttons, its Apply and Help hidden.
class NCPPropertySheet : public CPropertySheet {
public:
    NCPPropertySheet() = default;
    explicit NCPPropertySheet(LPCTSTR titre) : CPropertySheet(titre) {}
    BOOL OnInitDialog() override;
    NCPBitmapButton& GetBoutonOK() { return m_ok; }
    NCPBitmapButton& GetBoutonAnnuler() { return m_annuler; }

    static constexpr int kMarge = 6;
    static constexpr int kHautBoutons = 30;
    static constexpr int kLargeurBouton = 75;
    static constexpr int kHauteurBouton = 26;

private:
    NCPBitmapButton m_ok;
    NCPBitmapButton m_annuler;
};

} // namespace kalvex
