#pragma once
// The film compressor dialog: the installed video compressors and the compression quality in
// percent. While a simulation or a film view holds the compressors, or none is installed,
// only the stored compressor is shown. The steps page reads the three results after OK.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCComboBox.h"

class NCCompressor;
class NCGammeSimulation;

class CSimulationDlgCodec : public CDialog {
public:
    enum {
        IDD = 905,
        IDC_LIBELLE_CODEC = 2920,
        IDC_LISTE = 2922,
        IDC_LIBELLE_QUALITE = 2923,
        IDC_QUALITE = 2926,
        IDC_POURCENT = 2927
    };

    // The catalogue is the application's (none: no compressor is installed).
    CSimulationDlgCodec(CWnd* parent, NCGammeSimulation* element, NCCompressor* compresseurs);

    BOOL OnInitDialog() override;
    void OnSelection();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    int GetIndice() const { return m_nIndice; }
    int GetQualite() const { return m_nQualite; }
    CString GetNom() const { return m_sNom; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ActiveQualite(bool actif);

    NCGammeSimulation* m_pElement;
    NCCompressor* m_pCompresseurs;
    int m_nIndice = -1;
    int m_nQualite = -1;
    CString m_sNom;
    NCComboBox m_liste;
    NCBitmapButton m_ok, m_annuler;
};

// The application's compressor catalogue; null without the simulator's application.
NCCompressor* GetCompresseursApplication();
