/*
 * Moves or stretches a dialog's controls as its client area grows, and keeps the window from
 * shrinking below its size at construction. Each rule records the control's rectangle and the
 * client size when it is built, so rules belong before the first resize.
 */
#include "ui/controls/CSizer.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WinMessages.h"

CSizer::CSizer(CWnd* controle, CWnd* dialogue, int genre) : m_pControle(controle), m_nGenre(genre)
{
    controle->GetWindowRect(&m_rect);
    dialogue->ScreenToClient(&m_rect);
    CRect client;
    dialogue->GetClientRect(&client);
    m_nLargeurClient = client.Width();
    m_nHauteurClient = client.Height();
}

void CSizer::Applique(int largeur, int hauteur)
{
    // Differences are taken from the recorded size, not the last one, so repeated resizing adds up
    // no error.
    const int dl = largeur - m_nLargeurClient, dh = hauteur - m_nHauteurClient;
    CRect r = m_rect;
    if (m_nGenre == DEPLACE) {
        r.OffsetRect(dl, dh);
    } else {
        if (m_nGenre & LARGEUR) r.right += dl;
        if (m_nGenre & HAUTEUR) r.bottom += dh;
    }
    m_pControle->MoveWindow(&r, TRUE);
}

CSizerCollection::CSizerCollection(CWnd* dialogue)
{
    CRect r;
    dialogue->GetWindowRect(&r);
    m_nLargeurMin = r.Width();
    m_nHauteurMin = r.Height();
}

void CSizerCollection::Redimensionne(int largeur, int hauteur)
{
    for (const auto& regle : m_regles) regle->Applique(largeur, hauteur);
}

void CSizerCollection::LimiteTaille(UINT bord, RECT* rect) const
{
    // The dragged edge gives way and the opposite one stays. With a minimum of 300 and a rectangle
    // from 100 to 350, dragging the right edge gives 400, dragging the left gives 50.
    if (rect->right - rect->left < m_nLargeurMin) {
        if (bord == WMSZ_RIGHT || bord == WMSZ_TOPRIGHT || bord == WMSZ_BOTTOMRIGHT)
            rect->right = rect->left + m_nLargeurMin;
        if (bord == WMSZ_LEFT || bord == WMSZ_TOPLEFT || bord == WMSZ_BOTTOMLEFT)
            rect->left = rect->right - m_nLargeurMin;
    }
    if (rect->bottom - rect->top < m_nHauteurMin) {
        if (bord == WMSZ_BOTTOM || bord == WMSZ_BOTTOMLEFT || bord == WMSZ_BOTTOMRIGHT)
            rect->bottom = rect->top + m_nHauteurMin;
        if (bord == WMSZ_TOP || bord == WMSZ_TOPLEFT || bord == WMSZ_TOPRIGHT) rect->top = rect->bottom - m_nHauteurMin;
    }
}
