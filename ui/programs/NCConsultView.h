#pragma once
// The program view of one channel of one machine: the channel's main listing with the
// programs it calls open or closed under their calls, the block being simulated highlighted
// and kept in sight, stop marks in the margin, a click on a mark opening or closing its
// program and a double click in the margin moving the simulation there.
#include <memory>
#include <vector>

#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/CFindReplaceDialog.h"
#include "platform/ui/CRect.h"
#include "engines/simulation/NCVueProgramme.h"
#include "platform/ui/CView.h"
#include "ui/programs/NCVueProgrammeDocument.h"
#include "ui/programs/DessinLignes.h"
#include "ui/programs/NCEdit.h"
#include "ui/programs/NCEditeurIso.h"

namespace NCConsult {
class Indice;
}
class NCGamme;
class NCGammeProgrammeIso;
struct NCNumerotation;

class NCConsultView : public CView, public NCVueProgrammeDocument, public NCVueProgramme {
    DECLARE_DYNCREATE(NCConsultView)
public:
    NCConsultView();
    ~NCConsultView() override;

    // The simulation's position in this channel: a program-call number and its line.
    void SetProgrammeCourant(int programme, int ligne);
    // The current position by link and line; the view scrolls only when the current row
    // leaves the rows between the first shown and two before the last, and then centres it.
    void SetLigneCourante(int lien, int ligne);
    // Goes to a position, opening the program called there, always centring.
    void SetPositionLigne(int lien, int ligne);
    // Loads the channel's tree from the current plan, keeps the programs that were open and
    // goes to the plan's position.
    void Recharge();
    // Records which program elements are open in the tree, for the next reload.
    void MemoriseOuvertures();
    int OuvreTout();
    int FermeTout();
    // Opens, or closes, the program called at a display row with every program below it;
    // false when the row calls none.
    bool OuvreProgramme(int rang);
    bool FermeProgramme(int rang);
    // Shows one text file as the whole tree.
    void AfficheFichier(const char* chemin);

    int GetCanal() const override { return m_nCanal; }
    int GetMachine() const override { return m_nMachine; }
    // The stop marks as program-call numbers and lines, and the search of a code after a
    // position, for the run's stop points.
    std::vector<NCPositionProgramme> GetPointsArret() const override;
    bool ChercheCode(const CString& code, bool motEntier, int programme, int ligne,
                     NCPositionProgramme& trouve) const override;
    void SetCanal(int machine, int canal);
    NCEditeurIso& GetEditeur() { return m_editeur; }
    NCListeProgString& GetLignes() { return m_lignes; }
    int GetHauteurLigne() const { return m_nHauteurLigne; }
    int GetDecalage() const { return m_nDecalage; }

    // What the document asks of its program views.
    int GetMachineVue() const override { return m_nMachine; }
    int GetCanalVue() const override { return m_nCanal; }
    void AfficheLigne(int canal, int programme, int ligne) override;
    void Redessine() override;
    void PrepareElements(int nombre) override;
    void RafraichitPosition() override { Recharge(); }
    void Positionne(int lien, int ligne) override { SetPositionLigne(lien, ligne); }
    void EclateProgrammes() override { OuvreTout(); }
    void FermeProgrammes() override { FermeTout(); }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The context menu of the row under the point (client coordinates).
    virtual void MenuContextuel(CPoint point);
    // Prints every row of the tree under the plan's title; false when nothing was printed.
    bool Imprime(bool dialogue);

    // Find and replace in the channel's program tree, through the modeless dialog of that
    // kind (1 find, 0 replace).
    void OuvreRecherche(int genre);
    void FermeRecherche();
    virtual bool TrouveSuivant(const CString& texte, bool bas, bool casse, bool motEntier);
    bool Recherche(const CString& texte, bool casse, bool motEntier, bool bas);
    // Replaces the current match in the program's working copy.
    bool Remplace(const CString& remplacement);
    void MontreRecherche(bool force);
    // The current match: columns, line and link (all -1 when none).
    struct Correspondance {
        int fin = -1;
        int debut = -1;
        int ligne = -1;
        int lien = -1;
    };
    const Correspondance& GetCorrespondance() const { return m_correspondance; }
    CFindReplaceDialog* GetDialogueRecherche() const { return m_pRecherche; }
    bool IsRemplacements() const { return m_bRemplacements; }
    bool IsModifie() const { return m_bModifie; }
    // The ISO or APT program element under a display row, and the row's line in its file;
    // null when the row lies under no such element.
    NCGammeProgrammeIso* ProgrammeLigne(int rang, int& ligne) const;
    // Every working copy of the plan's programs copied back over its program's own file.
    void EnregistreTout();
    // The view's docked frame shows its extended buttons: the text area is white.
    bool IsFenetreFixe() const;

