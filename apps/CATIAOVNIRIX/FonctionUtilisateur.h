#pragma once
// The CATIA V4 user function: a shared library that CATIA loads, so that a CATIA user hands
// the model on screen to the CATIA V4 decoder without leaving CATIA. Only these three
// routines are exported.
//
// Mode 1 starts the program whose absolute path $NCSTART gives, without waiting. Mode 2
// writes the user-function context ($HOME/.catiaovn_$USER) of the current document, model
// and filter, then runs $CATIAOVNPATH/CATIAOVN with "-inCATIA" (its full window, without
// argument, when CATIA has no current model) and waits for it to end. Programs are started
// with an argument vector, never through a shell.
#define CATIAOVN_EXPORTE __attribute__((visibility("default")))

extern "C" {
CATIAOVN_EXPORTE void catiaovn(int* mode);
// Writes the current model into the current document as "TMPOVN" and the first 74
// characters of its name.
CATIAOVN_EXPORTE void copymodel_pour_ovn(char* nom);
// Deletes a model of the current document, then reads the current model again.
CATIAOVN_EXPORTE void delmodel(char* nom);
}
