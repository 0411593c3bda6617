/*
 * Lists the installation files of a folder as thumbnails and inserts the chosen one into the
 * current process plan. On opening, Liste collects the accepted paths in m_chemins, then Remplit
 * makes one image and one list item for each, in the same order. The item's text is what
 * GetCheminChoisi later turns back into a path, for the file field as well as for InsereDansGamme.
 * OK and double click both end in Ferme, after which the object may no longer exist.
 */
#include "ui/setup/CMachineDlgSelection.h"

#include <QImage>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "platform/mfc/CStringList.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/controls/ServicesApplication.h"
#include "platform/ui/CDocument.h"
#include "ui/controls/NCDocumentGammeVues.h"
#include "ui/plan/CGammeView.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/setup/CMachineDlgNouvelle.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/plan/CTreeGamme.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CMachineDlgSelection, CDialog)
ON_NOTIFY(NM_CLICK, CMachineDlgSelection::IDC_LISTE, OnClic)
ON_NOTIFY(NM_DBLCLK, CMachineDlgSelection::IDC_LISTE, OnDoubleClic)
ON_BN_CLICKED(CMachineDlgSelection::IDC_OK, OnValide)
ON_BN_CLICKED(CMachineDlgSelection::IDC_ANNULER, OnAnnule)
END_MESSAGE_MAP()

