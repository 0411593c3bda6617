#pragma once
// One recognised line of a neutral machine description (the kinematics file of the previous
// generation): its keyword and the values of the form it matched, left uninterpreted. The
// builder of the machine later writes the conversion class and the entity made from it.
#include "core/colours/NCCouleurBase.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"

class NCMachineEntite;

class DATA_OVN6 {
public:
    // A range bound that the line did not give.
    static constexpr float NON_DONNE = 1e8f;

    CString motCle;
    NCVecteur3D direction{0.0f, 0.0f, 0.0f};
    NCVecteur3D direction2{0.0f, 0.0f, 0.0f};
    int numero = -1;
    CString nom;
    CString label;
    int type = 0;
    NCCouleurBase couleur;
    NCVecteur3D position{0.0f, 0.0f, 0.0f};
    NCVecteur3D position2{0.0f, 0.0f, 0.0f};
    NCVecteur3D position3{0.0f, 0.0f, 0.0f};
    float angle = 0.0f;
    int numeroPosition = 0;
    float minimum = 0.0f;
    float maximum = 0.0f;
    int loi = 0;
    CString collision1;
    CString collision2;
    float tolerance = 0.5f;
    int nbTokens = 0;
    int indiceEgal = 0;
    int classe = 0;
    NCMachineEntite* entite = nullptr;
    CString rtcp1;
    CString rtcp2;
    // Line of the description the record comes from (from 1).
    int ligne = 0;

    bool IsMotCle(const char* mot) const { return motCle == mot; }
};
