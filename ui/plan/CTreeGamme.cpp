/*
 * Builds the tree in one pass over the plan and maps items back to plan elements. RemplitGamme
 * deletes every item, then inserts one for each shown type, nesting them between begin and end
 * markers. Each item holds the bare pointer of its element, which the tree does not own. Lookups
 * compare that pointer with the plan's list instead of following it, so an item whose element has
 * left the plan yields -1 or null.
 */
#include "ui/plan/CTreeGamme.h"

#include <algorithm>

#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "ui/controls/ServicesApplication.h"

namespace {

struct ImageType {
    int type;
    int image;
};

// Read in both directions, so types and images must each stay unique. Types 35 and 37 never become
// items but need their entries: without them IsAffiche would reject the marker before RemplitGamme
// could close its group.
constexpr ImageType kImages[] = {
    {1, 7},   {2, 0},   {3, 6},   {4, 2},   {5, 3},   {6, 5},   {7, 4},   {8, 1},   {9, 8},
    {10, 15}, {12, 14}, {13, 9},  {14, 10}, {15, 11}, {16, 12}, {28, 16}, {30, 13}, {32, 17},
    {34, 18}, {35, 19}, {36, 20}, {37, 21}, {38, 22}, {39, 23}, {40, 24}, {41, 25}, {43, 26},
};

// State icons: in use and not loaded, in use and loaded, not in use.
UINT EtatIcone(const NCGammeElement& e)
{
    const UINT icone = !e.IsUtilise() ? 3 : (e.IsCharge() ? 2 : 1);
    // The tree control keeps the state image index in bits 12 to 15, where 0 means no image: in
    // use and loaded gives 2 << 12, or 0x2000. The loaded flag does not count for an element not
    // in use.
    return icone << 12;
}

bool IsAbsolu(const CString& nom)
{
    return (nom.GetLength() > 1 && nom[1] == ':') || nom.Left(1) == "\\" || nom.Left(1) == "/";
}

// A file name as the tree shows it: a relative name unchanged, an absolute one by its leaf.
CString LibelleFichier(const CString& nom)
{
    if (!IsAbsolu(nom)) return nom;
    // The later of the two separators wins, so mixed paths work: "C:\dir/a.iso" gives "../a.iso".
    // With no separator the result is -1, and Mid(0) keeps the whole name.
    const int separateur = std::max(nom.ReverseFind('\\'), nom.ReverseFind('/'));
    return "../" + nom.Mid(separateur + 1);
}

} // namespace

IMPLEMENT_DYNCREATE(CTreeGamme, NCTreeCtrl)

CTreeGamme::CTreeGamme() = default;

CTreeGamme::~CTreeGamme() = default;

int CTreeGamme::GetImageType(int type)
{
    for (const ImageType& i : kImages)
        if (i.type == type) return i.image;
    // Not 0, which is a valid image, that of type 2.
    return -1;
}

int CTreeGamme::GetTypeImage(int image)
{
    for (const ImageType& i : kImages)
        if (i.image == image) return i.type;
    return 0;
}

CString CTreeGamme::GetLibelle(NCGamme& gamme, NCGammeElement& e)
{
    const int type = e.GetType();
    switch (type) {
    case 10:
    case 12:
    case 16:
    case 28:
    case 30: return LibelleTypeElement(type);
    case 43: {
        const int machine = e.GetNumeroMachine();
        NCGammeElement* cible = gamme.GetElement(machine, NCGammeElement::TYPE_MACHINE);
        CString texte;
        // Machine numbers count from 0 in the plan and from 1 in the label. The name stays blank
        // when the plan has no such machine element.
        texte.Format("%s %d : %s", LibelleTypeElement(type).c_str(), machine + 1, cible ? cible->GetNom().c_str() : "");
        return texte;
    }
    case 13:
    case 14:
    case 15: return LibelleTypeElement(type) + " : " + LibelleFichier(e.GetNom());
    default: return LibelleFichier(e.GetNom());
    }
}

