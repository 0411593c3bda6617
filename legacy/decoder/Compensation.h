#pragma once
// Cutter radius compensation after the fact: every compensated move leaves its offset record
// pending in the path table; when the next move's direction is known, the pending offset is
// fixed (straight continuation, extended intersection, rounding arc, inside intersection),
// the records patched and their times corrected.
struct NoyauAncien;
struct DefinitionArc;

// The compensation normal: the plane's normal axis, signed by the side and the radius.
void NormaleCompensation(NoyauAncien& k, const float* rotatifs, float* out);
// 0 done, 1 refused.
int CompenseRayon(NoyauAncien& k, const float* directionPrecedente, const float* direction, int arc);
// The tangent of an arc at its start (0) or end (1); 1 when the radius vector is too short.
int DirectionTangenteArc(NoyauAncien& k, int laquelle, const DefinitionArc& arc, float* out);
int VerifieInterference(NoyauAncien& k);
int CoinIntersection(NoyauAncien& k, const float* nouvelle, const float* ancienne, int enregistrement);
int CoinArrondi(NoyauAncien& k, const float* nouvelle, const float* ancienne);
int CoinInterieur(NoyauAncien& k, const float* nouvelle, const float* ancienne, int enregistrement);
// The offset of a point of a compensated arc (radial, toward the side).
void DecalageArc(NoyauAncien& k, const DefinitionArc& arc, const float* point, float* out);
