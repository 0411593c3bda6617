/*
 * Builds a fixed grid of panes from nested Qt splitters: a vertical one stacks the rows, and with
 * several columns each row is a horizontal splitter of its own. The two Dimension vectors hold the
 * sizes and also define the grid, so CreateStatic fills them before the window exists. Panes are
 * child windows found by their control id, and RangePanes moves their widgets into the cells.
 * Resizing goes through RecalcLayout, from stored sizes to splitters; a drag goes the other way
 * through NoteDeplacement.
 */
#include "platform/ui/CSplitterWnd.h"

#include <QSplitter>
#include <algorithm>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/CCreateContext.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/NCPontQt.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Pane ids advance by 16 per row, so a seventeenth column would take the ids of the next row: row
// 0, column 16 equals row 1, column 0. CreateStatic applies the same limit to rows.
constexpr int COLONNES_MAX = 16;

// A cell of the grid: its pane fills it.
QWidget* NouvelleCellule(QWidget* parent)
{
    auto* cellule = new QWidget(parent);
    // RangePanes adds the pane through this layout, so a cell must have one from the start.
    auto* disposition = new QVBoxLayout(cellule);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    return cellule;
}

} // namespace

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    // An existing window is refused as well, so the grid cannot be set up twice on one object.
    if (m_hWnd || !pParentWnd || nRows < 1 || nCols < 1 || nCols > COLONNES_MAX || nRows > COLONNES_MAX) return FALSE;
    // CreeWidget makes one cell per entry of these vectors, so they must have their final length
    // before CWnd::Create.
    m_lignes.assign(size_t(nRows), Dimension{});
    m_colonnes.assign(size_t(nCols), Dimension{});
    // Made empty: the parent's layout gives it its size, and its panes their sizes then.
    if (!CWnd::Create("AfxSplitter", nullptr, dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID)) return FALSE;
    // A splitter nested in another is itself a pane; laying out the parent moves it into its cell
    // and gives it a size.
    if (auto* parent = dynamic_cast<CSplitterWnd*>(pParentWnd)) parent->RecalcLayout();
    return TRUE;
}

QWidget* CSplitterWnd::CreeWidget(const CREATESTRUCT&, QWidget* parent)
{
    auto* fond = new NCWidgetPont<QWidget>(this, parent);
    // This hidden widget is what GetWidgetClient hands out; it keeps panes out of sight until
    // RangePanes puts them in their cells.
    m_pAttente = new QWidget(fond);
    m_pAttente->hide();
    m_pLignes = new QSplitter(Qt::Vertical, fond);
    m_pLignes->setChildrenCollapsible(true);
    QObject::connect(m_pLignes, &QSplitter::splitterMoved, fond, [this] { NoteDeplacement(m_pLignes); });
    for (size_t l = 0; l < m_lignes.size(); ++l) {
        // With a single column the cells sit directly in the vertical splitter. Rangee returns
        // null in that case, and its callers rely on this.
        if (m_colonnes.size() == 1) {
            m_pLignes->addWidget(NouvelleCellule(m_pLignes));
            continue;
        }
        auto* rangee = new QSplitter(Qt::Horizontal, m_pLignes);
        for (size_t c = 0; c < m_colonnes.size(); ++c) rangee->addWidget(NouvelleCellule(rangee));
        QObject::connect(rangee, &QSplitter::splitterMoved, fond, [this, rangee] { NoteDeplacement(rangee); });
        m_pLignes->addWidget(rangee);
    }
    return fond;
}

QWidget* CSplitterWnd::GetWidgetClient() const { return m_pAttente ? m_pAttente : GetWidget(); }

QSplitter* CSplitterWnd::Rangee(int row) const
{
    if (!m_pLignes || m_colonnes.size() == 1 || row < 0 || row >= m_pLignes->count()) return nullptr;
    return qobject_cast<QSplitter*>(m_pLignes->widget(row));
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext)
{
    if (!m_hWnd || row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount() || !pViewClass) return FALSE;
    // An occupied cell is refused, since a second pane would have the same control id.
    if (GetPane(row, col)) return FALSE;
    CObject* objet = pViewClass->CreateObject();
    auto* vue = dynamic_cast<CWnd*>(objet);
    // The class may create an object that is not a window; it is deleted here. A null object also
    // ends here, where delete has no effect.
    if (!vue) {
        delete objet;
        return FALSE;
    }
    // The sizes belong to the whole column and row, so the last view created in a column sets its
    // ideal width. They are applied at the next RecalcLayout.
    m_colonnes[size_t(col)].ideal = int(sizeInit.cx);
    m_lignes[size_t(row)].ideal = int(sizeInit.cy);
    const CRect zone(0, 0, int(sizeInit.cx), int(sizeInit.cy));
    if (!vue->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, zone, this, UINT(IdFromRowCol(row, col)), pContext))
        return FALSE;
    RangePanes();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount()) return nullptr;
    // The control id is the sole link between a cell and its pane: a child whose id is changed is
    // no longer found here.
    return m_hWnd ? GetDlgItem(IdFromRowCol(row, col)) : nullptr;
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const
{
    // The search compares the panes themselves, so a window inside a pane does not count. When
    // nothing matches, pRow and pCol are left untouched.
    if (!pWnd || !m_hWnd) return FALSE;
    for (int l = 0; l < GetRowCount(); ++l)
        for (int c = 0; c < GetColumnCount(); ++c)
            if (GetPane(l, c) == pWnd) {
                if (pRow) *pRow = l;
                if (pCol) *pCol = c;
                return TRUE;
            }
    return FALSE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    // An unknown row gives -1 and 0; a valid row also gives -1 as its current size until it has
    // been laid out.
    cyCur = -1;
    cyMin = 0;
    if (row < 0 || row >= GetRowCount()) return;
    cyCur = m_lignes[size_t(row)].courante;
    cyMin = m_lignes[size_t(row)].minimum;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row < 0 || row >= GetRowCount()) return;
    // The values are only stored; call RecalcLayout to make them visible.
    m_lignes[size_t(row)].ideal = cyIdeal;
    m_lignes[size_t(row)].minimum = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxCur = -1;
    cxMin = 0;
    if (col < 0 || col >= GetColumnCount()) return;
    cxCur = m_colonnes[size_t(col)].courante;
    cxMin = m_colonnes[size_t(col)].minimum;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= GetColumnCount()) return;
    m_colonnes[size_t(col)].ideal = cxIdeal;
    m_colonnes[size_t(col)].minimum = cxMin;
}

