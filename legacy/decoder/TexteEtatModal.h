#pragma once
// The readable summary of the decoder's modal state that the kernel writes to its trace on a
// tool or state change: tool, corrections, positions, machining time, feed and speed, the
// active G codes, the active M codes and the active origin, with the numbers the controller
// configuration gives each state (a configured number of -2 is not printed).
#include <string>

struct NoyauAncien;

// The text replaces out. Each of the positions may be null: the main position (3 floats), the
// axis table (30 registers), the extra axes (3 floats), the circle centre (I, J, K); machine
// holds the machine's axis registers (30 floats, or null: the kernel's).
void DecritEtat(NoyauAncien& k, std::string& out, const float* principale, const float* tableAxes,
                const float* axesExtra, const float* centre, const float* machine);
// The G line and the M line on their own (" G= ..." and " M= ...").
std::string LigneG(NoyauAncien& k);
std::string LigneM(NoyauAncien& k);
const char* TexteCodeOutil(NoyauAncien& k);
const char* TexteCodeCorrection(NoyauAncien& k);
const char* TexteCodeAvance(NoyauAncien& k);
const char* TexteCodeVitesse(NoyauAncien& k);
