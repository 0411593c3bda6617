#pragma once
// What the application's tests share: a copy of the default installation in a fresh folder,
// found through the environment as the program finds it, scripted message boxes, and the
// answer to the next login dialog.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/registry/NCRegistre.h"
#include "ui/users/CUserDlgLogin.h"

// Answers the next login dialog once it is shown: the password typed, then the button, then
// what comes after (the dialog may still be open). A watcher for a login that never shows is
// the application's, freed with it.
inline void RepondConnexion(const char* motDePasse, UINT bouton = IDOK, std::function<void(CUserDlgLogin&)> avant = {},
                            std::function<void(CUserDlgLogin&)> apres = {})
{
    auto* minuterie = new QTimer(QCoreApplication::instance());
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        auto* dialogue = dynamic_cast<CUserDlgLogin*>(AfxGetMainWnd());
        if (!dialogue || !dialogue->IsWindowVisible()) return;
        minuterie->stop();
        minuterie->deleteLater();
        if (avant) avant(*dialogue);
        dialogue->GetDlgItem(CUserDlgLogin::IDC_PASSWORD)->SetWindowText(motDePasse);
        dialogue->SendMessage(WM_COMMAND, bouton, 0);
        if (apres) apres(*dialogue);
    });
    minuterie->start(5);
}

class InstallationApplication : public testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", m_dossier.Hote("data"), fs::copy_options::recursive);
        m_home = std::make_unique<ReglageEnvironnement>("ORVANIX_HOME", CheminWindows(m_dossier.Racine().c_str()));
        m_bin = std::make_unique<ReglageEnvironnement>("ORVANIX_BIN", CheminWindows(m_dossier.Hote("bin").c_str()));
        m_hklm =
            std::make_unique<ReglageEnvironnement>("ORVANIX_HKLM", m_dossier.Hote("data/registry/HKLM.reg").c_str());
        m_hkcu = std::make_unique<ReglageEnvironnement>("ORVANIX_HKCU", m_dossier.Hote("HKCU.reg").c_str());
        // The start registers the plan type with the desktop: here, never in the user's home.
        m_xdg = std::make_unique<ReglageEnvironnement>("XDG_DATA_HOME", m_dossier.Hote("xdg").c_str());
        NCRegistre::OublieValeursForcees();
    }
    void TearDown() override
    {
        Attend(10);
        NCRegistre::OublieValeursForcees();
    }

    DossierTemporaire m_dossier;
    std::unique_ptr<ReglageEnvironnement> m_home, m_bin, m_hklm, m_hkcu, m_xdg;
    NCScriptBoites m_boites;
};