    // Editing in place: an edit box over the view holds the program of the current row, in a
    // new working copy of it; leaving asks whether the changes are kept.
    bool EntreEdition();
    void QuitteEdition();
    // The box's text written into the program's working copy (version 1 at least).
    bool EnregistreEdition();
    // Scrolls the box by a number of lines, moving its window (or to another program of the
    // tree) when the lines pass it.
    void DefileEdition(int lignes);
    NCEdit* GetEdition() const { return m_pEdition.get(); }
    // Blocks of the current row's program renumbered, or their numbers removed, into a new
    // working copy, with the dialog's settings; false when nothing changed.
    bool NumeroteProgramme(const NCNumerotation& reglages);
    void FermeAvantDocument() override;
    // The file chosen for save-as; the save dialog when empty.
    void SetCheminEnregistreSous(const char* chemin) { m_sCheminSous = chemin; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnPremiereLigne();
    void OnDerniereLigne();
    void OnBlocPrecedent();
    void OnBlocSuivant();
    void OnSupprimeMarques();
    void OnOuvreTout();
    void OnFermeTout();
    void OnOuvreProgrammeMenu();
    void OnFermeProgrammeMenu();
    void OnDebutTrajectoire();
    void OnFinTrajectoire();
    void OnTrajAffichage();
    void OnDebugCorrection();
    void OnUpdateDebugCorrection(CCmdUI* pCmdUI);
    void OnUpdateDebutTrajectoire(CCmdUI* pCmdUI);
    void OnUpdateFinTrajectoire(CCmdUI* pCmdUI);
    void OnImprime();
    void OnImprimeDirect();
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnEnregistre();
    void OnEnregistreTout();
    void OnEnregistreSous();
    void OnModeEdition();
    void OnUpdateModeEdition(CCmdUI* pCmdUI);
    void OnNumerotation();
    void OnCopie();
    void OnCoupe();
    void OnColle();
    void OnAnnule();
    void OnAnnuleCopie();
    void OnClose();
    void OnBasculeCadre();
    void OnUpdateBasculeCadre(CCmdUI* pCmdUI);
    void OnRecherche() { OuvreRecherche(1); }
    void OnRemplacement() { OuvreRecherche(0); }
    LRESULT OnMessageRecherche(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The first machine and channel that no other program view of the document shows.
    void ChoisitCanal();
    void MesureLigne();
    void Remplit();
    void MetAJourAscenseurs();
    // The program-call number and line of the plan's position for this channel.
    bool PositionGamme(int& programme, int& ligne) const;
    // The plan's position as a cursor on its current store; false without either.
    bool PositionCourante(NCConsult::Indice& position) const;
    // The plan's go-to: the simulation stands at a row's position.
    // The plan goes to the line; with rejeu, in the radius-compensation debug mode, a later
    // line is reached by a replay of the records.
    void AllerA(int lien, int ligne, bool rejeu = false);
    // The application's progress window is shown: commands, keys and clicks wait.
    bool IsOccupe() const;
    // The range marks from the plan's toolpath range.
    void MarquesTrajectoire();
    void BasculeTrajectoire(bool fin);
    // Opens or closes the program at the context menu's row with everything below it.
    void BasculeSousArbre(bool ouvre);
    // A program file new_0.iso to new_9.iso in the user's program folder, added to the plan;
    // null when all ten exist.
    NCGammeProgrammeIso* NouveauProgramme(NCGamme& gamme);
    // The search while editing: in the program's working copy, the box's text written
    // first; the match is selected in the box.
    bool RechercheEdition(const CString& texte, bool casse, bool motEntier, bool bas);
    // The text of the current match, in the tree or in the edited program; empty for none.
    CString TexteCorrespondance();
    // The ISO or APT program of the current row and its line.
    NCGammeProgrammeIso* ProgrammeCourant(int& ligne) const;
    // The program a save writes: the edited one, its text written first, or the current
    // row's; null after the warning when the row lies under no ISO or APT program.
    NCGammeProgrammeIso* ProgrammeAEnregistrer();
    // The plan is computed again on the changed programs and every view follows.
    void RelanceSimulation();
    // The box rebuilt over the whole client area, keeping its text and positions.
    void RecreeEdition();
    // Moves the caret by a number of lines in the box (the editing keys).
    void DeplaceCaret(int lignes);
    // The current match drawn white on red over its row.
    void DessineCorrespondance(CDC* pDC, const NCStyleLignes& style);

    int m_nHauteurLigne = 16;
    int m_nDecalage = 0;
    CFont m_police;
    NCPolicePreferee m_preferee;
    NCEditeurIso m_editeur;
    NCListeProgString m_lignes;
    int m_nCanal = 0;
    int m_nMachine = 0;
    bool m_bCanalChoisi = false;
    std::vector<bool> m_ouvertures;
    bool m_bBasculeArbre = false;
    // A double click on an open/close mark took the gesture: its last release is ignored.
    bool m_bFinDoubleClic = false;
    CPoint m_pointMenu;
    // The find state: the open dialog, its kind, whether replacements were made, the texts
    // and options last used.
    CFindReplaceDialog* m_pRecherche = nullptr;
    int m_nGenreRecherche = 1;
    bool m_bRemplacements = false;
    CString m_sTexteRecherche;
    CString m_sTexteRemplace;
    bool m_bCasse = false;
    bool m_bBas = true;
    bool m_bMotEntier = false;
    // The next search starts from the current line.
    bool m_bReprise = true;
    Correspondance m_correspondance;
    // A program's text was changed through the view (a working copy holds it).
    bool m_bModifie = false;
    std::unique_ptr<NCEdit> m_pEdition;
    bool m_bBarreMasquee = false;
    CString m_sCheminSous;
};
