/*
 * Keeps the screens with the pictures they draw into, finds a screen by its picture and passes the
 * moving tool on to the active ones.
 */
#include "engines/zbuffer/solid/ZBGestionEcrans.h"

#include "scene/objects/NCObjetCol.h"
#include "scene/settings/NCComparParam.h"

ZBGestionEcrans::ZBGestionEcrans() : m_pPiece(std::make_unique<NCObjetCol>()) {}

ZBGestionEcrans::~ZBGestionEcrans() = default;

void ZBGestionEcrans::Vide()
{
    m_ecrans.clear();
    m_images.clear();
    m_pPiece->Vider();
    m_bOccupe = false;
}

NCEcranZB* ZBGestionEcrans::NouvelEcran(NCImageProfondeur* image)
{
    m_ecrans.push_back(std::make_unique<NCEcranZB>());
    m_ecrans.back()->m_bActif = 1;
    // Pushed in step with m_ecrans, since GetEcran pairs the two lists by index.
    m_images.push_back(image);
    return m_ecrans.back().get();
}

NCEcranZB* ZBGestionEcrans::GetEcran(const NCImageProfondeur* image) const
{
    for (size_t i = 0; i < m_images.size() && i < m_ecrans.size(); ++i)
        if (m_images[i] == image) return m_ecrans[i].get();
    return nullptr;
}

void ZBGestionEcrans::CompareZones(NCComparParam& parametres, const std::function<void()>& compare)
{
    if (m_bOccupe) return;
    const int mode = parametres.GetMode();
    // The callback runs with mode 3 in the shared parameters, and the caller's mode is put back
    // afterwards.
    parametres.SetMode(3);
    if (compare) compare();
    m_bOccupe = false;
    parametres.SetMode(mode);
}

void ZBGestionEcrans::MetAJourOutil(NCOutilLibElement* outil, const NCRepere3D& repere, NCComparParam& parametres)
{
    for (auto& e : m_ecrans) {
        if (!e->m_bActif) continue;
        // The tool is set before the redraw, which draws it from the stored view.
        e->SetOutil(outil, repere);
        e->MetAJourAffichage(parametres, true);
    }
}
