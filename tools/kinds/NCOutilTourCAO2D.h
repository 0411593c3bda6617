#pragma once
// A turning tool drawn in a 2-D CAD system (its insert outline), or given as a ".too" point
// file or a ".ncp" profile file.
#include "core/containers/NCListeTabFixe.h"
#include "tools/kinds/NCOutilDessinCAO.h"
#include "tools/model/NCOutilTournage.h"

class NCOutilTourCAO2D : public NCOutilDessinCAO<NCOutilTournage> {
public:
    NCOutilTourCAO2D();

    // By the file's extension (exactly "ncp" or "too"), else the drawing's wires chained into
    // one contour; the outline is turned by the orientation.
    bool ConstruitProfil() override;
    virtual void SetPlaquette(float, float, float) {}
    virtual void GetPlaquette(float& a, float& b, float& c) const
    {
        a = 0.0f;
        b = 20.0f;
        c = 0.0f;
    }

    // Decodes the new file at once; true at once when the name is unchanged.
    bool SetNomFichier(const CString& nom);
    bool IsPlan() const { return m_bPlan; }
    const NCListeTabFixe<int>& GetCouches() const { return m_couches; }
    const NCListeTabFixe<int>& GetCouchesSecondes() const { return m_couchesSecondes; }

    // A chapter ".ncp" profile (true), or an older one converted, raised to height 0 and
    // turned (false).
    bool LitFichierProfil(const CString& chemin);
    bool ConstruitProfilCAO();

private:
    NCListeTabFixe<int> m_couches{100};
    NCListeTabFixe<int> m_couchesSecondes{100};
    bool m_bPlan = true;
};
