/*
 * Runs the page that gives an element a CAD model: a file picked in the base page reaches
 * ChargeModele, which has the part decode it, and on success ModeleCharge refills the layer and
 * plane lists, resets both choices and rebuilds. The controls edit the NCPiece held by the current
 * element, so every handler fetches the element again and returns when there is none. A change of
 * layers goes through Reconstruit, while a change of frame moves the geometry already built.
 * Signale then reports the change and, where m_bVerifie is set, asks for the element to be
 * recalculated.
 */
#include "ui/setup/CElementBrutModeleDlg.h"

#include <memory>

#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinControles.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/FonctionsChemin.h"
#include "services/registry/Avertissements.h"
#include "services/users/CUser.h"
#include "ui/controls/UtilitairesControles.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/setup/CObjetDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CRepereManuelDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The folder slot used for the list and for turning names into full or relative paths; both
// directions must use the same slot.
constexpr int kModeles = 8;
// The row order is the stored scale code: picking "M->MM" selects row 2 and stores 2. Reordering
// the texts would change the meaning of codes already stored.
const char* const kUnites[] = {"MM->MM", "INCH->MM", "M->MM", "MM->M"};

// Formats that have CAD layers and coordinate planes.
bool AvecCouches(int format) { return (format >= 1 && format <= 12) || (format >= 18 && format <= 20); }

// Formats whose detection and decoding say nothing when a file does not read: the page then
// warns itself. The CAD formats warn through their content check or their decoder.
bool LectureSilencieuse(int format)
{
    // Both tests are ranges over the numeric values of the format constants, so a constant added
    // or moved between the ends changes which formats warn here.
    return format == NCModel::FORMAT_Indefini ||
           (format >= NCModel::FORMAT_Bin && format <= NCModel::FORMAT_StlBinaire) ||
           (format >= NCModel::FORMAT_Arbel && format <= NCModel::FORMAT_Vrml);
}

} // namespace

CElementBrutModeleDlg::CElementBrutModeleDlg(CDefinitionObjetDlg* pDefinition)
    : CElementBrutModeleDlg(381, pDefinition, true)
{
}

// The final true makes the base grey the file list whenever the other mode is on.
CElementBrutModeleDlg::CElementBrutModeleDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition, bool verifie)
    : CElementFichierDlg(nIDTemplate, pDefinition, kModeles,
                         {IDC_LOCAL, IDC_LISTE, IDC_AUTRE, IDC_CHEMIN, IDC_PARCOURIR}, true),
      m_bVerifie(verifie)
{
}

BOOL CElementBrutModeleDlg::OnInitDialog()
{
    // The base must run first: it attaches the file list that ListeModeles fills further down.
    CElementFichierDlg::OnInitDialog();
    EcritTextes(*this, {{IDC_GROUPE, 2, 48, 1, 0},
                        {IDC_LOCAL, 2, 48, 2, 0},
                        {IDC_AUTRE, 2, 48, 3, 0},
                        {IDC_FILTRE_LIBELLE, 2, 48, 8, 0},
                        {IDC_COUCHES_LIBELLE, 2, 48, 4, 0},
                        {IDC_APPLIQUER, 2, 48, 6, 0},
                        {IDC_REPERES_LIBELLE, 2, 48, 5, 0}});
    m_unite.SubclassDlgItem(IDC_UNITE, this);
    m_couches.SubclassDlgItem(IDC_COUCHES, this);
    m_reperes.SubclassDlgItem(IDC_REPERES, this);
    // The filter text has to be in its field before the listing, because GetMotifs reads the
    // patterns from the control and not from the preferences.
    SetDlgItemText(IDC_FILTRE, PreferencesCourantes ? PreferencesCourantes->m_sFiltreModele : CString());
    ListeModeles();
    for (const char* unite : kUnites) m_unite.AddString(unite);
    m_unite.SetCurSel(0);
    return TRUE;
}

CString CElementBrutModeleDlg::GetMotifs() const
{
    CString filtre;
    GetDlgItemText(IDC_FILTRE, filtre);
    return filtre;
}

// The browse dialog gets the patterns typed at that moment, so it follows the same filter as the
// list.
CString CElementBrutModeleDlg::GetFiltre() const { return FiltreFichiers(GetMotifs()); }

void CElementBrutModeleDlg::ApresRafraichit(bool fichier)
{
    if (fichier)
        RemplitListes();
    else
        m_couches.ResetContent();
}

// Rebuilds the layer box from the layers in use. With selection false the rows come up unselected,
// whatever the part has stored.
void CElementBrutModeleDlg::RemplitCouches(NCPiece& piece, bool selection)
{
    m_couches.ResetContent();
    // The returned list is owned here and freed on exit; a null one leaves the box empty.
    std::unique_ptr<NCListeTabFixe<int>> couches(piece.GetCouchesUtilisees());
    for (UINT i = 0; couches && i < couches->GetNombre(); ++i) {
        const int n = *couches->Element(i);
        const int ligne = m_couches.AddString(TexteEntier(n));
        if (selection && piece.IsCoucheSelectionnee(n)) m_couches.SetSel(ligne, TRUE);
    }
    AjusteLargeurListBox(m_couches);
}

