/*
 * Reads a text of one action a line into a queue and plays it from a repeating timer on the
 * running Qt application. LitScript checks the whole text before anything is played. DemarreTexte
 * then puts the actions in a heap state that the playing timer shares with a single-shot one,
 * which ends the program if actions are left when it fires. A tick plays at most one action and
 * takes it off the queue once carried out, so an action that must wait just leaves the queue as it
 * is. Mouse and key events are sent directly; commands, button clicks and the close are posted.
 */
#include "apps/Kalvex8/ScriptKalvex8.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "apps/Kalvex8/CMainFrame.h"
#include "apps/Kalvex8/Kalvex8App.h"
#include "apps/Kalvex8/Kalvex8View.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"

namespace kalvex {

struct ScriptKalvex8::Etat {
    // The front is the action waited for or being played; it is removed only after it has been
    // played.
    std::deque<ActionScript> actions;
    NCScriptBoites boites;
    QElapsedTimer attente;
    // Milliseconds the next action is held back, measured by attente; -1 means no pause, while 0
    // is a pause that is over at once.
    qint64 duree = -1;
    QTimer horloge;
    // KALVEX8_SCRIPT_TRACE set: each action is told on the standard error as it is played.
    bool trace = std::getenv("KALVEX8_SCRIPT_TRACE") != nullptr;
};

namespace {

// Null when no modal window is up, and also when the one up is not a CDialog, since the cast then
// fails.
CDialog* DialogueOuvert()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? dynamic_cast<CDialog*>(NCPont::FenetreDeObjet(modal)) : nullptr;
}

// Where the events of a window arrive: its own OpenGL surface, or its widget.
QObject* Cible(CWnd& fenetre)
{
    if (QWindow* surface = fenetre.GetSurfaceFocus()) return surface;
    return fenetre.GetWidget();
}

// In Qt's terms bouton is the button that changed and boutons those held after the event: a left
// press passes left and left, its release left and none.
void Souris(CWnd& vue, QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons boutons, int x, int y)
{
    QObject* cible = Cible(vue);
    if (!cible) return;
    POINT ecran{x, y};
    vue.ClientToScreen(&ecran);
    QMouseEvent e(type, QPointF(x, y), QPointF(x, y), QPointF(ecran.x, ecran.y), bouton, boutons, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &e);
}

// Types the text into the control as keys, then presses Return.
void Tape(CWnd& controle, const std::string& texte)
{
    controle.SetFocus();
    QWidget* w = controle.GetWidget();
    if (!w) return;
    controle.SetWindowText("");
    // Each byte becomes one key read as Latin-1. The key code is 0, so only the event's text
    // carries the character.
    for (char c : texte) {
        const QString t = QString::fromLatin1(&c, 1);
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, t);
        QCoreApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, t);
        QCoreApplication::sendEvent(w, &relache);
    }
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &entree);
    QKeyEvent fin(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &fin);
}

// Ends the process without destructors or exit handlers, so no window gets a chance to object or
// ask a question; the message is flushed first because _Exit need not do it.
[[noreturn]] void Echoue(int numero, const std::string& ligne, const char* raison)
{
    std::fprintf(stderr, "Kalvex8: script line %d \"%s\": %s\n", numero, ligne.c_str(), raison);
    std::fflush(stderr);
    std::_Exit(3);
}

} // namespace

