/*
 * Swaps the status panes for a caption label and a progress bar, then back. The values are stored
 * even when there is no Qt status bar, so the getters answer either way.
 */
#include "platform/ui/SECCustomStatusBar.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>

#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNCREATE(SECCustomStatusBar, CStatusBar)

SECCustomStatusBar::~SECCustomStatusBar() = default;

void SECCustomStatusBar::MontrePanneaux(bool montre)
{
    for (Panneau& p : m_panneaux)
        if (p.etiquette) p.etiquette->setVisible(montre);
}

void SECCustomStatusBar::InitProgressBar(LPCTSTR texte, int bas, int haut, int position, DWORD style, int panneau)
{
    m_bProgression = true;
    m_sProgression = texte ? texte : "";
    m_nBas = bas;
    // A reversed range shrinks to its lower end, 10 to 5 becoming 10 to 10, because std::clamp
    // needs ordered bounds.
    m_nHaut = std::max(bas, haut);
    m_nStyle = style;
    m_nPanneau = panneau;
    auto* barre = qobject_cast<QStatusBar*>(GetWidget());
    // A restart while the pane runs reuses both widgets.
    if (barre && !m_pBarre) {
        m_pLibelle = new QLabel(barre);
        m_pBarre = new QProgressBar(barre);
        barre->addWidget(m_pLibelle);
        barre->addWidget(m_pBarre, 1);
    }
    if (m_pBarre) {
        MontrePanneaux(false);
        m_pLibelle->setText(QtAffiche(m_sProgression));
        m_pBarre->setRange(m_nBas, m_nHaut);
        m_pLibelle->show();
        m_pBarre->show();
    }
    SetProgressBarPos(position);
}

void SECCustomStatusBar::SetProgressBarPos(int position)
{
    m_nPosition = std::clamp(position, m_nBas, m_nHaut);
    if (m_bProgression && m_pBarre) m_pBarre->setValue(m_nPosition);
}

void SECCustomStatusBar::EndProgressBar()
{
    m_bProgression = false;
    delete m_pLibelle;
    delete m_pBarre;
    // Null pointers make the next InitProgressBar build a new pair.
    m_pLibelle = nullptr;
    m_pBarre = nullptr;
    MontrePanneaux(true);
}
