#pragma once
// The plan window's view: a splitter of two rows, the plan tree on top and the batch form
// below; on resizing the form keeps its height and the tree takes the rest.
#include "platform/ui/CSplitterWnd.h"
#include "platform/ui/CView.h"

class CGammeViewTree;

class CGammeView : public CView {
    DECLARE_DYNCREATE(CGammeView)
public:
    CGammeView();
    ~CGammeView() override;

    void OnInitialUpdate() override {}
    void OnDraw(CDC*) override {}

    CGammeViewTree* GetArbre() const;
    CSplitterWnd& GetSeparateur() { return m_separateur; }
    // The tree row's height, read and set (with a layout pass); the initial rows (the form
    // 60 high), laid out on request.
    int GetHauteurArbre() const;
    void SetHauteurArbre(int hauteur);
    void InitialiseLignes(int hauteur, bool disposition);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CSplitterWnd m_separateur;
};
