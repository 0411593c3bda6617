/*
 * Mirrors the layer's menus as Qt menus and turns Qt's signals back into Windows menu messages for
 * the owner window. Ajoute and SousMenu call each other to walk nested popups. Each popup is
 * filled once without an owner, then refilled from its handle whenever it opens, so the Qt items
 * are short-lived copies and the layer's menu remains the reference.
 */
#include "platform/ui/NCMenuQt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/TexteQt.h"

namespace {

void Ajoute(QMenu* qmenu, HMENU h, HWND proprietaire);

// A popup of the layer under a Qt menu: rebuilt whenever it opens.
QMenu* SousMenu(QWidget* parent, HMENU sous, const CString& texte, int position, HWND proprietaire)
{
    auto* menu = new QMenu(QtTexteMenu(texte), parent);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, sous, position, proprietaire] {
        // The message is sent, not posted, so changes the owner makes in its handler show in this
        // very opening. The handle is tested again afterwards because the handler may have
        // destroyed the menu.
        if (proprietaire && IsMenu(sous))
            ::SendMessage(proprietaire, WM_INITMENUPOPUP, WPARAM(CMenu::FromHandle(sous)), MAKELPARAM(position, FALSE));
        menu->clear();
        if (IsMenu(sous)) Ajoute(menu, sous, proprietaire);
    });
    // Flags of 0xFFFF with a null menu are how Windows says that a menu has closed.
    if (proprietaire)
        QObject::connect(menu, &QMenu::aboutToHide, menu,
                         [proprietaire] { ::SendMessage(proprietaire, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); });
    return menu;
}

void Ajoute(QMenu* qmenu, HMENU h, HWND proprietaire)
{
    const std::vector<CMenu::Element>* elements = CMenu::FromHandle(h) ? CMenu::FromHandle(h)->GetElements() : nullptr;
    if (!elements) return;
    const std::vector<CMenu::Element> copie = *elements;
    int position = 0;
    for (const CMenu::Element& e : copie) {
        if (e.etat & MF_SEPARATOR) {
            qmenu->addSeparator();
        } else if (e.etat & MF_POPUP) {
            // The null owner used for the first fill leaves its items unconnected; opening the
            // popup replaces them with connected ones.
            QMenu* sous = SousMenu(qmenu, e.sousMenu, e.texte, position, proprietaire);
            qmenu->addMenu(sous)->setEnabled(!(e.etat & (MF_GRAYED | MF_DISABLED)));
            // Qt fills a popup when it opens; an empty one would not open at all.
            if (IsMenu(e.sousMenu)) Ajoute(sous, e.sousMenu, nullptr);
        } else {
            QAction* action = qmenu->addAction(QtTexteMenu(e.texte));
            action->setData(e.id);
            action->setEnabled(!(e.etat & (MF_GRAYED | MF_DISABLED)));
            if (e.etat & MF_CHECKED) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            if (proprietaire) {
                // The command is posted, so it runs after Qt has finished with the menu, whereas
                // hovering is sent and handled at once.
                const UINT id = e.id;
                QObject::connect(action, &QAction::triggered, action,
                                 [proprietaire, id] { ::PostMessage(proprietaire, WM_COMMAND, MAKEWPARAM(id, 0), 0); });
                QObject::connect(action, &QAction::hovered, action, [proprietaire, id, h] {
                    ::SendMessage(proprietaire, WM_MENUSELECT, MAKEWPARAM(id, 0), LPARAM(h));
                });
            }
        }
        // Separators count too, so the position matches the Windows index: in item, separator,
        // popup, the popup is 2.
        ++position;
    }
}

} // namespace

namespace NCMenuQt {

void Remplit(QMenu* menu, HMENU h, HWND proprietaire)
{
    menu->clear();
    Ajoute(menu, h, proprietaire);
}

void RemplitBarre(QMenuBar* barre, HMENU h, HWND proprietaire)
{
    barre->clear();
    const CMenu* menu = CMenu::FromHandle(h);
    const std::vector<CMenu::Element>* elements = menu ? menu->GetElements() : nullptr;
    if (!elements) return;
    int position = 0;
    for (const CMenu::Element& e : *elements) {
        if (e.etat & MF_POPUP) {
            QMenu* sous = SousMenu(barre, e.sousMenu, e.texte, position, proprietaire);
            if (IsMenu(e.sousMenu)) Ajoute(sous, e.sousMenu, nullptr);
            barre->addMenu(sous)->setEnabled(!(e.etat & (MF_GRAYED | MF_DISABLED)));
        } else if (!(e.etat & MF_SEPARATOR)) {
            // An item directly on the bar sends its command like a popup item, but reports no
            // hovering. Separators are not shown on the bar, yet they still advance the position.
            QAction* action = barre->addAction(QtTexteMenu(e.texte));
            const UINT id = e.id;
            action->setEnabled(!(e.etat & (MF_GRAYED | MF_DISABLED)));
            if (proprietaire)
                QObject::connect(action, &QAction::triggered, action,
                                 [proprietaire, id] { ::PostMessage(proprietaire, WM_COMMAND, MAKEWPARAM(id, 0), 0); });
        }
        ++position;
    }
}

} // namespace NCMenuQt
