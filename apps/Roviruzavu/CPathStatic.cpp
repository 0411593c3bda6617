/*
 * Keeps the whole text in m_texte and shows a copy cut to the label's width at the time of the
 * call; without a QLabel the cut is skipped.
 */
#include "apps/Roviruzavu/CPathStatic.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/ui/TexteQt.h"

void CPathStatic::AppliqueTexte(const char* texte)
{
    m_texte = texte ? texte : "";
    CStatic::AppliqueTexte(texte);
    auto* etiquette = qobject_cast<QLabel*>(GetWidget());
    if (!etiquette) return;
    // Shown as written (no mnemonics), cut to the control's width.
    const QString t = QtAffiche(m_texte);
    etiquette->setText(QFontMetrics(etiquette->font())
                           .elidedText(t, m_bChemin ? Qt::ElideMiddle : Qt::ElideRight, etiquette->width()));
}
