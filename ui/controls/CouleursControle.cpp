/*
 * Converts between COLORREF and Qt colours and sets a widget's palette, with separate treatment of
 * the enabled and disabled groups.
 */
#include "ui/controls/CouleursControle.h"

#include <QApplication>
#include <QWidget>

#include "platform/gdi/WinGdi.h"

namespace {

QColor Couleur(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

COLORREF CouleurSysteme(QPalette::ColorGroup groupe, QPalette::ColorRole role)
{
    const QColor c = QApplication::palette().color(groupe, role);
    return RGB(c.red(), c.green(), c.blue());
}

void AppliqueCouleurs(QWidget* widget, COLORREF texte, COLORREF fond, QPalette::ColorRole roleTexte,
                      QPalette::ColorRole roleFond, bool remplit)
{
    if (!widget) return;
    // Starting from the widget's own palette keeps the roles that are not set here.
    QPalette p = widget->palette();
    // Both groups get the colours, so the control looks the same when its window loses the focus.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, roleTexte, Couleur(texte));
        p.setColor(g, roleFond, Couleur(fond));
    }
    const QPalette systeme = QApplication::palette();
    p.setColor(QPalette::Disabled, roleFond, systeme.color(QPalette::Active, QPalette::Button));
    p.setColor(QPalette::Disabled, roleTexte, systeme.color(QPalette::Disabled, QPalette::Text));
    widget->setPalette(p);
    // Without remplit the flag is left as it was, not cleared.
    if (remplit) widget->setAutoFillBackground(true);
    widget->update();
}