// On false, actions holds what was read before the bad line; on true, numeroErreur and raison are
// left untouched. A text with only blank lines and remarks is valid and gives no action.
bool LitScript(const std::string& texte, std::vector<ActionScript>& actions, int& numeroErreur, std::string& raison)
{
    // A new word needs a row here, a Sorte and a case in the switch that plays it. The count of
    // numbers cannot exceed 2, since only a and b receive them.
    static const struct {
        const char* mot;
        ActionScript::Sorte sorte;
        int nombres; // the numbers that follow the word
        bool texte;  // the rest of the line is a text
    } kActions[] = {{"dialogue", ActionScript::DIALOGUE, 1, false}, {"saisit", ActionScript::SAISIT, 1, true},
                    {"clique", ActionScript::CLIQUE, 1, false},     {"clic", ActionScript::CLIC, 2, false},
                    {"double", ActionScript::DOUBLE, 2, false},     {"souris", ActionScript::SOURIS, 2, false},
                    {"commande", ActionScript::COMMANDE, 1, false}, {"reponse", ActionScript::REPONSE, 1, false},
                    {"fichier", ActionScript::FICHIER, 0, true},    {"attend", ActionScript::ATTEND, 1, false},
                    {"capture", ActionScript::CAPTURE, 0, true},    {"fenetre", ActionScript::FENETRE, 2, false},
                    {"ferme", ActionScript::FERME, 0, false}};
    actions.clear();
    std::istringstream lignes(texte);
    int numero = 0;
    const auto refuse = [&](const char* pourquoi) {
        numeroErreur = numero;
        raison = pourquoi;
        return false;
    };
    for (std::string ligne; std::getline(lignes, ligne);) {
        ++numero;
        // A file with Windows line ends leaves a '\r' that would otherwise become part of a typed
        // text or a path.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        std::istringstream mots(ligne);
        std::string mot;
        mots >> mot;
        // Reading the word skips leading blanks, so an indented '#' also starts a remark. The line
        // has been counted already, which keeps the numbers those of the file.
        if (mot.empty() || mot[0] == '#') continue;
        const auto* modele =
            std::find_if(std::begin(kActions), std::end(kActions), [&](const auto& m) { return mot == m.mot; });
        if (modele == std::end(kActions)) return refuse("unknown action");
        ActionScript action;
        action.sorte = modele->sorte;
        action.numero = numero;
        action.ligne = ligne;
        int* nombres[] = {&action.a, &action.b};
        for (int k = 0; k < modele->nombres; ++k)
            if (!(mots >> *nombres[k])) return refuse("a number is missing");
        if (modele->texte) {
            // Drops the blanks before the text and keeps those inside it: "saisit 12 3.5 mm" gives
            // a = 12 and "3.5 mm". With nothing after the number the text stays empty, which
            // empties the control when played.
            std::getline(mots >> std::ws, action.texte);
        } else {
            // Catches both an extra number, as in "clic 10 20 30", and a malformed one: "dialogue
            // 12abc" reads 12 and leaves "abc".
            std::string reste;
            if (mots >> reste) return refuse("more than the action's numbers");
        }
        if (action.sorte == ActionScript::COMMANDE && action.a <= 0) return refuse("no command");
        if (action.sorte == ActionScript::FENETRE && (action.a <= 0 || action.b <= 0)) return refuse("no size");
        // A negative duration would be taken for "no pause" by the timer.
        if (action.sorte == ActionScript::ATTEND && action.a < 0) return refuse("a negative delay");
        if (action.sorte == ActionScript::CAPTURE && action.texte.empty()) return refuse("no path");
        actions.push_back(std::move(action));
    }
    return true;
}

void ScriptKalvex8::Demarre()
{
    const char* fichier = std::getenv("KALVEX8_SCRIPT");
    if (!fichier || !*fichier) return;
    std::ifstream f(fichier);
    if (!f) Echoue(0, fichier, "the script cannot be read");
    std::stringstream texte;
    texte << f.rdbuf();
    DemarreTexte(texte.str());
}

