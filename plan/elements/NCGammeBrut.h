#pragma once
// The stock of the plan: an object set read from its ".rgh" file in the user's stock folder,
// at the element's placement. When the stock is turned it also owns the turned stock's
// history, and it can show a machined body in place of its geometry.
#include "core/system/NCObjetCritical.h"
#include "plan/elements/NCGammeElementMep.h"

class NCBrut;
class NCBrutEvolueHistorique;
class NCObjetCol;

class NCGammeBrut : public NCGammeElementMep {
public:
    NCGammeBrut();
    // The same keys and a stock of its own holding a copy of the geometry; the turning
    // history and the machined body are made again on demand.
    NCGammeBrut(const NCGammeBrut& autre);
    NCGammeBrut& operator=(const NCGammeBrut&) = delete;
    ~NCGammeBrut() override;

    CString GetLibelle() const override { return GetNom(); }
    bool Charge() override;
    bool SauveFichier() override;
    NCGammeElement* Duplique() const override { return new NCGammeBrut(*this); }

    NCBrut* GetBrut() { return m_pBrut; }

    NCBrutEvolueHistorique* GetEtatTournage() { return m_pEtatTournage; }
    // Creates the turning history when there is none, then starts it from the stock's
    // outline of revolution about its own Z axis, at the stock's revolution tolerance.
    void CreeEtatTournage();
    bool IsBrutEvolueActif() const;
    // True when the history holds more than one turned state.
    bool IsTournageMultiple() const;
    // The history's display object; none without a history.
    NCObjetCol* GetObjetTournage();

    // The machined body shown in place of the stock, owned; none until one is loaded.
    NCObjetCol* GetObjetCorps() { return m_pCorps; }
    void SetObjetCorps(NCObjetCol* corps);

    NCObjetCritical& GetVerrou() { return m_verrou; }

private:
    NCBrut* m_pBrut;
    NCObjetCol* m_pCorps = nullptr;
    NCBrutEvolueHistorique* m_pEtatTournage = nullptr;
    NCObjetCritical m_verrou;
};
