#pragma once
// The definition page of an object dialog: one button per element kind on its left and, on
// the rest of the page, the element page of the current element's kind. Choosing another
// kind changes the kind of the current element. The element pages ask it for the element
// and the user, and tell it when the element changed.
#include <vector>

#include "platform/ui/CDialog.h"

class CElementDlg;
class CObjetDlg;
class CUser;
class NCObjetElement;

class CDefinitionObjetDlg : public CDialog {
public:
    // A kind button: its id, the kind it sets (-1 none: a hidden button), its text and page.
    struct Bouton {
        int id;
        int type;
        int cle[4];
        CElementDlg* page; // owned; null for a kind without a page
    };

    CDefinitionObjetDlg(UINT nIDTemplate, CObjetDlg* pDialogue, int idPlace);
    ~CDefinitionObjetDlg() override;

    virtual void Rafraichit();
    NCObjetElement* GetElementCourant();
    CUser* GetUtilisateur();
    CObjetDlg* GetDialogue() const { return m_pDialogue; }
    // An element page wrote a change into the element.
    virtual void ElementModifie();
    // An element page rebuilt the element's geometry from a file: the element is checked
    // again (stock and part).
    void ElementRecalcule();
    // The box and cylinder pages of the kind hold usable shapes.
    bool IsValide();
    virtual void ChangeType(int type);
    void AfficheType();
    void AffichePage(CElementDlg* page);
    // The page of a kind; null when the kind has none.
    CElementDlg* GetPage(int type) const;
    CElementDlg* GetPageVisible() const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CObjetDlg* m_pDialogue;
    int m_nIdPlace;
    std::vector<Bouton> m_boutons;
    NCObjetElement* m_pElement = nullptr;
    // The fixture and part pages bring the offset page up to date before they show a kind.
    bool m_bRafraichitOffset = false;
};
