#pragma once
// The definition of a straight piece: its start and end, its length, its extents along both
// axes and its direction against both, all of which the user may type; its cutting switch,
// the choice of the end that stays put and the switch that keeps its direction.
#include "apps/Kalvex8/CDefinitionView.h"
#include "core/geometry/NCVecteur2D.h"
#include "geometry/profiles/NCVecteur2DEvolue.h"

namespace kalvex {

class CDefinitionViewLineaire : public DefinitionPane {
public:
    enum {
        IDC_COUPANT = 1046,
        IDC_DEBUT_X = 1038,
        IDC_DEBUT_Y = 1041,
        IDC_FIN_X = 1039,
        IDC_FIN_Y = 1043,
        IDC_BLOQUE_DEBUT = 1054,
        IDC_BLOQUE_FIN = 1055,
        IDC_LONGUEUR = 1045,
        IDC_DX = 1050,
        IDC_DY = 1052,
        IDC_ANGLE_X = 1084,
        IDC_ANGLE_Y = 1085,
        IDC_MAINTIEN = 1065
    };

    CDefinitionViewLineaire() : DefinitionPane(144) {}

    BOOL OnInitDialog() override;
    void Remplit(NCVecteur2DEvolue* e);
    void RemplitSelection() override;
    void BloqueDebut(bool desactive);
    void BloqueFin(bool desactive);
    void DeplaceDebut(const NCVecteur2D& p);
    void DeplaceFin(const NCVecteur2D& p);
    void SetDirection(float angle);
    void SetMaintienOrientation(bool maintien);
    void TranslateArcs(NCVecteur2DEvolue* arc, const NCVecteur2D& p);

protected:
    void OnDebutX() { CoordonneeTapee(IDC_DEBUT_X); }
    void OnDebutY() { CoordonneeTapee(IDC_DEBUT_Y); }
    void OnFinX() { CoordonneeTapee(IDC_FIN_X); }
    void OnFinY() { CoordonneeTapee(IDC_FIN_Y); }
    void OnLongueur() { DimensionTapee(IDC_LONGUEUR, 0); }
    void OnDx() { DimensionTapee(IDC_DX, 1); }
    void OnDy() { DimensionTapee(IDC_DY, 2); }
    void OnAngleX();
    void OnAngleY();
    void OnCoupant();
    void OnBloqueDebut() { BloqueDebut(false); }
    void OnBloqueFin() { BloqueFin(false); }
    void OnMaintien() { SetMaintienOrientation(IsDlgButtonChecked(IDC_MAINTIEN) != 0); }
    DECLARE_MESSAGE_MAP()

private:
    NCVecteur2DEvolue* Selection() const;
    void CoordonneeTapee(int id);
    void DimensionTapee(int id, int sorte);
};

} // namespace kalvex
