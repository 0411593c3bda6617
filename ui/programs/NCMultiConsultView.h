#pragma once
// The program view of every channel of the plan's first machine, side by side: one column a
// channel, each with its program tree and the simulated time at which each row is reached.
// Where channels wait for each other at a semaphore, the channel that arrives earlier gets
// empty rows before its meeting line so that the two meeting lines stand on one row, drawn
// highlighted. The view follows the simulation in every column and moves it to a clicked row.
#include <memory>
#include <vector>

#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/CView.h"
#include "ui/programs/NCVueProgrammeDocument.h"
#include "ui/programs/DessinLignes.h"
#include "ui/programs/NCEditeurIso.h"

class NCEtat;
class NCMachineMove;
namespace NCConsult {
class Indice;
}

// One column: the channel's program tree, its shown rows, their times and its geometry.
class NCMultiInfo : public NCEditeurIso {
public:
    NCListeProgString lignes{50};
    std::vector<CString> temps;
    int xTexte = 0;
    int xFinTexte = 0;
    int xTemps = 0;
    int xFinTemps = 0;
};

// One meeting of two channels at a semaphore: each side's channel, program number and line.
struct NCTextSynchro {
    int canalA = 0;
    int numeroA = 0;
    int ligneA = 0;
    int canalB = 0;
    int numeroB = 0;
    int ligneB = 0;
    int reserve = 0;
    bool MemesCotes(const NCTextSynchro& autre) const;
};

class NCMultiConsultView : public CView, public NCVueProgrammeDocument {
    DECLARE_DYNCREATE(NCMultiConsultView)
public:
    NCMultiConsultView();
    ~NCMultiConsultView() override;

    // Loads every channel's tree from the current plan, levels the columns and fills them.
    void Initialise();
    // The simulation's position in a channel (program-call number and line).
    void SetProgrammeCourant(int canal, int programme, int ligne);
    // Refills the columns and repaints at once.
    void Rafraichit();
    // Replays the plan's records, records the channels' meetings and inserts the empty rows
    // that level them.
    void CalculeSynchro();
    void RemplitColonnes();
    // The program number and line of a display row of a column; false outside the rows.
    bool GetPositionLigne(int canal, int rang, int& programme, int& ligne) const;

    int GetNbColonnes() const { return int(m_canaux.size()); }
    NCMultiInfo& GetColonne(int c) { return *m_canaux[size_t(c)]; }
    // A column's heading: the channel's number and name, in the session's language.
    CString GetEntete(int canal) const;
    const std::vector<NCTextSynchro>& GetSynchros() const { return m_synchros; }
    const std::vector<int>& GetLignesSynchro() const { return m_lignesSynchro; }
    int GetHauteurLigne() const { return m_nHauteurLigne; }
    int GetDecalage() const { return m_nDecalage; }
    int GetCanalActif() const { return m_nCanalActif; }

    // What the document asks of its program views.
    int GetMachineVue() const override { return m_nMachine; }
    int GetCanalVue() const override { return 0; }
    bool IsMultiCanal() const override { return true; }
    int GetNombreCanaux() const override { return GetNbColonnes(); }
    void AfficheLigne(int canal, int programme, int ligne) override { SetProgrammeCourant(canal, programme, ligne); }
    void Redessine() override { Rafraichit(); }
    void RafraichitPosition() override { Initialise(); }

    // Each channel's rows under its heading; false when nothing was printed.
    bool Imprime(bool dialogue);

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnSansEffet() {}
    void OnUpdateDesactive(CCmdUI* pCmdUI);
    void OnTrajAffichage();
    void OnBlocPrecedent();
    void OnDebugCorrection();
    void OnUpdateDebugCorrection(CCmdUI* pCmdUI);
    void OnImprime();
    void OnImprimeDirect();
    DECLARE_MESSAGE_MAP()

private:
    void CreeEtatPrive();
    void Dispose(int largeur);
    void MetAJourAscenseurs();
    void MesureLigne(const char* texte);
    // The column under x, or -1.
    int ColonneEn(int x) const;
    // Moves the border being dragged to x when the move is allowed.
    void DeplaceSeparateur(int x);
    void RemplitTemps(int canal);
    // Display row of a channel's position at a record cursor; false when it has none.
    bool RangPosition(NCMultiInfo& colonne, int canal, const NCConsult::Indice& indice, int& rang) const;

    int m_nHauteurLigne = 16;
    int m_nDecalage = 0;
    int m_nLargeurTexte = 10;
    bool m_bMesuree = false;
    CFont m_police;
    NCPolicePreferee m_preferee;
    std::unique_ptr<NCEtat> m_etat;
    std::vector<std::unique_ptr<NCMultiInfo>> m_canaux;
    std::vector<NCTextSynchro> m_synchros;
    std::vector<int> m_lignesSynchro;
    int m_nMachine = 0;
    NCMachineMove* m_pMachineMove = nullptr;
    int m_nCanalActif = 0;
    // The border under the mouse: its column (-1 none), whether it is the text/time border
    // (else the border to the next column), and whether it is being dragged.
    int m_nSeparateur = -1;
    bool m_bSeparateurTemps = false;
    bool m_bGlisse = false;
};
