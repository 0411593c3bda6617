#pragma once
// Element types of the lists that feed the info document: the travel of one axis register,
// the volume one tool removed in one program, one collision of a tool in one program.
#include "engines/simulation/ClsbInfo.h"
#include "platform/mfc/CString.h"

struct ValeurAxe {
    CString nom;
    float valeur = 0.0f; // a position, for the positions table
    float plusPetite = 0.0f;
    float plusGrande = 0.0f;
};

struct VolumeInfo {
    int outil = -1;
    float volume = 0.0f; // cubic millimetres
};
