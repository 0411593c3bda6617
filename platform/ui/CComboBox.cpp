/*
 * Presents a QComboBox through the Windows combo box interface. The items, their data and the
 * selection live in the Qt widget, which each method fetches again and whose absence it answers
 * with an error or empty value. CB_ messages end in the same methods as direct calls. In the other
 * direction, ComboQt and the signals connected in CreeWidget turn Qt events into CBN_
 * notifications, sent through Notifie.
 */
#include "platform/ui/CComboBox.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "platform/ui/NCPontQt.h"
#include "platform/ui/RechercheListe.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BEGIN_MESSAGE_MAP(CComboBox, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

class ComboQt : public NCWidgetPont<QComboBox> {
public:
    ComboQt(CWnd* w, QWidget* parent) : NCWidgetPont<QComboBox>(w, parent) {}
    void showPopup() override
    {
        // Sent before the list opens, so that a handler can still fill it. ShowDropDown comes
        // through here as well, so opening the list from code also notifies.
        Notifie(CBN_DROPDOWN);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        // Sent after the base call, once the list has been told to close.
        Notifie(CBN_CLOSEUP);
    }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QComboBox::focusInEvent(e);
        Notifie(CBN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QComboBox::focusOutEvent(e);
        Notifie(CBN_KILLFOCUS);
    }

private:
    void Notifie(UINT code)
    {
        // The cast gives null when no CComboBox is attached to the widget, and the event then goes
        // unreported.
        if (auto* c = dynamic_cast<CComboBox*>(GetFenetre())) c->Notifie(code);
    }
};

// Gives null for a null widget as well as for one of another type, so callers need a single test.
QComboBox* Combo(QWidget* w) { return qobject_cast<QComboBox*>(w); }

} // namespace

CComboBox::CComboBox() = default;

CComboBox::~CComboBox() = default;

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CComboBox::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* combo = new ComboQt(this, parent);
    // The two low style bits hold the kind: 1 is CBS_SIMPLE, 2 CBS_DROPDOWN and 3
    // CBS_DROPDOWNLIST, the last being the one without an edit field.
    const UINT sorte = UINT(cs.style) & 3u;
    combo->setEditable(sorte == CBS_DROPDOWN || sorte == CBS_SIMPLE);
    // Otherwise Qt would add a typed text to the items when Enter is pressed.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(12);
    // Qt emits activated only for a choice by the user, so SetCurSel sends no CBN_SELCHANGE. The
    // index has already changed by then, and a handler reads the new selection.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [combo](int) {
        if (auto* c = dynamic_cast<CComboBox*>(NCPont::FenetreExacte(combo))) {
            c->Notifie(CBN_SELCHANGE);
            c->Notifie(CBN_SELENDOK);
        }
    });
    // The line edit exists only once setEditable(true) has run, so this must stay after it.
    // textEdited ignores setText, so text set from code raises no CBN_EDITCHANGE.
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [combo] {
            if (auto* c = dynamic_cast<CComboBox*>(NCPont::FenetreExacte(combo))) c->Notifie(CBN_EDITCHANGE);
        });
    return combo;
}

int CComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base call comes first, and its -1 is passed on so that creation fails.
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The height given is that of the field with its list; the closed field keeps its own.
    if (QWidget* w = GetWidget()) w->resize(w->width(), w->sizeHint().height());
    return 0;
}

void CComboBox::Notifie(UINT code) { NotifieCommande(code); }

int CComboBox::AddString(LPCTSTR lpszString)
{
    QComboBox* c = Combo(GetWidget());
    if (!c) return CB_ERR;
    int index = c->count();
    // With CBS_SORT the item goes to its sorted place, so the index returned may be lower than the
    // old count, and later items move down by one.
    if (GetStyle() & CBS_SORT) index = PositionTriee(c->count(), Textes(), lpszString);
    c->insertItem(index, QtDeTexte(lpszString), QVariant::fromValue<qulonglong>(0));
    // Qt selects the first item put into an empty list, whereas a Windows list starts with no
    // selection. Only the insertion that brings the count to 1 needs this undone.
    if (c->currentIndex() >= 0 && !c->isEditable() && c->count() == 1) c->setCurrentIndex(-1);
    return index;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    QComboBox* c = Combo(GetWidget());
    if (!c || nIndex > c->count()) return CB_ERR;
    // A negative index appends. The position given is kept even with CBS_SORT, unlike in
    // AddString.
    const int index = nIndex < 0 ? c->count() : nIndex;
    c->insertItem(index, QtDeTexte(lpszString), QVariant::fromValue<qulonglong>(0));
    if (!c->isEditable() && c->count() == 1) c->setCurrentIndex(-1);
    return index;
}

int CComboBox::DeleteString(UINT nIndex)
{
    QComboBox* c = Combo(GetWidget());
    if (!c || int(nIndex) >= c->count()) return CB_ERR;
    c->removeItem(int(nIndex));
    // The result is the number of items left, not an index.
    return c->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* c = Combo(GetWidget())) {
        c->clear();
        if (c->lineEdit()) c->lineEdit()->clear();
    }
}

int CComboBox::GetCount() const
{
    QComboBox* c = Combo(GetWidget());
    return c ? c->count() : 0;
}

int CComboBox::GetCurSel() const
{
    QComboBox* c = Combo(GetWidget());
    if (!c || c->currentIndex() < 0) return CB_ERR;
    // An edited text that is no item's leaves no selection, as in Windows.
    if (c->isEditable() && c->currentText() != c->itemText(c->currentIndex())) return CB_ERR;
    return c->currentIndex();
}

