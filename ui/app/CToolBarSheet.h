/*
 * Derives the toolbar customisation sheet, its two pages and the naming dialog from the toolkit
 * classes, hooking in mainly through OnInitDialog overrides. The toolbars page gives its base the
 * derived naming dialog through a factory method, so the base code needs no knowledge of it.
 */
#pragma once
// The program's toolbar customisation (ID_PERSONNALISE_BARRES): the toolkit's sheet, pages and naming
// dialog with the catalogue's texts and the program's picture buttons.
#include <memory>

#include "platform/ui/SECToolBarSheet.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCBoutonsImages.h"

class CToolBarNew : public SECNewToolBar {
public:
    explicit CToolBarNew(CWnd* pParent = nullptr) : SECNewToolBar(pParent) {}

protected:
    BOOL OnInitDialog() override;
    NCBoutonsImages m_images;
};

class CToolBarsPage : public SECToolBarsPage {
public:
    explicit CToolBarsPage(SECGestionBarres* gestion) : SECToolBarsPage(gestion) {}

protected:
    BOOL OnInitDialog() override;
    // The page itself becomes the dialog's parent. Ownership goes to the caller, and the dialog is
    // destroyed with the returned pointer.
    std::unique_ptr<SECNewToolBar> CreeDialogueNom() override { return std::make_unique<CToolBarNew>(this); }
};

class CToolBarsCmdPage : public SECToolBarCmdPage {
public:
    explicit CToolBarsCmdPage(SECGestionBarres* gestion) : SECToolBarCmdPage(gestion) {}

protected:
    BOOL OnInitDialog() override;
};

class CToolBarSheet : public SECToolBarSheet {
public:
    enum { IDS_TITRE = 20538, MARGE = 6, DECALAGE_BAS = 30, ECART = 5, LARGEUR_BOUTON = 75, HAUTEUR_BOUTON = 26 };
    explicit CToolBarSheet(CWnd* pParentWnd = nullptr) : SECToolBarSheet(IDS_TITRE, pParentWnd) {}

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    NCBitmapButton m_boutons[4];
};