// Each row carries its plane's index as item data because unnamed planes are skipped but still
// counted. With planes "A", unnamed and "B", the rows hold 0 and 2, and the manual frame holds 3,
// the plane count.
void CElementBrutModeleDlg::RemplitReperes(NCPiece& piece)
{
    m_reperes.ResetContent();
    int indice = 0;
    for (NCNoeudListeD<NCCplane>* n = piece.GetPlans().GetPremier(); n; n = n->Suivant(), ++indice) {
        if (n->valeur.GetNom().IsEmpty()) continue;
        m_reperes.SetItemData(m_reperes.AddString(n->valeur.GetNom()), DWORD_PTR(indice));
    }
    m_reperes.SetItemData(
        m_reperes.AddString(CatalogueMessages.GetMessage(2, MsgPiece::GROUPE, MsgPiece::REPERE_MANUEL, 0)),
        DWORD_PTR(indice));
    AjusteLargeurListBox(m_reperes);
}

// Matches on item data, not on row number. The selection is cleared first, so an index that
// belongs to an unnamed plane leaves no row selected.
void CElementBrutModeleDlg::SelectionneRepere(int indice)
{
    m_reperes.SetCurSel(-1);
    for (int i = 0; i < m_reperes.GetCount(); ++i)
        if (int(m_reperes.GetItemData(i)) == indice) m_reperes.SetCurSel(i);
}

// Copies the part's stored settings into the controls without loading the model. A part without a
// file name leaves the controls as they are and reports nothing.
void CElementBrutModeleDlg::RemplitListes()
{
    NCObjetElement* e = Element();
    NCPiece* piece = e ? e->GetPieceSansCharger() : nullptr;
    if (!piece || piece->GetNomFichier().IsEmpty()) return;
    // A stored scale outside 0 to 3 has no row, so it is shown as row 0; the part's own value is
    // not altered.
    m_unite.SetCurSel(piece->GetEchelle() >= 0 && piece->GetEchelle() <= 3 ? piece->GetEchelle() : 0);
    const int format = piece->GetFormat();
    if (format == NCModel::FORMAT_Indefini) {
        m_couches.ResetContent();
        m_reperes.ResetContent();
    } else if (AvecCouches(format)) {
        RemplitCouches(*piece, true);
        RemplitReperes(*piece);
        SelectionneRepere(piece->GetIndicePlanReference());
    }
    m_pDefinition->ElementModifie();
}

int CElementBrutModeleDlg::ChargeModele(const CString& chemin)
{
    NCObjetElement* e = Element();
    if (!e) return 0;
    CWaitCursor attente;
    NCPiece* piece = e->GetPieceSansCharger();
    // Kept before the attempt so that a failed change can put it back.
    const int format = piece->GetFormat();
    const CString complet = CheminComplet(kModeles, chemin);
    // ChangeFichier signals success with 0, whereas this method answers 1, the value the base's
    // Charge waits for before calling FichierCharge.
    if (piece->ChangeFichier(complet, NCModel::FORMAT_Indefini) == 0) {
        e->SetNomFichier(CheminRelatif(kModeles, complet));
        return 1;
    }
    // The part stays on its previous file and format; its entities come back when needed.
    piece->SetFormat(format);
    m_liste.SelectString(-1, NCFileSystem::GetNomFichier(piece->GetNomFichier()));
    NCFileSystem fs;
    int attendu = NCModel::FORMAT_Indefini;
    // A scratch model that only tells which format the extension announces, so choosing the
    // warning does not touch the element's part.
    NCModel essai;
    essai.SetNomFichier(complet);
    essai.GetFormatDepuisExtension(attendu);
    // A missing file is tested first and gets its own message; a file that exists gets one only if
    // its format's reader stays silent, which avoids warning twice.
    if (!fs.Existe(complet))
        AfficheAvertissementTexte(1, 3, complet);
    else if (LectureSilencieuse(attendu))
        AfficheAvertissementTexte(1, 4, complet);
    return 0;
}

// The dialog's tolerances are applied before the geometry is built, so that the build finds the
// values now in the fields.
void CElementBrutModeleDlg::Reconstruit()
{
    NCObjetElement* e = Element();
    if (!e) return;
    if (CObjetDlg* dialogue = m_pDefinition->GetDialogue()) dialogue->AppliqueTolerances();
    if (m_bVerifie) e->RAZValidation();
    const CString nom = e->GetNomFichier();
    // An empty name is passed on as empty; completing it would hand over a folder path instead of
    // no file.
    e->ConstruireGeometrie(NCGL::TypeAffApercu(), nom.IsEmpty() ? CString() : CheminComplet(kModeles, nom), false);
}

