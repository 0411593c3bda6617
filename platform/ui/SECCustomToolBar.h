#pragma once
// A toolbar with two image sets (small and large) drawn for a default button list: a
// button's image is the one of its command in that list, whatever buttons the bar shows and
// in whatever order; the large or the small set is shown.
#include <vector>

#include <QImage>

#include "platform/ui/CToolBar.h"

class SECCustomToolBar : public CToolBar {
    DECLARE_DYNCREATE(SECCustomToolBar)
public:
    // The two strips (bitmap resources; 0 for no large set) and the default list they draw
    // (0 is a separator and has no image).
    BOOL SetBitmaps(UINT nIDPetites, UINT nIDGrandes, const UINT* lpIDArray, int nIDCount);
    BOOL SetBitmaps(const QImage& petites, const QImage& grandes, const UINT* lpIDArray, int nIDCount);
    void SetImageSizes(SIZE petite, SIZE grande);
    void UseLargeImages(BOOL bGrandes);
    BOOL IsLargeImages() const { return m_bGrandes; }
    BOOL HasLargeImages() const { return !m_grandes.isNull(); }
    // The buttons shown (0 is a separator), each with its command's image.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

protected:
    void AppliqueJeu();

    QImage m_petites;
    QImage m_grandes;
    SIZE m_taillePetite{16, 16};
    SIZE m_tailleGrande{22, 24};
    std::vector<UINT> m_liste;
    BOOL m_bGrandes = FALSE;
};
