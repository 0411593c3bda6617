#pragma once
// What a channel does at each line of its main program, before the controller handles the
// line: the plan element at that position is carried out for the channel (stock, fixtures
// and parts mounted and placed, tool libraries loaded into the heads, machine starts with a
// barrier between all channels and the controller macro INITJOB, initialisations, changes of
// position, mounts, unmounts, saves and machine activations).
#include "platform/mfc/CString.h"

class NCCanalExecution;

// The plan line callback: the element at the 0-based line index of the current plan.
void NCGamme_ExecLigne(NCCanalExecution& canal, const char* texte, int ligne);
// The barrier of one line: the channel posts its own semaphore and waits for the semaphores
// of every other channel of the plan's machines.
void CreeSemaphoresGamme(NCCanalExecution& canal, int ligne);
// Runs INITJOB when the controller defines it; its errors (other than a call) are reported.
void ExecMacroInitJob(NCCanalExecution& canal);
// The folder of the program the element at that line names (ISO or APT); empty otherwise.
CString RepertoireProgrammeLigne(int ligne);
// The object kind written into placement and mounting records for an element type: part 4,
// fixture 3, stock 2, any other 0.
int TypeObjetRecord(int type);
