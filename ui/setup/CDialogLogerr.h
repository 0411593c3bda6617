#pragma once
// The error log written while an installation's controller definition was loaded, shown
// read only and whole (no display filter), so that the user sees why the controller did
// not load.
#include "platform/ui/CDialog.h"
#include "ui/programs/CEditeurWnd.h"
#include "ui/controls/NCBoutonsImages.h"

class CDialogLogerr : public CDialog {
public:
    enum { IDD = 2834, IDC_EDITEUR = 22 };

    CDialogLogerr(const CString& chemin, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    CEditeurWnd& GetEditeur() { return m_editeur; }
    const CString& GetChemin() const { return m_chemin; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_chemin;
    CEditeurWnd m_editeur;
    NCBoutonsImages m_images;
};