void ScriptKalvex8::DemarreTexte(const std::string& texte)
{
    std::vector<ActionScript> actions;
    int numeroErreur = 0;
    std::string raison;
    if (!LitScript(texte, actions, numeroErreur, raison)) {
        std::istringstream lignes(texte);
        std::string ligne;
        // Reads again up to the refused line, so that ligne ends up holding its text for the
        // message.
        for (int n = 0; n < numeroErreur && std::getline(lignes, ligne); ++n) {}
        Echoue(numeroErreur, ligne, raison.c_str());
    }
    // Lives as long as the program: its answers serve every box that comes.
    auto* etat = new Etat;
    etat->actions.assign(actions.begin(), actions.end());
    // A script that cannot finish (a window that never comes) ends the program in the end.
    const char* delai = std::getenv("KALVEX8_SCRIPT_DELAI");
    // The delay, in milliseconds, covers the whole script and not each action, so a script with
    // long pauses needs a larger one. A setting that is no number reads as 0 and expires at once.
    QTimer::singleShot(delai && *delai ? std::atoi(delai) : 60000, [etat] {
        if (!etat->actions.empty())
            Echoue(etat->actions.front().numero, etat->actions.front().ligne, "still waiting at the end of the delay");
    });
    QObject::connect(&etat->horloge, &QTimer::timeout, [etat] {
        // Every path through the body returns, so the loop never goes round twice; the stop after
        // it is reached only on a tick that finds the queue empty.
        while (!etat->actions.empty()) {
            if (etat->duree >= 0) {
                if (etat->attente.elapsed() < etat->duree) return;
                etat->duree = -1;
            }
            const ActionScript action = etat->actions.front();
            const int numero = action.numero;
            const std::string& ligne = action.ligne;
            CMainFrame* cadre = GetMainFrame();
            // A dialogue line is left out because it is tried again on each tick and would fill
            // the trace while it waits.
            if (etat->trace && action.sorte != ActionScript::DIALOGUE)
                std::fprintf(stderr, "script %d: %s\n", numero, ligne.c_str());
            switch (action.sorte) {
            case ActionScript::DIALOGUE: {
                CDialog* d = DialogueOuvert();
                // Returning without the pop keeps the action at the front for the next tick;
                // another dialog, or one not yet visible, does not satisfy it.
                if (!d || int(d->m_nIDTemplate) != action.a || !d->IsWindowVisible()) return;
                break;
            }
            case ActionScript::SAISIT:
            case ActionScript::CLIQUE: {
                // An open dialog hides the main window's controls from the script: the frame is
                // searched only when no dialog is up.
                CWnd* hote = DialogueOuvert();
                if (!hote) hote = cadre;
                CWnd* controle = hote ? hote->GetDescendantWindow(action.a) : nullptr;
                if (!controle) Echoue(numero, ligne, "no such control");
                // The click is posted so that this tick ends, and the action leaves the queue,
                // before a dialog opened by the click runs its own loop.
                if (action.sorte == ActionScript::SAISIT)
                    Tape(*controle, action.texte);
                else
                    controle->PostMessage(BM_CLICK);
                break;
            }
            case ActionScript::CLIC:
            case ActionScript::DOUBLE:
            case ActionScript::SOURIS: {
                const int x = action.a, y = action.b;
                CWnd* vue = cadre ? cadre->GetVue2D() : nullptr;
                if (!vue) Echoue(numero, ligne, "no 2-D view");
                Souris(*vue, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, x, y);
                // A plain move skips the pause set below, so the next action may follow on the
                // next tick.
                if (action.sorte == ActionScript::SOURIS) break;
                Souris(*vue, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, y);
                Souris(*vue, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y);
                // Completes the order Qt gives a real double-click: press, release, double-click,
                // release.
                if (action.sorte == ActionScript::DOUBLE) {
                    Souris(*vue, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, x, y);
                    Souris(*vue, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y);
                }
                // The view takes a press within a click period of a release as the same
                // gesture: the next action waits that long.
                etat->attente.start();
                etat->duree = 150;
                break;
            }
            case ActionScript::COMMANDE:
                if (!cadre) Echoue(numero, ligne, "no main window");
                cadre->PostMessage(WM_COMMAND, WPARAM(action.a));
                break;
            // The answer is handed over in advance, so its line goes before the action that raises
            // the box.
            case ActionScript::REPONSE: etat->boites.AjouteReponse(action.a); break;
            case ActionScript::FICHIER: etat->boites.AjouteFichier(action.texte.c_str()); break;
            case ActionScript::ATTEND:
                etat->attente.start();
                etat->duree = action.a;
                break;
            case ActionScript::CAPTURE: {
                QWidget* w = cadre ? cadre->GetWidget() : nullptr;
                // The screen's picture of the window (its OpenGL views with it), or the
                // widgets' own painting where the platform has no screen to grab.
                QPixmap image;
                if (QScreen* ecran = w ? w->screen() : nullptr) image = ecran->grabWindow(w->winId());
                // A picture narrower than 100 pixels counts as a failed grab, like a null one.
                if (w && (image.isNull() || image.width() < 100)) image = w->grab();
                if (!w || !image.save(QString::fromLocal8Bit(action.texte.c_str()), "PNG"))
                    Echoue(numero, ligne, "the picture cannot be written");
                break;
            }
            case ActionScript::FENETRE:
                if (!cadre) Echoue(numero, ligne, "no main window");
                cadre->MoveWindow(0, 0, action.a, action.b);
                break;
            case ActionScript::FERME:
                if (!cadre) Echoue(numero, ligne, "no main window");
                // Posted like a command: a question asked on closing comes up when this line is
                // already off the queue.
                cadre->PostMessage(WM_CLOSE);
                break;
            }
            etat->actions.pop_front();
            // The next action waits for this one to take effect.
            return;
        }
        etat->horloge.stop();
    });
    etat->horloge.start(20);
}

} // namespace kalvex
