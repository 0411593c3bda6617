/*
 * Chooses the model file of an element, from the machine's folder or from elsewhere, and sets its
 * tolerance, layers, unit and reference plane. AfficheElement fills the page from the element with
 * m_bChargement set, which silences Notifie and keeps Charge from reading the file again. After a
 * user's choice, Charge reads the file and adapts the controls, Applique passes on the layers and
 * tolerance and builds the geometry, and Notifie tells the host page. m_nLigneLocale says where
 * the name comes from: a row of the folder list, or -1 for the text field.
 */
#include "apps/Travex/entities/MachineEntiteModeleDlg.h"

#include <cmath>
#include <cstdlib>

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "core/preferences/NCPreferenceLib.h"
#include "core/preferences/NCTolDefautLib.h"
#include "geometry/models/entities/NCCplane.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/CrochetsApplication.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteModeleDlg, NCPreTranslateDialog)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(MachineEntiteModeleDlg::IDC_PARCOURIR, OnParcourir)
ON_EN_KILLFOCUS(MachineEntiteModeleDlg::IDC_FICHIER, OnQuitteFichier)
ON_CBN_SELCHANGE(MachineEntiteModeleDlg::IDC_FICHIERS, OnChangeFichier)
ON_BN_CLICKED(MachineEntiteModeleDlg::IDC_APPLIQUER, OnAppliquer)
ON_EN_KILLFOCUS(MachineEntiteModeleDlg::IDC_TOLERANCE, OnQuitteTolerance)
ON_CBN_SELCHANGE(MachineEntiteModeleDlg::IDC_UNITE, OnChangeUnite)
ON_LBN_SELCHANGE(MachineEntiteModeleDlg::IDC_REPERES, OnChangeRepere)
ON_BN_CLICKED(MachineEntiteModeleDlg::IDC_SANS_REPERE, OnSansRepere)
ON_BN_CLICKED(MachineEntiteModeleDlg::IDC_LOCAL, OnLocal)
ON_BN_CLICKED(MachineEntiteModeleDlg::IDC_AUTRE, OnAutre)
END_MESSAGE_MAP()

namespace {

// The position in this table is the scale code given to SetEchelle and read from GetEchelle, so
// the order must not change: "INCH->MM" is code 1.
const char* const UNITES[4] = {"MM->MM", "INCH->MM", "M->MM", "MM->M"};

// The format code that a file name's extension gives (0 for none).
int FormatDuNom(const CString& nom)
{
    NCModel modele;
    modele.SetNomFichier(nom);
    int format = 0;
    return modele.GetFormatDepuisExtension(format) ? format : 0;
}

// For these format codes Charge disables the planes, the layers, the tolerance and the Apply
// button, and applies the model at once.
bool IsFacettes(int f) { return f == 8 || f == 9 || f == 10 || f == 15; }

// The entity dialog that holds the page is expanded.
bool HoteDeploye(CWnd* page)
{
    // The page may sit several windows deep, so the parents are climbed up to the first expanding
    // dialog; if there is none, the page counts as not expanded.
    for (CWnd* w = page ? page->GetParent() : nullptr; w; w = w->GetParent())
        if (auto* d = dynamic_cast<CExpandingDialog*>(w)) return d->GetEtat() == CExpandingDialog::ETAT_DEPLOYE;
    return false;
}

// The limits come from the current preferences, with 0.001 and 10 standing in when there are none.
float ToleranceMin()
{
    return PreferencesCourantes && PreferencesCourantes->GetTolDefaut()
               ? PreferencesCourantes->GetTolDefaut()->GetToleranceMin()
               : 0.001f;
}
float ToleranceMax()
{
    return PreferencesCourantes && PreferencesCourantes->GetTolDefaut()
               ? PreferencesCourantes->GetTolDefaut()->GetToleranceMax()
               : 10.0f;
}

} // namespace

