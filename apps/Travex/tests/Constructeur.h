#pragma once
// The machine builder of the window tests: a copy of the default installation in a fresh
// folder, the demo user logged in through the builder's own login (real clicks), and the
// main frame with the machine document.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QFocusEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "apps/Travex/document/CUserLoginTravexDlg.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/app/TravexApp.h"
#include "apps/Travex/document/TravexDoc.h"
#include "apps/Travex/frame/CMainFrame.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "machine/model/NCMachine.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/SECTabWnd.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/ListeUsers.h"
#include "services/registry/NCRegistre.h"

// A left click on a window of the layer, as the user gives it.
inline void Clique(CWnd* fenetre)
{
    ASSERT_NE(fenetre, nullptr);
    ASSERT_NE(fenetre->GetWidget(), nullptr);
    QTest::mouseClick(fenetre->GetWidget(), Qt::LeftButton);
}

// Text typed into an edit of the layer, replacing its text; the focus then leaves it.
inline void Tape(CWnd* champ, const QString& texte)
{
    ASSERT_NE(champ, nullptr);
    auto* ligne = qobject_cast<QLineEdit*>(champ->GetWidget());
    ASSERT_NE(ligne, nullptr);
    ligne->setFocus();
    ligne->selectAll();
    // An empty text is the selection deleted, as the user empties a field.
    if (texte.isEmpty())
        QTest::keyClick(ligne, Qt::Key_Backspace);
    else
        QTest::keyClicks(ligne, texte);
}

// The focus leaves an edit (the edit's own event, as when the user tabs away).
inline void QuitteChamp(CWnd* champ)
{
    ASSERT_NE(champ, nullptr);
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(champ->GetWidget(), &sortie);
}

// A value typed into a control of the window, then the focus leaves it.
inline void Saisit(CWnd& fenetre, int id, const QString& texte)
{
    ASSERT_NO_FATAL_FAILURE(Tape(fenetre.GetDlgItem(id), texte));
    ASSERT_NO_FATAL_FAILURE(QuitteChamp(fenetre.GetDlgItem(id)));
}

inline void CliqueControle(CWnd& fenetre, int id) { Clique(fenetre.GetDlgItem(id)); }

// A click on a tab of a tab window.
inline void CliqueOnglet(SECTabWnd& onglets, int i)
{
    QTabWidget* qt = onglets.GetOngletsQt();
    ASSERT_NE(qt, nullptr);
    QTabBar* barre = qt->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(i).center());
}

// Runs the action once a window of that class is shown (a modal dialog's loop is then running).
// The watch ends with the action; the caller may end it sooner by deleting it.
template <class Fenetre>
QPointer<QTimer> QuandVisible(std::function<void(Fenetre&)> action)
{
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        CWnd* trouvee = NCSystemeFenetres::Instance().TrouveFenetre(
            [](CWnd& w) { return dynamic_cast<Fenetre*>(&w) && w.GetSafeHwnd() && w.IsWindowVisible(); });
        if (!trouvee) return;
        minuterie->stop();
        minuterie->deleteLater();
        action(*dynamic_cast<Fenetre*>(trouvee));
    });
    minuterie->start(5);
    return minuterie;
}

class Constructeur : public testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", m_dossier.Hote("data"), fs::copy_options::recursive);
        m_home = std::make_unique<ReglageEnvironnement>("ORVANIX_HOME", CheminWindows(m_dossier.Racine().c_str()));
        m_hklm =
            std::make_unique<ReglageEnvironnement>("ORVANIX_HKLM", m_dossier.Hote("data/registry/HKLM.reg").c_str());
        m_hkcu = std::make_unique<ReglageEnvironnement>("ORVANIX_HKCU", m_dossier.Hote("HKCU.reg").c_str());
        NCRegistre::OublieValeursForcees();
        InstalleMoteur();
        travex::InstalleFonctionsTravex();
    }
    void TearDown() override
    {
        if (m_app && m_app->m_pMainWnd && m_app->m_pMainWnd->GetSafeHwnd()) m_app->m_pMainWnd->DestroyWindow();
        m_app.reset();
        UtilisateurCourant = nullptr;
        Attend(10);
        NCRegistre::OublieValeursForcees();
    }

    // The host path of a file of the copied installation.
    std::string Hote(const char* chemin) { return m_dossier.Hote(chemin); }
    CString Windows(const char* chemin) { return CheminWindows(m_dossier.Hote(chemin).c_str()); }

    // The builder starts with that argument vector; the login, when it shows, is answered
    // by clicks: the demo user, no password, OK (m_bLogin then says it showed).
    void Demarre(std::vector<CString> arguments = {})
    {
        m_bLogin = false;
        QPointer<QTimer> login = QuandVisible<travex::CUserLoginTravexDlg>([this](travex::CUserLoginTravexDlg& login) {
            m_bLogin = true;
            login.ChoisitUtilisateur("demo");
            Clique(login.GetDlgItem(travex::CUserLoginTravexDlg::IDC_OK));
        });
        m_arguments = {"Travex"};
        for (const CString& a : arguments) m_arguments.push_back(a);
        m_argv.clear();
        for (CString& a : m_arguments) m_argv.push_back(const_cast<char*>(a.c_str()));
        m_argv.push_back(nullptr);
        m_app = std::make_unique<travex::TravexApp>();
        m_app->m_argc = int(m_arguments.size());
        m_app->m_argv = m_argv.data();
        const BOOL demarre = m_app->InitInstance();
        if (login) delete login.data();
        for (const auto& b : m_boites.GetBoites()) ADD_FAILURE() << "message: " << b.texte.c_str();
        ASSERT_TRUE(demarre);
        m_cadre = travex::CMainFrame::GetInstance();
        ASSERT_NE(m_cadre, nullptr);
        m_cadre->MoveWindow(0, 0, 1100, 760);
        m_cadre->ShowWindow(SW_SHOW);
        m_document = travex::GetTravexDocCourant();
        ASSERT_NE(m_document, nullptr);
        Attend(50);
    }

    // A command of the main frame, as its menu sends it.
    void Commande(UINT id) { m_cadre->SendMessage(WM_COMMAND, id, 0); }

    // The main window as a picture, in the build folder "captures".
    void Capture(const char* nom)
    {
        Attend(100);
        const QPixmap image = CaptureFenetre(m_cadre->GetWidget());
        ASSERT_FALSE(image.isNull());
        const QString dossier = QStringLiteral(ORVANIX_BINARY_DIR "/captures");
        QDir().mkpath(dossier);
        EXPECT_TRUE(image.save(dossier + "/" + nom + "-" + QGuiApplication::platformName() + ".png"));
    }

    DossierTemporaire m_dossier;
    std::unique_ptr<ReglageEnvironnement> m_home, m_hklm, m_hkcu;
    NCScriptBoites m_boites;
    std::vector<CString> m_arguments;
    std::vector<char*> m_argv;
    std::unique_ptr<travex::TravexApp> m_app;
    travex::CMainFrame* m_cadre = nullptr;
    travex::TravexDoc* m_document = nullptr;
    bool m_bLogin = false;
};
