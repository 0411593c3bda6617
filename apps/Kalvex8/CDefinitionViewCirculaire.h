#pragma once
// The definition of an arc: its start, end and centre, its sweep and radius, all of which the
// user may type; its cutting switch and sense, the point that stays put and what the arc keeps
// when a point moves (its sweep or its radius). With the radius held, a typed coordinate of an
// end is moved onto the arc's circle.
#include "apps/Kalvex8/CDefinitionView.h"
#include "core/geometry/NCVecteur2D.h"
#include "geometry/profiles/NCVecteur2DEvolue.h"

namespace kalvex {

class CDefinitionViewCirculaire : public DefinitionPane {
public:
    enum {
        IDC_COUPANT = 1046,
        IDC_DEBUT_X = 1038,
        IDC_DEBUT_Y = 1041,
        IDC_FIN_X = 1039,
        IDC_FIN_Y = 1043,
        IDC_CENTRE_X = 1045,
        IDC_CENTRE_Y = 1049,
        IDC_BLOQUE_DEBUT = 1054,
        IDC_BLOQUE_FIN = 1055,
        IDC_BLOQUE_CENTRE = 1058,
        IDC_BALAYAGE = 1060,
        IDC_MAINTIEN_ANGLE = 1068,
        IDC_RAYON = 1062,
        IDC_MAINTIEN_RAYON = 1069,
        IDC_SENS = 1080
    };

    CDefinitionViewCirculaire() : DefinitionPane(143) {}

    BOOL OnInitDialog() override;
    void Remplit(NCVecteur2DEvolue* e);
    void RemplitSelection() override;
    void BloqueDebut(bool desactive);
    void BloqueFin(bool desactive);
    void BloqueCentre(bool desactive);
    void MaintientAngle();
    void MaintientRayon();
    void ModifieDebut(const NCVecteur2D& p);
    void ModifieFin(const NCVecteur2D& p);
    void ModifieCentre(const NCVecteur2D& p);
    void ModifieAngle(float balayage);
    void ModifieRayon(float rayon);
    // The points of the selected arc's circle at that abscissa (ordinate): their number.
    int PointsCercleX(float x, NCVecteur2D& p1, NCVecteur2D& p2) const;
    int PointsCercleZ(float y, NCVecteur2D& p1, NCVecteur2D& p2) const;

protected:
    void OnDebutX() { ExtremiteTapee(IDC_DEBUT_X); }
    void OnDebutY() { ExtremiteTapee(IDC_DEBUT_Y); }
    void OnFinX() { ExtremiteTapee(IDC_FIN_X); }
    void OnFinY() { ExtremiteTapee(IDC_FIN_Y); }
    void OnCentreX() { CentreTape(IDC_CENTRE_X); }
    void OnCentreY() { CentreTape(IDC_CENTRE_Y); }
    void OnBalayage();
    void OnRayon();
    void OnCoupant();
    void OnSens();
    void OnBloqueDebut() { BloqueDebut(false); }
    void OnBloqueFin() { BloqueFin(false); }
    void OnBloqueCentre() { BloqueCentre(false); }
    DECLARE_MESSAGE_MAP()

private:
    NCVecteur2DEvolue* Arc() const;
    void Bloque(int mode, bool desactive);
    void ExtremiteTapee(int id);
    void CentreTape(int id);
};

} // namespace kalvex
