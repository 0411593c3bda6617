/*
 * Runs the five-page report wizard: introduction, template folder, page choice, pictures and
 * destination. OnInitDialog creates the pages and popups once, and Initialise resets the run and
 * shows page 1. OnSuivant and OnPrecedent record the page being left in m_nPrecedente and then
 * call AffichePage, which uses it to decide what to refresh. ChargeModeles fills m_modeles from
 * the chosen folder, and RechercheImages searches the chosen ones for picture names; its result,
 * kept in m_bImages, decides whether page 4 is shown or skipped.
 */
#include "ui/reports/CXmlWizardDlg.h"

#include <algorithm>

#include "core/colours/NCPaletteCouleur.h"
#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "services/filesystem/NCFileSystem.h"
#include "tools/library/NCOutilLib.h"
#include "services/messages/CMessage.h"
#include "ui/reports/CXmlWizardCapture.h"
#include "ui/reports/CXmlWizardDocument.h"
#include "ui/reports/CXmlWizardExport.h"
#include "ui/reports/CXmlWizardImport.h"
#include "ui/reports/CXmlWizardMasque.h"
#include "ui/reports/CXmlWizardScreenshot.h"
#include "ui/reports/CXmlWizardTool.h"
#include "ui/reports/NCFileXsl.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

CString Numero(int n)
{
    CString t;
    FormateEntier(t, n);
    return t;
}

} // namespace

BOOL CXmlWizardIntro::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_image.SubclassDlgItem(IDC_IMAGE, this)) m_image.SetBitmapRessource(824);
    return TRUE;
}

// This page is built without a wizard pointer, unlike the others, so it finds the wizard through
// its parent window.
void CXmlWizardIntro::OnCancel()
{
    if (auto* wizard = dynamic_cast<CXmlWizardDlg*>(GetParent())) wizard->Ferme();
}

BEGIN_MESSAGE_MAP(CXmlWizardDlg, CDialog)
ON_BN_CLICKED(CXmlWizardDlg::IDC_SUIVANT, OnSuivant)
ON_BN_CLICKED(CXmlWizardDlg::IDC_PRECEDENT, OnPrecedent)
ON_BN_CLICKED(CXmlWizardDlg::IDC_ANNULER, OnAnnuler)
END_MESSAGE_MAP()

CXmlWizardDlg::CXmlWizardDlg(CWnd* parent) : CDialog(IDD, parent), m_pImages(std::make_unique<NCImagesRapport>()) {}

CXmlWizardDlg::~CXmlWizardDlg()
{
    VideModeles();
    delete m_pIntro;
    delete m_pMasque;
    delete m_pDocument;
    delete m_pExport;
    delete m_pCapture;
    // A popup's window is destroyed before its object is deleted, so that the messages sent on
    // destruction still reach the complete derived class.
    for (CDialog* popup :
         {static_cast<CDialog*>(m_pScreenshot), static_cast<CDialog*>(m_pImport), static_cast<CDialog*>(m_pTool)}) {
        if (popup && popup->GetSafeHwnd()) popup->DestroyWindow();
        delete popup;
    }
}

void CXmlWizardDlg::VideModeles()
{
    // The list holds bare pointers and owns what they point to, so the models are deleted before
    // the list is emptied. A second call finds an empty list and does nothing.
    for (UINT i = 0; i < m_modeles.GetNombre(); ++i) delete *m_modeles.Element(i);
    m_modeles.Vide();
}

