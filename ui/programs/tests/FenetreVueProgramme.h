#pragma once
// What the program view and text window tests share: a sample plan's installation, an
// application that opens the panels' dialogs by name, an MDI main frame with the simulator's
// resources, and a template that opens a view of the given
// class on a plain document in a plain child frame.
#include <gtest/gtest.h>

#include <memory>

#include "controller/execution/tests/InstallationEssai.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CWinApp.h"
#include "ui/controls/ServicesDialogues.h"
#include "ui/panels/DialoguesPanneaux.h"
#include "ui/programs/NCTextFile.h"
#include "ui/ressources/RessourcesOrvanix8.h"

class CDocumentVue : public CDocument {
    DECLARE_DYNCREATE(CDocumentVue)
};

class CCadreVue : public CMDIChildWnd {
    DECLARE_DYNCREATE(CCadreVue)
};

// The application with the registry of the dialogs the program views open by name.
class CApplicationVues : public CWinApp, public NCServicesDialogues {
public:
    CApplicationVues() : CWinApp("Orvanix8") { InscritDialoguesPanneaux(m_registre); }
    NCRegistreDialogues& GetRegistreDialogues() override { return m_registre; }

private:
    NCRegistreDialogues m_registre;
};

// A sample plan's installation and an MDI main frame with the simulator's resources.
class FenetreEssai : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        m_application.SetRessources(&RessourcesOrvanix8());
        m_cadre = new CMDIFrameWnd;
        ASSERT_TRUE(m_cadre->LoadFrame(131));
        m_application.m_pMainWnd = m_cadre;
        m_cadre->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (m_cadre) m_cadre->DestroyWindow();
        m_application.m_pMainWnd = nullptr;
        m_application.SetRessources(nullptr);
        InstallationEssai::TearDown();
    }

    CApplicationVues m_application;
    CMDIFrameWnd* m_cadre = nullptr;
};

// V is the view class; its runtime class is given as the template's second argument.
template <class V, const CRuntimeClass* Classe>
class FenetreVueProgramme : public FenetreEssai {
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        m_modele =
            std::make_unique<CMultiDocTemplate>(131, RUNTIME_CLASS(CDocumentVue), RUNTIME_CLASS(CCadreVue), Classe);
    }
    void TearDown() override
    {
        if (m_document) m_document->OnCloseDocument();
        m_modele.reset();
        FenetreEssai::TearDown();
    }
    // A view of the current plan in a frame of that size; null when it did not open.
    V* OuvreVue(int largeur, int hauteur)
    {
        m_document = m_modele->OpenDocumentFile(nullptr, TRUE);
        if (!m_document) return nullptr;
        POSITION pos = m_document->GetFirstViewPosition();
        auto* vue = dynamic_cast<V*>(m_document->GetNextView(pos));
        if (vue) vue->GetParentFrame()->MoveWindow(0, 0, largeur, hauteur);
        return vue;
    }
    // The shown row of a row list flagged current, or -1.
    static int RangCourant(NCListeProgString& lignes)
    {
        for (UINT i = 0; i < lignes.GetNombre(); ++i)
            if ((lignes.Element(i)->courante & 0xFF) == 1) return int(i);
        return -1;
    }

    std::unique_ptr<CMultiDocTemplate> m_modele;
    CDocument* m_document = nullptr;
};
