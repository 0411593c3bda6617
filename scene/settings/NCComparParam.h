#pragma once
// The comparison of the machined stock with the part: the scale of deviations (step, lowest
// and highest), eleven decreasing band limits, the direction, the display switches and the
// colour of each band.
#include "core/colours/NCCouleur.h"
#include "core/containers/NCTab.h"
#include "platform/mfc/CString.h"

class NCFile;

class NCComparParam {
public:
    enum { NOMBRE_BORNES = 11, NOMBRE_COULEURS = 10 };

    NCComparParam();
    NCComparParam(const NCComparParam& autre);
    NCComparParam& operator=(const NCComparParam& autre);
    virtual ~NCComparParam();

    float GetPas() const { return m_fPas; }
    void SetPas(float pas) { m_fPas = pas; }
    float GetMini() const { return m_fMini; }
    void SetMini(float mini) { m_fMini = mini; }
    float GetMaxi() const { return m_fMaxi; }
    void SetMaxi(float maxi) { m_fMaxi = maxi; }
    // True: stock minus part; false: part minus stock.
    bool GetSens() const { return m_bSens; }
    void SetSens(bool sens) { m_bSens = sens; }
    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    bool IsAffichagePlus() const { return m_bAffichagePlus; }
    void SetAffichagePlus(bool oui) { m_bAffichagePlus = oui; }
    bool IsAffichageMoins() const { return m_bAffichageMoins; }
    void SetAffichageMoins(bool oui) { m_bAffichageMoins = oui; }
    bool IsDegrade() const { return m_bDegrade; }
    void SetDegrade(bool oui) { m_bDegrade = oui; }
    bool IsExecutionApresModification() const { return m_bExecution; }
    void SetExecutionApresModification(bool oui) { m_bExecution = oui; }
    // Limit i (0 to 10); 0 outside.
    float GetBorne(int i) const;
    void SetBorne(int i, float valeur);
    NCTab<NCCouleur>* GetTableCouleurs() { return m_pCouleurs; }
    // Takes the table (the previous one stays the caller's).
    void SetTableCouleurs(NCTab<NCCouleur>* table) { m_pCouleurs = table; }
    // Entry i of the table, which grows to hold it.
    NCCouleur GetCouleur(int i);
    // The band colour of a deviation.
    NCCouleur GetCouleurEcart(float ecart);
    // The band (colour index 0 to 9) of a deviation against eleven decreasing limits: band n
    // (1 to 9) holds the deviations at or under limit n and over limit n + 1 (band 9 all those
    // at or under limit 9), band 0 those over limit 1.
    static int BandeEcart(const float* bornes, float ecart);
    const float* GetBornes() const { return m_fBornes; }

    int Echange(NCFile& fichier);

private:
    float m_fPas = 0.1f;
    float m_fMini = -0.5f;
    float m_fMaxi = 0.5f;
    float m_fBornes[NOMBRE_BORNES];
    bool m_bSens = true;
    int m_nMode = 0;
    bool m_bAffichagePlus = true;
    bool m_bAffichageMoins = true;
    bool m_bDegrade = true;
    bool m_bExecution = false;
    NCTab<NCCouleur>* m_pCouleurs;
};

// The name of a comparison kind (0 to 6) in the interface's language; the first kind's for
// any other.
CString GetNomTypeComparaison(int type);
