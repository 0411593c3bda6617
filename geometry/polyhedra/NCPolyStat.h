#pragma once

#include <cstdio>

#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

// Counters of the last repair run of a polyhedron and their fixed report, which is
// part of the repair log's format.
class NCPolyStat {
public:
    int nbSommetsInitial = 0;
    int nbFacettesInitial = 0;
    int nbFacettesNulles = 0;
    int nbFacettesDoubles = 0;
    int nbSommetsContractes = 0;
    BYTE disjoint = 0;
    int nbSommetsAvant = 0;
    int nbAretesAvant = 0;
    int nbFacettesAvant = 0;
    int nbAretesFrontiereAvant = 0;
    int nbFacettesNonVariete = 0;
    int nbCasAretesSuperposees = 0;
    int nbFacettesLineaires = 0;
    int nbFacettesCreees = 0;
    int nbCasCreationFacettes = 0;
    int nbSommetsApresSimple = 0;
    int nbAretesApresSimple = 0;
    int nbFacettesApresSimple = 0;
    int nbAretesFrontiereApresSimple = 0;
    int nbCasIntersections = 0;
    int nbAretesFrontiereFinal = 0;
    BYTE ok = 0;
    int nbSommetsFinal = 0;
    int nbAretesFinal = 0;
    int nbFacettesFinal = 0;

    NCPolyStat() = default;
    virtual ~NCPolyStat() = default;

    void RAZ();
    // The report into an open text file, lines ended by "\n".
    void Ecrit(FILE* fichier) const;
    // The same report, lines ended by "\r\n".
    void Texte(CString& texte) const;

private:
    template <class Sortie>
    void Rapport(Sortie&& ligne) const;
};

} // namespace NCPolyTool
