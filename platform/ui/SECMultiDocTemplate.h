#pragma once
// A document template of the docking toolkit: besides MDI child frames it builds dockable
// frames (a frame of its dockable class, loaded from its dockable resource, in a pane of its
// control-bar class docked at a side of the main frame) and trades a view's frame for the
// other kind. Its option flags steer the docking; the operations the toolkit calls while it
// builds, moves and activates frames are virtual so that programs can adjust them.
#include "platform/ui/CMultiDocTemplate.h"

class CView;
class SECControlBar;
class CWnd;

// Docking options of a template.
#define SEC_DOCK_FLOAT 0x0001u
#define SEC_DOCK_NOREPLACE 0x0002u
#define SEC_DOCK_NODOCK 0x0004u
#define SEC_DOCK_NOSYSMENU 0x0008u

class SECMultiDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(SECMultiDocTemplate)
public:
    SECMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                        const CRuntimeClass* pViewClass, UINT nIDDockableResource = 0,
                        const CRuntimeClass* pDockableFrameClass = nullptr,
                        const CRuntimeClass* pControlBarClass = nullptr, int nDockingStyle = -1);

    // Adds and removes option flags; the flags before.
    DWORD SetDockingOptions(DWORD dwAdd, DWORD dwRemove);
    DWORD GetDockingOptions() const { return m_dwOptions; }
    // True when the option bit is clear.
    virtual BOOL IsOptionAbsente(DWORD dwBit) const { return (m_dwOptions & dwBit) == 0; }

    // A dockable frame for the document, docked at the side given (0: the main frame's first
    // side for views) or floating; null when it cannot be made.
    virtual CFrameWnd* CreateDockingFrame(CDocument* pDoc, CFrameWnd* pOther, BOOL bDocked = TRUE, UINT nDockBarID = 0);
    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) override;
    // Moves the view into a frame of the other kind (docked or MDI child); the new frame.
    virtual CFrameWnd* BasculeAncrage(CView* pView);

    // Called before a frame of this template is loaded.
    virtual void PrepareCadre(CFrameWnd* pFrame);
    // Called before a frame traded for the other kind goes: its toolbars go with it.
    virtual void LibereBarreOutils(CFrameWnd* pFrame);
    // Moves the child windows of a frame's client into another frame.
    virtual void DeplaceEnfants(CWnd* pAncien, CWnd* pNouveau);
    // Activates a frame the toolbox made; false for none.
    virtual BOOL ActiveCadre(CFrameWnd* pFrame);

    UINT m_nIDDockableResource;
    const CRuntimeClass* m_pDockableFrameClass;
    const CRuntimeClass* m_pControlBarClass;

protected:
    CFrameWnd* CreeCadre(const CRuntimeClass* classe, UINT nIDResource, CDocument* pDoc, CFrameWnd* pOther,
                         CWnd* pParent, bool avecVue);

    DWORD m_dwOptions = 0;
};
