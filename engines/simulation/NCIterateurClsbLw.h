#pragma once
// The solid kit engine that checks the tool holder against the stock: where a tool has a
// stick-out record, each cut runs with the kit's clash detection, and a holder that meets
// the stock makes the engine lengthen the tool step by step, rebuilding the holder, until the
// clash is gone or the longest stick-out is passed. The length needed is kept as an
// incidence of the place and in the tool's record; with the length check on it is reported
// and the tool gets its own lengths back, otherwise it keeps the longer ones.
#include "engines/simulation/NCIterateurSimuLw.h"
#include "engines/simulation/NCLiClsbIncidence.h"
#include "engines/simulation/NCLiClsbTool.h"

class NCIterateurClsbLw : public NCIterateurSimuLw {
public:
    explicit NCIterateurClsbLw(NCGammeSelection* gamme);
    ~NCIterateurClsbLw() override;

    NCLiClsbTool& GetOutilsClsb() { return *m_pClsb; }
    NCLiClsbIncidence& GetIncidences() { return *m_pIncidences; }

protected:
    void CreeOutils() override;
    bool CoupeBrut(int tete, int k, NCMvtTool& mouvement, const NCOutilIndice& reference, int machine,
                   int canal) override;
    void NoteAlerte(const NCOutilIndice& reference) override;

private:
    NCLiClsbTool* m_pClsb;
    NCLiClsbIncidence* m_pIncidences;
    // The last lengths the search tried.
    NCLongueursOutil m_dernieres;
};
