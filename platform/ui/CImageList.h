#pragma once
// A list of images of one size (tree, list and tab controls show them by index), filled from
// a bitmap strip whose light grey or given mask colour is transparent.
#include <vector>

#include <QImage>

#include "platform/mfc/CObject.h"
#include "platform/ui/WinMessages.h"

#define ILC_MASK 0x0001u
#define ILC_COLOR24 0x0018u
#define ILC_COLOR32 0x0020u

class CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)
public:
    CImageList() = default;
    ~CImageList() override = default;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A strip of the program's bitmaps cut in images cx wide.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    // Adds every image of a strip; the index of the first, -1 on failure.
    int Add(HBITMAP hbmImage, COLORREF crMask);
    int Add(const QImage& bande, COLORREF crMask);
    BOOL Remove(int nImage);
    int GetImageCount() const { return int(m_images.size()); }
    SIZE GetTaille() const { return m_taille; }
    const QImage* GetImage(int index) const;
    BOOL DeleteImageList();

private:
    SIZE m_taille{16, 16};
    std::vector<QImage> m_images;
};