MachineEntiteModeleDlg::MachineEntiteModeleDlg(MachineEntiteGraphicDefinitionDlg* hote)
    : NCPreTranslateDialog(IDD), m_pHote(hote)
{
}

void MachineEntiteModeleDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FICHIER, m_fichier);
    DDX_Text(pDX, IDC_TOLERANCE, m_fTolerance);
    DDX_Check(pDX, IDC_SANS_REPERE, m_bSansRepere);
}

BOOL MachineEntiteModeleDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    // The controls are attached before the texts and the unit rows are written, because
    // m_unite.AddString needs its window.
    m_fichiers.SubclassDlgItem(IDC_FICHIERS, this);
    m_unite.SubclassDlgItem(IDC_UNITE, this);
    m_reperes.SubclassDlgItem(IDC_REPERES, this);
    m_couches.SubclassDlgItem(IDC_COUCHES, this);
    m_parcourir.AttacheBitmap(IDC_PARCOURIR, this, 264);
    EcritTextes(
        *this,
        {{1147, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
          MsgDefinitionElement::FICHIER_MODELE},
         {IDC_LOCAL, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
          MsgDefinitionElement::DOSSIER_MACHINE},
         {IDC_AUTRE, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
          MsgDefinitionElement::AILLEURS},
         {1144, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE, MsgDefinitionElement::ECHELLE},
         {1150, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE, MsgDefinitionElement::UNITE},
         {1151, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
          MsgDefinitionElement::FACETTISATION},
         {IDC_APPLIQUER, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
          MsgDefinitionElement::APPLIQUER},
         {IDC_PARCOURIR, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
          MsgDefinitionElement::PARCOURIR},
         {IDC_SANS_REPERE, 2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
          MsgDefinitionElement::SANS_PLAN_REFERENCE}});
    for (const char* u : UNITES) m_unite.AddString(u);
    m_unite.SetCurSel(0);
    return TRUE;
}

// While m_bActif is false, AfficheElement, Charge, Applique and the reference plane handlers do
// nothing, so a hidden or folded page does not load models.
void MachineEntiteModeleDlg::OnShowWindow(BOOL bShow, UINT) { m_bActif = bShow && HoteDeploye(this); }

void MachineEntiteModeleDlg::Notifie()
{
    if (m_bChargement || !m_pElement) return;
    m_pElement->SetModifie(true);
    // SendMessage returns once the host has handled the message, so the host has reacted before
    // the caller goes on.
    if (m_pHote) m_pHote->SendMessage(WM_ELEMENT_RECONSTRUIT);
}

// Lists the files of the folder whose extension gives a known format. Rows hold paths relative to
// m_dossier, because AfficheElement and ChangeFichierLocal get the full path back as m_dossier +
// row text. If no file qualifies, a single row says so.
void MachineEntiteModeleDlg::RemplitFichiers()
{
    m_fichiers.ResetContent();
    NCFileSystem fs;
    int ajoutes = 0;
    if (!m_dossier.IsEmpty()) {
        CStringList* liste = fs.ListeFichiers(m_dossier + "*.*", 128, true);
        for (POSITION p = liste ? liste->GetHeadPosition() : nullptr; p;) {
            const CString chemin = liste->GetNext(p);
            if (FormatDuNom(chemin) == 0) continue;
            m_fichiers.AddString(NCFileSystem::GetCheminRelatif(chemin, m_dossier));
            ++ajoutes;
        }
        // The list returned belongs to the caller; deleting a null one does nothing.
        delete liste;
    }
    if (!ajoutes)
        m_fichiers.AddString(GetMessage(2, MsgDefinitionElement::GROUPE, MsgDefinitionElement::RUBRIQUE_MODELE,
                                        MsgDefinitionElement::AUCUN_FICHIER_MODELE));
}

