#pragma once
// Test helpers of modal dialogs on the test display: a dialog run with steps that act once it
// shows (they close it), and the mouse click of one of its buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/CDialog.h"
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
