/*
 * Gives each button the picture of its command id from one of two strips. The setters store their
 * part, then call AppliqueJeu, which ranks all the buttons again and applies the strip in use.
 * UseLargeImages has to follow SetBitmaps, as it stays on the small set while no large strip is
 * held.
 */
#include "platform/ui/SECCustomToolBar.h"

#include <QToolBar>

#include "platform/ui/ImagesQt.h"

IMPLEMENT_DYNCREATE(SECCustomToolBar, CToolBar)

BOOL SECCustomToolBar::SetBitmaps(UINT nIDPetites, UINT nIDGrandes, const UINT* lpIDArray, int nIDCount)
{
    return SetBitmaps(ImageDeRessource(nIDPetites), nIDGrandes ? ImageDeRessource(nIDGrandes) : QImage(), lpIDArray,
                      nIDCount);
}

BOOL SECCustomToolBar::SetBitmaps(const QImage& petites, const QImage& grandes, const UINT* lpIDArray, int nIDCount)
{
    // A refused call leaves the earlier strips and list in place.
    if (petites.isNull() || !lpIDArray || nIDCount <= 0) return FALSE;
    m_petites = petites;
    m_grandes = grandes;
    m_liste.assign(lpIDArray, lpIDArray + nIDCount);
    AppliqueJeu();
    return TRUE;
}

void SECCustomToolBar::SetImageSizes(SIZE petite, SIZE grande)
{
    m_taillePetite = petite;
    m_tailleGrande = grande;
    AppliqueJeu();
}

void SECCustomToolBar::UseLargeImages(BOOL bGrandes)
{
    m_bGrandes = bGrandes && HasLargeImages();
    AppliqueJeu();
}

BOOL SECCustomToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    // The buttons must exist before AppliqueJeu can number them.
    if (!CToolBar::SetButtons(lpIDArray, nIDCount)) return FALSE;
    AppliqueJeu();
    return TRUE;
}

void SECCustomToolBar::AppliqueJeu()
{
    const bool grandes = m_bGrandes && !m_grandes.isNull();
    const QImage& bande = grandes ? m_grandes : m_petites;
    const SIZE taille = grandes ? m_tailleGrande : m_taillePetite;
    // The image of a command is its rank among the default list's buttons.
    for (Bouton& b : m_boutons) {
        b.image = -1;
        int rang = 0;
        for (UINT id : m_liste) {
            // Separators do not count: in the list 5, 0, 7, command 7 has rank 1. A command not
            // listed keeps -1.
            if (id == 0) continue;
            if (id == b.id) {
                b.image = rang;
                break;
            }
            ++rang;
        }
    }
    m_tailleImage = taille;
    if (QToolBar* barre = GetBarreQt()) barre->setIconSize(QSize(taille.cx, taille.cy));
    if (!bande.isNull())
        SetImages(bande);
    else
        for (int i = 0; i < GetCount(); ++i) AppliqueBouton(i);
}
