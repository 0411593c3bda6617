#pragma once
// A multi-line information box next to a child control of a window, without the system
// tooltip control. The owner registers records (control id, lines) and asks for the box of a
// record to be shown at a point, anchored on a rectangle, or hidden; at most one box exists.
// The timing (when to show, for how long) belongs to the owner.
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/CRect.h"
#include "platform/ui/CStatic.h"
#include "platform/win32/WinTypes.h"

class CWnd;

// The pop-up box itself: a bordered static window over the parent.
class CRectToolTip : public CStatic {};

struct ToolTipInfo {
    UINT controle = 0;
    std::vector<CString> lignes;
    COLORREF texte = 0;
    COLORREF fond = 0;
};

class CMFECToolTip {
public:
    CMFECToolTip();
    CMFECToolTip(const CMFECToolTip&) = delete;
    CMFECToolTip& operator=(const CMFECToolTip&) = delete;
    virtual ~CMFECToolTip();

    void SetFenetre(CWnd* parent) { m_pParent = parent; }
    // A record with a copy of the lines; several may share a control id. 1.
    int AjouteInfo(UINT controle, const std::vector<CString>& lignes, COLORREF fond, COLORREF texte);
    // The first record of that id removed (its box hidden first). 1.
    int RetireInfo(UINT controle);
    // Every record deleted, the box destroyed, the anchor emptied.
    void VideInfos();
    int GetNombreInfos() const { return int(m_infos.size()); }
    const ToolTipInfo& GetInfo(int i) const { return m_infos[size_t(i)]; }

    // The record of that index, when it describes the child under the point (parent's client
    // coordinates), shown at the anchor (or at the control); the box already shown stays.
    void AfficheInfoIndex(int index, CPoint point, const CRect* ancre);
    void AfficheInfoControle(UINT controle);
    void AfficheInfo(const ToolTipInfo& info, const CRect* ancre);
    void MasqueInfo(UINT controle);
    void MasqueSiCourant(UINT controle);
    // The box shown; null when none.
    CRectToolTip* GetBoite() const { return m_pBoite.get(); }
    CString GetTexteBoite() const;
    UINT GetControleCourant() const { return m_nCourant; }

    // The box rectangle for the control (parent's client coordinates), from the size the
    // lines gave.
    virtual void CalculeRect(UINT controle, CRect& rect);
    virtual void CalculeTaille(const std::vector<CString>& lignes);
    int GetHauteurBoite() const { return m_nHauteur; }
    int GetLargeurBoite() const { return m_nLargeur; }
    int GetHauteurPolice() const { return m_nPolice; }

private:
    // The child of the parent under a point of its client area; its id, 0 when none.
    UINT ControleSous(CPoint point) const;
    void DetruitBoite();

    CWnd* m_pParent = nullptr;
    int m_nHauteur = 0;
    int m_nLargeur = 0;
    int m_nPolice = 14;
    int m_nCaractere = 1;
    int m_nLignes = 0;
    int m_nLongueur = 0;
    CRect m_ancre;
    std::unique_ptr<CRectToolTip> m_pBoite;
    std::vector<ToolTipInfo> m_infos;
    UINT m_nCourant = 0;
};
