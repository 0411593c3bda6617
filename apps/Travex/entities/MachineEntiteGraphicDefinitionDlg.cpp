/*
 * Edits one element of a set: its kind, its colour and, for a box or a cylinder, its geometry. The
 * element is found by its index in the set, then handed to the page of its type, which copies the
 * geometry into its fields and writes it back when edited. After a rebuild the page sends
 * WM_ELEMENT_RECONSTRUIT to its parent, which puts the colour back on the element, refreshes its
 * list row and redraws the view. SetEntite has to come before SetElement, and SetElement before
 * MontrePageType, since each uses what the one before it stored.
 */
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"

#include "apps/Travex/entities/OutilsPages.h"
#include <cmath>

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/MachineEntiteGraphicDlg.h"
#include "apps/Travex/entities/MachineEntiteModeleDlg.h"
#include "core/colours/NCCouleur.h"
#include "platform/ui/CWinApp.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteCubeDlg, NCPreTranslateDialog)
ON_CONTROL_RANGE(EN_KILLFOCUS, MachineEntiteCubeDlg::IDC_XMIN, MachineEntiteCubeDlg::IDC_ZMAX, OnQuitteChamp)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(MachineEntiteCylindreDlg, NCPreTranslateDialog)
ON_CONTROL_RANGE(EN_KILLFOCUS, MachineEntiteCylindreDlg::IDC_PX, MachineEntiteCylindreDlg::IDC_RMAX, OnQuitteChamp)
ON_COMMAND_RANGE(MachineEntiteCylindreDlg::IDC_AXE_X, MachineEntiteCylindreDlg::IDC_AXE_Z, OnAxe)
ON_BN_CLICKED(MachineEntiteCylindreDlg::IDC_NORMER, OnNormer)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(MachineEntiteGraphicDefinitionDlg, NCPreTranslateDialog)
ON_BN_CLICKED(MachineEntiteGraphicDefinitionDlg::IDC_BOITE, OnCube)
ON_BN_CLICKED(MachineEntiteGraphicDefinitionDlg::IDC_CYLINDRE, OnCylindre)
ON_BN_CLICKED(MachineEntiteGraphicDefinitionDlg::IDC_MODELE, OnModele)
END_MESSAGE_MAP()

// ---- box ----

void MachineEntiteCubeDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_XMIN, m_min[0]);
    DDX_Text(pDX, IDC_YMIN, m_min[1]);
    DDX_Text(pDX, IDC_ZMIN, m_min[2]);
    DDX_Text(pDX, IDC_XMAX, m_max[0]);
    DDX_Text(pDX, IDC_YMAX, m_max[1]);
    DDX_Text(pDX, IDC_ZMAX, m_max[2]);
}

BOOL MachineEntiteCubeDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    EcritTextes(
        *this,
        {{1187, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_BOITE, MsgDefinitionElement::X_MIN},
         {1155, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_BOITE, MsgDefinitionElement::Y_MIN},
         {1157, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_BOITE, MsgDefinitionElement::Z_MIN},
         {1159, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_BOITE, MsgDefinitionElement::X_MAX},
         {1161, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_BOITE, MsgDefinitionElement::Y_MAX},
         {1163, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_BOITE, MsgDefinitionElement::Z_MAX}});
    return TRUE;
}

void MachineEntiteCubeDlg::AfficheElement()
{
    if (!m_pElement) return;
    NCVecteur3D a, b;
    m_pElement->GetBoite(a, b);
    // The corners go through arrays because each field is bound to one float of m_min or m_max.
    const float mins[3] = {a.x, a.y, a.z}, maxs[3] = {b.x, b.y, b.z};
    for (int i = 0; i < 3; ++i) {
        m_min[i] = mins[i];
        m_max[i] = maxs[i];
    }
    // The page can be filled before its window exists; the controls are then left alone.
    if (GetSafeHwnd()) UpdateData(FALSE);
}

// Reads the fields, sets the box and rebuilds the geometry from it, in that order. The parent is
// told last, so that it colours and redraws the new geometry and not the old one.
void MachineEntiteCubeDlg::AppliqueElement()
{
    if (!m_pElement) return;
    m_pElement->SetModifie(true);
    UpdateData(TRUE);
    m_pElement->SetBoite(NCVecteur3D(m_min[0], m_min[1], m_min[2]), NCVecteur3D(m_max[0], m_max[1], m_max[2]));
    m_pElement->ConstruireGeometrie(1, CString(), true);
    // The page does not know its parent's class, so the news goes as a message; the definition
    // page answers it in its WindowProc.
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_ELEMENT_RECONSTRUIT);
}

// ---- cylinder ----

void MachineEntiteCylindreDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PX, m_position[0]);
    DDX_Text(pDX, IDC_PY, m_position[1]);
    DDX_Text(pDX, IDC_PZ, m_position[2]);
    DDX_Text(pDX, IDC_DX, m_direction[0]);
    DDX_Text(pDX, IDC_DY, m_direction[1]);
    DDX_Text(pDX, IDC_DZ, m_direction[2]);
    DDX_Text(pDX, IDC_HMIN, m_fHMin);
    DDX_Text(pDX, IDC_HMAX, m_fHMax);
    DDX_Text(pDX, IDC_RMIN, m_fRMin);
    DDX_Text(pDX, IDC_RMAX, m_fRMax);
}

BOOL MachineEntiteCylindreDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    EcritTextes(
        *this,
        {{1164, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE,
          MsgDefinitionElement::ORIGINE},
         {1252, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE, MsgDefinitionElement::X},
         {1253, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE, MsgDefinitionElement::Y},
         {1254, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE, MsgDefinitionElement::Z},
         {1159, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE, MsgDefinitionElement::AXE},
         {IDC_AXE_X, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE,
          MsgDefinitionElement::AXE_X},
         {IDC_AXE_Y, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE,
          MsgDefinitionElement::AXE_Y},
         {IDC_AXE_Z, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE,
          MsgDefinitionElement::AXE_Z},
         {1165, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE, MsgDefinitionElement::H_MIN},
         {1169, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE, MsgDefinitionElement::H_MAX},
         {1172, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE, MsgDefinitionElement::R_MIN},
         {1173, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE, MsgDefinitionElement::R_MAX},
         {IDC_NORMER, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_CYLINDRE,
          MsgDefinitionElement::NORMER}});
    return TRUE;
}

void MachineEntiteCylindreDlg::AfficheElement()
{
    if (!m_pElement) return;
    NCVecteur3D p, d;
    // The heights and radii are written straight into the bound members; position and direction
    // come as vectors and are copied one coordinate at a time.
    m_pElement->GetParametres(p, d, m_fHMin, m_fHMax, m_fRMin, m_fRMax);
    const float ps[3] = {p.x, p.y, p.z}, ds[3] = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i) {
        m_position[i] = ps[i];
        m_direction[i] = ds[i];
    }
    if (GetSafeHwnd()) UpdateData(FALSE);
}

void MachineEntiteCylindreDlg::AppliqueElement()
{
    if (!m_pElement) return;
    m_pElement->SetModifie(true);
    // The ten fields are read together, so leaving one of them also applies what stands in the
    // others.
    UpdateData(TRUE);
    m_pElement->SetCylindre(NCVecteur3D(m_position[0], m_position[1], m_position[2]),
                            NCVecteur3D(m_direction[0], m_direction[1], m_direction[2]), m_fHMin, m_fHMax, m_fRMin,
                            m_fRMax);
    m_pElement->ConstruireGeometrie(1, CString(), true);
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_ELEMENT_RECONSTRUIT);
}

void MachineEntiteCylindreDlg::OnAxe(UINT nID)
{
    // Takes in what was typed in the other fields, which the write to the controls below would
    // otherwise replace with older values.
    UpdateData(TRUE);
    // The three axis ids follow each other, so the difference gives the coordinate: for IDC_AXE_Y,
    // 1178 - 1177 = 1 and the direction becomes (0, 1, 0).
    for (int i = 0; i < 3; ++i) m_direction[i] = int(nID - IDC_AXE_X) == i ? 1.0f : 0.0f;
    // Must come before AppliqueElement, which reads the fields again and would bring the old
    // direction back.
    UpdateData(FALSE);
    AppliqueElement();
}

// Scales the direction to length 1 in the fields: (3, 0, 4) has length 5 and becomes (0.6, 0,
// 0.8). The element takes the new values at the next AppliqueElement.
void MachineEntiteCylindreDlg::OnNormer()
{
    UpdateData(TRUE);
    const float n =
        std::sqrt(m_direction[0] * m_direction[0] + m_direction[1] * m_direction[1] + m_direction[2] * m_direction[2]);
    // A zero direction has no length to divide by and stays as typed.
    if (n > 0)
        for (float& v : m_direction) v /= n;
    UpdateData(FALSE);
}

// ---- definition ----

MachineEntiteGraphicDefinitionDlg::MachineEntiteGraphicDefinitionDlg(MachineEntiteGraphicDlg* liste)
    : NCPreTranslateDialog(IDD), m_pListe(liste), m_boutonCouleur(true, true),
      m_pModele(std::make_unique<MachineEntiteModeleDlg>(this))
{
}

