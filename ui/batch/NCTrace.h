#pragma once
// The developer diagnostics' trace output and its two dumps of the current plan's simulation
// state: the channel statistics (controller calls and times, circular interpolations) and
// the current state (record position, stocks and fixtures, each machine's registers, heads
// and motors, each channel's program position, spindle, feed, coordinates, corrections,
// RTCP, part coordinates, inclined plane, trihedra and origin). Every line goes to the
// output: a stream, or a file written anew for each dump.
#include <cstdio>
#include <ostream>

#include "platform/mfc/CString.h"

class NCMachinePosition;

class NCTrace {
public:
    // Lines go to the stream, which outlives the trace.
    explicit NCTrace(std::ostream& sortie) : m_pSortie(&sortie) {}
    // Lines go to that file (Windows form), created or emptied by each dump.
    explicit NCTrace(const CString& fichier) : m_fichier(fichier) {}

    // Opens the output for one dump; false when the file cannot be created.
    bool Ouvre();
    void Ecrit(CString ligne);
    // Closes the output; false when a line could not be written.
    bool Ferme();

    // Both dumps work on the current plan and its current state; false when the output
    // failed.
    bool EcritStatistiquesCanaux();
    bool EcritEtatCourant();

    // Prefix then " k: value " for each register, a new line after each index k > 0 that is a
    // multiple of 12 (so the first line holds 13 values), the rest on a last line.
    void EcritRegistres(const CString& prefixe, const NCMachinePosition& position);
    // Hours, minutes and seconds of a duration in whole seconds; nothing when negative.
    void EcritDuree(const char* libelle, float secondes);

private:
    std::ostream* m_pSortie = nullptr;
    CString m_fichier;
    FILE* m_pFichier = nullptr;
    bool m_bEchec = false;
};
