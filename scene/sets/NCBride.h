#pragma once
// A fixture holding the stock on the machine table: an object set saved as a ".clp" file
// (header "bride") in the user's fixture folder, with one option of its own.
#include "scene/sets/NCObjetSet.h"

class NCBride : public NCObjetSet {
public:
    NCBride();
    ~NCBride() override;

    // "nom" in the fixture folder (slot 4); an absolute name stays as it is.
    CString GetNomComplet() override;
    int GetRepertoire() override { return REPERTOIRE_BRIDES; }
    // The set's chapters, then "Specifique_Bride".
    int Echange(NCFile& fichier) override;

    bool IsCalculBrideRevo() const { return m_bCalculBrideRevo; }
    void SetCalculBrideRevo(bool calcul) { m_bCalculBrideRevo = calcul; }

private:
    bool m_bCalculBrideRevo = false;
};
