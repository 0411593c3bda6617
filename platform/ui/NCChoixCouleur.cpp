/*
 * Opens Qt's colour dialog on the packed colour: 0x000080FF unpacks to red 255, green 128, blue 0,
 * and the choice is packed back likewise.
 */
#include "platform/ui/NCChoixCouleur.h"

#include <QColorDialog>

#include "platform/ui/CWnd.h"

bool ChoisitCouleur(CWnd* parent, DWORD& couleur)
{
    const QColor depart(int(couleur & 0xFF), int((couleur >> 8) & 0xFF), int((couleur >> 16) & 0xFF));
    const QColor choix = QColorDialog::getColor(depart, parent ? parent->GetWidget() : nullptr);
    if (!choix.isValid()) return false;
    couleur = DWORD(choix.red()) | DWORD(choix.green()) << 8 | DWORD(choix.blue()) << 16;
    return true;
}
