#pragma once
// What the window tests share: running the event loop for a while or until a condition
// holds (the loop blocks between events, so the idle processing runs as in a program).
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

inline void Attend(int millisecondes)
{
    QEventLoop boucle;
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// True when the condition held before the delay ran out.
inline bool AttendQue(const std::function<bool()>& condition, int millisecondes = 30000)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!condition()) {
        if (chrono.elapsed() > millisecondes) return false;
        Attend(5);
    }
    return true;
}

// A picture of a window as the screen shows it, or as the widget paints itself when the
// platform cannot grab the screen.
inline QPixmap CaptureFenetre(QWidget* fenetre)
{
    QPixmap image;
    if (QScreen* ecran = fenetre->screen()) image = ecran->grabWindow(fenetre->winId());
    if (image.isNull() || image.width() < 100) image = fenetre->grab();
    return image;
}

// Types the text into the widget, a key event a character; unlike QTest::keyClicks, accented
// and other characters beyond ASCII are typed too (a key event that carries its text).
inline void TapeTexte(QWidget* widget, const QString& texte)
{
    for (const QChar c : texte) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
