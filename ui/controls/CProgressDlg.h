#pragma once
// The progress window of a plan reload (dialog 375): the elements to load under three
// headings, a bar that follows the line being loaded, and a stop button. The application
// keeps one and reuses it; the document fills it and moves it as it loads.
#include <functional>

#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CProgressCtrl.h"
#include "ui/controls/NCBitmapButton.h"

class CProgressDlg : public CDialog {
public:
    enum { IDD = 375, IDC_BARRE = 1974, IDC_LIBELLE = 1562, IDC_LISTE = 1033 };

    explicit CProgressDlg(CWnd* parent = nullptr);
    ~CProgressDlg() override;

    // Creates the modeless dialog without parent; the stopped flag cleared.
    BOOL Cree();
    // Empties the list; stopped cleared, no lines, section starts 1, 0, 0.
    void Reinitialise();
    // A heading line (the text as it is); the first two record the start of section 2 after
    // them, the third the start of section 3.
    void AjouteTitre1(const CString& texte) { AjouteTitre(texte, m_nDebut[1]); }
    void AjouteTitre2(const CString& texte) { AjouteTitre(texte, m_nDebut[1]); }
    void AjouteTitre3(const CString& texte) { AjouteTitre(texte, m_nDebut[2]); }
    // An element line: two blanks and the text.
    void AjouteElement(const CString& texte);
    // Selects the line and sets the bar to line x 100 / lines (0 while the list is empty).
    void Progression(int ligne);
    void ProgressionSection1(int i) { Progression(m_nDebut[0] + i); }
    void ProgressionSection2(int i) { Progression(m_nDebut[1] + i); }
    void ProgressionSection3(int i) { Progression(m_nDebut[2] + i); }

    bool IsArrete() const { return m_bArrete; }
    int GetNombreLignes() const { return m_nLignes; }
    int GetLigneCourante() const { return m_nLigne; }
    int GetPourcentage() const { return m_nPourcentage; }

    BOOL OnInitDialog() override;
    // The stop button (or Escape): stopped, and the window hidden by what its owner gave
    // (the application's, which also notes it hidden), else by itself.
    void OnCancel() override;
    void SetMasque(std::function<void()> masque) { m_masque = std::move(masque); }

private:
    void AjouteTitre(const CString& texte, int& debut);
    void AjouteLigne(const CString& texte);

    CProgressCtrl m_barre;
    CListBox m_liste;
    NCBitmapButton m_arret;
    bool m_bArrete = false;
    std::function<void()> m_masque;
    int m_nLignes = 0;
    int m_nDebut[3] = {1, 0, 0};
    int m_nLigne = -1;
    int m_nPourcentage = 0;
};
