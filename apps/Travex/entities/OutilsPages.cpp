/*
 * Groups free functions that the entity pages and dialogs call, each doing its work from its
 * arguments. Typed text goes through strict readers that accept a figure only when nothing but
 * blanks follows it, while the Texte functions turn numbers and vectors back into strings and
 * build on one another. The rest reach into the window or list they are given: they place buttons,
 * fill captions, exchange edits or write list rows. Only the root test and the information pane go
 * through the current document, and both cope with there being none.
 */
#include "apps/Travex/entities/OutilsPages.h"

#include <climits>
#include <cmath>

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "core/files/NombresTexte.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/CListCtrl.h"
#include "ui/controls/NCBitmapButton.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/sets/NCObjetElement.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

float ReduitAngle(float v)
{
    // The integer part stays a floating value: a figure beyond an int's range is reduced too.
    const double n = std::trunc(double(v));
    return float(double(v) - n + std::fmod(n, 360.0));
}

// A return of 0 means "not a spin", so a spin whose own control id is 0 can't be told apart from
// it.
int IdSpin(LPARAM lParam)
{
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    return entete && entete->code == UDN_DELTAPOS ? int(entete->idFrom) : 0;
}

float PasSpin(LPARAM lParam, float pas)
{
    // The notification code isn't tested here. The caller must have recognised a spin first, with
    // IdSpin for instance, because iDelta exists only in the NMUPDOWN structure.
    const auto* n = reinterpret_cast<const NMUPDOWN*>(lParam);
    if (!n || n->iDelta == 0) return 0.0f;
    return n->iDelta < 0 ? pas : -pas;
}

CString TexteEntier(int v)
{
    CString t;
    FormateEntier(t, v);
    return t;
}

CString TexteReel(float v)
{
    CString t;
    FormateReel(t, v);
    return t;
}

bool LitReelFini(const char* texte, float& valeur)
{
    NCLecteurNombres lecteur(texte);
    // The figure is read into a local, and valeur is written only after the last test, which is
    // how a refused text leaves the caller's value untouched.
    float v = 0;
    if (!lecteur.Lit(v) || !std::isfinite(v)) return false;
    // Trailing blanks are skipped before the end test, so "12 " is accepted while "12 5" stops at
    // the 5 and is refused.
    lecteur.PasseBlancs();
    if (!lecteur.IsFin()) return false;
    valeur = v;
    return true;
}

bool LitEntierFini(const char* texte, int& valeur)
{
    NCLecteurNombres lecteur(texte);
    long v = 0;
    // The bounds are tested on the long, before the cast, so that where long is wider than int the
    // conversion below can't lose digits.
    if (!lecteur.Lit(v) || v < INT_MIN || v > INT_MAX) return false;
    lecteur.PasseBlancs();
    if (!lecteur.IsFin()) return false;
    valeur = int(v);
    return true;
}

CString TexteVecteur(const NCVecteur3D& v)
{
    CString t;
    FormateVecteur(t, v);
    return t;
}

CString TextePaireVecteurs(const NCVecteur3D& a, const NCVecteur3D& b)
{
    return "( " + TexteVecteur(a) + "; " + TexteVecteur(b) + ")";
}

CString TexteCylindre(int n, float a, float b, float c, float d)
{
    return "( " + TexteEntier(n) + ", " + TexteReel(a) + ", " + TexteReel(b) + ", " + TexteReel(c) + ", " +
           TexteReel(d) + ")";
}

CString NomTypeLiaison(int type)
{
    // The position in this array is the link type itself, so type 2 shows the FIXE text.
    // Reordering the entries would mislabel the links.
    static const int cles[6] = {MsgArbreMachine::TRANSLATION, MsgArbreMachine::ROTATION, MsgArbreMachine::FIXE,
                                MsgArbreMachine::ROTULE,      MsgArbreMachine::LIBRE,    MsgArbreMachine::AUCUNE};
    return type >= 0 && type < 6
               ? GetMessage(17, MsgArbreMachine::GROUPE, MsgArbreMachine::RUBRIQUE_LIAISONS, cles[type])
               : CString();
}

bool IsEntiteRacine(NCMachineEntite* entite)
{
    // Without a current document the answer is false for every entity.
    DocumentTravex* document = GetDocumentMachineCourant();
    return document && document->IsEntiteRacine(entite);
}

void AfficheEntiteInfo(NCMachineEntite* entite)
{
    DocumentTravex* document = GetDocumentMachineCourant();
    TravexInfoView* info = document ? document->GetVueInfo() : nullptr;
    if (!info) return;
    if (entite)
        info->AfficheEntite(entite);
    else
        info->RafraichitEntite(nullptr);
}

// Works depth first: each child's subtree gets the message before the window itself. The next
// sibling is looked up from the child after its handlers have run, so a handler must not destroy
// its own window during the walk.
void EnvoieATous(CWnd* fenetre, UINT message, WPARAM w, LPARAM l)
{
    if (!fenetre || !fenetre->GetSafeHwnd()) return;
    for (CWnd* enfant = fenetre->GetWindow(GW_CHILD); enfant; enfant = enfant->GetWindow(GW_HWNDNEXT))
        EnvoieATous(enfant, message, w, l);
    fenetre->SendMessage(message, w, l);
}

