/*
 * Shows message boxes and returns the Windows button id, from whatever thread they are asked. The
 * AfxMessageBox and MessageBox functions all lead to NCBoitesMessage::Affiche, which first moves a
 * call from another thread to the interface's thread. There an installed responder, such as
 * NCScriptBoites, answers first; without a display the default answer is returned; otherwise
 * DemandeUtilisateur runs a real box in a nested event loop. ReponseAttendue and GardeReponse
 * carry the answer back to a waiting thread.
 */
#include "platform/ui/NCBoitesMessage.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/win32/TexteAffiche.h"
#include "platform/win32/WinBoiteMessage.h"

// Installs itself as the responder and remembers the previous one, which the destructor puts back.
// Nested scripts must therefore be destroyed in the reverse order of their creation.
NCScriptBoites::NCScriptBoites() : m_pPrecedent(NCSystemeFenetres::Instance().GetRepondeur())
{
    NCSystemeFenetres::Instance().SetRepondeur(this);
}

NCScriptBoites::~NCScriptBoites() { NCSystemeFenetres::Instance().SetRepondeur(m_pPrecedent); }

int NCScriptBoites::Repond(const char* texte, const char* titre, UINT type)
{
    // Once the prepared answers run out, boxes get the default answer for their type.
    int reponse = ReponseParDefautBoite(type);
    if (!m_reponses.empty()) {
        reponse = m_reponses.front();
        m_reponses.pop_front();
    }
    Boite boite{CString(texte), CString(titre), type, reponse};
    // The observer runs before the box is added to m_boites, so it does not yet find it there.
    if (m_observateur) m_observateur(boite);
    m_boites.push_back(boite);
    return reponse;
}

int NCScriptBoites::ChoisitMenu(const CMenu&)
{
    if (m_choixMenus.empty()) return 0;
    const int choix = m_choixMenus.front();
    m_choixMenus.pop_front();
    return choix;
}

// With no path left, chemin keeps its value and the dialog counts as cancelled. An empty path in
// the queue scripts a cancel too, but empties chemin.
int NCScriptBoites::ChoisitFichier(bool, const char*, CString& chemin)
{
    if (m_fichiers.empty()) return IDCANCEL;
    chemin = m_fichiers.front();
    m_fichiers.pop_front();
    return chemin.IsEmpty() ? IDCANCEL : IDOK;
}

