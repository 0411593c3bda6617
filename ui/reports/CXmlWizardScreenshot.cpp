/*
 * Takes pictures of plan elements from an OpenGL preview and records their paths in a copy of the
 * wizard's image store. Ouvre makes the copy and lists the wanted kinds; clicking a kind lists its
 * elements, and MetAJour then refreshes icons, preview and file name for the selection. OnCapturer
 * writes the preview to the pending file, records it in the copy and moves to the next element.
 * OnTerminer writes the copy back to the wizard, OnAnnuler drops it, and both hide again the
 * objects shown for the preview. m_nMode decides whether the preview or the recorded picture is
 * visible.
 */
#include "ui/reports/CXmlWizardScreenshot.h"

#include "core/files/TexteValeurs.h"
#include "core/preferences/NCEvenement.h"
#include "core/preferences/NCPreferenceLib.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/FonctionsChemin.h"
#include "services/users/CUser.h"
#include "ui/gl/ImageFenetreGL.h"
#include "ui/gl/NCMachineGLWnd.h"
#include "ui/gl/NCObjetGraphiqueGLWnd.h"
#include "ui/gl/NCObjetSetGLWnd.h"
#include "ui/reports/ApercuImage.h"
#include "ui/reports/CXmlWizardCapture.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// What each kind of picture lists, how its pictures are named and where they go.
struct Categorie {
    int code;
    int texte; // [2,131,7,texte]
    int type;  // plan element type listed, 0 for none
    const char* suffixe;
    int dossier; // the user's folder slot
};

// The order is matched by position with the voulues arrays of Ouvre and IsToutCapture (machine,
// fixture, stock, machining, model), so a row moved or added here must be moved or added in both.
// The machining row has element type 0, for which ListeElements lists nothing.
constexpr Categorie CATEGORIES[] = {
    {CXmlWizardScreenshot::MACHINE, MsgRapportGamme::MACHINE_8, NCGammeElement::TYPE_MACHINE, "_mac", 7},
    {CXmlWizardScreenshot::BRIDE, MsgRapportGamme::BRIDES_10, NCGammeElement::TYPE_BRIDE, "_clp", 4},
    {CXmlWizardScreenshot::BRUT, MsgRapportGamme::BRUTS_9, NCGammeElement::TYPE_BRUT, "_rgh", 5},
    {CXmlWizardScreenshot::USINAGE, MsgRapportGamme::USINAGE_2, 0, "_jal", 11},
    {CXmlWizardScreenshot::MODELE, MsgRapportGamme::PIECES_2, NCGammeElement::TYPE_PIECE, "_prt", 10},
};

// Gives a pointer into the constant table, or null for a code it does not hold, such as the AUCUNE
// that GetCategorie returns when no kind is selected.
const Categorie* Trouve(int code)
{
    for (const Categorie& c : CATEGORIES)
        if (c.code == code) return &c;
    return nullptr;
}

// The list of the store that holds a kind's pictures, one an element; none for the machine.
NCListeTabFixe<NCVariableGraphique>* Liste(NCImagesRapport& images, int code)
{
    // The pointer leads into the store passed in, so a list taken from m_copie changes with it.
    // The machine has a single picture and gives null, hence the separate machine case in the
    // callers.
    switch (code) {
    case CXmlWizardScreenshot::BRIDE: return &images.m_brides;
    case CXmlWizardScreenshot::BRUT: return &images.m_bruts;
    case CXmlWizardScreenshot::USINAGE: return &images.m_usinages;
    case CXmlWizardScreenshot::MODELE: return &images.m_modeles;
    default: return nullptr;
    }
}

bool IsComplete(NCImagesRapport& images, int code)
{
    switch (code) {
    case CXmlWizardScreenshot::MACHINE: return images.IsImageMachine();
    case CXmlWizardScreenshot::BRIDE: return images.IsToutesBrides();
    case CXmlWizardScreenshot::BRUT: return images.IsToutesBruts();
    case CXmlWizardScreenshot::USINAGE: return images.IsToutesUsinages();
    case CXmlWizardScreenshot::MODELE: return images.IsToutesModeles();
    default: return false;
    }
}

