#pragma once
// Machining time: every move adds its time (length, per-axis rapid speeds, feed mode and
// value, spindle speeds, constant cutting speed) to the running time in seconds, and the feed
// word of the generated ISO program is kept up to date.
struct NoyauAncien;
struct EnregistrementTrajet;

void TempsDeplacement(NoyauAncien& k);
// Adds a time to the run's machining time; a time, or a sum, that a float does not hold (a move
// between positions of 1e37 and more) is an error of the run and adds nothing: false.
bool AjouteTempsUsinage(NoyauAncien& k, float temps);
// The rule of every machining-time sum: adds temps to total when both the time and the sum are
// finite; false, total unchanged, otherwise.
bool AjouteTempsFini(float& total, float temps);
float TempsLongueur(NoyauAncien& k, float longueur, const EnregistrementTrajet* enregistrement);
float TempsArcVitesseCoupe(NoyauAncien& k, float longueur, const EnregistrementTrajet* enregistrement);
float LongueurArc(NoyauAncien& k);
float AngleArc(NoyauAncien& k);
void TempsSegmentSpline(NoyauAncien& k, int enregistrement, float longueur);
// The time of a path at constant cutting speed between two radii.
float TempsVitesseCoupe(NoyauAncien& k, float longueur, float r1, float r2);
