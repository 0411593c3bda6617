#pragma once
// The display reference of a saved view (dialog 820): what the view follows (the workshop, a
// machine, a table, a stock, all tables of a machine), which head, and whether it follows the
// stock during the simulation. It works on a copy; after OK the caller takes the copy.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "scene/gl/NCGLVue.h"
#include "ui/controls/NCBoutonsImages.h"

class NCEtat;

class ReferenceAffichageDlg : public CDialog {
public:
    enum {
        IDD = 820,
        IDC_ATELIER = 2885, // to 2889: the references 1 to 5
        IDC_MACHINE = 2890,
        IDC_LIBELLE_MACHINE = 2891,
        IDC_TABLE = 2892,
        IDC_LIBELLE_TABLE = 2893,
        IDC_BRUT = 2894,
        IDC_LIBELLE_BRUT = 2895,
        IDC_CANAL = 2896,
        IDC_LIBELLE_CANAL = 2897,
        IDC_TETE_COURANTE = 2898, // to 2900: the head references 1 to 3
        IDC_TETE = 2901,
        IDC_LIBELLE_TETE = 2902,
        IDC_GROUPE_REFERENCE = 2903,
        IDC_GROUPE_TETE = 2904,
        IDC_GROUPE_NUMEROS = 2905,
        IDC_SUIVRE = 2988
    };

    // The current plan's simulation state is taken now.
    explicit ReferenceAffichageDlg(const NCGLVue& vue, CWnd* parent = nullptr);

    const NCGLVue& GetVue() const { return m_vue; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The combos filled again from the working values, then the controls enabled.
    void Remplit();
    void Active();
    int GetReference() const;
    int GetReferenceTete() const;

protected:
    void OnReference(UINT nID);
    void OnMachine();
    void OnTable();
    void OnChoix();
    void OnSuivre();
    DECLARE_MESSAGE_MAP()

private:
    void Lit();

    NCGLVue m_vue;
    NCEtat* m_pEtat;
    int m_nMachine, m_nTable, m_nBrut, m_nCanal, m_nTete;
    bool m_bSuivre;
    CComboBox m_machine, m_table, m_brut, m_canal, m_tete;
    NCBoutonsImages m_images;
};