// The element's entry among the plan's elements of its type, as the store counts them.
int IndiceDansGamme(NCGamme* gamme, NCGammeElement* element, int type)
{
    // Counts from 0 over the elements of this type alone, so the third stock of the plan gives 2.
    // The walk ends at the first null from GetElement; -1 means no plan, no element or not found.
    if (!gamme || !element) return -1;
    for (int k = 0;; ++k) {
        NCGammeElement* e = gamme->GetElement(k, type);
        if (!e) return -1;
        if (e == element) return k;
    }
}

// The display object a stock, fixture or part element shows in the scene.
NCObjetGraphique* ObjetAffiche(NCGammeElement* element)
{
    // Gives null for any other element, a machine included; MetAJourApercu handles the machine
    // before it gets here.
    if (auto* brut = dynamic_cast<NCGammeBrut*>(element)) return brut->GetBrut();
    if (auto* bride = dynamic_cast<NCGammeBride*>(element)) return bride->GetBride();
    if (auto* piece = dynamic_cast<NCGammePiece*>(element)) return piece->GetObjetElement();
    return nullptr;
}

} // namespace

// The lists are followed through NM_CLICK, which a selection made from code does not send. Code
// that moves the selection itself, as OnCapturer does, must therefore fill the element list and
// call MetAJour.
BEGIN_MESSAGE_MAP(CXmlWizardScreenshot, CDialog)
ON_BN_CLICKED(CXmlWizardScreenshot::IDC_CAPTURER, OnCapturer)
ON_BN_CLICKED(CXmlWizardScreenshot::IDC_EFFACER, OnInitialiseSelection)
ON_BN_CLICKED(CXmlWizardScreenshot::IDC_TERMINER, OnTerminer)
ON_BN_CLICKED(CXmlWizardScreenshot::IDC_ANNULER, OnAnnuler)
ON_BN_CLICKED(CXmlWizardScreenshot::IDC_MODE_CAPTURE, OnModeCapture)
ON_BN_CLICKED(CXmlWizardScreenshot::IDC_MODE_VISUALISATION, OnModeVisualisation)
ON_BN_CLICKED(CXmlWizardScreenshot::IDC_FOND_BLANC, OnFondBlanc)
ON_NOTIFY(NM_CLICK, CXmlWizardScreenshot::IDC_CATEGORIES, OnClicCategorie)
ON_NOTIFY(NM_CLICK, CXmlWizardScreenshot::IDC_ELEMENTS, OnClicElement)
END_MESSAGE_MAP()

CXmlWizardScreenshot::CXmlWizardScreenshot(CXmlWizardDlg* wizard) : CDialog(IDD, wizard), m_pWizard(wizard) {}

CXmlWizardScreenshot::~CXmlWizardScreenshot()
{
    // The window is destroyed while its object still exists; the unique_ptr frees the object
    // afterwards.
    if (m_pApercu && m_pApercu->GetSafeHwnd()) m_pApercu->DestroyWindow();
}

BOOL CXmlWizardScreenshot::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, 0));
    SetDlgItemText(IDC_INSTRUCTIONS, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                                                MsgRapportGamme::CHOISISSEZ_TYPE_ELEMENT_ORIENTEZ));
    SetDlgItemText(IDC_LIBELLE, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                                           MsgRapportGamme::TYPES_IMAGES));
    SetDlgItemText(IDC_TERMINER, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                                            MsgRapportGamme::TERMINER_2));
    SetDlgItemText(IDC_ANNULER,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::ANNULER_4));
    SetDlgItemText(IDC_GROUPE,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::MODE));
    SetDlgItemText(IDC_EFFACER, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                                           MsgRapportGamme::EFFACER_IMAGE));
    SetDlgItemText(IDC_FOND_BLANC, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                                              MsgRapportGamme::FOND_BLANC));
    SetDlgItemText(IDC_MODE_CAPTURE,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::CAPTURE));
    SetDlgItemText(IDC_MODE_VISUALISATION, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                                                      MsgRapportGamme::VISUALISATION));
    m_capturer.AttacheBitmap(IDC_CAPTURER, this, 671);
    SetDlgItemText(IDC_CAPTURER,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::CAPTURER));
    m_image.SubclassDlgItem(IDC_IMAGE, this);
    m_image.SetBitmapRessource(BITMAP_SANS_IMAGE);
    m_categories.SubclassDlgItem(IDC_CATEGORIES, this);
    m_elements.SubclassDlgItem(IDC_ELEMENTS, this);
    // Both lists use the same icons: image 0 marks a picture taken, image 1 one still missing.
    PrepareListe(m_categories, m_pIcones,
                 GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::TYPE), 176);
    PrepareListe(m_elements, m_pIcones,
                 GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::ELEMENT),
                 176);
    if (CWnd* zone = GetDlgItem(IDC_APERCU)) {
        // The control only marks the place of the preview. Its rectangle is turned into client
        // coordinates, which a child window is created with, and kept because CreeFenetreApercu
        // builds later windows in the same place.
        zone->GetWindowRect(&m_rectApercu);
        ScreenToClient(&m_rectApercu);
    }
    // The offset of 1000 keeps the window's identifier apart from that of the control it covers.
    // If creation fails the pointer is reset, and the code that uses the preview tests for null.
    m_pApercu = std::make_unique<NCObjetSetGLWnd>();
    if (m_pApercu->Create(nullptr, "Vue test", WS_CHILD | WS_VISIBLE, m_rectApercu, this, IDC_APERCU + 1000))
        AppliqueProfil(*m_pApercu);
    else
        m_pApercu.reset();
    return TRUE;
}

