#pragma once
// APT statements of the older kernel: the geometry definitions (points, lines, circles, point
// patterns and grids, matrices) stored under their names in the decoder's entity table, and
// the motion and set-up statements (start point, point-to-point and incremental moves, moves
// on a drive line or circle with the tool on or beside it, arcs, thicknesses, cycles,
// transformations, section indexes and copies), each reading the current statement record.
struct NoyauAncien;

int DefPoint(NoyauAncien& k);
int DefDroite(NoyauAncien& k);
int DefCercle(NoyauAncien& k);
int DefMatrice(NoyauAncien& k);
int StockeEntite(NoyauAncien& k, int genre);
int AllerEnregistrement(NoyauAncien& k, const void* enregistrement, int a, int b, int c, int d, int mode);

int InstrEpaisseurs(NoyauAncien& k);
int InstrCoteOutil(NoyauAncien& k, int n);
int InstrDepart(NoyauAncien& k);
int InstrAller(NoyauAncien& k);
int InstrArc(NoyauAncien& k);
int InstrAllerDelta(NoyauAncien& k);
int InstrAllerDepart(NoyauAncien& k);
int InstrAllerDirection(NoyauAncien& k, int n);
int InstrAllerAxe(NoyauAncien& k);
int InstrRetour(NoyauAncien& k);
int InstrOptionC(NoyauAncien& k);
int InstrCycle(NoyauAncien& k);
int InstrTransformation(NoyauAncien& k);
int InstrIndex(NoyauAncien& k);
int InstrCopie(NoyauAncien& k);
int ExecuteMouvement(NoyauAncien& k);
// The tool's position on the statement's drive element from a point: 0 with it written, else
// the error number (decoder message 55).
int PointContact(NoyauAncien& k, int mode, float* out, const float* depuis);
// Runs the handler of a statement code; -2 for a code with no handler.
int ExecuteInstructionApt(NoyauAncien& k);
