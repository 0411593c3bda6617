#pragma once
// The base of the tool pages that show one sub-dialog at a time in a frame of their template
// (the holder and extension pages): the page owns its sub-dialogs, creates them hidden over
// the frame, and shows the one of the current part's kind or the empty frame.
#include <functional>
#include <memory>
#include <vector>

#include "ui/tools/CFormeDlg.h"

class COutilsDlgPageFormes : public COutilsDlgPage, public CPorteFormes {
public:
    explicit COutilsDlgPageFormes(int idCadre);
    ~COutilsDlgPageFormes() override;

    // The dialog id of the sub-dialog shown; 0 for the empty frame.
    UINT GetFormeAffichee() const { return m_nForme; }
    CDialog* GetSousDialogue(UINT idd) const;
    // The shape sub-dialog of that id; null for another kind of sub-dialog.
    CFormeDlg* GetForme(UINT idd) const { return dynamic_cast<CFormeDlg*>(GetSousDialogue(idd)); }
    // Sent by the CAD, placement and model sub-dialogs when they changed the part.
    enum { MSG_OBJET_CHANGE = 1092 };

    // Asks the host to rewrite its row.
    void MetAJourHote();
    void ApresForme() override { MetAJourHote(); }

protected:
    // Message 1092: the host rewrites its row and preview.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Adds a sub-dialog of template idd, refreshed by `metAJour` before it is shown.
    void AjouteSousDialogue(UINT idd, std::unique_ptr<CDialog> dialogue, std::function<void()> metAJour);
    void AjouteForme(std::unique_ptr<CFormeDlg> forme);
    // The 2-D (20515) and 3-D (20516) CAD sub-dialogs in that mode.
    void AjouteCAO2D(int mode);
    void AjouteCAO3D(int mode);
    // Creates the sub-dialogs' windows, hidden, over the frame (from OnInitDialog).
    void CreeSousDialogues();
    // Hides every sub-dialog, then refreshes and shows that one, or the empty frame when the
    // page has none of that id.
    void MontreSousDialogue(UINT idd);

private:
    struct SousDialogue {
        UINT idd;
        std::unique_ptr<CDialog> dialogue;
        std::function<void()> metAJour;
    };
    int m_nIdCadre;
    std::vector<SousDialogue> m_sousDialogues;
    UINT m_nForme = 0;
};
