#pragma once
// The active origin of a channel as the controller fills it: its name, two register tables
// and register flags. Records carry it and the channel state restores it.
#include "machine/state/NCMachineFlag.h"
#include "machine/state/NCMachinePosition.h"
#include "platform/mfc/CString.h"

class NCOrigine {
public:
    CString m_nom;
    NCMachinePosition m_position;
    NCMachinePosition m_position2;
    NCMachineFlag m_registres;

    // The name and the first register table (the controller's origin functions).
    void SetOrigine(const CString& nom, const NCMachinePosition& valeurs)
    {
        m_nom = nom;
        m_position = valeurs;
    }
};
