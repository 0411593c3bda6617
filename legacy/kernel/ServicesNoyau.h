#pragma once
// The run-time services of the older kernel that its routines share: the wait cursor and the
// message pump, the beep, the confirmation box, the trace, the palette, the kernel's folders
// (tools, pictures, models, clamps) with their path rules, and the file-type table.
#include <string>

struct NoyauAncien;

void Bip(NoyauAncien& k);
// Unless in batch mode, shows the wait cursor and pumps 20 rounds of window messages.
void CurseurAttente(NoyauAncien& k);
void CurseurAttenteFin(NoyauAncien& k);
int PompeMessages(NoyauAncien& k);
// 1 at once while the kernel is silent; otherwise the box's answer (1 for OK).
int ConfirmeMessage(NoyauAncien& k, const char* titre, const char* texte, int mode);
// The kernel's trace: kinds 3 (beep) and 11 (question) as the message display; the text goes
// to the journal. Returns the question's answer, else 0.
int EcritTrace(NoyauAncien& k, int genre, const char* texte);
// The kernel's log file: the one named, else "ovn.log" in the scratch folder.
void CheminLog(NoyauAncien& k, std::string& out);
// Rebuilds the 256-entry palette of the Z-buffer kernel the views draw with.
void ConstruitPalette(NoyauAncien& k, int raz);

// Folders (each ends with "\"): the tool folder (XHMOUTIL, else "outil"), the picture folder
// (XHMSIMU, else "tmp", created), the model folder (XHMODEL, else XHMPATH, else "."), the
// clamp folder (XHMCLP, else "bride"), the configuration folder (XHMCNF, else "config").
void DossierOutils(NoyauAncien& k, std::string& out);
void DossierImages(NoyauAncien& k, std::string& out);
void RepertoireModele(NoyauAncien& k, std::string& out);
// Paths under them (names beginning with ".", "/", "\" or with ":" second are kept).
void CheminOutil(NoyauAncien& k, std::string& out, const char* nom);
void CheminImage(NoyauAncien& k, std::string& out, const char* nom);
void CheminModele(NoyauAncien& k, std::string& out, const char* nom);
// The model folder as an absolute stored path, ending with "\" (no change of the current
// folder).
void RepertoireModeleAbsolu(NoyauAncien& k, std::string& out);
// The path without the model folder, its absolute form or the current-folder prefix (compared
// without regard to case, either separator) and one "\".
void CheminRelatifModele(NoyauAncien& k, std::string& out, const char* chemin);
// The path without the picture folder.
void NomRelatif(NoyauAncien& k, std::string& out, const char* chemin);
// Mode above 0 appends ext unless already there (case ignored); 0 or less removes it. 0.
int Extension(std::string& chemin, const char* extension, int mode);
// The model type of a file name by its extension; 0 when none.
int TableTypesFichiers(const char* chemin);
