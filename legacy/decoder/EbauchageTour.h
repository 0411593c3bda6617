#pragma once
// Turning roughing between two profiles of the X-Z plane of a lathe: the finished profile 1
// and the stock profile 2 of the turning-cycle block (Interpreteur::tour). Passes run along X
// (orientation 1, stepping in Z) or along Z (orientation 2, stepping in X): each feeds from
// the stock to the finished profile, follows it to the next pass line, feeds back to the
// stock and follows it, until no pass line meets the profiles.
struct NoyauAncien;

void CycleEbauchageTour(NoyauAncien& k);
// The tool feeds from the current point (x, z) along the pass direction until the profile
// (count points from `points`) is met: 1 and the meeting point, else 0 and no move.
int AvanceJusquAuProfil(NoyauAncien& k, const float* courant, int premier, int nombre, int direction, float* out);
// The tool follows the profile from the current point to the next pass line, `passes` pass
// depths away: 1 when the line was reached within the profile, else 0.
int SuitProfil(NoyauAncien& k, const float* courant, int premier, int nombre, int direction, int passes, float* out);
// The centre of the arc element of a kind (2 or 3) and a radius from p to q; 1 and out
// unchanged when the two points are more than two radii apart.
int CentreArcProfil(const float* p, const float* q, int genre, float rayon, float* out);