void CXmlWizardScreenshot::AppliqueProfil(CGLWnd& fenetre)
{
    NCListeTabFixe<NCEvenement>* profil = PreferencesCourantes ? PreferencesCourantes->GetEvenements() : nullptr;
    if (!profil) return;
    // A non-zero number selects a profile by that number; with 0 the events held in the
    // preferences are copied one for one. Without preferences the window keeps the events it has.
    if (profil->profil != 0)
        fenetre.GetEvenements().InitProfil(profil->profil);
    else
        fenetre.GetEvenements().CopieEvenements(*profil);
}

BOOL CXmlWizardScreenshot::PreTranslateMessage(MSG* pMsg)
{
    // The preview sees keys first, because the dialog's own handling would take Tab, Enter and the
    // arrows for moving between controls. A key the preview has used goes no further.
    if (m_pApercu && m_pApercu->GetSafeHwnd() && m_pApercu->TraiteClavier(pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CXmlWizardScreenshot::Ouvre()
{
    AppliqueFond(true);
    CheckDlgButton(IDC_FOND_BLANC,
                   PreferencesCourantes && !PreferencesCourantes->m_bCouleurFondDegrade ? BST_CHECKED : BST_UNCHECKED);
    m_pImages = &m_pWizard->GetImages();
    // Captures and erasures are recorded in this copy. The wizard's store is reached again through
    // m_pImages, in OnTerminer.
    m_copie = *m_pImages;
    m_pGamme = GetGammeCourante();
    GetDlgItem(IDC_FICHIER)->EnableWindow(FALSE);
    SetDlgItemText(IDC_FICHIER, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                                           MsgRapportGamme::AUCUNE_IMAGE_CHOISIE));
    m_categories.DeleteAllItems();
    m_elements.DeleteAllItems();
    m_sEnAttente.Empty();
    CXmlWizardCapture* page = m_pWizard->GetPageCapture();
    // Same order as CATEGORIES, since the loop below reads both with one index.
    const bool voulues[] = {page->IsMachine(), page->IsBride(), page->IsBrut(), page->IsUsinage(), page->IsModele()};
    // Each new row goes on top: the list reads model, machining, stock, fixture, machine.
    for (size_t i = 0; i < std::size(CATEGORIES); ++i)
        if (voulues[i])
            m_categories.InsertItem(
                0, GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, CATEGORIES[i].texte), 1);
    // Goes through PoseMode and MetAJour, so the icons, the preview and the name are set for the
    // new lists.
    OnModeCapture();
}

int CXmlWizardScreenshot::GetCategorie(int ligne) const
{
    if (ligne < 0 || ligne >= m_categories.GetItemCount()) return AUCUNE;
    const CString texte = m_categories.GetItemText(ligne, 0);
    // Only wanted kinds have a row, so the row number does not tell the kind: the row's text is
    // compared with each kind's message. The messages must therefore differ from one another, and
    // a kind's row must keep the text Ouvre gave it.
    for (const Categorie& c : CATEGORIES)
        if (texte == GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, c.texte)) return c.code;
    return AUCUNE;
}

int CXmlWizardScreenshot::LigneCategorie() const { return m_categories.GetNextItem(-1, LVNI_SELECTED); }