int CComboBox::SetCurSel(int nSelect)
{
    QComboBox* c = Combo(GetWidget());
    if (!c) return CB_ERR;
    // An index out of range, -1 included, clears the selection and any edit text. The CB_ERR
    // returned is therefore also the normal answer to a deliberate SetCurSel(-1).
    if (nSelect < 0 || nSelect >= c->count()) {
        c->setCurrentIndex(-1);
        if (c->lineEdit()) c->lineEdit()->clear();
        return CB_ERR;
    }
    c->setCurrentIndex(nSelect);
    return nSelect;
}

int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    QComboBox* c = Combo(GetWidget());
    // Emptied before the checks, so a failed call leaves no old text in the caller's string.
    rString.Empty();
    if (!c || nIndex < 0 || nIndex >= c->count()) return CB_ERR;
    rString = TexteDeQt(c->itemText(nIndex));
    // The length is that of the converted text, which is what CB_GETLBTEXT relies on for its copy.
    return rString.GetLength();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    CString t;
    return GetLBText(nIndex, t);
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    // Without a widget GetCount gives 0, so there is nothing to search. The last argument is all
    // that differs from FindStringExact.
    return ChercheTexte(GetCount(), Textes(), nStartAfter, lpszString, false);
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return ChercheTexte(GetCount(), Textes(), nIndexStart, lpszFind, true);
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    const int i = FindString(nStartAfter, lpszString);
    // A failed search returns before SetCurSel, so the current selection stays as it was.
    if (i < 0) return CB_ERR;
    return SetCurSel(i);
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    QComboBox* c = Combo(GetWidget());
    if (!c || nIndex < 0 || nIndex >= c->count()) return CB_ERR;
    // Stored as qulonglong, the type that both insertions give their initial 0 and that
    // GetItemData reads back.
    c->setItemData(nIndex, QVariant::fromValue<qulonglong>(dwItemData));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    QComboBox* c = Combo(GetWidget());
    // An item whose data equals DWORD_PTR(CB_ERR) cannot be told from a failure by the result
    // alone.
    if (!c || nIndex < 0 || nIndex >= c->count()) return DWORD_PTR(CB_ERR);
    return DWORD_PTR(c->itemData(nIndex).toULongLong());
}

BOOL CComboBox::GetDroppedState() const
{
    QComboBox* c = Combo(GetWidget());
    return c && c->view() && c->view()->isVisible();
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    QComboBox* c = Combo(GetWidget());
    if (!c) return;
    if (bShowIt)
        c->showPopup();
    else
        c->hidePopup();
}

int CComboBox::GetDroppedWidth() const
{
    QComboBox* c = Combo(GetWidget());
    if (!c) return CB_ERR;
    // The list is never reported narrower than the field: after SetDroppedWidth(50) on a field 120
    // wide, the answer is 120.
    return std::max(m_nLargeurListe, c->width());
}

int CComboBox::SetDroppedWidth(UINT nWidth)
{
    QComboBox* c = Combo(GetWidget());
    if (!c) return CB_ERR;
    m_nLargeurListe = int(nWidth);
    if (c->view()) c->view()->setMinimumWidth(int(nWidth));
    return GetDroppedWidth();
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    QComboBox* c = Combo(GetWidget());
    if (!c || !c->lineEdit()) return FALSE;
    // Zero or less restores 32767, the usual maximum of a Qt line edit. A combo without an edit
    // field answers FALSE.
    c->lineEdit()->setMaxLength(nMaxChars <= 0 ? 32767 : nMaxChars);
    return TRUE;
}

void CComboBox::AppliqueTexte(const char* texte)
{
    // The copy is kept for LitTexte to return while no widget exists. Once there is one, LitTexte
    // reads the widget, and a list without an edit field keeps showing its selected item.
    m_strTexte = texte ? texte : "";
    QComboBox* c = Combo(GetWidget());
    if (c && c->lineEdit()) c->lineEdit()->setText(QtDeTexte(texte));
}

CString CComboBox::LitTexte() const
{
    QComboBox* c = Combo(GetWidget());
    return c ? TexteDeQt(c->currentText()) : m_strTexte;
}

LRESULT CComboBox::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CB_ADDSTRING: return AddString(reinterpret_cast<LPCTSTR>(lParam));
    case CB_INSERTSTRING: return InsertString(int(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case CB_DELETESTRING: return DeleteString(UINT(wParam));
    case CB_RESETCONTENT: ResetContent(); return 0;
    case CB_GETCOUNT: return GetCount();
    case CB_GETCURSEL: return GetCurSel();
    case CB_SETCURSEL: return SetCurSel(int(wParam));
    case CB_GETLBTEXTLEN: return GetLBTextLen(int(wParam));
    case CB_GETLBTEXT: {
        CString t;
        const int n = GetLBText(int(wParam), t);
        // The extra byte is the terminator: "abc" gives n = 3 and copies 4 bytes, so the caller's
        // buffer needs CB_GETLBTEXTLEN plus one. On CB_ERR nothing is written.
        if (n >= 0 && lParam) std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), size_t(n) + 1);
        return n;
    }
    case CB_FINDSTRING: return FindString(int(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case CB_FINDSTRINGEXACT: return FindStringExact(int(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case CB_SELECTSTRING: return SelectString(int(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case CB_SETITEMDATA: return SetItemData(int(wParam), DWORD_PTR(lParam));
    case CB_GETITEMDATA: return LRESULT(GetItemData(int(wParam)));
    case CB_GETDROPPEDSTATE: return GetDroppedState();
    case CB_SHOWDROPDOWN: ShowDropDown(BOOL(wParam)); return TRUE;
    case CB_GETDROPPEDWIDTH: return GetDroppedWidth();
    case CB_SETDROPPEDWIDTH: return SetDroppedWidth(UINT(wParam));
    case CB_LIMITTEXT: return LimitText(int(wParam));
    // Messages that are not specific to combo boxes go on to the base window.
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
