#pragma once
// The session values that the CATIA V4 decoder's routines share, and its display of the
// errors of the geometry interface.

// The session model number passed to every interface call.
extern int NUM_M;
extern int CATmnum;
// 1 while model 1 of the session holds a model read by the decoder.
extern int mnum;
// The linear tolerance of the model read (third value of girtol): a line whose limits
// exceed it is unbounded.
extern double TOLIN;
// Window mode on; started from CATIA.
extern int IsIhm_g;
extern int IsCatia_g;

// Shows an interface error: the interface's own display outside the window; in the window,
// its long text (or its short one) in the message zone.
void interceptErreur(int code);
// A text printed with a format into the current output (window or terminal).
void AfficheFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