MachineEntiteGraphicDefinitionDlg::~MachineEntiteGraphicDefinitionDlg()
{
    // The pages' windows go here, while the page objects still exist. The handle test covers a
    // dialog whose own window, and so its pages, was never created.
    for (CWnd* page : std::initializer_list<CWnd*>{&m_boite, &m_cylindre, m_pModele.get()})
        if (page->GetSafeHwnd()) page->DestroyWindow();
}

void MachineEntiteGraphicDefinitionDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
}

BOOL MachineEntiteGraphicDefinitionDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    m_boutonBoite.AttacheBitmap(IDC_BOITE, this, 155);
    m_boutonCylindre.AttacheBitmap(IDC_CYLINDRE, this, 154);
    m_boutonModele.AttacheBitmap(IDC_MODELE, this, 153);
    EcritTextes(*this, {{IDC_BOITE, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
                         MsgDefinitionElement::BOITE},
                        {IDC_CYLINDRE, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
                         MsgDefinitionElement::CYLINDRE},
                        {IDC_MODELE, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
                         MsgDefinitionElement::MODELE}});
    m_boutonCouleur.Attache(IDC_COULEUR, this);
    CRect r;
    // The frame control marks the place of the pages. Its rectangle comes in screen coordinates,
    // while MoveWindow on a child expects the parent's client coordinates.
    GetDlgItem(IDC_CADRE)->GetWindowRect(&r);
    ScreenToClient(&r);
    // This dialog has to be the parent, as the box and cylinder pages report a rebuild to
    // GetParent().
    m_boite.Create(MachineEntiteCubeDlg::IDD, this);
    m_cylindre.Create(MachineEntiteCylindreDlg::IDD, this);
    m_pModele->Create(MachineEntiteModeleDlg::IDD, this);
    // The three pages lie on the same rectangle; MontrePageType later leaves one of them visible.
    for (CWnd* page : std::initializer_list<CWnd*>{&m_boite, &m_cylindre, m_pModele.get()}) {
        page->MoveWindow(&r);
        page->ShowWindow(SW_SHOW);
    }
    return TRUE;
}

// Aims at the first element of the set, or at none (-1) when the set is empty. The element pointer
// itself is looked up by the next SetElement or AfficheElement; without a set it is cleared at
// once.
void MachineEntiteGraphicDefinitionDlg::SetEntite(NCObjetSet* ensemble)
{
    m_pEnsemble = ensemble;
    if (ensemble)
        m_nIndice = ensemble->GetNbElements() > 0 ? 0 : -1;
    else
        m_pElement = nullptr;
}

void MachineEntiteGraphicDefinitionDlg::SetElement(int indice)
{
    m_nIndice = indice;
    AfficheElement();
}

// Looks the element up again from its set and index and takes its colour as the current one.
// OnCube and OnCylindre rely on this: the colour read here is the one they put back after building
// new geometry.
void MachineEntiteGraphicDefinitionDlg::AfficheElement()
{
    m_pElement = m_pEnsemble && m_nIndice >= 0 ? m_pEnsemble->GetElement(m_nIndice) : nullptr;
    if (!m_pElement) return;
    m_couleur = m_pElement->GetCouleur(0).GetCouleurBase();
    if (m_boutonCouleur.GetSafeHwnd()) {
        m_boutonCouleur.SetCouleurMateriau(m_couleur);
        m_boutonCouleur.Invalidate();
    }
}

void MachineEntiteGraphicDefinitionDlg::MontrePageType()
{
    if (!m_pElement || !GetSafeHwnd()) return;
    const unsigned type = m_pElement->GetType();
    // Types 1, 2 and 3 have a page here; for another type the pages and the buttons stay as they
    // were.
    if (type < 1 || type > 3) return;
    m_boite.ShowWindow(type == 1 ? SW_SHOW : SW_HIDE);
    m_cylindre.ShowWindow(type == 2 ? SW_SHOW : SW_HIDE);
    m_pModele->ShowWindow(type == 3 ? SW_SHOW : SW_HIDE);
    CocheControle(*this, IDC_BOITE, type == 1);
    CocheControle(*this, IDC_CYLINDRE, type == 2);
    CocheControle(*this, IDC_MODELE, type == 3);
    // The page gets the element before it is asked to show it, since its AfficheElement reads
    // through the pointer that SetElement stored.
    if (type == 1) {
        m_boite.SetElement(m_pElement);
        m_boite.AfficheElement();
    } else if (type == 2) {
        m_cylindre.SetElement(m_pElement);
        m_cylindre.AfficheElement();
    } else {
        m_pModele->SetElement(m_pElement);
        m_pModele->AfficheElement();
    }
    // ShowWindow sends this message only when the visibility changes. Sending it by hand also
    // reaches the model page when one model element follows another and the page stays visible.
    m_pModele->SendMessage(WM_SHOWWINDOW, type == 3 ? TRUE : FALSE);
    Invalidate();
}