namespace {

int DemandeUtilisateur(CWnd* parent, const char* texte, const char* titre, UINT type)
{
    QMessageBox::StandardButtons boutons = QMessageBox::Ok;
    // The low four bits of the type choose the buttons and the next four the icon; an unlisted
    // button set falls back to OK alone.
    switch (type & 0x0Fu) {
    case MB_OKCANCEL: boutons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MB_ABORTRETRYIGNORE: boutons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
    case MB_YESNOCANCEL: boutons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MB_YESNO: boutons = QMessageBox::Yes | QMessageBox::No; break;
    case MB_RETRYCANCEL: boutons = QMessageBox::Retry | QMessageBox::Cancel; break;
    default: break;
    }
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    switch (type & 0xF0u) {
    case MB_ICONERROR: icone = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icone = QMessageBox::Question; break;
    case MB_ICONWARNING: icone = QMessageBox::Warning; break;
    case MB_ICONINFORMATION: icone = QMessageBox::Information; break;
    default: break;
    }
    QWidget* proprietaire = parent && parent->GetWidgetExterieur() ? parent->GetWidgetExterieur()->window() : nullptr;
    // The owner window may be destroyed while the nested loop runs, taking the box with it. The
    // QPointer then turns null, and the default answer is returned.
    QPointer<QMessageBox> boite = new QMessageBox(icone, QtAffiche(titre), QtAffiche(texte), boutons, proprietaire);
    const struct {
        int id;
        QMessageBox::StandardButton bouton;
    } correspondances[] = {{IDOK, QMessageBox::Ok},         {IDCANCEL, QMessageBox::Cancel},
                           {IDABORT, QMessageBox::Abort},   {IDRETRY, QMessageBox::Retry},
                           {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
                           {IDNO, QMessageBox::No}};
    const int defaut = ReponseParDefautBoite(type);
    for (const auto& c : correspondances)
        if (c.id == defaut) boite->setDefaultButton(c.bouton);
    boite->setWindowModality(proprietaire ? Qt::WindowModal : Qt::ApplicationModal);
    QEventLoop boucle;
    QObject::connect(boite.data(), &QMessageBox::finished, &boucle, [&boucle] { boucle.exit(0); });
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    // The loop is registered for exactly as long as it runs, so this call and SortBoucle must stay
    // paired around exec.
    systeme.EntreBoucle(&boucle);
    boite->show();
    boucle.exec();
    systeme.SortBoucle(&boucle);
    int reponse = defaut;
    if (boite) {
        const QAbstractButton* clique = boite->clickedButton();
        const QMessageBox::StandardButton b =
            clique ? boite->standardButton(const_cast<QAbstractButton*>(clique)) : QMessageBox::NoButton;
        for (const auto& c : correspondances)
            if (c.bouton == b) reponse = c.id;
        // Closed without a button, the box counts as cancelled if it offers Cancel; otherwise the
        // default answer stands.
        if (b == QMessageBox::NoButton && (boutons & QMessageBox::Cancel)) reponse = IDCANCEL;
        delete boite.data();
    }
    // Comes after the loop is unregistered and the box deleted, so that an exception leaving from
    // here would skip no clean-up.
    systeme.RelanceException();
    return reponse;
}

// The answer to a question asked from another thread, handed back under a lock of our own:
// the thread sanitizer sees through it, where it cannot see Qt's (a blocking queued call's
// semaphore).
class ReponseAttendue {
public:
    explicit ReponseAttendue(int defaut) : m_reponse(defaut) {}
    // The first answer given stays.
    void Rend(int reponse)
    {
        {
            const std::lock_guard<std::mutex> verrou(m_verrou);
            // Needed because the destructor of GardeReponse always answers with the default, even
            // after a real answer.
            if (m_rendue) return;
            m_reponse = reponse;
            m_rendue = true;
        }
        m_rendueSignal.notify_all();
    }
    int Attend()
    {
        std::unique_lock<std::mutex> verrou(m_verrou);
        // The condition covers an answer given before the wait began as well as spurious wake-ups.
        m_rendueSignal.wait(verrou, [this] { return m_rendue; });
        return m_reponse;
    }

private:
    std::mutex m_verrou;
    std::condition_variable m_rendueSignal;
    bool m_rendue = false;
    int m_reponse;
};

// Held by the request only: when the interface's thread drops it unanswered (the
// application gone), the asking thread gets the default answer instead of waiting for ever.
class GardeReponse {
public:
    GardeReponse(std::shared_ptr<ReponseAttendue> reponse, int defaut) : m_reponse(std::move(reponse)), m_defaut(defaut)
    {
    }
    // The destruction of a copy would hand in the default answer too early, so the request shares
    // one guard through a shared_ptr.
    GardeReponse(const GardeReponse&) = delete;
    GardeReponse& operator=(const GardeReponse&) = delete;
    ~GardeReponse() { m_reponse->Rend(m_defaut); }
    void Rend(int reponse) const { m_reponse->Rend(reponse); }

private:
    std::shared_ptr<ReponseAttendue> m_reponse;
    int m_defaut;
};

} // namespace

namespace NCBoitesMessage {

int Affiche(CWnd* parent, const char* texte, const char* titre, UINT type)
{
    // A box asked from another thread (a run's warning) is shown by the interface's thread,
    // which owns every window: one with OK alone answers at once and shows when that thread
    // comes to it; a question waits there for its answer.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) {
        // Copied because the caller's pointers may be gone when the queued call runs. The absence
        // of a title is kept apart from an empty one, so that the later call can still put in the
        // application's name.
        const CString corps(texte ? texte : "");
        const bool sansTitre = titre == nullptr;
        const CString legende(titre ? titre : "");
        // The OK box drops its parent, since the caller goes on at once and that window may no
        // longer exist when the box is shown.
        if ((type & 0x0Fu) == MB_OK) {
            QMetaObject::invokeMethod(
                application, [=] { Affiche(nullptr, corps, sansTitre ? nullptr : legende.c_str(), type); },
                Qt::QueuedConnection);
            return IDOK;
        }
        const int defaut = ReponseParDefautBoite(type);
        const auto reponse = std::make_shared<ReponseAttendue>(defaut);
        // Only the request holds the guard: this thread waits below.
        QMetaObject::invokeMethod(
            application,
            [=, garde = std::make_shared<const GardeReponse>(reponse, defaut)] {
                garde->Rend(Affiche(parent, corps, sansTitre ? nullptr : legende.c_str(), type));
            },
            Qt::QueuedConnection);
        // Blocks until the interface's thread answers or drops the request. The asking thread must
        // not hold a lock which that thread needs, or both would wait for ever.
        return reponse->Attend();
    }
    CWinApp* app = AfxGetApp();
    CString legende = titre ? CString(titre) : app ? CString(app->m_pszAppName) : CString("Orvanix8");
    const char* corps = texte ? texte : "";
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    // A responder comes before the log and the display, so the boxes it answers are neither logged
    // here nor shown.
    if (NCRepondeurBoites* repondeur = systeme.GetRepondeur()) return repondeur->Repond(corps, legende, type);
    // Each box's text goes to the log too, as it is shown.
    JournalBoite(TexteAffiche(legende).c_str(), TexteAffiche(corps).c_str());
    // Tested after the log, so a run without a display still leaves each unscripted box's text
    // there.
    if (systeme.IsSansAffichage()) return ReponseParDefautBoite(type);
    if (!parent && app) parent = app->m_pMainWnd;
    return DemandeUtilisateur(parent, corps, legende, type);
}

} // namespace NCBoitesMessage

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return NCBoitesMessage::Affiche(nullptr, lpszText, nullptr, nType);
}

// Without program resources the text stays empty, and the box is still asked.
int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString texte;
    if (const NCModuleRessources* r = NCSystemeFenetres::Instance().GetRessources()) texte = r->GetChaine(nIDPrompt);
    return AfxMessageBox(texte, nType, 0);
}

int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    return NCBoitesMessage::Affiche(CWnd::FromHandle(hWnd), lpText, lpCaption, uType);
}
