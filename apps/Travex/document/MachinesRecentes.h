#pragma once
// The current user's recent machines (names of machine folders, newest first) as the
// document and its login see them. The application (TravexApp) keeps them and implements it.
#include "platform/mfc/CString.h"

namespace travex {

class MachinesRecentes {
public:
    virtual ~MachinesRecentes() = default;

    virtual void ChargeMachinesRecentes() = 0;
    virtual void SauveMachinesRecentes() = 0;
    virtual void AjouteMachineRecente(const CString& nom) = 0;
    virtual bool GetMachineRecente(int n, CString& nom) const = 0;
};

// The running application's recent machines; null when it keeps none.
MachinesRecentes* GetListeMachinesRecentes();

} // namespace travex
