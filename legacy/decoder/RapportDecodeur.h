#pragma once
// The decoder's reports. The legacy code hands its messages to display routines that show
// nothing; here every report also goes to the kernel's trace (its journal) and to the run's
// report of the decoder, prefixed with the channel and the block, so that a run without a
// window still says what it met. Level 3 reports are errors of the run.
#include "legacy/kernel/ClesMessages.h"

struct NoyauAncien;

// The report display of the decoder: nothing for an empty text.
int SignaleMessage(NoyauAncien& k, int niveau, const char* texte);
void SignaleMessageFormat(NoyauAncien& k, int niveau, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A text of msg.txt at a level.
void SignaleMessageTxt(NoyauAncien& k, int niveau, int numero);
// The line (from 1) at a position of the current level's file.
int LigneDePosition(NoyauAncien& k, long position);
// The post-processor message display (msg.pp texts): a level-2 report.
void AfficheMessage(NoyauAncien& k, const char* texte);
// The notifier of menu texts and their argument: a level-2 report.
void NotifieMessage(NoyauAncien& k, int numeroMenu, const char* argument);
// The whole part of a value read for a number (a tool, a corrector, a sequence, an origin, a
// count): true with it in n; a value no int holds is an error of the run that says it, and false.
bool EntierSignale(NoyauAncien& k, double v, int& n);