int CXmlWizardScreenshot::LigneElement() const { return m_elements.GetNextItem(-1, LVNI_SELECTED); }

NCGammeElement* CXmlWizardScreenshot::ElementSelectionne() const
{
    const int ligne = LigneElement();
    // ListeElements stored the plan's own pointer in the row, so the element must outlive the row.
    // Null when no row is selected.
    return ligne < 0 ? nullptr : reinterpret_cast<NCGammeElement*>(m_elements.GetItemData(ligne));
}

int CXmlWizardScreenshot::IndiceSelectionne() const
{
    const Categorie* c = Trouve(GetCategorie(LigneCategorie()));
    // The index counts the whole plan while the list shows one machine and channel. If stocks 0
    // and 1 are on channel 0 and stock 2 on channel 1, the list for channel 1 has that stock on
    // row 0, yet the result is 2.
    return c ? IndiceDansGamme(m_pGamme, ElementSelectionne(), c->type) : -1;
}

void CXmlWizardScreenshot::OnModeCapture() { PoseMode(1); }

void CXmlWizardScreenshot::OnModeVisualisation() { PoseMode(2); }

void CXmlWizardScreenshot::PoseMode(int mode)
{
    const bool capture = mode == 1;
    CheckDlgButton(IDC_MODE_CAPTURE, capture ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MODE_VISUALISATION, capture ? BST_UNCHECKED : BST_CHECKED);
    // Mode 1 captures and mode 2 views. It is set before MetAJour, whose three steps read it.
    m_nMode = mode;
    GetDlgItem(IDC_CAPTURER)->EnableWindow(capture);
    // The preview in capture mode, the recorded picture in viewing mode.
    if (m_pApercu && m_pApercu->GetSafeHwnd()) m_pApercu->ShowWindow(capture ? SW_SHOW : SW_HIDE);
    m_image.ShowWindow(capture ? SW_HIDE : SW_SHOW);
    MetAJour();
}

void CXmlWizardScreenshot::OnClicCategorie(NMHDR*, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    // Emptied before the kind is looked up, so a click beside the rows leaves no elements of the
    // former kind.
    m_elements.DeleteAllItems();
    const int ligne = LigneCategorie();
    if (GetCategorie(ligne) != AUCUNE) {
        ListeElements(ligne);
        if (m_elements.GetItemCount() > 0) SelectionneLigne(m_elements, 0);
    }
    MetAJour();
}

void CXmlWizardScreenshot::ListeElements(int ligne)
{
    m_elements.DeleteAllItems();
    const Categorie* c = Trouve(GetCategorie(ligne));
    // A kind with element type 0 stops here with an empty list, as do a missing plan and an
    // unknown row.
    if (!m_pGamme || !c || !c->type) return;
    for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant()) {
        NCGammeElement* e = it.GetElement();
        if (!e || e->GetType() != c->type || e->GetNumeroMachine() != m_pWizard->GetMachine() ||
            e->GetNumeroCanal() != m_pWizard->GetCanal())
            continue;
        const int r = m_elements.InsertItem(m_elements.GetItemCount(), e->GetNom(), 1);
        // The pointer goes on the row InsertItem returned; ElementSelectionne and MetAJourEtat
        // read it back from there.
        m_elements.SetItemData(r, DWORD_PTR(e));
    }
}

void CXmlWizardScreenshot::RemplitElements(int ligne)
{
    ListeElements(ligne);
    MetAJour();
}

void CXmlWizardScreenshot::OnClicElement(NMHDR*, LRESULT* pResult)
{
    if (pResult) *pResult = 0;
    MetAJourNom();
    MetAJour();
}

bool CXmlWizardScreenshot::IsCaptureElement(int categorie, NCGammeElement* element) const
{
    // Liste takes a store that is not const, hence the cast in this const method.
    auto& copie = const_cast<NCImagesRapport&>(m_copie);
    if (categorie == MACHINE) return copie.IsImageMachine();
    const Categorie* c = Trouve(categorie);
    auto* liste = Liste(copie, categorie);
    const int k = c ? IndiceDansGamme(m_pGamme, element, c->type) : -1;
    // The sign is tested before the conversion to UINT, which would turn -1 into a huge index. An
    // element past the end of the store's list counts as not captured.
    return liste && k >= 0 && UINT(k) < liste->GetNombre() && liste->Element(UINT(k))->IsCapturee();
}

