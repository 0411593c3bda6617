#pragma once
// The edit box laid over the single-channel program view while a program is edited in place.
// Programs can be far longer than an edit box holds, so the box holds a window of at most 500
// lines and 32766 characters of the program file around the line worked on; the view moves
// the window as the user scrolls past it, and the file is written back as the lines before
// the window, the edited text and the lines after it.
#include <memory>

#include "platform/ui/CEdit.h"
#include "ui/programs/NCTextFile.h"

class NCConsultView;
class NCGammeProgrammeIso;

class NCEdit : public CEdit {
    DECLARE_DYNAMIC(NCEdit)
public:
    enum { ID_EDITION = 107, LIGNES_MAX = 500, CARACTERES_MAX = 32766 };

    // What the view keeps of a box while it rebuilds it at another size.
    struct Etat {
        int premiereChargee = 0;
        int derniereChargee = 0;
        int decalage = 0;
        int premiereVisible = 0;
        int visibles = 0;
        CString texte;
        bool modifie = false;
    };

    NCEdit(int ligne, NCGammeProgrammeIso* programme, NCConsultView* vue);

    // Child, bordered, multi-line, scrolling both ways, control 107.
    BOOL Cree(const RECT& rect, CWnd* parent);
    // Shows the window so that the file's lines stand where the view's rows showed them.
    void Positionne(int premiereAffichee, int courante, int visibles);
    // Another program (the view moved the window past the end of this one).
    void Reinitialise(int ligne, NCGammeProgrammeIso* programme);
    void ChargeFenetre();
    // Writes the file back with the box's text; false when the box is not modified or the
    // file cannot be written (then the box stays modified and the target is unchanged).
    bool Enregistre(const char* chemin);
    // Where a first visible line lies against the window: 0 inside with its visible lines;
    // 1 before it, 2 before it while it starts at line 0; 3 its visible lines pass the end of
    // a window that ends the file, 4 they pass it and the file goes on.
    int EtatFenetre(int premiereVisible) const;
    int GetLigneCourante() const;
    int GetLigneCaret() const;
    void GetSelectionLigne(int& debut, int& fin) const;
    void SelectionneLigne(int ligne, int debut, int fin, bool sansDefilement);
    bool LitTexte(int ligne, int debut, int fin, CString& texte);
    bool IsLigneVisible(int ligne) const;
    Etat LitEtat() const;
    void EcritEtat(const Etat& etat);
    // Scrolls the box so that a file line is its first visible line.
    void DefileVers(int premiereVisible);

    int GetPremiereChargee() const { return m_nPremiereChargee; }
    int GetDerniereChargee() const { return m_nDerniereChargee; }
    int GetLigneCentre() const { return m_nLigneCentre; }
    int GetDecalage() const { return m_nDecalage; }
    int GetPremiereVisible() const { return m_nPremiereVisible; }
    int GetNbVisibles() const { return m_nVisibles; }
    int GetNbLignesFichier() const { return int(m_fichier->GetNbLignes()); }
    NCGammeProgrammeIso* GetProgramme() const { return m_pProgramme; }

protected:
    // The base overload stays within reach of the classes built on this one.
    using CEdit::LitTexte;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnCopie() { Copy(); }
    void OnCoupe() { Cut(); }
    DECLARE_MESSAGE_MAP()

private:
    void ChargeFichier();
    // The window around the centre line for a file of n lines.
    void ChoisitFenetre(int n);

    std::unique_ptr<NCTextFile> m_fichier;
    int m_nPremiereChargee = 0;
    int m_nDerniereChargee = -1;
    int m_nLigneCentre = 0;
    int m_nLigneSelection = 0;
    NCGammeProgrammeIso* m_pProgramme = nullptr;
    int m_nDecalage = 0;
    int m_nPremiereVisible = 0;
    int m_nVisibles = 0;
    NCConsultView* m_pVue = nullptr;
};
