#pragma once
// Powers of two, as the texture sizes ask for them.

// True when n = 2^e with e >= 1; on false, e holds the halvings that stayed whole.
bool EstPuissanceDe2(unsigned int n, unsigned int& e);
