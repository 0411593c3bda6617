#pragma once
// The faceting tolerance a tool takes from the process plan, which sits above the tools:
// the plan installs its answer when it becomes current; until then a tool takes the user's
// default tolerance of its kind.
class NCOutilLib;

// (library of the tool, restricted to the plan's libraries while the tool dialog is open,
// tolerance kind) -> tolerance.
typedef float (*NCFonctionToleranceLibrairie)(const NCOutilLib* lib, bool restreint, int type);
void SetFonctionToleranceLibrairie(NCFonctionToleranceLibrairie fonction);
float GetToleranceLibrairie(const NCOutilLib* lib, bool restreint, int type);

// Set by the tool definition dialog while it is shown: a tool being defined takes the plan's
// tolerances only when its library belongs to the plan.
extern bool DialogueOutilOuvert;
