/*
 * Fills a tree with ten bold roots, one for each plan element type of the palette, and turns the
 * drag of a root into a drop on another tree. An item carries no type: its kind is found again by
 * comparing its text with the type labels, so the texts have to stay as inserted. The mouse
 * release finds the tree and item under the pointer, and DeposeSur checks them and hands over the
 * kind in copy mode.
 */
#include "ui/trees/CTreeFonctions.h"

#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/WinTouches.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/plan/CTreeGamme.h"

IMPLEMENT_DYNCREATE(CTreeFonctions, NCTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeFonctions, NCTreeCtrl)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {
// Runs parallel to kTypes: entry i is the image of type i, so both arrays change together. The
// last type, 43, gets image 11.
constexpr int kImagesPalette[10] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11};
}

CTreeFonctions::CTreeFonctions() = default;

CTreeFonctions::~CTreeFonctions() = default;

void CTreeFonctions::CreeImages() { ChargeImages(m_imagesFonctions, m_etatsFonctions, 777, 778); }

void CTreeFonctions::Remplit()
{
    VideArbre();
    AutoriseEdition(false);
    for (int i = 0; i < 10; ++i) {
        HTREEITEM h = InsertItem(LibelleTypeElement(kTypes[i]), kImagesPalette[i], kImagesPalette[i]);
        if (h) SetItemState(h, TVIS_BOLD, TVIS_BOLD);
    }
}

int CTreeFonctions::GetKindItem(HTREEITEM item) const
{
    if (!IsValide(item)) return -1;
    const CString texte = GetItemText(item);
    for (int type : kTypes)
        if (texte == LibelleTypeElement(type)) return CTreeGamme::GetImageType(type);
    return -1;
}

bool CTreeFonctions::PeutDeposer(HTREEITEM source, HTREEITEM cible)
{
    if (!NCTreeCtrl::PeutDeposer(source, cible)) return false;
    // Over the palette itself, or over no tree, the base's answer is enough; the plan rules below
    // need another tree.
    if (!m_fenetre_survol || m_fenetre_survol == this) return true;
    const int kind = GetKindItem(source);
    if (kind == CTreeGamme::GetImageType(12) || kind == CTreeGamme::GetImageType(43)) {
        // Initialisations and machine activations follow a machine of the plan.
        if (auto* plan = dynamic_cast<CTreeGamme*>(m_fenetre_survol))
            if (!plan->MachineEnVigueur(cible)) return false;
    }
    if (kind == CTreeGamme::GetImageType(10)) {
        NCGamme* gamme = GetGammeCourante();
        // One floor element already in the current plan is enough to refuse another.
        if (gamme)
            for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n; n = n->Suivant())
                if (n->valeur && n->valeur->GetType() == NCGammeElement::TYPE_SOL) return false;
    }
    return kind != -1;
}

void CTreeFonctions::FinGlisser(UINT, int x, int y)
{
    if (!m_glisse_en_cours) return;
    ArreteGlisser();
    SelectDropTarget(nullptr);
    CPoint ecran(x, y);
    ClientToScreen(&ecran);
    NCTreeCtrl* arbre = ArbreSous(ecran);
    HTREEITEM cible = nullptr;
    if (arbre) {
        CPoint local = ecran;
        arbre->ScreenToClient(&local);
        cible = arbre->HitTest(local);
    }
    DeposeSur(arbre, cible);
}

void CTreeFonctions::DeposeSur(NCTreeCtrl* arbre, HTREEITEM cible)
{
    m_glisse_en_cours = false;
    // PeutDeposer reads this field to know which tree it judges, so it is set before the call
    // below.
    m_fenetre_survol = arbre;
    m_item_cible = cible;
    if (arbre && arbre != this) {
        m_mode_copie = true;
        m_mode_deplacement = false;
        arbre->SelectDropTarget(nullptr);
        if (PeutDeposer(m_item_glisse, cible)) DeposeVers(arbre, CString(), GetKindItem(m_item_glisse));
        m_mode_copie = false;
        m_item_copie = nullptr;
    }
    m_item_glisse = m_item_cible = nullptr;
}

void CTreeFonctions::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The key stops here and does not reach the base's handling.
    if (nChar == VK_DELETE) return;
    NCTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
