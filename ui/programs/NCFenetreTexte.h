#pragma once
// What the text windows of the information pane share: a text model over log files shown
// row by row in the preference font, the record position ("[n,m]") and hidden details
// ("{...}") of log lines left out of the drawing, scroll bars, a click on a line that moves
// the simulation to the place the line names, and a right-click menu that prints.
#include "platform/mfc/CGdiObjets.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CWnd.h"
#include "ui/programs/DessinLignes.h"
#include "ui/programs/NCTextFileSelection.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class NCFenetreTexte : public CWnd {
    DECLARE_DYNAMIC(NCFenetreTexte)
public:
    // The print command of the right-click menu.

    NCFenetreTexte();
    ~NCFenetreTexte() override;

    // Prints what the window shows; false when nothing was printed.
    virtual bool Imprime(bool dialogue) = 0;

    NCTextFileSelection& GetTexte() { return m_texte; }
    NCListeProgString& GetLignes() { return m_lignes; }
    int GetHauteurLigne() const { return m_nHauteurLigne; }
    // How the rows are drawn now: the window's style with its filters and column offset; the
    // paths of log lines in the host's form.
    NCStyleLignes GetStyleAffichage() const;
    void SetMenuActif(bool actif) { m_bMenu = actif; }
    // The title of printouts of program text: "ORVANIX8 : " and the current plan's file name
    // without its folder.
    static CString TitreImpression();
    // Every row of a program tree as it is laid out, indented by its nesting level, for a
    // printout; false when the tree is empty.
    static bool AjouteLignesArbre(NCTextProg& arbre, CStringList& liste);
    // The right-click menu of the text windows: one entry, print, at a point of the window.
    static void OffreImpression(CWnd* fenetre, CPoint point);

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnImprime() { Imprime(true); }
    DECLARE_MESSAGE_MAP()

    // How the rows are drawn (margin, icons, start of the text).
    virtual NCStyleLignes Style() const = 0;
    // A click that opened or closed a program: true when it was one.
    virtual bool BasculeClic(int rang, CPoint point)
    {
        (void)rang;
        (void)point;
        return false;
    }
    void Remplit();
    void MesureLigne();
    void MetAJourAscenseur();
    // The text model changed: rows laid out again, refilled, repainted.
    void Recalcule();

    NCTextFileSelection m_texte;
    NCListeProgString m_lignes{50};
    int m_nHauteurLigne = 16;
    int m_nDecalage = 0;
    bool m_bMenu = true;
    bool m_bCrochets = true;
    bool m_bAccolades = true;
    CFont m_police;
};