void CElementBrutModeleDlg::Signale(bool verifie)
{
    m_pDefinition->ElementModifie();
    if (verifie && m_bVerifie) m_pDefinition->ElementRecalcule();
}

// Brings the controls and the part to the same starting state before the rebuild: no layer
// selected and plane 0 as reference. Formats without layers only have their two lists emptied.
void CElementBrutModeleDlg::ModeleCharge()
{
    NCObjetElement* e = Element();
    if (!e) return;
    NCPiece* piece = e->GetPieceSansCharger();
    if (!e->GetNomFichier().IsEmpty()) {
        if (AvecCouches(piece->GetFormat())) {
            RemplitCouches(*piece, false);
            piece->DeselectionneCouches();
            RemplitReperes(*piece);
            piece->SetPlanReference(0);
            SelectionneRepere(0);
        } else {
            m_couches.ResetContent();
            m_reperes.ResetContent();
        }
    }
    // Also reached when the element has no file name, so the rebuild and the report do not depend
    // on the lists being filled.
    Reconstruit();
    Signale(true);
}

// The box replaces the part's selection instead of adding to it: if layers 1 and 4 were held and
// rows 4 and 7 are selected, the part ends with 4 and 7. Clearing first is what drops layer 1.
void CElementBrutModeleDlg::OnAppliquerCouches()
{
    NCObjetElement* e = Element();
    if (!e) return;
    CWaitCursor attente;
    NCPiece* piece = e->GetPieceSansCharger();
    piece->DeselectionneCouches();
    for (int i = 0; i < m_couches.GetCount(); ++i) {
        if (!m_couches.GetSel(i)) continue;
        CString texte;
        m_couches.GetText(i, texte);
        const int n = LitEntier(texte);
        // The number is read back from the row's text, so it is checked against the layer range
        // before it is used.
        if (n >= 0 && n < NCPiece::NOMBRE_COUCHES) piece->SelectionneCouche(n);
    }
    Reconstruit();
    e->SetModifie(true);
    Signale(true);
}

void CElementBrutModeleDlg::OnSelChangeUnite()
{
    NCObjetElement* e = Element();
    if (!e) return;
    const int position = m_unite.GetCurSel();
    // No selection gives -1, which becomes code 0 like the first row.
    const int code = position >= 1 && position <= 3 ? position : 0;
    NCPiece* piece = e->GetPieceSansCharger();
    // Picking the unit already stored leaves the element unmarked and sends no report.
    if (code == piece->GetEchelle()) return;
    piece->SetEchelle(code);
    e->SetModifie(true);
    m_pDefinition->ElementModifie();
}

// Moves the existing geometry from the old reference frame to the new one instead of decoding the
// file again. The old frame and symmetry must be copied before SetPlanReference and the manual
// dialog change the part.
void CElementBrutModeleDlg::OnSelChangeRepere()
{
    NCObjetElement* e = Element();
    const int ligne = m_reperes.GetCurSel();
    if (!e || ligne < 0) return;
    NCPiece* piece = e->GetPieceSansCharger();
    const NCRepere3D ancien = piece->GetRepereReference();
    const bool ancienDroit = piece->GetSymetrie() == NCPiece::SANS_SYMETRIE;
    // The manual frame is the last entry: its data is the plane count, which selects it, and
    // its dialog edits it; a cancelled dialog leaves the frame as it was.
    piece->SetPlanReference(int(m_reperes.GetItemData(ligne)));
    if (ligne == m_reperes.GetCount() - 1) {
        CRepereManuelDlg manuel(piece, this);
        manuel.DoModal();
    }
    const NCRepere3D nouveau = piece->GetRepereReference();
    const bool nouveauDroit = piece->GetSymetrie() == NCPiece::SANS_SYMETRIE;
    try {
        // The old placement is undone and the new one applied in one transform. If the old frame
        // only shifts by 10 along X and the new one by 25, the geometry moves by 15.
        e->TransformeGeometrie(ancien.Inverse() * nouveau);
    } catch (int) {
        // A singular old frame cannot be undone: the geometry waits for the next rebuild.
    }
    // Normals turn only when one frame has no symmetry and the other has one; going from one
    // symmetry to another leaves them alone.
    if (ancienDroit != nouveauDroit) e->InverserNormales();
    // The boxes come after the transform since they depend on the moved geometry.
    e->CalculerBoites();
    e->SetModifie(true);
    m_pDefinition->ElementModifie();
}

// The handlers return nothing, so the comma supplies TRUE and ends the routing; other
// notifications, those of the file controls included, go to the base.
BOOL CElementBrutModeleDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_UNITE) return OnSelChangeUnite(), TRUE;
    if (code == LBN_SELCHANGE && id == IDC_REPERES) return OnSelChangeRepere(), TRUE;
    if (code == BN_CLICKED && id == IDC_APPLIQUER) return OnAppliquerCouches(), TRUE;
    return CElementFichierDlg::OnCommand(wParam, lParam);
}