void CXmlWizardScreenshot::MetAJourEtat()
{
    for (int i = 0; i < m_categories.GetItemCount(); ++i) {
        LVITEM item{};
        // With only LVIF_IMAGE in the mask, SetItem leaves the row's text and its element pointer
        // alone.
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        item.iImage = IsComplete(m_copie, GetCategorie(i)) ? 0 : 1;
        m_categories.SetItem(&item);
    }
    const int categorie = GetCategorie(LigneCategorie());
    for (int i = 0; i < m_elements.GetItemCount(); ++i) {
        LVITEM item{};
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        auto* e = reinterpret_cast<NCGammeElement*>(m_elements.GetItemData(i));
        item.iImage = IsCaptureElement(categorie, e) ? 0 : 1;
        m_elements.SetItem(&item);
    }
    GetDlgItem(IDC_CAPTURER)->EnableWindow(m_nMode != 2);
    // The button's text depends on IsToutCapture: message 17 once the wanted pictures are all
    // there, message 2 until then.
    SetDlgItemText(IDC_TERMINER,
                   GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, IsToutCapture() ? 17 : 2));
}

void CXmlWizardScreenshot::MetAJourNom()
{
    if (m_nMode == 1) {
        // The name shown is also the one Capture writes to, so it must be worked out again
        // whenever the selection changes. Viewing mode shows the recorded path instead and leaves
        // m_sEnAttente as it was.
        m_sEnAttente = GetNomNouvelleCapture();
        SetDlgItemText(IDC_FICHIER, m_sEnAttente);
    } else {
        SetDlgItemText(IDC_FICHIER, GetFichierCapture());
    }
}

void CXmlWizardScreenshot::MetAJour()
{
    MetAJourEtat();
    MetAJourApercu();
    // Last, because MetAJourApercu can put the recorded path in the same field; in capture mode
    // the pending name has to replace it.
    MetAJourNom();
}

bool CXmlWizardScreenshot::IsToutCapture()
{
    CXmlWizardCapture* page = m_pWizard->GetPageCapture();
    const bool voulues[] = {page->IsMachine(), page->IsBride(), page->IsBrut(), page->IsUsinage(), page->IsModele()};
    bool une = false;
    for (size_t i = 0; i < std::size(CATEGORIES); ++i) {
        const int code = CATEGORIES[i].code;
        if (!voulues[i]) continue;
        // A wanted kind with no entry in the store is passed over and does not hold up the result.
        // The machine has no list, so its flag stands in for the count.
        const bool avecImages = code == MACHINE ? m_copie.m_bImageMachine : Liste(m_copie, code)->GetNombre() > 0;
        if (!avecImages) continue;
        if (!IsComplete(m_copie, code)) return false;
        une = true;
    }
    // False when no wanted kind had an entry, so an empty selection does not count as finished.
    // For example, a captured machine and two stocks with one picture between them give false; the
    // second stock picture makes it true.
    return une;
}

CString CXmlWizardScreenshot::GetNomNouvelleCapture()
{
    const Categorie* c = Trouve(GetCategorie(LigneCategorie()));
    const int ligne = LigneElement();
    if (!c || ligne < 0 || !UtilisateurCourant) return CString();
    const CString libelle = m_elements.GetItemText(ligne, 0);
    const int point = libelle.ReverseFind('.');
    // Cuts at the last dot only: "Bloc.v2.stk" gives "Bloc.v2", and a label without a dot is used
    // whole. A stock then becomes "Bloc.v2_rgh" in the user's folder for stocks.
    const CString base = point < 0 ? libelle : libelle.Left(point);
    CString chemin = UtilisateurCourant->GetCheminComplet(c->dossier, base + c->suffixe);
    // Counted in the copy, so that captures made since the dialog opened are seen too.
    const int n = m_copie.CompteUtilisations(chemin + ".jpg");
    // A number is added only when the name is both used in the copy and present on disk: with one
    // use, "Bloc_rgh" becomes "Bloc_rgh_2". A file no entry uses has its name taken again.
    if (n != 0 && NCFileSystem(true).Existe(chemin + ".jpg")) {
        CString suite;
        suite.Format("_%d", n + 1);
        chemin += suite;
    }
    if (!chemin.IsEmpty()) chemin += ".jpg";
    return chemin;
}

