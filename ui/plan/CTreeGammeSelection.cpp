// The plan tree's link with the scene: an element clicked in the tree has its scene object
// highlighted in every view, an object picked in the scene selects its element's item; and
// the program items whose toolpath is hidden are drawn tinted.
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "machine/model/ChaineMachine.h"
#include "machine/state/NCAttribut.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "platform/ui/WinControles.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/plan/CTreeGamme.h"

namespace {

using E = NCGammeElement;

constexpr int TOUTES_VUES = NCVueProprieteObjet::TOUTES_VUES;

bool IsProgramme(int type)
{
    return type == E::TYPE_PROGRAMME_ISO || type == E::TYPE_PROGRAMME_APT || type == E::TYPE_MAIN_PROGRAMME;
}

} // namespace

void CTreeGamme::CreeImages() { ChargeImages(m_images, m_images_etat, 779, 780); }

void CTreeGamme::SelectionneElement(NCGammeElement* element)
{
    NCAttribut* objet = nullptr;
    if (element && element->GetType() == E::TYPE_MACHINE) {
        // A machine stands in the scene by its reference entity.
        auto* machine = static_cast<NCGammeMachine*>(element);
        NCMachineEntite* reference = machine->GetMachine() ? ChercheEntiteReference(*machine->GetMachine()) : nullptr;
        objet = ChercheAttributEntite(m_gamme, machine, reference);
    } else if (element) {
        ChercherAttribut(m_gamme, element, objet);
    }
    SelectionneObjet(objet, false);
}

void CTreeGamme::SelectionneObjet(NCAttribut* objet, bool selectionner)
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    EffaceSurlignage(gamme, TOUTES_VUES);
    NCGammeElement* element = nullptr;
    if (objet) {
        const int type = objet->GetType();
        if (type >= NCAttribut::ENTITE && type <= NCAttribut::HEAD)
            element = ElementAttribut(gamme, objet);
        else
            objet = nullptr;
    }
    if (selectionner) SelectItem(element ? ChercheItem(element) : nullptr);
    m_objet_surligne = objet;
    SurligneObjet(gamme, objet, TOUTES_VUES);
    GetServicesVues().RafraichitScenes();
}

void CTreeGamme::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!GetGammeCourante()) return;
    HTREEITEM item = HitTest(point);
    NCTreeCtrl::OnLButtonDown(nFlags, point);
    if (!item) {
        SelectItem(nullptr);
        SelectionneObjet(nullptr, false);
        return;
    }
    // The item under the click: the tree may select it only when the button is released.
    const int position = GetPositionItem(item);
    NCGammeElement* element = position >= 0 ? m_gamme->GetElementPosition(position) : nullptr;
    if (element)
        SelectionneElement(element);
    else
        SelectionneObjet(nullptr, false);
}

bool CTreeGamme::IsTeinte(HTREEITEM item) const
{
    auto* selection = dynamic_cast<NCGammeSelection*>(m_gamme);
    if (!selection || m_gamme != GetGammeCourante() || m_gamme->GetNbProgrammesIso() <= 1) return false;
    const auto* element = reinterpret_cast<const NCGammeElement*>(GetItemData(item));
    if (!element || !IsProgramme(element->GetType())) return false;
    const int position = GetPositionItem(item);
    return position >= 0 && !*selection->GetProgrammesAffiches().Element(UINT(position));
}

void CTreeGamme::PrepareImage(HTREEITEM hItem, QImage& image)
{
    if (!IsTeinte(hItem)) return;
    // What the background shows through stays; every drawn pixel takes the tint.
    const QWidget* widget = GetWidget();
    const int fond = widget ? widget->palette().color(QPalette::Base).red() : 255;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = ligne[x];
            if (qAlpha(p) == 0) continue;
            ligne[x] = qRgba(RougeTeinte(BYTE(qRed(p)), BYTE(fond)), qGreen(p), qBlue(p), qAlpha(p));
        }
    }
}

void CTreeGamme::MetAJourTeintes()
{
    std::vector<HTREEITEM> pile{GetRootItem()};
    while (!pile.empty()) {
        HTREEITEM item = pile.back();
        pile.pop_back();
        for (; item; item = GetNextSiblingItem(item)) {
            RafraichitImage(item);
            if (HTREEITEM enfant = GetChildItem(item)) pile.push_back(enfant);
        }
    }
    Invalidate(FALSE);
}