// Common end of a change of kind; the callers have checked that m_pElement is not null. The list
// row is rewritten because its picture depends on the type.
void MachineEntiteGraphicDefinitionDlg::FinType()
{
    MontrePageType();
    if (m_pListe) m_pListe->RafraichitElementCourant();
    m_pElement->SetModifie(true);
    RedessineVue();
}

void MachineEntiteGraphicDefinitionDlg::OnCube()
{
    AfficheElement();
    // An element that is already a box is left alone, so a second click does not reset its
    // dimensions.
    if (!m_pElement || m_pElement->GetType() == NCObjetElement::TYPE_BOITE) return;
    // A box of 100 on each side, centred on the origin.
    m_pElement->SetBoite(NCVecteur3D(-50, -50, -50), NCVecteur3D(50, 50, 50));
    m_pElement->SetPosition(NCRepere3D());
    m_pElement->ConstruireGeometrie(1, CString(), true);
    // Comes after ConstruireGeometrie so that the newly built geometry receives the element's
    // colour.
    AppliqueCouleur();
    FinType();
}

void MachineEntiteGraphicDefinitionDlg::OnCylindre()
{
    AfficheElement();
    if (!m_pElement || m_pElement->GetType() == NCObjetElement::TYPE_CYLINDRE) return;
    // The axis runs along Z from height -50 to 50 with radii 0 to 50, so the cylinder fills the
    // same 100 by 100 by 100 space as the default box.
    m_pElement->SetCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), -50, 50, 0, 50);
    m_pElement->SetPosition(NCRepere3D());
    m_pElement->ConstruireGeometrie(1, CString(), true);
    AppliqueCouleur();
    FinType();
}

// Changes the placement and the type only: no geometry is built and no colour applied here.
// FinType then brings up the model page for the element.
void MachineEntiteGraphicDefinitionDlg::OnModele()
{
    AfficheElement();
    if (!m_pElement || m_pElement->GetType() == NCObjetElement::TYPE_PIECE) return;
    m_pElement->SetPosition(NCRepere3D());
    m_pElement->SetType(NCObjetElement::TYPE_PIECE);
    FinType();
}

// Changes the current colour and its button but not the element, which receives m_couleur through
// AppliqueCouleur.
void MachineEntiteGraphicDefinitionDlg::SetCouleurBouton(const NCCouleurBase& couleur)
{
    m_couleur = couleur;
    if (m_boutonCouleur.GetSafeHwnd()) {
        m_boutonCouleur.SetCouleurMateriau(couleur);
        m_boutonCouleur.Invalidate();
    }
}

void MachineEntiteGraphicDefinitionDlg::AppliqueCouleur()
{
    if (!m_pElement) return;
    CWaitCursor attente;
    // m_couleur is only the base colour, so a full NCCouleur is made around it for the element.
    NCCouleur couleur;
    couleur.SetCouleurBase(m_couleur);
    m_pElement->SetCouleur(couleur);
    if (m_pListe) m_pListe->RafraichitElementCourant();
    RedessineVue();
}

LRESULT MachineEntiteGraphicDefinitionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The button puts its control id in wParam; a colour message from another control goes on to
    // the base class.
    if ((message == NCColorButton::MSG_COULEUR_CHOISIE || message == NCColorButton::MSG_MATERIAU_CHANGE) &&
        wParam == IDC_COULEUR) {
        // A picked colour comes as a plain value in lParam, so the other arguments are fixed here.
        // A changed material comes as a pointer to a whole NCCouleurBase and is copied; with a
        // null pointer the current colour is simply applied again.
        if (message == NCColorButton::MSG_COULEUR_CHOISIE)
            m_couleur.Set(unsigned(lParam), 0.7f, 0.5f, 0.3f, 50.0f);
        else if (lParam)
            m_couleur = *reinterpret_cast<const NCCouleurBase*>(lParam);
        AppliqueCouleur();
        // Marked here and not in AppliqueCouleur, which also runs after a rebuild, when the box or
        // cylinder page has already marked the element.
        if (m_pElement) m_pElement->SetModifie(true);
        return 0;
    }
    // A sub-page has built new geometry: it gets the current colour, and the list row and the view
    // are refreshed along with it.
    if (message == WM_ELEMENT_RECONSTRUIT) {
        AppliqueCouleur();
        return 1;
    }
    return NCPreTranslateDialog::WindowProc(message, wParam, lParam);
}

} // namespace travex
