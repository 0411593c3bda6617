#pragma once
// The result of a tool measure: the tool found at the cut of a picked point, where it stood
// and its effective diameter there. A measure attribute of the tool kinds keeps a copy.
#include "core/geometry/NCVecteur3D.h"

struct NCResultatMesure {
    // The cut was made by a circular move.
    bool circulaire = false;
    // The texts leave out the heading and the tool's position and axis (set when the contact
    // was found on the tool's profile, or for a body of revolution).
    bool outilMasque = false;
    // The tool found: its number in its library (as a tool designation gives it), the
    // designation's flag and reserved word.
    struct ReferenceOutil {
        int m_nNumero = 0;
        unsigned char m_bDefini = 1;
        int m_nReserve = 0;
    };
    ReferenceOutil outil;
    NCVecteur3D pointOutil;
    NCVecteur3D pointOutil2;
    NCVecteur3D axeOutil;
    float diametre = 0.0f;
};
