#pragma once
// The alerts page of the machining parameters: the tool alerts (rapid moves in the material,
// stopped spindle, non-cutting edges, scratch marks, tangent shank, volume limit) and the
// holder group (contact alert, check or computation of the length under the holder, guard
// distance). Which switches apply depends on the engine; the switches that need each other
// are set together.
#include "platform/ui/CPropertyPage.h"

class NCAlerteParam;
class NCGammeSimulation;

class CSimulationDlgAlertes : public CPropertyPage {
public:
    enum {
        IDD = 113,
        IDC_RAPIDE = 1702,
        IDC_BROCHE = 1703,
        IDC_NON_COUPANT = 1704,
        IDC_ATTACHEMENT = 1705,
        IDC_OUTILS = 1706,
        IDC_MARQUE = 1872,
        IDC_QUEUE = 1873,
        IDC_BRIDE_ZBUFFER = 2385,
        IDC_VOLUME = 2386,
        IDC_ENLEVEMENT = 3070,
        IDC_DISTANCE = 3071,
        IDC_SPIN_DISTANCE = 3072,
        IDC_UNITE = 3073,
        IDC_VERIFIE_LONGUEUR = 3074,
        IDC_CALCULE_LONGUEUR = 3075,
        IDC_LIBELLE_DISTANCE = 3094
    };

    explicit CSimulationDlgAlertes(NCGammeSimulation* element);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Remplit();

    // The handlers, by control.
    void OnOutils();
    void OnRapide();
    void OnBroche();
    void OnNonCoupant();
    void OnMarque();
    void OnQueue();
    void OnBrideZBuffer();
    void OnVolume();
    void OnAttachement();
    void OnEnlevement();
    void OnVerifieLongueur();
    void OnCalculeLongueur();
    void OnDistance();

protected:
    DECLARE_MESSAGE_MAP()

private:
    NCAlerteParam* Alertes() const;
    unsigned int Type() const;
    // The tool alerts available (follow their master switch) or not (cleared and disabled).
    void DisponibiliteOutils(bool disponible);
    void ActiveGarde(bool actif);
    // The check (true) or the computation of the length under the holder chosen.
    void ChoisitLongueur(bool verifie);

    NCGammeSimulation* m_pElement;
};
