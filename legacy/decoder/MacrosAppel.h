#pragma once
// Macro files of the channel's macro folder run as sub-programs: a macro is copied into the
// next numbered section file, which the decoder enters once the block has run.
struct NoyauAncien;

// The expansion of a macro file (InsereMacro): 0 done, 1, 2 or 5 as InsereMacro answers.
int AppelMacro(NoyauAncien& k, const char* nom);
// 0 when the macro file exists in the channel's macro folder.
int ExisteMacro(NoyauAncien& k, const char* nom);
