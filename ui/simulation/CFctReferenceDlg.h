#pragma once
// What the mount, unmount and position-change dialogs share: the element of the plan they
// edit, and the list of the plan's parts, fixtures and stocks from which the user picks the
// element it acts on. OK names the element after the one picked and refers to it.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsImages.h"

class CListBox;
class NCGamme;
class NCGammeElement;
class NCGammeReference;

class CFctReferenceDlg : public CDialog {
    DECLARE_DYNAMIC(CFctReferenceDlg)
public:
    // The element at that position of the plan's main list; it must be of the dialog's kind.
    CFctReferenceDlg(UINT modele, int listeId, NCGamme* gamme, int position, CWnd* pParent);

    NCGammeReference* GetElement() const { return m_pElement; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The n-th part, fixture or stock of the plan in plan order; null past them.
    static NCGammeElement* GetCandidat(const NCGamme& gamme, int n);

protected:
    // The caption and control texts of the dialog.
    virtual void EcritTextesDialogue() = 0;
    // What the dialog stores before the reference (the placement of a position change).
    virtual void AvantReference() {}
    // What the dialog stores after the reference (the table of a mount).
    virtual void ApresReference() {}
    CListBox* GetListe() const;

    NCGamme* m_pGamme;
    NCGammeReference* m_pElement;
    int m_nListe;

private:
    NCBoutonsImages m_images;
};
