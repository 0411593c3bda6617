/*
 * Logs the layout of dialogs to a text file named by an environment variable. Installe puts one
 * event filter on the application object; a show or resize it sees there starts a timer held by
 * the dialog, and the timer's end calls Ecrit, which walks the child widgets and appends one
 * record. The filter returns false throughout, so the dialogs still get their events.
 */
#include "platform/ui/ReleveDialogues.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <set>

#include "platform/ui/CWnd.h"
#include "platform/ui/NCPontQt.h"

namespace {

// The pause after the last show or resize before a dialog is written: the window manager's
// frame and its final size come after the show.
constexpr int kDelaiMs = 400;

// Tabs and line ends separate the fields and lines of a record, so each becomes a space.
QString Champ(QString texte)
{
    texte.replace('\t', ' ');
    texte.replace('\n', ' ');
    texte.replace('\r', ' ');
    return texte;
}

QString TexteControle(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

void Ecrit(const QString& fichier, QWidget* dialogue)
{
    // The dialog may have been hidden during the delay; it then gives no record.
    if (!dialogue->isVisible()) return;
    QString record = QStringLiteral("dialogue\t%1\t%2\t%3\n")
                         .arg(Champ(dialogue->windowTitle()))
                         .arg(dialogue->width())
                         .arg(dialogue->height());
    std::set<const CWnd*> vus;
    for (QWidget* w : dialogue->findChildren<QWidget*>()) {
        const CWnd* c = NCPont::FenetreExacte(w);
        // A CWnd reached through more than one widget is written once; a widget without a CWnd
        // gives no line.
        if (!c || !vus.insert(c).second) continue;
        QWidget* exterieur = c->GetWidgetExterieur();
        // findChildren also goes down into windows nested under this dialog; their controls are
        // left out, as their positions belong to another window.
        if (!exterieur || !exterieur->isVisible() || exterieur->window() != dialogue) continue;
        const QPoint p = exterieur->mapTo(dialogue, QPoint(0, 0));
        record += QStringLiteral("controle\t%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                      .arg(QString::fromLatin1(exterieur->metaObject()->className()))
                      .arg(c->GetDlgCtrlID())
                      .arg(Champ(TexteControle(exterieur)))
                      .arg(p.x())
                      .arg(p.y())
                      .arg(exterieur->width())
                      .arg(exterieur->height())
                      .arg(exterieur->isEnabled() ? 1 : 0);
    }
    record += QStringLiteral("fin\n");
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
    f.write(record.toUtf8());
}

class Releve : public QObject {
public:
    explicit Releve(const QString& fichier) : m_fichier(fichier) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::Show && t != QEvent::Resize) return false;
        auto* w = qobject_cast<QDialog*>(objet);
        // A QDialog embedded as a child in another window is passed over.
        if (!w || !w->isWindow()) return false;
        // One timer a dialog, started again at each change: the dialog is written once its
        // size has settled.
        QTimer* minuterie = w->findChild<QTimer*>(QStringLiteral("releve-dialogue"), Qt::FindDirectChildrenOnly);
        if (!minuterie) {
            // The dialog owns the timer, so destroying the dialog also cancels a pending write.
            // The object name lets later events find the same timer.
            minuterie = new QTimer(w);
            minuterie->setObjectName(QStringLiteral("releve-dialogue"));
            minuterie->setSingleShot(true);
            QPointer<QDialog> dialogue(w);
            const QString fichier = m_fichier;
            QObject::connect(minuterie, &QTimer::timeout, minuterie, [dialogue, fichier] {
                if (dialogue) Ecrit(fichier, dialogue);
            });
        }
        // Shown at 0 ms and resized at 300 ms, a dialog is written at about 700 ms.
        minuterie->start(kDelaiMs);
        return false;
    }

private:
    QString m_fichier;
};

} // namespace

namespace NCReleveDialogues {

void Installe()
{
    // Goes null when the application object deletes its child filter, so a later application can
    // be given a new one.
    static QPointer<QObject> releve;
    const char* fichier = std::getenv("ORVANIX_RELEVE_DIALOGUES");
    if (releve || !fichier || !*fichier || !QCoreApplication::instance()) return;
    auto* r = new Releve(QString::fromLocal8Bit(fichier));
    r->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(r);
    releve = r;
}

} // namespace NCReleveDialogues
