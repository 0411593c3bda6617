#pragma once
// The integers that the repair steps throw; the step runner catches them.
inline constexpr int ETAPE_IMPOSSIBLE = 1;      // a step met a configuration it cannot mend
inline constexpr int REPARATION_ABANDONNEE = 2; // the user stopped the repair from the progress window