void MachineEntiteModeleDlg::ModeLocal()
{
    CheckRadioButton(IDC_LOCAL, IDC_AUTRE, IDC_LOCAL);
    ActiveControle(*this, IDC_FICHIERS, true);
    ActiveControles(*this, {IDC_PARCOURIR, IDC_FICHIER}, false);
    // Emptying the field keeps Applique from taking a name left there from the other mode.
    m_fichier.Empty();
    RemplitFichiers();
    UpdateData(FALSE);
}

void MachineEntiteModeleDlg::ModeAutre()
{
    CheckRadioButton(IDC_LOCAL, IDC_AUTRE, IDC_AUTRE);
    ActiveControle(*this, IDC_FICHIERS, false);
    m_fichiers.ResetContent();
    ActiveControles(*this, {IDC_PARCOURIR, IDC_FICHIER}, true);
    m_fichier = m_pElement ? m_pElement->GetNomFichier() : CString();
    // With no local row, Applique takes the file name from the text field.
    m_nLigneLocale = -1;
    UpdateData(FALSE);
}

// Shows the element's file, looking for it first in the folder list and falling back to the free
// field. m_bChargement must be cleared on both ways out, or later edits would be ignored.
void MachineEntiteModeleDlg::AfficheElement()
{
    m_bChargement = true;
    m_bSansRepere = 0;
    if (!m_bActif || !m_pElement || !GetSafeHwnd()) {
        m_bChargement = false;
        return;
    }
    DocumentTravex* document = GetDocumentMachineCourant();
    m_dossier = document ? document->GetRepertoire() : CString();
    // Paths are joined by plain concatenation, so the folder is put in its normal form before the
    // list is filled.
    if (!m_dossier.IsEmpty()) NCFileSystem::NormaliseRepertoire(m_dossier);
    const CString nom = m_pElement->GetNomFichier();
    RemplitFichiers();
    bool local = true;
    if (!nom.IsEmpty()) {
        int trouve = -1;
        for (int r = 0; r < m_fichiers.GetCount() && trouve < 0; ++r) {
            CString texte;
            m_fichiers.GetLBText(r, texte);
            // Case is ignored, as Windows does for file names, so a name saved with other capitals
            // still finds its row.
            if ((m_dossier + texte).CompareNoCase(nom) == 0) trouve = r;
        }
        if (trouve < 0) {
            local = false;
            ModeAutre();
            m_fichier = nom;
        } else {
            ModeLocal();
            // The row is selected after ModeLocal, which refills the list and so loses the
            // selection.
            m_fichiers.SetCurSel(trouve);
        }
    } else {
        ModeLocal();
    }
    NCPiece* piece = m_pElement->GetPiece();
    m_fTolerance = piece ? piece->GetTolerance() : 1.0f;
    m_reperes.ResetContent();
    m_couches.ResetContent();
    // The plane index is noted before the loading steps and put back after them.
    const int plan = piece ? piece->GetIndicePlanReference() : 0;
    // Applique, which Charge may call, reads the fields back into the members; without this write
    // it would pick up the previous element's values.
    UpdateData(FALSE);
    if (!local) {
        if (FichierLisible(m_fichier))
            Charge();
        else
            DitFichierIllisible(m_fichier);
    } else {
        ChangeFichierLocal(true);
    }
    if (piece) {
        piece->SetPlanReference(plan);
        m_bSansRepere = piece->IsRepereParticulier() ? 1 : 0;
        m_unite.SetCurSel(piece->GetEchelle());
    }
    UpdateData(FALSE);
    m_bChargement = false;
}

