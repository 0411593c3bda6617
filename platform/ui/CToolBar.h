#pragma once
// A toolbar: buttons with command ids and images cut from one bitmap strip, separators
// (id 0), button styles (check, checked, disabled, hidden). A button posts WM_COMMAND to the
// toolbar's owner (its frame); its tooltip is asked of the owner with TTN_NEEDTEXT; the
// buttons' state follows the update handlers at idle.
#include <vector>

#include "platform/ui/CControlBar.h"

class QAction;
class QToolBar;
class QImage;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // Buttons and image strip of a toolbar resource (the bitmap of the same id).
    BOOL LoadToolBar(UINT nIDResource);
    BOOL LoadBitmap(UINT nIDResource);
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // The image strip as a Qt image, cut in cells of the image size.
    BOOL SetImages(const QImage& bande);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    SIZE GetTailleImage() const { return m_tailleImage; }

    int GetCount() const { return int(m_boutons.size()); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Whether the buttons show their tooltips (they do at first).
    void SetBulles(bool oui) { m_bBulles = oui; }
    bool IsBulles() const { return m_bBulles; }

    QToolBar* GetBarreQt() const;
    // The Qt action of a button (tests click it).
    QAction* GetAction(int nIndex) const;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CControlBar::Create;
    using CControlBar::CreateEx;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    void AppliqueTexte(const char* texte) override;
    // Rebuilds the Qt buttons from the button list.
    void Reconstruit();
    void AppliqueBouton(int nIndex);
    DECLARE_MESSAGE_MAP()

    struct Bouton {
        UINT id = 0;
        UINT style = 0;
        int image = -1;
        CString texte;
        QAction* action = nullptr;
    };
    std::vector<Bouton> m_boutons;
    std::vector<QImage*> m_images;
    SIZE m_tailleBouton{23, 22};
    SIZE m_tailleImage{16, 15};
    bool m_bBulles = true;
};