CString CXmlWizardScreenshot::GetFichierCapture()
{
    const int categorie = GetCategorie(LigneCategorie());
    if (categorie == AUCUNE) return CString();
    if (categorie == MACHINE) return m_copie.GetImageMachine();
    auto* liste = Liste(m_copie, categorie);
    const int k = IndiceSelectionne();
    // An entry never captured, no selection or an index past the list all lead to an empty path or
    // the entry's own stored one, without touching memory beyond the list.
    return liste && k >= 0 && UINT(k) < liste->GetNombre() ? liste->Element(UINT(k))->chemin : CString();
}

bool CXmlWizardScreenshot::ChargeApercu() { return MontreImage(m_image, GetFichierCapture()); }

bool CXmlWizardScreenshot::Capture()
{
    if (m_sEnAttente.IsEmpty() || !m_pApercu || !m_pApercu->GetSafeHwnd()) return false;
    const CString dossier = NCFileSystem::GetRepertoire(m_sEnAttente);
    NCFileSystem fs(true);
    // The user's folder for this kind may not exist yet, so it is created before the picture is
    // written.
    if (!dossier.IsEmpty() && !fs.IsRepertoire(dossier)) CreeRepertoire(dossier);
    // OnCapturer records the path only if this returns true.
    return EnregistreImageFenetre(*m_pApercu, m_sEnAttente);
}

// Changes only m_copie, at the entry of the selected kind and element. An empty path clears the
// entry, which is how OnInitialiseSelection uses it.
void CXmlWizardScreenshot::AffecteImage(const CString& chemin)
{
    const int categorie = GetCategorie(LigneCategorie());
    switch (categorie) {
    case MACHINE: m_copie.SetImageMachine(chemin); break;
    case BRIDE: m_copie.SetImageBride(IndiceSelectionne(), chemin); break;
    case BRUT: m_copie.SetImageBrut(IndiceSelectionne(), chemin); break;
    case USINAGE: m_copie.SetImageUsinage(IndiceSelectionne(), chemin); break;
    case MODELE: m_copie.SetImageModele(IndiceSelectionne(), chemin); break;
    default: break;
    }
}

void CXmlWizardScreenshot::AppliqueFond(bool blanc)
{
    if (blanc)
        NCFondApercu::Blanc();
    else
        m_pWizard->RestaureFond();
}

void CXmlWizardScreenshot::MetAJourApercu()
{
    // The background is set before the preview window is rebuilt and drawn, so the new view takes
    // the colour of the check box.
    AppliqueFond(IsDlgButtonChecked(IDC_FOND_BLANC) == BST_CHECKED);
    if (m_nMode != 1 || !m_pApercu || !m_pApercu->GetSafeHwnd()) {
        ChargeApercu();
        SetDlgItemText(IDC_FICHIER, GetFichierCapture());
        return;
    }
    const int categorie = GetCategorie(LigneCategorie());
    // The window class depends on the kind, so the window is rebuilt before the casts below. It
    // may come out null if creation fails, hence the second test of m_pApercu.
    CreeFenetreApercu(categorie);
    NCGammeElement* element = ElementSelectionne();
    if (!element || !m_pApercu) return;
    if (categorie == MACHINE) {
        auto* machine = dynamic_cast<NCGammeMachine*>(element);
        auto* fenetre = dynamic_cast<NCMachineGLWnd*>(m_pApercu.get());
        if (!machine || !fenetre) return;
        fenetre->SetMachine(machine->GetMachineMove());
        fenetre->RedessineOmbre();
        fenetre->VueIsometrique();
        return;
    }
    NCObjetGraphique* objet = ObjetAffiche(element);
    if (!objet) return;
    // The preview draws what view 0 shows: an object hidden there is shown for the while.
    if (!objet->IsAffiche(0)) {
        *m_allumes.AjouteElement() = element;
        // The element was noted in m_allumes first, so that RestaureAffichage can hide it again on
        // closing. An object already visible is not noted and stays visible.
        objet->SetAffiche(0, true);
    }
    // Stocks and fixtures go to the object-set window and parts to the single-object one,
    // following the choice made in CreeFenetreApercu.
    if (auto* ensemble = dynamic_cast<NCObjetSetGLWnd*>(m_pApercu.get())) {
        ensemble->SetObjetSet(dynamic_cast<NCObjetSet*>(objet));
        ensemble->AfficheOmbre();
        ensemble->VueIsometrique();
    } else if (auto* seul = dynamic_cast<NCObjetGraphiqueGLWnd*>(m_pApercu.get())) {
        seul->SetObjet(dynamic_cast<NCObjet*>(objet));
        seul->AfficheType2();
        seul->VueIsometrique();
    }
}

