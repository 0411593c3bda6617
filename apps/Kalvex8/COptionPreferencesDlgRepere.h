#pragma once
// The frame and grid page of the preferences: the axes of the drawing plane, the frame's line
// and colour, its automatic placement, the grid and its magnet, the angular help and the point
// magnet.
#include "platform/ui/CPropertyPage.h"
#include "ui/controls/NCColorButton.h"

namespace kalvex {

class COptionPreferencesDlgRepere : public CPropertyPage {
public:
    enum {
        IDD = 131,
        IDC_VERTICAL = 1002,
        IDC_HORIZONTAL = 1003,
        IDC_LARGEUR_REPERE = 1023,
        IDC_COULEUR_REPERE = 1103,
        IDC_REPOSITIONNEMENT = 1099,
        IDC_CENTRE = 1018,
        IDC_BAS_GAUCHE = 1020,
        IDC_HAUT_GAUCHE = 1021,
        IDC_IMAGE_BAS_GAUCHE = 1100,
        IDC_IMAGE_HAUT_GAUCHE = 1101,
        IDC_IMAGE_CENTRE = 1102,
        IDC_GRILLE = 1006,
        IDC_ESPACEMENT_H = 1011,
        IDC_ESPACEMENT_V = 1010,
        IDC_COULEUR_GRILLE = 1104,
        IDC_LARGEUR_GRILLE = 1029,
        IDC_AIMANT = 1111,
        IDC_ZONE_GRILLE = 1113,
        IDC_AIDE = 1115,
        IDC_TOLERANCE_AIDE = 1117,
        IDC_ZONE_POINT = 1120
    };

    COptionPreferencesDlgRepere();
    BOOL OnInitDialog() override;
    void AfficheValeurs();
    void RemplitAxes();
    void RemplitOrdonnees();
    void AffichePosition();
    void ActiveGrille(bool actif);
    // Writes the page's values into the preferences (the sheet's OK).
    void LitValeurs();

protected:
    void OnPosition();
    void OnRepositionnement();
    void OnGrille() { ActiveGrille(IsDlgButtonChecked(IDC_GRILLE) != 0); }
    DECLARE_MESSAGE_MAP()

private:
    void MontreImage(int position);
    void LitPosition(float position[2]) const;

    CString m_titre;
    NCColorButton m_couleurRepere;
    NCColorButton m_couleurGrille;
};

} // namespace kalvex
