#pragma once
// Test helpers of modal dialogs on the test display: a dialog run with steps that act once it
// shows (they close it), and the mouse click of one of its buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/tests/OutilsFenetres.h"

inline INT_PTR ExecuteDialogue(CDialog& d, const std::function<void()>& etapes)
{
    QTimer::singleShot(0, [&d, etapes] {
        ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
        etapes();
    });
    return d.DoModal();
}

inline void CliqueBouton(CWnd& d, int id)
{
    auto* bouton = qobject_cast<QAbstractButton*>(d.GetDlgItem(id)->GetWidget());
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton, Qt::NoModifier, QPoint(4, bouton->height() / 2));
}

// What a person cannot read on a page (a dialog, a property page, a tab's page): each visible
// control of the page that lies, even in part, outside what the page shows of itself (its
// own rectangle cut by every window above it), or over another of its controls. Group boxes
// hold controls and are left out of the overlap; a static whose text is empty shows nothing.
inline std::vector<std::string> ControlesMalPlaces(CWnd& page)
{
    std::vector<std::string> fautes;
    QWidget* fond = page.GetWidget();
    if (!fond || !fond->isVisible()) return {"the page is not shown"};
    // What the page shows of itself, in its own coordinates.
    QRect visible = fond->rect();
    for (QWidget* w = fond; w->parentWidget() && !w->isWindow(); w = w->parentWidget())
        visible &= QRect(fond->mapFrom(w->parentWidget(), QPoint(0, 0)), w->parentWidget()->size());
    struct Controle {
        std::string nom;
        QRect r;
        bool groupe;
    };
    std::vector<Controle> controles;
    for (CWnd* enfant : page.GetEnfants()) {
        QWidget* w = enfant->GetWidgetExterieur();
        if (!w || !w->isVisibleTo(fond) || w->width() <= 0 || w->height() <= 0) continue;
        CString texte;
        enfant->GetWindowText(texte);
        if (dynamic_cast<CStatic*>(enfant) && texte.IsEmpty()) continue;
        const bool groupe = dynamic_cast<CButton*>(enfant) && (enfant->GetStyle() & 0xF) == BS_GROUPBOX;
        const std::string nom = std::to_string(enfant->GetDlgCtrlID()) + " \"" + texte.c_str() + "\"";
        const QRect r(w->mapTo(fond, QPoint(0, 0)), w->size());
        if (!visible.contains(r)) fautes.push_back(nom + " lies outside the page");
        controles.push_back({nom, r, groupe});
    }
    for (size_t i = 0; i < controles.size(); ++i)
        for (size_t j = i + 1; j < controles.size(); ++j)
            if (!controles[i].groupe && !controles[j].groupe && controles[i].r.intersects(controles[j].r))
                fautes.push_back(controles[i].nom + " lies over " + controles[j].nom);
    return fautes;
}

// The texts a person sees cut on a page: each visible radio button or check box narrower than
// its box and caption, and each one-line static narrower than its text.
inline std::vector<std::string> TextesCoupes(CWnd& page)
{
    std::vector<std::string> fautes;
    for (CWnd* enfant : page.GetEnfants()) {
        QWidget* w = enfant->GetWidget();
        if (!w || !w->isVisibleTo(page.GetWidget())) continue;
        int besoin = 0;
        if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            if (!static_cast<QAbstractButton*>(w)->text().isEmpty()) besoin = w->sizeHint().width();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->wordWrap() && l->pixmap().isNull())
                for (const QString& ligne : l->text().split('\n'))
                    besoin = std::max(besoin, l->fontMetrics().horizontalAdvance(ligne) + l->width() -
                                                  l->contentsRect().width());
        }
        if (besoin > w->width()) {
            CString texte;
            enfant->GetWindowText(texte);
            fautes.push_back(std::to_string(enfant->GetDlgCtrlID()) + " \"" + texte.c_str() + "\" needs " +
                             std::to_string(besoin) + " pixels, has " + std::to_string(w->width()));
        }
    }
    return fautes;
}
