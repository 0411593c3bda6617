#pragma once
// What the report wizard's capture and import dialogs share: a JPEG file shown in a picture
// control, their lists of pictures with the captured and missing icons, and the previews'
// background (the preference "couleur fond degrade" and palette colour 34) kept, made white
// and put back.
#include <memory>

#include "core/colours/NCCouleurBase.h"
#include "platform/mfc/CString.h"

class CImageList;
class CListCtrl;
class CStatic;

// The no-picture bitmap of the dialogs.
constexpr unsigned BITMAP_SANS_IMAGE = 675;

// The file read by the engine's reader and stretched to the control; true when it was read,
// otherwise the control shows the no-picture bitmap.
bool MontreImage(CStatic& controle, const CString& chemin);

// A list of one centred column of that width with grid lines and the icons of bitmap 669
// (0 captured, 1 missing), which the list is given.
void PrepareListe(CListCtrl& liste, std::unique_ptr<CImageList>& icones, const CString& titre, int largeur);
// That row selected and focused, every other one not.
void SelectionneLigne(CListCtrl& liste, int ligne);

// The previews' background as the user set it.
class NCFondApercu {
public:
    void Sauve();
    void Restaure() const;
    // The plain white background of the pictures.
    static void Blanc();

private:
    bool m_bDegrade = true;
    NCCouleurBase m_couleur;
};
