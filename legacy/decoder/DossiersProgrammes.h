#pragma once
// Small file services of the decoder: folders by kind (0 the CL file folder, 1 the APT source
// folder, 2 and 5 the current channel's tape folder, 3 its memory and macro folder), paths
// made relative to them or completed under them, the file dialog of the decoder, and the
// splitter that cuts a file of several programs into one file a program, named after the
// program's number.
#include <string>

struct NoyauAncien;

// The folder text of a kind (the stored text); any other kind gives the empty text.
const std::string& DossierParType(NoyauAncien& k, int genre);
// The folder of a kind as an absolute stored path ending with "\" (the current folder is
// neither read nor changed beyond resolving it).
void DossierAbsolu(NoyauAncien& k, std::string& out, int genre);
// The path without a leading folder of the kind, or its absolute form (case ignored), and the
// "\" after it; else the path.
void CheminRelatifDossier(NoyauAncien& k, std::string& out, const char* chemin, int genre);
// The name unchanged when it begins with ".", "/", "\" or has ":" second; else the folder of
// the kind followed by the name.
void CheminDansDossier(NoyauAncien& k, std::string& out, const char* nom, int genre);

// The dialog's filter pairs in the framework's form ("name|pattern|...||"): all files, and
// for a pattern "*.ext" a second pair, then selected. The index of the selected pair (1, 2).
int FiltreDialogue(NoyauAncien& k, const char* motif, std::string& filtre);
// The decoder's file dialog (open, or save when sauve is set) on the kernel's dialog layer,
// starting in the folder. The name proposed is nom with the pattern's extension when that file
// exists in the folder. 0 and nom the chosen file: its path relative to the folder when asked
// for (DemandeCheminRelatif, one dialog), else its leaf name; 1 when cancelled.
int ChoisitFichier(NoyauAncien& k, const char* titre, int sauve, const char* dossier, std::string& nom,
                   const char* motif);
void DemandeCheminRelatif(NoyauAncien& k);
// The file selection of the decoder: the default name's folder part joined to the folder, the
// answer relative to it. 0, non-zero when cancelled.
int SelectionFichier(NoyauAncien& k, const char* titre, int sauve, const char* dossier, const char* defaut,
                     std::string& nom, const char* motif);

// The splitter: asks how to write (DemandeModeDecoupe), then the program file in the tape
// folder; every program line (one beginning with the letters of the syntax's PRG_1 or PRG_2
// word) opens "prefix<number>suffix" in the memory folder, and the lines that follow go into it
// until the next program line. Lines before the tape-start character are passed over; a
// program numbered 0, or passed over when asked, loses its lines.
void DecoupeProgrammes(NoyauAncien& k);
// The mode question: negative to cancel, 0 to confirm each program, any other value to write
// every program.
int DemandeModeDecoupe(NoyauAncien& k);
// The number question of one program: -1 to stop, 0 to pass it over, 1 to write it (the number
// possibly changed).
int DemandeNumeroProgramme(NoyauAncien& k, int& numero);