BOOL CXmlWizardDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, 0));
    m_suivant.AttacheBitmap(IDC_SUIVANT, this, 832);
    m_precedent.AttacheBitmap(IDC_PRECEDENT, this, 834);
    m_annuler.AttacheBitmap(IDC_ANNULER, this, 831);
    SetDlgItemText(IDC_SUIVANT,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, MsgRapportGamme::SUIVANT));
    SetDlgItemText(IDC_PRECEDENT,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, MsgRapportGamme::PRECEDENT));
    SetDlgItemText(IDC_ANNULER,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, MsgRapportGamme::ANNULER));
    // The pages lie over the frame's page area.
    CRect cadre;
    // GetWindowRect gives screen coordinates, while MoveWindow on a child page expects those of
    // the wizard's client area, hence the conversion. The frame is only a placeholder and is
    // hidden once measured.
    if (CWnd* zone = GetDlgItem(IDC_CADRE)) {
        zone->GetWindowRect(&cadre);
        ScreenToClient(&cadre);
        zone->ShowWindow(SW_HIDE);
    }
    m_pIntro = new CXmlWizardIntro;
    m_pMasque = new CXmlWizardMasque(this);
    m_pDocument = new CXmlWizardDocument(this);
    m_pExport = new CXmlWizardExport(this);
    m_pCapture = new CXmlWizardCapture(this);
    m_pIntro->Create(CXmlWizardIntro::IDD, this);
    m_pMasque->Create(CXmlWizardMasque::IDD, this);
    m_pDocument->Create(CXmlWizardDocument::IDD, this);
    m_pCapture->Create(CXmlWizardCapture::IDD, this);
    m_pExport->Create(CXmlWizardExport::IDD, this);
    for (CDialog* page : Pages()) page->MoveWindow(&cadre);
    // The capture dialogs are popups of the wizard, hidden until a page opens them.
    m_pScreenshot = new CXmlWizardScreenshot(this);
    m_pScreenshot->Create(CXmlWizardScreenshot::IDD, this);
    m_pImport = new CXmlWizardImport(this);
    m_pImport->Create(CXmlWizardImport::IDD, this);
    m_pTool = new CXmlWizardTool(this);
    m_pTool->Create(CXmlWizardTool::IDD, this);
    // Must come after the creation of the pages: it shows page 1, and AffichePage works on their
    // windows.
    Initialise();
    return TRUE;
}

void CXmlWizardDlg::Initialise()
{
    // Ferme restores what is saved here, so the two calls must stay paired.
    SauveFond();
    m_nPage = 1;
    m_nPrecedente = 0;
    m_bImages = false;
    m_sModeles.Empty();
    m_sDestination.Empty();
    m_choisis.Vide();
    m_pImages->Vide();
    AffichePage(1);
}

void CXmlWizardDlg::AffichePage(int page)
{
    for (CDialog* p : Pages())
        if (p) p->ShowWindow(SW_HIDE);
    // Every page goes on with Next but the last one, which says Finish itself (the export
    // page, made with the others, gave the button its Finish already).
    SetBoutonTerminer(false);
    GetDlgItem(IDC_PRECEDENT)->EnableWindow(FALSE);
    // Has to follow SetBoutonTerminer, which enables the Next button as a side effect. From here
    // each page enables the buttons it needs.
    GetDlgItem(IDC_SUIVANT)->EnableWindow(FALSE);
    m_nPage = page;
    switch (page) {
    case 1:
        SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_1, 0));
        SetInstructions(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_1,
                                   MsgRapportGamme::ASSISTANT_ECRIT_RAPPORT_CONSULTABLE));
        m_pIntro->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_SUIVANT)->EnableWindow(TRUE);
        break;
    case 2:
        SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_MODELES_PAGES, 0));
        SetInstructions(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_MODELES_PAGES,
                                   MsgRapportGamme::CHOISISSEZ_DOSSIER_MODELES_PAGES));
        m_pMasque->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_PRECEDENT)->EnableWindow(TRUE);
        // Next is still disabled at this point, as this case does not enable it itself.
        m_pMasque->RemplitListe();
        break;
    case 3:
        SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_PAGES, 0));
        SetInstructions(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_PAGES,
                                   MsgRapportGamme::CHOISISSEZ_PAGES_RAPPORT_ORDRE));
        m_pDocument->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_PRECEDENT)->EnableWindow(TRUE);
        SetBoutonTerminer(false);
        GetDlgItem(IDC_SUIVANT)->EnableWindow(FALSE);
        // Coming from page 2 the models are read again when the folder changed, then the
        // folder is validated again and the choice kept.
        m_pDocument->MetAJour();
        if (m_nPrecedente == 2) {
            m_pMasque->RemplitListe();
            m_pDocument->MetAJour();
        }
        break;
    case 4:
        SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_IMAGES, 0));
        SetInstructions(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME_IMAGES,
                                   MsgRapportGamme::CHOISISSEZ_IMAGES_RAPPORT));
        m_pCapture->ShowWindow(SW_SHOW);
        // Page 4 is reached from 3 by Next or from 5 by Previous. The boxes are set from the image
        // store on both ways, so ticks made on an earlier visit are not kept.
        if (m_bImages && (m_nPrecedente == 3 || m_nPrecedente == 5)) {
            m_pCapture->InitialiseChoix();
            GetDlgItem(IDC_PRECEDENT)->EnableWindow(TRUE);
            SetBoutonTerminer(false);
        }
        break;
    case 5:
        SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                 MsgRapportGamme::RAPPORT_GAMME_DESTINATION));
        SetInstructions(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                   MsgRapportGamme::CHOISISSEZ_DOSSIER_SOUS_LEQUEL));
        // The page choice is handed over again when coming from the pictures; coming straight from
        // page 3, OnSuivant has just done it.
        if (m_nPrecedente == 4) m_pDocument->TransmetChoix();
        m_pExport->ShowWindow(SW_SHOW);
        SetBoutonTerminer(true);
        GetDlgItem(IDC_PRECEDENT)->EnableWindow(TRUE);
        m_pExport->MetAJour();
        break;
    default: break;
    }
}

