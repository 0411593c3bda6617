#pragma once
// The run of the batches (594): now, later (a time, a date, a frequency, the account of the
// run and, optionally, a node of the Slurm cluster to run it on), or the cancel of the
// scheduled run. The caller reads the choice after an OK. The
// account's password stays in memory only.
#include "platform/ui/CDialog.h"
#include <memory>

#include "ui/batch/CSelectComputerDlg.h"
#include "ui/batch/NCPlanificateurTache.h"

class CBatchGammeDlg : public CDialog {
    DECLARE_DYNAMIC(CBatchGammeDlg)
public:
    enum {
        IDD = 594,
        IDC_MAINTENANT = 2427,
        IDC_PLUS_TARD = 2428,
        IDC_HEURE = 2429,
        IDC_DATE = 2430,
        IDC_ANNULER_PROGRAMMATION = 2431,
        IDC_LIBELLE_HEURE = 2432,
        IDC_LIBELLE_DATE = 2433,
        IDC_MOT_DE_PASSE = 2435,
        IDC_UTILISATEUR = 2436,
        IDC_LIBELLE_UTILISATEUR = 2437,
        IDC_LIBELLE_MOT_DE_PASSE = 2438,
        IDC_LIBELLE_POSTE = 2439,
        IDC_FREQUENCE = 2440,
        IDC_LIBELLE_FREQUENCE = 2441,
        IDC_POSTE_DISTANT = 2960,
    };
    enum { CHOIX_AUCUN = 0, CHOIX_PLUS_TARD = 1, CHOIX_MAINTENANT = 2, CHOIX_ANNULATION = 3 };

    explicit CBatchGammeDlg(CWnd* pParent = nullptr);
    ~CBatchGammeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    int GetChoix() const { return m_nChoix; }
    const NCDateHeure& GetMoment() const { return m_moment; }
    int GetFrequence() const { return m_nFrequence; }
    const CString& GetUtilisateur() const { return m_sUtilisateur; }
    const CString& GetMotDePasse() const { return m_sMotDePasse; }
    bool IsDistant() const { return m_bDistant; }
    // The cluster node chosen and its partition.
    const CString& GetPoste() const { return m_sPoste; }
    const CString& GetPartition() const { return m_sPartition; }

    // A time "HH:mm" and a date "dd-MM-yyyy" read; false for a text that is not one.
    static bool LitHeure(const CString& texte, NCDateHeure& moment);
    static bool LitDate(const CString& texte, NCDateHeure& moment);
    // The moment is later than now at the minute.
    static bool IsPlusTard(const NCDateHeure& moment, const NCDateHeure& maintenant);
    // The start of the minute after the moment, on the calendar (the next day, month, year).
    static NCDateHeure MinuteSuivante(const NCDateHeure& moment);

protected:
    // The local time now (a test gives its own).
    virtual NCDateHeure Maintenant() const;
    // The network the computer picker walks (null: the cluster's).
    virtual std::unique_ptr<CSelectComputerNetwork> CreeReseau() const { return nullptr; }
    // Why no cluster node can be chosen here (empty: it can).
    virtual CString RaisonSansCluster() const;
    // The refusal of a field's text: the box, then the field has the focus.
    void RefuseChamp(UINT champ, const CString& texte);
    void OnPosteDistant();
    void OnMaintenant();
    void OnPlusTard();
    void OnAnnulerProgrammation();
    void OnChangeUtilisateur();
    void OnChangeMotDePasse();
    void OnChangeFrequence();
    DECLARE_MESSAGE_MAP()

private:
    // One radio button selected, the two others cleared, the fields enabled for run later.
    void Choisit(int bouton);

    int m_nFrequence = 0;
    NCDateHeure m_moment;
    int m_nChoix = CHOIX_AUCUN;
    CString m_sUtilisateur;
    CString m_sMotDePasse;
    bool m_bDistant = false;
    CString m_sPoste;
    CString m_sPartition;
};
