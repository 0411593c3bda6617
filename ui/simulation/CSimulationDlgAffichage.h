#pragma once
// The display page of the machining parameters: how the scene follows a run (against machine
// time, a picture every N blocks, or once at the end), the removed-volume calculation with its
// precision, two switches of the solid-machining kit engine, and the reference machine,
// channel, stock and part. It is the page shown first while a simulation runs: the display
// parameters take their own lock, so they stay editable during a run.
#include "platform/ui/CPropertyPage.h"

class NCAffichageParam;
class NCGamme;
class NCGammeSimulation;

class CSimulationDlgAffichage : public CPropertyPage {
public:
    enum {
        IDD = 112,
        IDC_TEMPS_REEL = 1685,
        IDC_GROUPE = 1686,
        IDC_LIBELLE_TEMPS = 1687,
        IDC_BLOCS = 1689,
        IDC_LIBELLE_BLOCS = 1690,
        IDC_NOMBRE_BLOCS = 1691,
        IDC_LIBELLE_PRECISION = 1693,
        IDC_FIN = 2080,
        IDC_TEMPS = 2265,
        IDC_PRECISION = 2341,
        IDC_VOLUME = 2342,
        IDC_CHUTE = 2343,
        IDC_IMAGE_FIN = 2860,
        IDC_IMAGE_TEMPS_REEL = 2864,
        IDC_IMAGE_BLOCS = 2865,
        IDC_WORKSPACE = 2875,
        IDC_PIECES = 2876,
        IDC_LIBELLE_MACHINE = 2912,
        IDC_LIBELLE_CANAL = 2913,
        IDC_MACHINE = 2914,
        IDC_CANAL = 2915,
        IDC_BRUT = 2916,
        IDC_LIBELLE_BRUT = 2917,
        IDC_PIECE = 2918,
        IDC_LIBELLE_PIECE = 2919
    };
    // Seconds of machine time a slider unit.
    static constexpr float PAS_CURSEUR = 0.01f;

    explicit CSimulationDlgAffichage(NCGammeSimulation* element);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void Remplit();
    // The machine-time range of the slider: 0.05 s to the end time of the plan's records
    // (when at least 0.05 s), else to 3 s.
    static void GetBornesTemps(const NCGamme* gamme, float& bas, float& haut);
    bool IsTempsReelDisponible() const { return m_bTempsReel; }
    // The slider's tooltip: its position as seconds.
    CString TexteBulleTemps() const;

    void OnTempsReel();
    void OnBlocs();
    void OnFin();
    void OnNombreBlocs();
    void OnVolume();
    void OnPrecision();
    void OnChute();
    void OnWorkspace();
    void OnPieces();
    void OnMachine();
    void OnCanal();
    void OnBrut();
    void OnPiece();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

protected:
    DECLARE_MESSAGE_MAP()

private:
    NCAffichageParam* Affichage() const;
    unsigned int Type() const;
    // The channels of the reference machine, its reference channel selected when it has one.
    void RemplitCanaux();
    void Images();
    int PositionCurseur() const;

    NCGammeSimulation* m_pElement;
    bool m_bTempsReel = false;
};