// Pages 3, 4 and 5 have their own rules and the others simply move on by one. m_nPrecedente is set
// before each AffichePage, which reads it.
void CXmlWizardDlg::OnSuivant()
{
    if (m_nPage == 3) {
        m_pDocument->TransmetChoix();
        // The search needs the page choice handed over just above, since it skips the models that
        // are not chosen. Without any picture wanted, the wizard goes from page 3 straight to 5.
        m_bImages = RechercheImages();
        m_nPrecedente = 3;
        AffichePage(m_bImages ? 4 : 5);
        return;
    }
    // Tool pictures are launched on leaving page 4, before the destination page is shown. With the
    // tools box unticked, the general step at the end leads to page 5 as well.
    if (m_nPage == 4 && m_bImages && m_pCapture->IsOutils()) {
        m_pTool->Lance();
        m_nPrecedente = 4;
        AffichePage(5);
        return;
    }
    if (m_nPage == 5) {
        // The field's folder is checked here too: a default folder that does not exist yet
        // is asked for, and nothing is written (nor the run let go) without a destination.
        if (m_pExport->ValideRepertoire()) m_pExport->Exporte();
        return;
    }
    m_nPrecedente = m_nPage;
    AffichePage(m_nPage + 1);
}

void CXmlWizardDlg::OnPrecedent()
{
    // Mirrors the jump made by OnSuivant: when page 4 was skipped on the way forward, Previous
    // goes from 5 back to 3.
    if (m_nPage == 5 && !m_bImages) {
        m_nPrecedente = 5;
        AffichePage(3);
        return;
    }
    if (m_nPage <= 1) return;
    m_nPrecedente = m_nPage;
    AffichePage(m_nPage - 1);
}

std::array<CDialog*, 5> CXmlWizardDlg::Pages() const
{
    return {m_pIntro, m_pMasque, m_pDocument, m_pCapture, m_pExport};
}

void CXmlWizardDlg::Ferme()
{
    // The choices are emptied before the dialog ends, so a closed wizard leaves no template
    // folder, page or destination behind.
    m_sModeles.Empty();
    m_choisis.Vide();
    m_sDestination.Empty();
    RestaureFond();
    EndDialog(IDCANCEL);
}

// Switches the text and picture of the Next button together, and also enables it; a caller that
// wants it disabled must do so afterwards.
void CXmlWizardDlg::SetBoutonTerminer(bool terminer)
{
    SetDlgItemText(IDC_SUIVANT,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, terminer ? 8 : 5));
    m_suivant.ChangeBitmap(terminer ? 835 : 832);
    GetDlgItem(IDC_SUIVANT)->EnableWindow(TRUE);
}

void CXmlWizardDlg::SetInstructions(const CString& texte) { SetDlgItemText(IDC_INSTRUCTIONS, texte); }

