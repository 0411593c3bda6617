#pragma once
// The program files a plan's programs call (sub-programs), as its controllers open them: a copy
// of the plan is recalculated here and every program file its channels loaded is listed (the
// plan's own programs among them). The plan export takes them through its hook.
#include <vector>

#include "platform/mfc/CString.h"

class CUser;

// The files, in the order the channels met them, each once; empty when the plan does not load
// or has no machine. The user is current for the length of the call.
std::vector<CString> ProgrammesAppeles(CUser& utilisateur, const CString& plan);
// Installs it as the plan export's hook (start-up).
void InstalleProgrammesAppeles();