// Brings the page into line with the element's file; a true result tells the handlers to call
// Notifie. While an element is being shown, the file is not read again and the controls are simply
// refilled.
bool MachineEntiteModeleDlg::Charge()
{
    if (!m_bActif || !m_pElement || m_pElement->GetNomFichier().IsEmpty()) return false;
    CWaitCursor attente;
    NCPiece* piece = m_pElement->GetPiece();
    if (!piece) return false;
    if (!m_bChargement && !FichierLisible(m_pElement->GetNomFichier()))
        DitFichierIllisible(m_pElement->GetNomFichier());
    if (!m_bChargement) piece->ChangeFichier(m_pElement->GetNomFichier(), 0);
    if (m_pHote) m_pHote->SetCouleurBouton(m_pElement->GetCouleur(0).GetCouleurBase());
    const int f = piece->GetFormat();
    if (f == 0) {
        m_reperes.ResetContent();
        m_couches.ResetContent();
    } else if ((f >= 1 && f <= 12) || (f >= 18 && f <= 20)) {
        RemplitCouches();
        RemplitReperes();
    }
    const bool facettes = IsFacettes(f);
    // Which controls make sense depends on the format code. For code 11 the layers and the Apply
    // button stay enabled while planes and tolerance are disabled; for code 19 it is the tolerance
    // and the button that stay.
    ActiveControle(*this, IDC_REPERES, !facettes && f != 11 && f != 18 && f != 19);
    ActiveControle(*this, IDC_COUCHES, !facettes && f != 19);
    ActiveControle(*this, IDC_TOLERANCE, !facettes && f != 11 && f != 18);
    ActiveControle(*this, IDC_SANS_REPERE, !facettes && f != 11 && f != 18 && f != 19);
    ActiveControle(*this, IDC_APPLIQUER, !facettes);
    // The faceted formats have their Apply button disabled, so their geometry is built from here.
    if (facettes || f == 19) Applique();
    return true;
}

// A model that does not read shows as two empty lists: the box names the file. The element
// keeps the name, so the machine saved still refers to the file once it is back.
void MachineEntiteModeleDlg::DitFichierIllisible(const CString& nom)
{
    BoiteMessageApplication(GetMessage(3, MsgErreursFichiers::GROUPE, MsgErreursFichiers::MODELE_ILLISIBLE, 0) + " " +
                                nom,
                            MB_OK | MB_ICONEXCLAMATION);
}

// Lists the layers the model uses, then selects those already chosen. Row texts are the layer
// numbers themselves, which Applique turns back into integers. The two lists obtained from the
// piece are deleted here.
void MachineEntiteModeleDlg::RemplitCouches()
{
    m_couches.ResetContent();
    NCPiece* piece = m_pElement ? m_pElement->GetPiece() : nullptr;
    if (!piece) return;
    if (NCListeTabFixe<int>* couches = piece->GetCouchesUtilisees()) {
        for (UINT i = 0; i < couches->GetNombre(); ++i) m_couches.AddString(TexteEntier(*couches->Element(i)));
        delete couches;
    }
    for (int r = 0; r < m_couches.GetCount(); ++r) m_couches.SetSel(r, FALSE);
    if (NCListeTabFixe<int>* choisies = piece->GetCouchesSelectionnees()) {
        for (UINT i = 0; i < choisies->GetNombre(); ++i) {
            // The search has to be exact: a prefix search for layer 1 could stop on layer 12. A
            // chosen layer that has no row is passed over.
            const int r = m_couches.FindStringExact(-1, TexteEntier(*choisies->Element(i)));
            if (r >= 0) m_couches.SetSel(r, TRUE);
        }
        delete choisies;
    }
}

void MachineEntiteModeleDlg::RemplitReperes()
{
    m_reperes.ResetContent();
    NCPiece* piece = m_pElement ? m_pElement->GetPiece() : nullptr;
    if (!piece) return;
    // Rows follow the order of the planes, so a row number is also the index given to
    // SetPlanReference.
    for (NCNoeudListeD<NCCplane>* n = piece->GetPlans().GetPremier(); n; n = n->Suivant())
        m_reperes.AddString(n->valeur.m_Nom);
    m_reperes.SetCurSel(piece->GetIndicePlanReference());
}

