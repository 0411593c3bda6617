#pragma once
// The error log written while an installation's controller definition was loaded, shown read
// only so that the user sees why the controller did not load. The simulator shows the file
// whole in the program editor (no display filter), above its OK button; the machine builder
// shows each line once in a text control that fills its own dialog but for a margin, under its
// catalogue's caption.
#include "platform/ui/CDialog.h"
#include "platform/ui/CRichEditCtrl.h"
#include "ui/controls/NCBoutonsImages.h"
#include "ui/programs/CEditeurWnd.h"

class CDialogLogerr : public CDialog {
public:
    enum { IDD = 2834, IDC_EDITEUR = 22, IDC_TEXTE = 32899, MARGE = 10 };

    // The builder's presentation: its dialog template and its caption.
    struct LignesUniques {
        UINT gabarit;
        CString titre;
    };

    // The simulator's presentation.
    CDialogLogerr(const CString& chemin, CWnd* parent = nullptr);
    // The builder's presentation.
    CDialogLogerr(const CString& chemin, const LignesUniques& forme, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    CEditeurWnd& GetEditeur() { return m_editeur; }
    CRichEditCtrl& GetTexte() { return m_texte; }
    const CString& GetChemin() const { return m_chemin; }
    // The text shown for the log file in the builder's presentation: its lines, each followed
    // by "\n", a line left out when the text before it already holds it; empty when the file
    // does not open.
    static CString LitJournal(const CString& chemin);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_chemin;
    bool m_lignesUniques = false;
    CString m_titre;
    CEditeurWnd m_editeur;
    CRichEditCtrl m_texte;
    NCBoutonsImages m_images;
};