void CXmlWizardScreenshot::CreeFenetreApercu(int categorie)
{
    // The old window goes before the new one is created, as both use the same identifier and
    // rectangle.
    if (m_pApercu && m_pApercu->GetSafeHwnd()) m_pApercu->DestroyWindow();
    m_pApercu.reset();
    // Any kind other than machine and model, no selection included, gets the object-set window.
    // The window is created visible, which suits its one caller here, as MetAJourApercu reaches it
    // only in capture mode.
    if (categorie == MACHINE)
        m_pApercu = std::make_unique<NCMachineGLWnd>();
    else if (categorie == MODELE)
        m_pApercu = std::make_unique<NCObjetGraphiqueGLWnd>();
    else
        m_pApercu = std::make_unique<NCObjetSetGLWnd>();
    if (m_pApercu->Create(nullptr, "Vue OpenGl", WS_CHILD | WS_VISIBLE, m_rectApercu, this, IDC_APERCU + 1000))
        AppliqueProfil(*m_pApercu);
    else
        m_pApercu.reset();
}

void CXmlWizardScreenshot::OnCapturer()
{
    const int ligneElement = LigneElement();
    if (ligneElement < 0) {
        AfxMessageBox(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                                 MsgRapportGamme::CHOISISSEZ_ABORD_ELEMENT_CAPTURER),
                      MB_OK);
        return;
    }
    // The store gets the path only once the picture is written, so a failed capture leaves the
    // entry as it was.
    if (Capture()) AffecteImage(m_sEnAttente);
    const int ligneCategorie = LigneCategorie();
    if (ligneCategorie == m_categories.GetItemCount() - 1 && ligneElement == m_elements.GetItemCount() - 1) {
        // The last picture: the selection stays and the preview is not drawn again.
        MetAJourEtat();
        MetAJourNom();
        return;
    }
    // With three elements, a capture on row 1 moves to row 2; a capture on row 2 moves to the next
    // kind and its first element. A next kind without elements leaves nothing selected.
    if (ligneElement + 1 < m_elements.GetItemCount()) {
        SelectionneLigne(m_elements, ligneElement + 1);
    } else {
        SelectionneLigne(m_categories, ligneCategorie + 1);
        // Selecting the kind from code sends no click, so its elements are listed here rather than
        // by OnClicCategorie.
        ListeElements(ligneCategorie + 1);
        if (m_elements.GetItemCount() > 0) SelectionneLigne(m_elements, 0);
    }
    MetAJour();
}

void CXmlWizardScreenshot::OnInitialiseSelection()
{
    // Read before AffecteImage clears the entry, since the path is needed to delete the file.
    const CString fichier = GetFichierCapture();
    NCFileSystem fs(true);
    if (!fichier.IsEmpty() && fs.Existe(fichier)) fs.SupprimeFichier(fichier);
    AffecteImage(CString());
    m_sEnAttente.Empty();
    MetAJour();
}

void CXmlWizardScreenshot::OnTerminer()
{
    // m_pImages is null until Ouvre has run; from then on this assignment is what hands the
    // captures to the wizard.
    if (m_pImages) *m_pImages = m_copie;
    RestaureAffichage();
    // The wizard is enabled before this dialog is hidden: Windows cannot activate a disabled owner
    // and would bring another window forward.
    m_pWizard->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
}

void CXmlWizardScreenshot::OnAnnuler()
{
    RestaureAffichage();
    m_pWizard->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    // The wizard's store is left as Ouvre found it; the next Ouvre fills the copy again.
    m_copie.Vide();
}

void CXmlWizardScreenshot::RestaureAffichage()
{
    // Works from the elements rather than from their objects, so the plan must still hold them
    // when the dialog closes.
    for (UINT i = 0; i < m_allumes.GetNombre(); ++i)
        if (NCObjetGraphique* objet = ObjetAffiche(*m_allumes.Element(i))) objet->SetAffiche(0, false);
    // Emptied so that the next closing does not hide objects that have since been made visible
    // elsewhere.
    m_allumes.Vide();
}
