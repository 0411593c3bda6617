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

class CMachineDlgCollisionFrame : public NCPreTranslateDialog {
public:
    enum { IDD = 202, IDC_CADRE = 6028 };
    // The page's list of views holds the main frame's machine view.
    explicit CMachineDlgCollisionFrame(CWnd* parent = nullptr);
    ~CMachineDlgCollisionFrame() override;

    void SetMachine(NCMachine* machine);
    void Rafraichit();
    CMachineDlgCollision& GetPage() { return *m_page; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    std::unique_ptr<CMachineDlgCollision> m_page;
};

class CMachineDlgTempsFrame : public NCPreTranslateDialog {
public:
    enum { IDD = 224, IDC_CADRE = 6028 };
    explicit CMachineDlgTempsFrame(CWnd* parent = nullptr);
    ~CMachineDlgTempsFrame() override;

    void SetMachine(NCMachine* machine);
    void Rafraichit();
    CMachineDlgTemps& GetPage() { return *m_page; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    std::unique_ptr<CMachineDlgTemps> m_page;
};

} // namespace travex
