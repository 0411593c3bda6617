#pragma once
// A static splitter: a grid of panes (views or other windows, ids AFX_IDW_PANE_FIRST + 16 *
// row + column) with bars the user drags. Each row and column has an ideal size; laying out
// gives every row but the last its ideal size (a row below its minimum shrinks to nothing) and
// the last the rest, and a drag makes the new sizes the ideal ones. Current sizes are -1 until
// the first layout.
#include <vector>

#include "platform/ui/CWnd.h"

struct CCreateContext;
struct CRuntimeClass;
class QSplitter;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // A pane of the given class (a view takes the context's document); sizeInit gives the
    // ideal width of its column and height of its row.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);
    int GetRowCount() const { return int(m_lignes.size()); }
    int GetColumnCount() const { return int(m_colonnes.size()); }
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const;
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    // Lays the panes out on the current size.
    virtual void RecalcLayout();
    // The frame's active view when it is one of the panes (null otherwise).
    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) const;
    void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

    // Called by the Qt side: the user moved a bar.
    void NoteDeplacement(QSplitter* splitter);

protected:
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    QWidget* GetWidgetClient() const override;
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    struct Dimension {
        int ideal = 0;
        int minimum = 0;
        int courante = -1;
    };
    // Moves the panes that are not in their cell yet into it.
    void RangePanes();
    static void Repartit(std::vector<Dimension>& dimensions, int total, int barre);
    QSplitter* Rangee(int row) const;

    std::vector<Dimension> m_lignes;
    std::vector<Dimension> m_colonnes;
    QSplitter* m_pLignes = nullptr;
    QWidget* m_pAttente = nullptr;
};
