#include "ui/controls/NCBitmapButton.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

#include "platform/ui/ImagesQt.h"

IMPLEMENT_DYNAMIC(NCBitmapButton, CButton)

BOOL NCBitmapButton::AttacheBitmap(UINT nIDControle, CWnd* pParent, UINT nIDBitmap)
{
    if (!GetSafeHwnd() && (!pParent || !SubclassDlgItem(nIDControle, pParent))) return FALSE;
    ChangeBitmap(nIDBitmap);
    return TRUE;
}

void NCBitmapButton::ChangeBitmap(UINT nIDBitmap)
{
    m_nBitmap = nIDBitmap;
    auto* bouton = qobject_cast<QAbstractButton*>(GetWidget());
    if (!bouton) return;
    const QImage image = ImageDeRessource(nIDBitmap);
    bouton->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(FondTransparent(image))));
    if (!image.isNull()) bouton->setIconSize(image.size());
}
