/*
 * Creates the text and buttons of a band above a list, then sizes them. Creation uses an empty
 * rectangle for each control, so the band shows only after PlaceBandeOnglet has run.
 */
#include "ui/trees/BandeOnglet.h"

#include <vector>

#include "platform/ui/WinStyles.h"

bool CreeBandeOnglet(CWnd& onglet, CStatic& texte, std::initializer_list<std::pair<CButton*, UINT>> boutons,
                     std::initializer_list<CString> libelles)
{
    const CRect vide(0, 0, 0, 0);
    if (!texte.Create("", WS_CHILD | WS_VISIBLE, vide, &onglet, 0xFFFF)) return false;
    const CString* libelle = libelles.begin();
    for (const auto& [bouton, id] : boutons) {
        // With fewer captions than buttons, the remaining buttons get an empty caption.
        const CString texteBouton = libelle != libelles.end() ? *libelle++ : CString();
        if (!bouton->Create(texteBouton, WS_CHILD | WS_VISIBLE | WS_TABSTOP, vide, &onglet, id)) return false;
    }
    return true;
}

void PlaceBandeOnglet(CWnd& liste, CStatic& texte, std::initializer_list<CButton*> boutons, int cx, int cy,
                      int hauteurBande, int largeurBouton)
{
    if (liste.m_hWnd) liste.MoveWindow(0, hauteurBande, cx, std::max(0, cy - hauteurBande));
    if (cx <= largeurBouton) return;
    const int n = int(boutons.size());
    // With cx 300 and two buttons of 90, the text takes 0 to 120 and the buttons start at 120 and
    // 210.
    const int gauche = cx - n * largeurBouton;
    if (texte.m_hWnd) texte.MoveWindow(0, 0, gauche, hauteurBande);
    int x = gauche;
    for (CButton* b : boutons) {
        if (b->m_hWnd) b->MoveWindow(x, 0, largeurBouton, hauteurBande);
        x += largeurBouton;
    }
}
