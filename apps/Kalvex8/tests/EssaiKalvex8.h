#pragma once
// What the profile editor's tests share: the editor's catalogue in English, its preferences at
// their defaults, message boxes answered by script, and profiles written element by element
// into a document that has no window.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/application/ObjetsProgramme.h"

namespace kalvex {

inline NCVecteur2DEvolue Point(float x, float y, int coupant = 0)
{
    NCVecteur2DEvolue e;
    e.SetEvolution(x, y, coupant);
    return e;
}

inline NCVecteur2DEvolue Arc(NCVecteur2D centre, NCVecteur2D debut, NCVecteur2D fin, int sens, int coupant = 0)
{
    NCVecteur2DEvolue e;
    e.m_type = 1;
    e.coupant = coupant;
    e.SetArc(centre, debut, fin, sens);
    e.m_point = fin;
    return e;
}

inline void ChargeCatalogueKalvex()
{
    const std::string langues = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/kalvex8.txt";
    ASSERT_TRUE(CatalogueMessages.InitLangues(CheminWindows(langues.c_str())));
    ASSERT_TRUE(CatalogueMessages.ChoisitLangue("English"));
}

inline CString Texte(int a, int b, int c, int d) { return CatalogueMessages.GetMessage(a, b, c, d); }

class EssaiKalvex8 : public testing::Test {
protected:
    void SetUp() override
    {
        ChargeCatalogueKalvex();
        GetPreferencesProfil().RetablitDefauts();
        m_document = std::make_unique<Kalvex8Doc>();
        ASSERT_TRUE(m_document->OnNewDocument());
    }
    void TearDown() override { GetPreferencesProfil().RetablitDefauts(); }

    Kalvex8Doc& Document() { return *m_document; }
    NCProfilGraph& Profil() { return *m_document->GetProfil(); }
    // The profile replaced by these elements, its closure tested.
    NCProfilGraph& Dessine(std::initializer_list<NCVecteur2DEvolue> elements)
    {
        Profil().RAZ();
        for (const NCVecteur2DEvolue& e : elements) Profil().AjouteElementGraph(e);
        Profil().TesteFermeture();
        return Profil();
    }
    // A rectangle from (0, 0) to (l, h), counter-clockwise, starting with its first point.
    NCProfilGraph& Rectangle(float l, float h)
    {
        return Dessine({Point(0, 0), Point(l, 0), Point(l, h), Point(0, h), Point(0, 0)});
    }

    DossierTemporaire m_dossier;
    NCScriptBoites m_boites;
    std::unique_ptr<Kalvex8Doc> m_document;
};

// Two elements are the same: kind, cutting word, point, and for an arc its whole arc.
inline bool MemeElement(const NCVecteur2DEvolue& a, const NCVecteur2DEvolue& b)
{
    const auto egal = [](const NCVecteur2D& p, const NCVecteur2D& q) { return p.x == q.x && p.y == q.y; };
    if (a.m_type != b.m_type || a.coupant != b.coupant) return false;
    if (a.m_type == 0) return egal(a.m_point, b.m_point);
    return egal(a.m_arc.center, b.m_arc.center) && egal(a.m_arc.start, b.m_arc.start) &&
           egal(a.m_arc.end, b.m_arc.end) && a.m_arc.direction == b.m_arc.direction;
}

inline bool MemeProfil(const NCProfilEvolue& a, const NCProfilEvolue& b)
{
    if (a.GetNombre() != b.GetNombre()) return false;
    for (UINT i = 0; i < a.GetNombre(); ++i)
        if (!MemeElement(a.At(i), b.At(i))) return false;
    return true;
}

} // namespace kalvex
