#pragma once
// The decoder's writers of the kernel's path record table: the motion record of a tool point,
// the function record of a modal-state change, the variable record, and the auxiliary records
// of offsets, extra axes, rotary axes, tool tips, arcs (cut into steps), curves and revolution
// circles. Every record takes its channel and block from the current tape level and the
// running machining time.
struct NoyauAncien;
struct EnregistrementTrajet;
struct VariableControleur;

// A new record of the table, its channel, block and display class filled.
EnregistrementTrajet* NouvelEnregistrementDecodeur(NoyauAncien& k, int genre);
void InitEnregistrement(NoyauAncien& k, EnregistrementTrajet* e);

// The motion record (kind 2) of a tool point with a motion mode; the travel of X, Y, Z is
// checked and kept (message 75), a feed move at no feed reported (message 77).
void EcritOutil(NoyauAncien& k, int mode, const float* position);
// The function record (kind 3) of a modal state group (0 to 84) from the current state.
void EtatInitial(NoyauAncien& k, int code);
void TraceEtat(NoyauAncien& k, int groupe);
// The variable record (kind 24) of a declared variable, and the value record (kind 14) of a
// numbered variable of the working store.
void TraceSymbole(NoyauAncien& k, int indice);
void NoteVariable(NoyauAncien& k, VariableControleur* v);
// Stops the trace: function record 0 and the trace status -1.
void ArreteTrace(NoyauAncien& k);

// Packs and reads the 32-bit words of a function record.
void MotEntier(EnregistrementTrajet* e, int i, int valeur);
int LitMotEntier(const EnregistrementTrajet& e, int i);

// The auxiliary writers.
void EcritDecalage(NoyauAncien& k, int famille, const float* v);
void EcritAxesUVW(NoyauAncien& k, const float* v);
void EcritGroupeAxes(NoyauAncien& k, int groupe, const float* v);
// What EcritAxesTournants writes: the rotary axes then the tool tip, the rotary axes only, the
// tool tip only.
enum EcrituresAxes { AXES_ET_POINTE = 0, AXES_SEULS = 1, POINTE_SEULE = 2 };
void EcritAxesTournants(NoyauAncien& k, int mode);
// The arc of the kernel's arc data cut into steps: its centre, normal and arc records, then one
// motion record a step. type 2: an arc whose start is its end is no full turn.
void DiscretiseArc(NoyauAncien& k, int type);
void CercleRevolution(NoyauAncien& k, const float* point);
// The circle records of the current arc of the CL execution (flag: 0, 1 or 2).
void EcritArc(NoyauAncien& k, int drapeau);
// The axis records of a move: flag 0 the rotary record then the tool tip, 1 the rotary
// record only, 2 the tool tip only.
void EcritAxes(NoyauAncien& k, int drapeau);
void EcritAxes3(NoyauAncien& k, const float* valeurs);
void EcritAxesGroupe(NoyauAncien& k, int groupe, const float* valeurs);
// The offset record (kind 5) of a sub-kind with the pending compensation index.
void EcritPosition(NoyauAncien& k, int sousGenre, const float* valeurs);
