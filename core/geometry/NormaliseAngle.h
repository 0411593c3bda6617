#pragma once
// Brings a rotary angle (radians) to the turn nearest a reference, then into a travel range:
// whole turns are added or taken away while that brings it nearer the reference, then while
// it lies below lo - 0.0001 or above hi + 0.0001; a value left outside the range by less than
// 0.01 is put on the limit. A non-finite value is left as it is.
void NormaliseAngle(float& a, float reference, float lo, float hi);