namespace {

CString Type() { return CString(".") + CMachineDlgNouvelle::EXTENSION; }

// The thumbnail of an installation: its preview picture stretched to the square; a plain
// grey square when there is none or it cannot be read.
QImage Vignette(const CString& chemin)
{
    // The side must equal the image size given to m_vignettes in OnInitDialog, as both branches
    // return a picture for that list.
    const int taille = CMachineDlgSelection::TAILLE_VIGNETTE;
    const int point = chemin.ReverseFind('.');
    NCBitmap image;
    // The preview shares the installation's path up to its last dot: "tour.mch" looks for
    // "tour.jpg". A path without a dot goes straight to the grey square.
    if (!chemin.IsEmpty() && point >= 0 && LitImageFichier(chemin.Left(point) + ".jpg", image) &&
        image.GetLargeur() > 0 && image.GetHauteur() > 0) {
        QImage lue(image.GetLargeur(), image.GetHauteur(), QImage::Format_RGB32);
        for (int y = 0; y < image.GetHauteur(); ++y)
            for (int x = 0; x < image.GetLargeur(); ++x) {
                // Pixels hold red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so
                // 0x00FF8000 gives red 255, green 128, blue 0.
                const DWORD c = image.GetPixel(x, y);
                lue.setPixel(x, y, qRgb(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
            }
        return lue.scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage vide(taille, taille, QImage::Format_RGB32);
    vide.fill(qRgb(192, 192, 192));
    return vide;
}

} // namespace

CMachineDlgSelection::CMachineDlgSelection(CWnd* parent)
    : CDialog(IDD, parent), m_dossier(GetRepertoireUtilisateur(REPERTOIRE_MACHINES))
{
    NCFileSystem::NormaliseRepertoire(m_dossier);
}

// With autoDestruction the object must have been allocated with new, because PostNcDestroy deletes
// it.
BOOL CMachineDlgSelection::CreeFenetre(bool autoDestruction)
{
    m_bAutoDestruction = autoDestruction;
    if (!Create(IDD, m_pParentWnd)) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CMachineDlgSelection::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_boutons.Attache(this);
    SetWindowText(GetMessage(2, MsgMachines::GROUPE, MsgMachines::MACHINES, 0));
    EcritTextes(*this, {{IDC_OK, 2, MsgMachines::GROUPE, MsgMachines::OK, 0},
                        {IDC_ANNULER, 2, MsgMachines::GROUPE, MsgMachines::ANNULER, 0},
                        {IDC_LIBELLE_DOSSIER, 2, MsgMachines::GROUPE, MsgMachines::DOSSIER, 0},
                        {IDC_LIBELLE_FICHIER, 2, MsgMachines::GROUPE, MsgMachines::FICHIER, 0},
                        {IDC_LIBELLE_TYPE, 2, MsgMachines::GROUPE, MsgMachines::TYPE, 0}});
    ActiveControle(*this, IDC_OK, GetGammeCourante() != nullptr);
    SetDlgItemText(IDC_DOSSIER, m_dossier);
    SetDlgItemText(IDC_TYPE, Type());
    // The list control must be attached before Remplit gives it images and items, and Liste must
    // run before Remplit, which reads m_chemins.
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_vignettes.Create(TAILLE_VIGNETTE, TAILLE_VIGNETTE, ILC_COLOR24, 0, 2);
    Liste();
    Remplit();
    return TRUE;
}

void CMachineDlgSelection::Liste()
{
    m_chemins.clear();
    NCFileSystem fs;
    CStringList fichiers;
    fs.ListeFichiers(m_dossier + "*" + Type(), NCFileSystem::MasqueFichiers, true, &fichiers);
    NCMachineMove vide;
    for (POSITION p = fichiers.GetHeadPosition(); p;) {
        const CString chemin = fichiers.GetNext(p);
        // Matching the extension is not enough: a file is listed only when VerifieType returns 0
        // for it. One blank machine object serves for all the checks.
        if (vide.VerifieType(chemin) == 0) m_chemins.push_back(chemin);
    }
}

void CMachineDlgSelection::Remplit()
{
    // Image i, item i and m_chemins[i] belong together, so nothing may be skipped or sorted in
    // only one of the two loops.
    for (const CString& chemin : m_chemins) m_vignettes.Add(Vignette(chemin), RGB(255, 255, 255));
    m_liste.SetImageList(&m_vignettes, LVSIL_NORMAL);
    for (size_t i = 0; i < m_chemins.size(); ++i)
        m_liste.InsertItem(int(i), NCFileSystem::GetCheminRelatif(m_chemins[i], m_dossier), int(i));
}

// Rebuilds the path from the item's text: "tour.mch" loses what follows its last dot and gets
// ".mch" again behind m_dossier. The result is empty when nothing is selected or the list has no
// window yet.
CString CMachineDlgSelection::GetCheminChoisi() const
{
    const int i = m_liste.GetSafeHwnd() ? m_liste.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (i < 0) return CString();
    const CString texte = m_liste.GetItemText(i, 0);
    const int point = texte.ReverseFind('.');
    return m_dossier + (point < 0 ? texte : texte.Left(point)) + Type();
}

void CMachineDlgSelection::OnClic(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    SetDlgItemText(IDC_FICHIER, GetCheminChoisi());
}

bool CMachineDlgSelection::InsereDansGamme()
{
    NCGamme* gamme = GetGammeCourante();
    CString chemin = GetCheminChoisi();
    // A double click gets here even when OK is disabled for lack of a plan, hence the test on
    // gamme.
    if (!gamme || chemin.IsEmpty()) return false;
    const int barre = chemin.ReverseFind('/');
    if (barre >= 0) chemin = chemin.Mid(barre + 1);
    // The plan names its machines relative to the machines folder, as its tree does.
    const CString nom = GetCheminRelatifUtilisateur(REPERTOIRE_MACHINES, chemin);
    CDocument* actif = GetServicesVues().GetDocumentGammeActif();
    NCDocumentGammeVues* document = GetDocumentGammeVues(actif);
    // By default the machine goes after the last element: with 5 elements the position is 4, with
    // none it is -1. An element selected in the plan's tree replaces that default.
    int position = int(gamme->GetListe().GetNombre()) - 1;
    if (CGammeView* vue = document ? document->GetVueGamme() : nullptr)
        if (CGammeViewTree* arbre = vue->GetArbre())
            if (NCGammeElement* e = arbre->GetTree().GetElementSelectionne()) position = gamme->GetNumeroElement(e);
    if (!gamme->InsereElementApres(nom, NCGammeElement::TYPE_MACHINE, position)) return false;
    // The active document is marked and reloaded only when it is a plan document; the plan trees
    // are refreshed in either case.
    if (document) {
        actif->SetModifiedFlag(TRUE);
        document->ChargeGamme(true, 0, false);
    }
    GetServicesVues().RafraichitArbresGamme(true);
    return true;
}

// A modeless window must be destroyed rather than ended. DestroyWindow leads to PostNcDestroy,
// which may delete the object, so callers must not touch a member after this call.
void CMachineDlgSelection::Ferme(int resultat)
{
    if (IsModal())
        EndDialog(resultat);
    else
        DestroyWindow();
}

void CMachineDlgSelection::PostNcDestroy()
{
    if (m_bAutoDestruction) delete this;
}

void CMachineDlgSelection::OnValide()
{
    InsereDansGamme();
    Ferme(IDOK);
}

void CMachineDlgSelection::OnDoubleClic(NMHDR* pNMHDR, LRESULT* pResult)
{
    // OnClic fills in *pResult and the file field first, because OnValide may destroy the dialog.
    OnClic(pNMHDR, pResult);
    OnValide();
}

void CMachineDlgSelection::OnAnnule() { Ferme(IDCANCEL); }
