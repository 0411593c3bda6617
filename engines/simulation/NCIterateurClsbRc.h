#pragma once
// The rapid-cut engine that checks the tool holder against the stock: the stick-out search
// of the clash-checking solid engine in the RealVision session; after every clash the tool is
// given its own lengths back and no length is reported.
#include "engines/simulation/NCIterateurSimuRapidCut.h"
#include "engines/simulation/NCLiClsbIncidence.h"
#include "engines/simulation/NCLiClsbTool.h"

class NCIterateurClsbRc : public NCIterateurSimuRapidCut {
public:
    NCIterateurClsbRc(NCGammeSelection* gamme, CGL* scene);
    ~NCIterateurClsbRc() override;

    NCLiClsbTool& GetOutilsClsb() { return *m_pClsb; }
    NCLiClsbIncidence& GetIncidences() { return *m_pIncidences; }

protected:
    void CreeOutils() override;
    bool CoupeBrut(int tete, NCMvtTool& mouvement, NCTypeMvtTool& type, const NCOutilIndice& reference, int machine,
                   int canal) override;

private:
    NCLiClsbTool* m_pClsb;
    NCLiClsbIncidence* m_pIncidences;
};
