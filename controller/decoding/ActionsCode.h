#pragma once
// The code actions: the built-ins that work on block decoding itself (reading further
// words, moving the reading position, neighbouring blocks, calls and jumps, bit masks, the
// end-of-block lists, run-time changes of the definition) and DECODE and PDECODE. Installs
// their handlers in the built-in dispatcher where no handler is installed yet.
void InstalleActionsCode();
