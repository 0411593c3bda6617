/*
 * Builds the notification that ends a cell edit and sends it two levels up, from the editor
 * through its list to the dialog. It also computes where an editor must lie to cover a cell.
 */
#include "ui/controls/EditionCellule.h"

#include <QTreeWidget>
#include <algorithm>

#include "platform/ui/CListCtrl.h"
#include "platform/ui/WinControles.h"

NMLVDISPINFO RecordFinEdition(CWnd* liste, UINT idEntete, int ligne, int colonne, const char* texte, int longueur)
{
    NMLVDISPINFO fin{};
    fin.hdr.hwndFrom = liste ? liste->m_hWnd : nullptr;
    fin.hdr.idFrom = idEntete;
    fin.hdr.code = LVN_ENDLABELEDIT;
    fin.item.mask = LVIF_TEXT;
    fin.item.iItem = ligne;
    fin.item.iSubItem = colonne;
    // The cast only fits the field's type; the text stays the caller's and must outlive the
    // record.
    fin.item.pszText = const_cast<LPSTR>(texte);
    fin.item.cchTextMax = longueur;
    return fin;
}

void EnvoieFinEdition(CWnd& editeur, UINT idEntete, int ligne, int colonne, const char* texte, int longueur)
{
    CWnd* liste = editeur.GetParent();
    CWnd* dialogue = liste ? liste->GetParent() : nullptr;
    if (!dialogue) return;
    NMLVDISPINFO fin = RecordFinEdition(liste, idEntete, ligne, colonne, texte, longueur);
    // SendMessage returns once the message is handled, so the local record lives long enough.
    dialogue->SendMessage(WM_NOTIFY, WPARAM(liste->GetDlgCtrlID()), LPARAM(&fin));
}

bool PlaceSurCellule(CListCtrl& liste, CWnd* editeur, int ligne, int colonne)
{
    if (!editeur || colonne < 0 || colonne >= liste.GetColumnCount()) return false;
    int avant = 0;
    for (int i = 0; i < colonne; ++i) avant += liste.GetColumnWidth(i);
    CRect rangee, client;
    if (!liste.GetItemRect(ligne, rangee, LVIR_BOUNDS)) return false;
    liste.GetClientRect(client);
    // With a row starting at 0 and columns 50 and 80 wide, column 1 runs from 54 to 127.
    CRect cellule(rangee.left + avant + 4, rangee.top, rangee.left + avant + liste.GetColumnWidth(colonne) - 3,
                  rangee.bottom);
    cellule.right = std::min(cellule.right, client.right);
    // In a tree widget the viewport can start below a header, so the cell is shifted by the
    // viewport's origin.
    if (auto* vue = qobject_cast<QTreeWidget*>(liste.GetWidget())) {
        const QPoint origine = vue->viewport()->mapTo(vue, QPoint(0, 0));
        cellule.OffsetRect(origine.x(), origine.y());
    }
    editeur->MoveWindow(cellule);
    return true;
}
