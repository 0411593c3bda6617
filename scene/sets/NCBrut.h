#pragma once
// The stock: the raw material of a simulation, an object set saved as a ".rgh" file (header
// "brut") in the user's stock folder. It also carries the sector of its cut-away display and
// the cut planes applied to it.
#include "core/containers/NCListeS.h"
#include "scene/sets/NCObjetSet.h"

class CGL;
class NCPlansCoupe;

class NCBrut : public NCObjetSet {
public:
    NCBrut();
    ~NCBrut() override;

    // "nom" in the stock folder (slot 5); an absolute name stays as it is.
    CString GetNomComplet() override;
    int GetRepertoire() override { return REPERTOIRE_BRUTS; }

    float GetAngleDebutCoupe() const { return m_fAngleDebutCoupe; }
    float GetAngleOuvertureCoupe() const { return m_fAngleOuvertureCoupe; }
    void SetAnglesCoupe(float debut, float ouverture)
    {
        m_fAngleDebutCoupe = debut;
        m_fAngleOuvertureCoupe = ouverture;
    }
    // The cut planes applied to the stock (not owned).
    NCListeS<NCPlansCoupe*>& GetPlansCoupe() { return m_plansCoupe; }
    // Hands the sector and, when there are any, the cut planes to the scene that is about to
    // draw the stock.
    void PrepareDessin(CGL& scene);

private:
    float m_fAngleDebutCoupe = 0.0f;
    float m_fAngleOuvertureCoupe = 90.0f;
    NCListeS<NCPlansCoupe*> m_plansCoupe;
};
