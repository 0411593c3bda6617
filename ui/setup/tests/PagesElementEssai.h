#pragma once
// What the tests of the setup dialogs share: a dialog run modally as the program runs it,
// the steps running inside its loop once it shows; a control's notification sent to its
// parent as the control sends it; and the demo installation with the program's resources and
// the engine's warnings shown as message boxes, as the program installs them.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "controller/execution/tests/InstallationEssai.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "services/application/CrochetsApplication.h"
#include "ui/ressources/RessourcesOrvanix8.h"

inline INT_PTR Execute(CDialog& dialogue, const std::function<void()>& etapes)
{
    QTimer::singleShot(0, [&dialogue, etapes] {
        if (!AttendQue([&] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); })) {
            ADD_FAILURE() << "the dialog never showed";
            return;
        }
        etapes();
        // Steps stopped by a failed assertion leave the dialog open: it is closed for them.
        if (testing::Test::HasFatalFailure() && dialogue.m_hWnd) dialogue.EndDialog(IDCANCEL);
    });
    return dialogue.DoModal();
}

inline void Commande(CWnd& fenetre, int id, int code)
{
    CWnd* controle = fenetre.GetDlgItem(id);
    fenetre.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), LPARAM(controle ? controle->m_hWnd : nullptr));
}

class InstallationDialogues : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        m_crochetAvant = CrochetBoiteMessage;
        CrochetBoiteMessage = [](const char* texte, const char* titre, UINT type) {
            return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
        };
    }
    void TearDown() override
    {
        CrochetBoiteMessage = m_crochetAvant;
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        InstallationEssai::TearDown();
    }

private:
    NCCrochetBoiteMessage m_crochetAvant = nullptr;
};