void CTreeGamme::RemplitGamme(NCGamme* gamme)
{
    // The old items go first: the plan they stand for may be emptied already, and setting the
    // images draws the items there are.
    const bool surligne = m_objet_surligne != nullptr;
    m_objet_surligne = nullptr;
    DeleteAllItems();
    m_gamme = gamme;
    CreeImages();
    if (!gamme) return;
    HTREEITEM parent = TVI_ROOT;
    HTREEITEM apres = TVI_LAST;
    // Closes the current group: its begin item becomes the insert-after point.
    auto ferme = [&]() {
        // An end marker without an open group changes nothing.
        if (parent == TVI_ROOT) return;
        apres = parent;
        HTREEITEM dessus = GetParentItem(parent);
        parent = dessus ? dessus : TVI_ROOT;
    };
    for (NCIterateurGamme it(*gamme, false); !it.EstFini(); it.Suivant()) {
        NCGammeElement* e = it.GetElement();
        const int type = it.GetType();
        if (!e || !IsAffiche(type)) continue;
        // Example with types 34, 38, 5, 39, 35: 38 goes under 34, then 5 and 39 under 38. Type 39
        // is shown, then closes its group, so insertion resumes under 34 after 38. Type 35 adds no
        // item and closes 34, so the next element lands at the root after it.
        if (type == 35 || type == 37) {
            ferme();
            continue;
        }
        const int image = GetImageType(type);
        HTREEITEM item = InsertItem(GetLibelle(*gamme, *e), image, image, parent, apres);
        if (!item) continue;
        SetItemData(item, reinterpret_cast<DWORD_PTR>(e));
        // Done after the insertion, because a branch without children cannot be expanded.
        if (parent != TVI_ROOT) Expand(parent, TVE_EXPAND);
        // Group markers, 34 to 41, carry no state icon.
        if (type < 34 || type > 41) SetItemState(item, EtatIcone(*e), TVIS_STATEIMAGEMASK);
        if (type == 38 || type == 40) SetItemState(item, TVIS_BOLD, TVIS_BOLD);
        apres = item;
        if (type == 34 || type == 36 || type == 38 || type == 40) {
            parent = item;
        } else if (type == 39 || type == 41) {
            ferme();
        }
    }
    // No item survives the rebuild, nor the highlight of what it stood for; the scenes are
    // drawn again only when one was shown.
    SurligneObjet(gamme, nullptr, NCVueProprieteObjet::TOUTES_VUES);
    if (surligne) GetServicesVues().RafraichitScenes();
    MetAJourTeintes();
}

int CTreeGamme::GetPositionItem(HTREEITEM item) const
{
    if (!m_gamme || !item) return -1;
    auto* e = reinterpret_cast<NCGammeElement*>(GetItemData(item));
    int position = 0;
    // The position counts every element of the list, including those the tree does not show, so it
    // differs from the item's rank in the tree.
    for (NCNoeudListeD<NCGammeElement*>* n = m_gamme->GetListe().GetPremier(); n; n = n->Suivant(), ++position)
        if (n->valeur == e) return position;
    return -1;
}

NCGammeElement* CTreeGamme::GetElementSelectionne() const
{
    const int position = GetPositionItem(GetSelectedItem());
    // A position of 0 or more implies that the plan is not null.
    return position < 0 ? nullptr : m_gamme->GetElementPosition(position);
}

HTREEITEM CTreeGamme::ChercheDans(HTREEITEM item, const NCGammeElement* element) const
{
    for (; item; item = GetNextSiblingItem(item)) {
        if (reinterpret_cast<const NCGammeElement*>(GetItemData(item)) == element) return item;
        // Children are searched before the next sibling, which gives plan order; a null child ends
        // the recursion.
        if (HTREEITEM trouve = ChercheDans(GetChildItem(item), element)) return trouve;
    }
    return nullptr;
}

HTREEITEM CTreeGamme::ChercheItem(const NCGammeElement* element) const
{
    return element ? ChercheDans(GetRootItem(), element) : nullptr;
}
