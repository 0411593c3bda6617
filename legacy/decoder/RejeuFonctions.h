#pragma once
// The replay of the decoder's function records into its modal state: what each record code
// restores (coolant, feed, spindles, tool, compensation, cycle, plane, origins, frames, display
// items, settings) and what the replaying caller must redo; the reset of the modal state at the
// start of a program. The decoder installs the replay as the kernel's hook (InstalleRejeu).
struct NoyauAncien;
struct EnregistrementTrajet;

// Redo codes of a replayed function record.
enum RefaireRejeu {
    REFAIRE_RIEN = 0,
    REFAIRE_OUTIL = 1,        // the tool changed
    REFAIRE_TABLE = 2,        // a table, setting or display item changed
    REFAIRE_DECALAGE = 3,     // the offset register changed
    REFAIRE_MIROIR = 4,       // code 21
    REFAIRE_BROCHE = 5,       // the spindle runs, or the revolution direction changed
    REFAIRE_BROCHE_ARRET = 6, // the spindle stopped, or another change of the second spindle
    REFAIRE_MATIERE = 7,      // code 76
};

int AppliqueEnregistrementFonction(NoyauAncien& k, const EnregistrementTrajet& e, int* arret);
// Copies w1 to w3 by the sub-kind: 1 to 4 into a (12 floats), 11 to 14 into b (12 floats, or
// none).
void CopieValeursEnregistrement(const EnregistrementTrajet& e, float* a, float* b);
// A variable record: the variable of family 1 numbered by its code takes w1 (undefined when
// w3 is 1).
void AppliqueVariable(NoyauAncien& k, const EnregistrementTrajet& e);
int RazAffichages(NoyauAncien& k);
void RazEtatModal(NoyauAncien& k);
// The kernel's replay hook: the record applied, its running time taken; the redo code.
int RejoueFonction(NoyauAncien& k, const EnregistrementTrajet& e);
// Installs RejoueFonction as the kernel's replay hook and its reset at the start of a replay.
void InstalleRejeu(NoyauAncien& k);