void MontreControles(CWnd& fenetre, std::initializer_list<int> ids, bool montre)
{
    // An id with no control in the window is skipped, so one list can serve pages that hold only
    // some of the controls.
    for (int id : ids)
        if (CWnd* c = fenetre.GetDlgItem(id)) c->ShowWindow(montre ? SW_SHOW : SW_HIDE);
}

void EcritLigneElement(CListCtrl& liste, int ligne, NCObjetElement* element, int image)
{
    // SetItem changes a row and doesn't insert one, so the caller must have added row ligne
    // beforehand.
    if (!element || ligne < 0) return;
    LVITEM item{};
    item.mask = LVIF_IMAGE | LVIF_TEXT | LVIF_PARAM;
    item.iItem = ligne;
    item.iImage = image;
    // The named local keeps the characters alive until SetItem has read them; a temporary string
    // would leave pszText dangling.
    const CString numero = TexteEntier(ligne);
    item.pszText = const_cast<char*>(numero.c_str());
    // The row keeps the bare pointer and doesn't own the element, so the row must be rewritten or
    // removed before the element is destroyed.
    item.lParam = LPARAM(element);
    liste.SetItem(&item);
    liste.SetItemText(ligne, 1, element->GetNomType());
    NCVecteur3D a, b;
    float h1 = 0, h2 = 0, r1 = 0, r2 = 0;
    CString texte;
    // The kind decides what column 2 holds: two corner vectors for a box, axis number, two heights
    // and two radii for a cylinder, extents for a part or a profile. The kind with no geometry
    // repeats its name there.
    switch (element->GetType()) {
    case NCObjetElement::TYPE_BOITE:
        element->GetBoite(a, b);
        texte = TextePaireVecteurs(a, b);
        break;
    case NCObjetElement::TYPE_CYLINDRE: {
        int axe = 0;
        element->GetCylindre(axe, h1, h2, r1, r2);
        texte = TexteCylindre(axe, h1, h2, r1, r2);
        break;
    }
    case NCObjetElement::TYPE_PIECE:
    case NCObjetElement::TYPE_PROFIL:
        element->GetExtremites(a, b, false);
        texte = TextePaireVecteurs(a, b);
        break;
    case NCObjetElement::TYPE_AUCUN: texte = element->GetNomType(); break;
    default: texte = GetMessage(11, MsgElementInconnu::GROUPE, MsgElementInconnu::ELEMENT_INCONNU, 0); break;
    }
    liste.SetItemText(ligne, 2, texte);
}

void PlaceBouton(CWnd& dialogue, int id, int place)
{
    CWnd* bouton = dialogue.GetDlgItem(id);
    CWnd* modele = dialogue.GetDlgItem(place);
    // Both controls must exist; otherwise nothing moves and the button keeps its place and state.
    if (!bouton || !modele) return;
    CRect r;
    modele->GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, but MoveWindow on a child expects its parent's
    // client coordinates.
    dialogue.ScreenToClient(&r);
    bouton->MoveWindow(&r);
    bouton->ShowWindow(SW_SHOW);
    bouton->EnableWindow(TRUE);
}

void EchangePlacement(CDataExchange* pDX, float translation[3], float rotation[3])
{
    // The first three ids go with translation and the last three with rotation: at i = 1, edit
    // 1028 pairs with translation[1] and edit 1031 with rotation[1]. The direction of the copy is
    // pDX's.
    const int champs[6] = {1121, 1028, 1122, 1029, 1031, 1032};
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, champs[i], translation[i]);
        DDX_Text(pDX, champs[i + 3], rotation[i]);
    }
}

void EcritTextesPlacement(CWnd& page)
{
    // Each row is a control id followed by the four parts of its message key. A last part of 0
    // picks the group's caption, a letter the caption of one edit.
    EcritTextes(page, {{1129, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::TRANSLATION, 0},
                       {1225, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::TRANSLATION, MsgMiseEnPosition::X},
                       {1227, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::TRANSLATION, MsgMiseEnPosition::Y},
                       {1305, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::TRANSLATION, MsgMiseEnPosition::Z},
                       {1257, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::ROTATION, 0},
                       {1258, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::ROTATION, MsgMiseEnPosition::A},
                       {1259, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::ROTATION, MsgMiseEnPosition::B},
                       {1260, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::ROTATION, MsgMiseEnPosition::C}});
}

void PrepareDialogueEntite(CWnd& dialogue, const BoutonsEntite& boutons, CRect& haut, CRect& bas)
{
    boutons.ok.AttacheBitmap(IDOK, &dialogue, 231);
    boutons.annuler.AttacheBitmap(IDCANCEL, &dialogue, 230);
    boutons.details.AttacheBitmap(1216, &dialogue, 247);
    dialogue.SetWindowText(GetMessage(2, MsgEntite::GROUPE, MsgEntite::ENTITE_MACHINE, 0));
    dialogue.SetDlgItemText(IDOK, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::OK, 0));
    dialogue.SetDlgItemText(IDCANCEL, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0));
    dialogue.SetDlgItemText(1216, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_PLUS, 0));
    // The two rectangles come out in the dialog's client coordinates, ready for placing child
    // windows. If a frame control is absent, its rectangle keeps what the caller put in it.
    for (auto [id, r] : {std::pair<int, CRect*>{1251, &haut}, {1215, &bas}})
        if (CWnd* cadre = dialogue.GetDlgItem(id)) {
            cadre->GetWindowRect(r);
            dialogue.ScreenToClient(r);
        }
}

} // namespace travex
