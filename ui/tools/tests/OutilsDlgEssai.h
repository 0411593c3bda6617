#pragma once
// The tool-library dialog's tests share this: the demo user of a fresh installation, scripted
// message boxes, the dialog run on one of the user's libraries with steps once it is shown,
// and typing into and clicking on its pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/files/TexteValeurs.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/ui/SECTabWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinMessages.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/library/NCOutilLib.h"
#include "ui/app/tests/InstallationApplication.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/tools/COutilsDlg.h"

class OutilsDlgTest : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        ASSERT_TRUE(InitialiseCatalogues());
        ChargeUtilisateurs();
        ASSERT_NE(ListeUsersGlobal, nullptr);
        demo = ListeUsersGlobal->ChercheUtilisateur("demo");
        ASSERT_NE(demo, nullptr);
        UtilisateurCourant = demo;
        crochetAvant = CrochetBoiteMessage;
        CrochetBoiteMessage = [](const char* texte, const char* titre, UINT type) {
            return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
        };
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        chemin = demo->GetCheminComplet(REPERTOIRE_OUTILS, "fraisage.lib");
    }
    void TearDown() override
    {
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        CrochetBoiteMessage = crochetAvant;
        UtilisateurCourant = nullptr;
        InstallationApplication::TearDown();
    }

    // Runs a dialog; the steps run once it is shown, then the button (0: none) closes it. A
    // dialog that does not show within the delay fails the test and is closed, with any box
    // that kept it from showing, so that the run goes on.
    template <class T>
    static INT_PTR Execute(T& dialogue, const std::function<void(T&)>& etapes, int bouton = IDCANCEL, int delai = 5000)
    {
        // The timer may fire after DoModal came back (a dialog that never opened): it then
        // touches nothing.
        auto fini = std::make_shared<bool>(false);
        QTimer::singleShot(0, [&dialogue, etapes, bouton, delai, fini] {
            if (*fini) return;
            if (!AttendQue([&] { return *fini || (dialogue.m_hWnd && dialogue.IsWindowVisible()); }, delai)) {
                ADD_FAILURE() << "the dialog did not show within " << delai << " ms";
                FermeTout(dialogue);
                return;
            }
            if (*fini) return;
            etapes(dialogue);
            if (bouton && dialogue.m_hWnd) dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(bouton, BN_CLICKED), 0);
        });
        const INT_PTR resultat = dialogue.DoModal();
        *fini = true;
        return resultat;
    }
    // Rejects every modal window open above the dialog, then ends the dialog.
    static void FermeTout(CDialog& dialogue)
    {
        QWidget* propre = dialogue.m_hWnd ? dialogue.GetWidget() : nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == propre || !w->isVisible() || !w->isModal()) continue;
            if (auto* boite = qobject_cast<QDialog*>(w))
                boite->reject();
            else
                w->close();
        }
        if (dialogue.m_hWnd) dialogue.EndDialog(IDCANCEL);
    }
    INT_PTR Outils(const std::function<void(COutilsDlg&)>& etapes, int bouton = IDCANCEL,
                   const char* nom = "fraisage.lib")
    {
        COutilsDlg dialogue(demo, nom, nullptr);
        return Execute<COutilsDlg>(dialogue, etapes, bouton);
    }
    // Types into a control and leaves it.
    static void Saisit(CWnd& page, int id, const char* texte)
    {
        page.SetDlgItemText(id, texte);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(page.GetDlgItem(id)->m_hWnd));
    }
    static void Clique(CWnd& page, int id) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // Brings up the tab that holds the page, as a user's click on the tab does before he
    // works on the page.
    static void Montre(CWnd& page)
    {
        if (auto* onglets = dynamic_cast<SECTabWnd*>(page.GetParent())) onglets->ActivateTab(&page);
    }
    // Checks a radio and clicks it, as a user's click does (on the page's tab first).
    static void Choisit(CWnd& page, int id)
    {
        Montre(page);
        CocheControle(page, id, true);
        Clique(page, id);
    }
    std::unique_ptr<NCOutilLib> Relit(const CString& fichier)
    {
        auto lib = std::make_unique<NCOutilLib>();
        EXPECT_EQ(lib->Charge(fichier), 0);
        return lib;
    }
    static float Rayon(NCOutilLib& lib, int i) { return static_cast<NCOutilStandard*>(lib.GetOutil(i))->GetRayon(); }
    // The widest x of the cutter's own profile.
    static float LargeurProfil(NCOutil* outil)
    {
        NCProfilEvolue* profil = outil->GetProfilOutil();
        if (!profil) return 0.0f;
        NCVecteur2D minimum, maximum;
        profil->GetBoite(minimum, maximum);
        return maximum.x;
    }
    CUser* demo = nullptr;
    CString chemin;
    decltype(CrochetBoiteMessage) crochetAvant;
};
