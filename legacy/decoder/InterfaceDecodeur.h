#pragma once
// The decoder's state as other code reads and sets it: the axis value table (origins and
// shifts by slot, packed over the defined registers), the machine state between two saved
// snapshots, paths of the channel, and a flat set of setters and getters of single values.
struct NoyauAncien;
struct CurseurTrajet;

// Registers (0 to 29) and their codes: register + 2 below 9, + 5 from 9 to 26.
int CodeRegistre(NoyauAncien& k, int registre);
int LitValeursSlot(NoyauAncien& k, int slot, int ensemble, float* valeurs);
void PoseValeursSlot(NoyauAncien& k, int slot, int ensemble, const float* valeurs);
int LitValeursRelatives(NoyauAncien& k, int reference, float* valeurs, int slot);
void PoseValeursRelatives(NoyauAncien& k, int reference, const float* valeurs, int slot);

void EtatAuCurseur(NoyauAncien& k, const CurseurTrajet& curseur, int placement);
void InterpoleEtat(NoyauAncien& k, float x, int placement);
void PlaceMachineAffichee(NoyauAncien& k);
void MatriceVue(NoyauAncien& k, float* out);
void PointOutilCorrige(NoyauAncien& k, float* out);
void PointOutilDirection(NoyauAncien& k, float* out);
void VecteurDecalage(NoyauAncien& k, float* out);
void DirectionOutilSlot(NoyauAncien& k, const float* rotatifs, float* out);

int PoseCheminA(NoyauAncien& k, const char* texte);
int PoseCheminB(NoyauAncien& k, const char* texte);
int PoseRepertoireCanal(NoyauAncien& k, const char* texte);
int ReassembleTout(NoyauAncien& k);

void PoseDrapeauA(NoyauAncien& k, int drapeau);
int LitDrapeauA(NoyauAncien& k);
void PoseFormatDefaut(NoyauAncien& k, int drapeau);
int LitFormatDefaut(NoyauAncien& k);
void PoseValeurFormatDefaut(NoyauAncien& k, int valeur);
int LitValeurFormatDefaut(NoyauAncien& k);
void PoseTableFormats(NoyauAncien& k, int valeur);
int LitTableFormats(NoyauAncien& k);
void PoseReelTable(NoyauAncien& k, int indice, float valeur);
void LitReelTable(NoyauAncien& k, int indice, float* out);
void PoseRegistre(NoyauAncien& k, int registre, float valeur);
float LitRegistre(NoyauAncien& k, int registre);
void PoseRegistreLigne(NoyauAncien& k, int ligne, int registre, float valeur);
float LitRegistreLigne(NoyauAncien& k, int ligne, int registre);
void PoseModeArc(NoyauAncien& k, int mode);
int LitModeArc(NoyauAncien& k);
void PoseLimitesAxe(NoyauAncien& k, int registre, float minimum, float maximum);
void LitLimitesAxe(NoyauAncien& k, int registre, float* minimum, float* maximum);
void PoseSlotAffichage(NoyauAncien& k, int slot);
int LitSlotAffichage(NoyauAncien& k);
int LitSlotCourant(NoyauAncien& k);
int PoseBaseGroupe(NoyauAncien& k, int groupe, int base);
void PosePrefixeSaut(NoyauAncien& k, int prefixe, const char* texte, int saute, int utilise);
int TextePrefixeSaut(NoyauAncien& k, int prefixe, char* out, int taille);

void PoseUnites(NoyauAncien& k, int metrique);
int PoseModesAffichage(NoyauAncien& k, const char* texte);
int LitModeAffichage(NoyauAncien& k);
void CreeVariableGenre(NoyauAncien& k, int genre, int numero, float valeur);
void ViderVariablesDecodeur(NoyauAncien& k);
// The index of an axis letter in "XYZUVWABC", or 9.
int IndiceLettreAxe(char lettre);
void RazPileSi(NoyauAncien& k);
const char* TexteCode(NoyauAncien& k, int code);
int Constante20();
