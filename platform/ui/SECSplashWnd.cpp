/*
 * Shows a picture in a frameless Qt window for a limited time. The window has no owner: it deletes
 * itself on closing, whether the timer or a click closes it. GetFenetre therefore searches the
 * top-level windows by object name instead of keeping a pointer that could dangle.
 */
#include "platform/ui/SECSplashWnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/ui/ImagesQt.h"
#include "platform/ui/TexteQt.h"

namespace {

const char* const NOM_FENETRE = "SECSplashWnd";

class FenetreAccueil : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent*) override { close(); }
};

} // namespace

bool SECSplashWnd::Affiche(UINT idBitmap, UINT millisecondes, const char* titre)
{
    const QString plateforme = QGuiApplication::platformName();
    // These two Qt platforms draw nothing on a screen.
    if (!QApplication::instance() || plateforme == "offscreen" || plateforme == "minimal") return false;
    const QImage image = ImageDeRessource(idBitmap);
    if (image.isNull()) return false;
    auto* fenetre = new FenetreAccueil;
    fenetre->setObjectName(NOM_FENETRE);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    fenetre->setWindowTitle(QtAffiche(titre ? titre : ""));
    fenetre->setPixmap(QPixmap::fromImage(image));
    fenetre->resize(image.size());
    // Aligns the two centres: on a 1920x1080 screen at the origin, a 400x300 picture goes to
    // (959-199, 539-149) = (760, 390).
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        fenetre->move(ecran->geometry().center() - fenetre->rect().center());
    fenetre->show();
    // The window is the timer's context object, so a click that destroys it first also cancels the
    // call.
    QTimer::singleShot(int(millisecondes), fenetre, &QWidget::close);
    return true;
}

QWidget* SECSplashWnd::GetFenetre()
{
    // A closed window may still await its deletion; the visibility test passes over it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == NOM_FENETRE && w->isVisible()) return w;
    return nullptr;
}
