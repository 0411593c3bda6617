#pragma once
// What one tool did in one program of a channel: its times, the feed rates and spindle
// speeds it ran at, and its kind; and the list of them for a program, with its count of
// tool changes.
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

struct NCOutilInfo {
    enum { TYPE_AUCUN = 9 };

    CString texte1;            // the tool number
    CString texte2;            // the tool designation
    float programmeMax = 0.0f; // spindle speed (rpm)
    float programmeMin = 0.0f;
    float cadenceMax = 0.0f; // feed rate (mm/min)
    float cadenceMin = 0.0f;
    float integraleCadence = 0.0f; // sum of time step x feed rate / 60
    float tempsUtilisation = 0.0f; // seconds of motion with the tool
    float tempsCumule2 = 0.0f;     // seconds of cutting motion (not rapid)
    float tempsCumule3 = 0.0f;     // seconds of rapid motion
    int type = TYPE_AUCUN;
    bool utilise = false;
    bool coupe = false; // a cutting motion was seen (the rates and speeds hold values)
};

class NCListeOutilInfoToutesLib : public NCListeTabFixe<NCOutilInfo> {
public:
    NCListeOutilInfoToutesLib() : NCListeTabFixe<NCOutilInfo>(100) {}

    // The tools that moved; the moves made with no tool mounted have their row, but no tool.
    int GetNbOutilsUtilises()
    {
        int n = 0;
        for (UINT i = 0; i < GetNombre(); ++i)
            n += Element(i)->utilise && Element(i)->type != NCOutilInfo::TYPE_AUCUN ? 1 : 0;
        return n;
    }

    int m_nChangementsOutil = 0;
};