void CSplitterWnd::RangePanes()
{
    if (!m_pLignes) return;
    for (CWnd* enfant : GetEnfants()) {
        // Undoes IdFromRowCol: an offset of 18 from AFX_IDW_PANE_FIRST means row 1, column 2.
        // Children with ids outside the grid are skipped.
        const int id = enfant->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
        const int l = id / 16, c = id % 16;
        if (id < 0 || l >= GetRowCount() || c >= GetColumnCount()) continue;
        QSplitter* rangee = Rangee(l);
        QWidget* cellule = rangee ? rangee->widget(c) : m_pLignes->widget(l);
        QWidget* w = enfant->GetWidgetExterieur();
        // A widget already in its cell is skipped, so this can run at every layout.
        if (!cellule || !w || w->parentWidget() == cellule) continue;
        cellule->layout()->addWidget(w);
        // Changing a widget's parent in Qt can leave it hidden, so a pane whose style says visible
        // is shown again.
        if (enfant->GetStyle() & WS_VISIBLE) w->show();
    }
}

// Shares total among the entries in order, taking off one bar after each but the last. With total
// 300, bars of 5 and ideals 100 and 20 (minimum 40), the first gets 100, the second 0, and the
// last 300 - 105 - 5 = 190. The last entry's own ideal and minimum are not consulted.
void CSplitterWnd::Repartit(std::vector<Dimension>& dimensions, int total, int barre)
{
    int reste = total;
    for (size_t i = 0; i < dimensions.size(); ++i) {
        Dimension& d = dimensions[i];
        if (i + 1 == dimensions.size()) {
            d.courante = std::max(reste, 0);
            break;
        }
        int taille = std::min(std::max(d.ideal, 0), std::max(reste, 0));
        if (taille < d.minimum) taille = 0;
        d.courante = taille;
        reste -= taille + barre;
    }
}

void CSplitterWnd::RecalcLayout()
{
    if (!m_pLignes || !GetWidget()) return;
    RangePanes();
    const QSize taille = GetWidget()->size();
    m_pLignes->setGeometry(0, 0, taille.width(), taille.height());
    // An empty area stops here, so the current sizes from the last real layout are kept.
    if (taille.width() <= 0 || taille.height() <= 0) return;
    const int barre = m_pLignes->handleWidth();
    Repartit(m_lignes, taille.height(), barre);
    Repartit(m_colonnes, taille.width(), barre);
    QList<int> lignes, colonnes;
    for (const Dimension& d : m_lignes) lignes.append(d.courante);
    for (const Dimension& d : m_colonnes) colonnes.append(d.courante);
    // With signals blocked, nothing done here can reach NoteDeplacement as if it were a drag and
    // overwrite the ideal sizes.
    const QSignalBlocker bloque(m_pLignes);
    m_pLignes->setSizes(lignes);
    for (int l = 0; l < GetRowCount(); ++l)
        if (QSplitter* rangee = Rangee(l)) {
            const QSignalBlocker b(rangee);
            rangee->setSizes(colonnes);
        }
}

void CSplitterWnd::NoteDeplacement(QSplitter* splitter)
{
    if (!splitter) return;
    const QList<int> tailles = splitter->sizes();
    // Splitters other than m_pLignes are rows, whose sizes are column widths.
    std::vector<Dimension>& dimensions = splitter == m_pLignes ? m_lignes : m_colonnes;
    for (qsizetype i = 0; i < tailles.size() && size_t(i) < dimensions.size(); ++i) {
        dimensions[size_t(i)].courante = tailles[i];
        // Taking the dragged size as the ideal makes it survive the next RecalcLayout.
        dimensions[size_t(i)].ideal = tailles[i];
    }
    if (splitter == m_pLignes) return;
    for (int l = 0; l < GetRowCount(); ++l)
        if (QSplitter* rangee = Rangee(l); rangee && rangee != splitter) {
            // The widths are copied to the other rows to keep the columns aligned; blocking stops
            // those rows from reporting back in turn.
            const QSignalBlocker b(rangee);
            rangee->setSizes(tailles);
        }
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) const
{
    CFrameWnd* cadre = GetParentFrame();
    CWnd* vue = cadre ? cadre->GetActiveView() : nullptr;
    // IsChildPane accepts null, which covers a missing frame and a frame without an active view.
    return IsChildPane(vue, pRow, pCol) ? vue : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // A given window takes precedence over row and col, which are then ignored.
    CWnd* pane = pWnd ? pWnd : GetPane(row, col);
    if (!pane) return;
    CFrameWnd* cadre = GetParentFrame();
    // Views are activated through the frame, where GetActivePane looks for them; other panes, or a
    // splitter without a frame, just take the focus.
    if (cadre && pane->IsKindOf(RUNTIME_CLASS(CView)))
        cadre->SetActiveView(static_cast<CView*>(pane));
    else
        pane->SetFocus();
}