// Makes a popup act as modal: the wizard stops taking input while the popup does. The wizard is
// not enabled again here.
void CXmlWizardDlg::DesactivePourPopup(CWnd& popup)
{
    EnableWindow(FALSE);
    popup.EnableWindow(TRUE);
}

void CXmlWizardDlg::SauveFond() { m_fond.Sauve(); }

void CXmlWizardDlg::RestaureFond() { m_fond.Restaure(); }

// Replaces the loaded models with those of a folder and returns their number. The previous models
// are deleted first, so no pointer to one may be kept across this call. The folder must end with
// its separator, because the file name is appended directly.
int CXmlWizardDlg::ChargeModeles(const CString& dossier)
{
    VideModeles();
    NCFileSystem fs(true);
    // Files are numbered from 1 without a gap: with Mod1.xsl, Mod2.xsl and Mod4.xsl the loop stops
    // at 3 and two models are loaded. Without Mod1.xsl the result is 0.
    for (int n = 1;; ++n) {
        const CString chemin = dossier + "Mod" + Numero(n) + ".xsl";
        if (!fs.Existe(chemin)) break;
        auto* modele = new NCFileXsl;
        modele->SetNomFichier(chemin);
        modele->Charge();
        modele->LitNomPage();
        *m_modeles.AjouteElement() = modele;
    }
    return int(m_modeles.GetNombre());
}

// Returns whether a chosen page names a picture, and prepares the image store for page 4 on the
// way. It runs at each Next from page 3, so it must cope with a store already filled by an earlier
// pass.
bool CXmlWizardDlg::RechercheImages()
{
    CWaitCursor attente;
    NCGamme* gamme = GetGammeCourante();
    bool voulues = false;
    bool modeles = false, bruts = false, brides = false, outils = false;
    for (UINT i = 0; i < m_modeles.GetNombre(); ++i) {
        NCFileXsl* modele = *m_modeles.Element(i);
        if (!modele->IsPageChoisie(m_choisis)) continue;
        const int m = modele->GetIndiceMax("NCModeleImage");
        const int s = modele->GetIndiceMax("NCBrutImage");
        const int f = modele->GetIndiceMax("NCBrideImage");
        // Tool pictures go by two names that share one list, so the larger index is kept: -1 for
        // one and 0 for the other gives 0, and the tools count as wanted.
        const int t = std::max(modele->GetIndiceMax("NCOutilImage"), modele->GetIndiceMax("NCOutilUtiliseImage"));
        modele->MarqueImages(*m_pImages);
        if (modele->GetIndiceMax("NCMachineImage") != -1) {
            m_pImages->m_bImageMachine = true;
            voulues = true;
        }
        // Each list is sized once, while it is empty, so that pictures already given stay.
        const auto dimensionne = [&](int indice, bool& fait, auto& liste, auto ajoute, int nombre) {
            // A negative index means that the page does not use this kind of picture, so neither
            // the result nor the list changes.
            if (indice < 0) return;
            voulues = true;
            // The flag is needed beside the list test: a plan with no such element gives a count
            // of 0, which can leave the list empty, and the next page would size it again.
            if (fait || liste.GetNombre() > 0) return;
            (m_pImages.get()->*ajoute)(nombre);
            fait = true;
        };
        // The lists are sized by the plan's elements, not by the highest index a page names: with
        // three parts in the plan, AjouteModeles receives 3 even if the page only names picture 0.
        // Without a plan the count is 0.
        const auto nombre = [gamme](int type) { return gamme ? gamme->GetNbElements(type) : 0; };
        dimensionne(m, modeles, m_pImages->m_modeles, &NCImagesRapport::AjouteModeles,
                    nombre(NCGammeElement::TYPE_PIECE));
        dimensionne(s, bruts, m_pImages->m_bruts, &NCImagesRapport::AjouteBruts, nombre(NCGammeElement::TYPE_BRUT));
        dimensionne(f, brides, m_pImages->m_brides, &NCImagesRapport::AjouteBrides, nombre(NCGammeElement::TYPE_BRIDE));
        dimensionne(t, outils, m_pImages->m_outils, &NCImagesRapport::AjouteOutils,
                    CXmlWizardTool::CompteOutils(gamme));
    }
    return voulues;
}