// Passes the file name, layers and tolerance to the element and builds its geometry. The build is
// skipped under m_bProgramme, when the folder row was set by the page itself and not by the user.
bool MachineEntiteModeleDlg::Applique()
{
    if (!m_bActif || !m_pElement) return false;
    CWaitCursor attente;
    UpdateData(TRUE);
    if (m_nLigneLocale < 0 && !m_fichier.IsEmpty()) m_pElement->SetNomFichier(m_fichier);
    NCPiece* piece = m_pElement->GetPiece();
    if (!piece) return false;
    // The selection is rebuilt from nothing, so a layer unticked in the list does not stay
    // selected in the piece.
    piece->DeselectionneCouches();
    for (int r = 0; r < m_couches.GetCount(); ++r)
        if (m_couches.GetSel(r)) {
            CString texte;
            m_couches.GetText(r, texte);
            piece->SelectionneCouche(std::atoi(texte));
        }
    if (!m_bProgramme) {
        // A tolerance within 0.001 of the present one counts as the same. From 0.1, a field at
        // 0.25 is set and built even during loading; a field at 0.1005 leaves 0.1, and the build
        // then takes place only outside loading.
        if (m_fTolerance > 0.001f && std::fabs(m_fTolerance - piece->GetTolerance()) > 0.001f) {
            piece->SetTolerance(m_fTolerance);
            m_pElement->ConstruireGeometrie(1, CString(), true);
        } else if (!m_bChargement) {
            m_pElement->ConstruireGeometrie(1, CString(), true);
        }
    }
    return true;
}

// Without preferences, for example, 25 becomes 10 and 0 becomes 0.001.
void MachineEntiteModeleDlg::BorneTolerance()
{
    if (m_fTolerance < ToleranceMin()) m_fTolerance = ToleranceMin();
    if (m_fTolerance > ToleranceMax()) m_fTolerance = ToleranceMax();
}

void MachineEntiteModeleDlg::OnParcourir()
{
    if (!m_pElement) return;
    CFileDialog dialogue(TRUE, nullptr, nullptr, 6, nullptr);
    // Only the address of the text is stored, so m_dossier must not change until the dialog
    // closes.
    dialogue.m_ofn.lpstrInitialDir = m_dossier;
    if (dialogue.DoModal() != IDOK) return;
    m_fichier = dialogue.GetPathName();
    // Charge reads the name from the element and not from the field, so it has to be stored there
    // first.
    m_pElement->SetNomFichier(m_fichier);
    m_bSansRepere = 0;
    UpdateData(FALSE);
    if (Charge()) Notifie();
}

void MachineEntiteModeleDlg::OnQuitteFichier()
{
    if (!m_pElement || m_bChargement) return;
    UpdateData(TRUE);
    CString nom = m_fichier;
    nom.TrimLeft();
    nom.TrimRight();
    if (nom.IsEmpty()) {
        // The element keeps its file: the field shows it again, as the machine will save it.
        m_fichier = m_pElement->GetNomFichier();
        UpdateData(FALSE);
        return;
    }
    // Leaving the field without a change must not read the model again.
    if (m_fichier == m_pElement->GetNomFichier()) return;
    m_pElement->SetNomFichier(m_fichier);
    m_bSansRepere = 0;
    UpdateData(FALSE);
    if (Charge()) Notifie();
}

// Gives the element the file of the selected row. With programme true, the call comes from
// AfficheElement and goes on even if the name is unchanged, so that the lists get filled; a user's
// choice goes on only if the name differs.
void MachineEntiteModeleDlg::ChangeFichierLocal(bool programme)
{
    const int r = m_fichiers.GetCurSel();
    if (r < 0 || !m_pElement) {
        m_nLigneLocale = -1;
        return;
    }
    CString texte;
    m_fichiers.GetLBText(r, texte);
    const CString chemin = m_dossier + texte;
    m_nLigneLocale = r;
    if (programme || (!chemin.IsEmpty() && chemin != m_pElement->GetNomFichier())) {
        m_pElement->SetNomFichier(chemin);
        // Held just for the time of Charge, so that the Applique it may run does not build the
        // geometry.
        m_bProgramme = programme;
        if (Charge()) Notifie();
        m_bProgramme = false;
    }
    if (!programme) m_bSansRepere = 0;
}

