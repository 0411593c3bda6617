#pragma once
// The controls of a resizable dialog kept in place: each rule says whether its control
// follows the bottom-right corner or stretches with the dialog, measured from the layout the
// dialog had when the rules were made; the collection keeps the dialog from becoming smaller
// than that.
#include <memory>
#include <vector>

#include "platform/ui/CRect.h"

class CWnd;

// The edge of a WM_SIZING drag.
#ifndef WMSZ_LEFT
#define WMSZ_LEFT 1
#define WMSZ_RIGHT 2
#define WMSZ_TOP 3
#define WMSZ_TOPLEFT 4
#define WMSZ_TOPRIGHT 5
#define WMSZ_BOTTOM 6
#define WMSZ_BOTTOMLEFT 7
#define WMSZ_BOTTOMRIGHT 8
#endif

class CSizer {
public:
    // Bits of the kind: move with the corner, stretch in width, stretch in height.
    enum { DEPLACE = 1, LARGEUR = 2, HAUTEUR = 4, LES_DEUX = 6 };
    CSizer(CWnd* controle, CWnd* dialogue, int genre);
    // The control placed for the dialog's new client size.
    void Applique(int largeur, int hauteur);

private:
    CWnd* m_pControle;
    int m_nGenre;
    CRect m_rect;
    int m_nLargeurClient, m_nHauteurClient;
};

class CSizerCollection {
public:
    explicit CSizerCollection(CWnd* dialogue);
    void Ajoute(std::unique_ptr<CSizer> regle) { m_regles.push_back(std::move(regle)); }
    // From the dialog's WM_SIZE: every rule, in the order added.
    void Redimensionne(int largeur, int hauteur);
    // From the dialog's WM_SIZING: the dragged edges stop at the initial size.
    void LimiteTaille(UINT bord, RECT* rect) const;
    CSize GetTailleMinimum() const { return CSize(m_nLargeurMin, m_nHauteurMin); }

private:
    std::vector<std::unique_ptr<CSizer>> m_regles;
    int m_nLargeurMin, m_nHauteurMin;
};
