#pragma once
// Tool words, variables written in the program text and Siemens sub-program calls: tool and
// corrector selection, the programmed tool with its T-word hook and "T.mac", texts built from
// named variables, assignments to parameters, array elements and named variables, and the
// resolution of a called "_SPF" file.
#include <string>

struct NoyauAncien;

void ChangeOutil(NoyauAncien& k, int outil);
// The programmed tool becomes `outil` (tool 0 kept out while the keep-tool-zero flag is
// set); the T-word hook variable is traced and "T.mac" run when it exists.
void PrepareOutilProgramme(NoyauAncien& k, int outil);
void ChoisitCorrecteur(NoyauAncien& k, int correcteur);
int ChangeOutilCorrecteur(NoyauAncien& k, int outil, int enService, int correcteur);
void SubstitueVariables(NoyauAncien& k, std::string& sortie, const char* texte);
int ReferenceTableau(NoyauAncien& k, const char* texte);
int IndiceLineaire(NoyauAncien& k, const char* indices, int declaration);
int AffecteVariableNommee(NoyauAncien& k, const char* texte);
int TraiteAffectation(NoyauAncien& k, const char* texte);
int ResoutAppelSpf(NoyauAncien& k, const char* ligne, const char* motCle, int debut, std::string& nom, int guillemets,
                   int* fin);
