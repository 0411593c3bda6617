#pragma once
// The collision page and the cycle-time page of the machine sheet, each in a frame dialog of
// its own: the page fills the frame's placeholder, the frame's OK and Cancel are the page's.
// The collision frame is modeless (OK and Cancel hide it, the page kept as it was); the
// cycle-time frame is modal.
#include <memory>

#include "ui/controls/NCPreTranslateDialog.h"

class NCMachine;

namespace travex {

class CMachineDlgCollision;
class CMachineDlgTemps;

// A frame that owns one page, made from its template over the frame's placeholder.
class CadrePageMachine : public NCPreTranslateDialog {
public:
    enum { IDC_CADRE = 6028 };
    ~CadrePageMachine() override;
    BOOL OnInitDialog() override;

protected:
    // The frame's title is [2, groupeTitre, numeroTitre, 0].
    CadrePageMachine(UINT idd, CWnd* parent, std::unique_ptr<CDialog> page, UINT idPage, int groupeTitre,
                     int numeroTitre);
    CDialog& Page() { return *m_page; }

private:
    std::unique_ptr<CDialog> m_page;
    UINT m_idd, m_idPage;
    int m_groupeTitre, m_numeroTitre;
};

class CMachineDlgCollisionFrame : public CadrePageMachine {
public:
    enum { IDD = 202 };
    // The page's list of views holds the main frame's machine view.
    explicit CMachineDlgCollisionFrame(CWnd* parent = nullptr);

    void SetMachine(NCMachine* machine);
    void Rafraichit();
    CMachineDlgCollision& GetPage();

    void OnOK() override;
    void OnCancel() override;
};

class CMachineDlgTempsFrame : public CadrePageMachine {
public:
    enum { IDD = 224 };
    explicit CMachineDlgTempsFrame(CWnd* parent = nullptr);

    void SetMachine(NCMachine* machine);
    void Rafraichit();
    CMachineDlgTemps& GetPage();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
};

} // namespace travex