void MachineEntiteModeleDlg::OnChangeFichier()
{
    if (m_bChargement) return;
    ChangeFichierLocal(false);
}

void MachineEntiteModeleDlg::OnAppliquer()
{
    if (Applique()) Notifie();
}

// The value is brought within its limits and shown; it reaches the piece when Applique runs.
void MachineEntiteModeleDlg::OnQuitteTolerance()
{
    UpdateData(TRUE);
    BorneTolerance();
    UpdateData(FALSE);
}

BOOL MachineEntiteModeleDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (IdSpin(lParam) != IDC_SPIN_TOLERANCE) return NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    UpdateData(TRUE);
    m_fTolerance += PasSpin(lParam, 0.1f);
    BorneTolerance();
    UpdateData(FALSE);
    *pResult = 0;
    return TRUE;
}

// The row number is the scale code. No selection (-1) and the code already in use are both
// ignored.
void MachineEntiteModeleDlg::OnChangeUnite()
{
    NCPiece* piece = m_pElement ? m_pElement->GetPiece() : nullptr;
    const int code = m_unite.GetCurSel();
    if (piece && code >= 0 && code != piece->GetEchelle()) piece->SetEchelle(code);
}

// Moves the geometry already built from the old reference frame to the new one, without reading
// the file again.
void MachineEntiteModeleDlg::OnChangeRepere()
{
    if (!m_bActif || !m_pElement) return;
    NCPiece* piece = m_pElement->GetPiece();
    if (!piece) return;
    // Taken before SetPlanReference, which changes what GetRepereReference gives.
    const NCRepere3D avant = piece->GetRepereReference();
    int s = m_reperes.GetCurSel();
    if (s < 0) {
        if (m_reperes.GetCount() == 0) return;
        m_reperes.SetCurSel(0);
        s = 0;
    }
    piece->SetPlanReference(s);
    const NCRepere3D apres = piece->GetRepereReference();
    try {
        // The inverse takes the old frame off, then the new one is applied. Between two unrotated
        // frames at X = 10 and X = 25, the geometry moves by 15.
        m_pElement->TransformeGeometrie(apres * avant.Inverse());
    } catch (int) {
        return;
    }
    // The boxes are computed again before the host is told, since the geometry has moved.
    m_pElement->CalculerBoites();
    Notifie();
}

void MachineEntiteModeleDlg::OnSansRepere()
{
    if (!m_bActif || !m_pElement) return;
    UpdateData(TRUE);
    NCPiece* piece = m_pElement->GetPiece();
    if (!piece) return;
    if (!m_bSansRepere) {
        ActiveControle(*this, IDC_REPERES, true);
        // The list has no selection after the box was ticked, so OnChangeRepere falls back to the
        // first plane; it also does the notifying.
        OnChangeRepere();
        return;
    }
    m_reperes.SetCurSel(-1);
    ActiveControle(*this, IDC_REPERES, false);
    try {
        // The current frame is taken off the geometry first: once SetRepereParticulier has
        // replaced it, its inverse could no longer be obtained here.
        m_pElement->TransformeGeometrie(piece->GetRepereReference().Inverse());
    } catch (int) {
    }
    piece->SetRepereParticulier(NCVecteur3D(0, 0, 0), 0, 0, 0);
    // An index one past the last plane stands for no plane: with three planes the rows are 0 to 2
    // and the index is 3.
    piece->SetPlanReference(int(piece->GetPlans().GetNombre()));
    Notifie();
}

} // namespace travex
