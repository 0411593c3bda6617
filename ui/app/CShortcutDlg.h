#pragma once
// The keyboard-shortcut dialog of the main frame: the toolkit's dialog in the user's language,
// its commands named by the catalogue's menu names, the user commands kept for those with full
// rights. The shortcuts are the plan windows' accelerators, stored per user in the registry
// and applied at every login.
#include "platform/ui/SECShortcutDlg.h"
#include "ui/controls/NCBoutonsImages.h"

class CFrameWnd;

class CShortcutDlg : public SECShortcutDlg {
public:
    explicit CShortcutDlg(CWnd* pParent = nullptr);

    // The frame's commands and its table of shortcuts, ready for DoModal.
    void Prepare(CFrameWnd& cadre);
    // After OK with a change: the table applied to the plan windows and stored for the user.
    void AppliqueEtSauve();
    // The stored shortcuts of the current user applied (none stored: the resources' table).
    void ChargeEtAppliqueRaccourcis();

    // The registry key and value the shortcuts are stored in, for the current user.
    static CString GetCleRegistre();
    static constexpr const char* VALEUR = "Raccourcis";
    // The stored table as text ("virt,key,cmd;" each) and back; false for a damaged text.
    static CString Ecrit(const std::vector<ACCEL>& table);
    static bool Lit(const CString& texte, std::vector<ACCEL>& table);

protected:
    BOOL OnInitDialog() override;
    CString GetTexteCapture() const override;
    CString GetTexteReaffectation(const CString& touches, const CString& ancienne,
                                  const CString& nouvelle) const override;

private:
    NCBoutonsImages m_images;
};
