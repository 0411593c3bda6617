#pragma once
// The program files a plan's programs call (sub-programs), as its controllers open them: a copy
// of the plan is recalculated here and every program file its channels loaded is listed (the
// plan's own programs among them). The plan export asks for them through its caller:
// ProgrammesAppelesBatch, which the windows' caller holds.
#include <vector>

#include "plan/exchange/ClientEchange.h"
#include "platform/mfc/CString.h"

class CUser;

// The files, in the order the channels met them, each once; empty when the plan does not load
// or has no machine. The recalculation runs for the user, its work files (main programs,
// tape errors, statistics) in dossierTravail instead of his work folder.
std::vector<CString> ProgrammesAppeles(CUser& utilisateur, const CString& plan, const CString& dossierTravail);

// The plan exchange's caller that finds the called programs so (a run without windows; the
// windows' caller holds one beside its dialogs).
class ProgrammesAppelesBatch : public ClientEchange {
public:
    std::vector<CString> ProgrammesAppeles(CUser& utilisateur, const CString& plan,
                                           const CString& dossierTravail) override
    {
        return ::ProgrammesAppeles(utilisateur, plan, dossierTravail);
    }
};
