// The scripted CAD host: what it answers and fires as the add-in expects of the real host.
#include "platform/cadhost/HoteCaoScripte.h"

#include <gtest/gtest.h>

#include "geometry/polyhedra/StlTexte.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// A sink that answers each event with S_OK and records it. Every call adds its identifier to
// evenements, but textes grows only when the first argument is a text, so the two lists can differ
// in length and must be compared separately.
struct Recepteur : HoteRecepteur {
    HRESULT Invoque(DISPID e, const std::vector<NCVariant>& a, NCVariant*) override
    {
        evenements.push_back(e);
        if (!a.empty() && a[0].vt == NCVariant::VT_BSTR) textes.push_back(std::string(a[0].bstrVal));
        return S_OK;
    }
    std::vector<DISPID> evenements;
    std::vector<std::string> textes;
};

TEST(HoteCaoScripte, FiresEventsToTheSinksAdvisedOnTheDefaultInterface)
{
    HoteCaoScripte hote;
    CString interfaceEvenements;
    ASSERT_TRUE(hote.GetInterfaceEvenements(interfaceEvenements));
    HotePointConnexion* point = nullptr;
    // The lookup returns true even for an interface the host does not offer. Only the null pointer
    // tells the absence, so the pointer has to be checked as well as the result.
    ASSERT_TRUE(hote.TrouvePointConnexion("{autre}", &point));
    EXPECT_EQ(point, nullptr) << "no point for another interface";
    ASSERT_TRUE(hote.TrouvePointConnexion(interfaceEvenements, &point));
    ASSERT_NE(point, nullptr);
    Recepteur r;
    DWORD cookie = 0;
    ASSERT_TRUE(point->Advise(&r, &cookie));
    // These steps give exactly three events, 1, 5 and 3 in that order. Only one of them brings a
    // text as its first argument, and that text is the document's full path, not its title.
    DocumentScripte& piece = hote.AjouteDocument(1, "Bride.SLDPRT", "C:\\CAO\\Bride.SLDPRT");
    hote.Ouvre(piece);
    hote.Active(&piece);
    hote.Termine();
    EXPECT_EQ(r.evenements, (std::vector<DISPID>{1, 5, 3}));
    EXPECT_EQ(r.textes, (std::vector<std::string>{"C:\\CAO\\Bride.SLDPRT"}));
    ASSERT_TRUE(point->Unadvise(cookie));
    // A cookie is good for one Unadvise, so the second is refused. The Termine that follows would
    // have made a fourth entry if the sink were still connected.
    EXPECT_FALSE(point->Unadvise(cookie));
    hote.Termine();
    EXPECT_EQ(r.evenements.size(), 3u);
}

TEST(HoteCaoScripte, MenuItemsCallTheFunctionTheirCallbackNames)
{
    HoteCaoScripte hote;
    std::vector<std::string> appels;
    hote.resolveur = [&](const CString& m, const CString& f) { appels.push_back(std::string(m + "!" + f)); };
    hote.AjouteDocument(2, "Ensemble.SLDASM", "C:\\CAO\\Ensemble.SLDASM");
    ASSERT_TRUE(hote.GetCadre()->AjouteMenu("Menu", 5));
    // The callback text is split at '@' and ends at the comma: "Module@Fonction, an item" reaches
    // the resolver as m = "Module" and f = "Fonction", which the lambda above joins with '!'.
    ASSERT_TRUE(hote.GetCadre()->AjouteElementMenu("Menu", "&Item", -1, "Module@Fonction, an item"));
    EXPECT_TRUE(hote.ChoisitMenu("&Item"));
    EXPECT_FALSE(hote.ChoisitMenu("&Other"));
    hote.actif = nullptr;
    EXPECT_FALSE(hote.ChoisitMenu("&Item")) << "the menu belongs to the assembly's menu bar";
    // Three choices were made, but only the first found its item; a choice that returns false must
    // not reach the resolver.
    EXPECT_EQ(appels, (std::vector<std::string>{"Module!Fonction"}));
}

TEST(HoteCaoScripte, AttributeInstancesAreFeaturesThatSelectionDeletes)
{
    HoteCaoScripte hote;
    DocumentScripte& d = hote.AjouteDocument(2, "Ensemble.SLDASM", "C:\\CAO\\Ensemble.SLDASM");
    HoteDefinitionAttribut* def = hote.DefinitAttribut("DEF");
    def->AjouteParametre("P", 1, 0.0, 0);
    EXPECT_EQ(def->CreeInstance(&d, nullptr, nullptr, "I", 1, 0), nullptr) << "not registered yet";
    def->Enregistre();
    HoteAttribut* a = def->CreeInstance(&d, nullptr, nullptr, "I", 1, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(def->CreeInstance(&d, nullptr, nullptr, "I", 1, 0), nullptr) << "one feature a name";
    ASSERT_NE(a->GetParametre("P"), nullptr);
    a->GetParametre("P")->SetTexte("valeur", 2, "");
    // The value was written through the attribute and is read back through the feature found by
    // name, which shows that both lead to the same parameter.
    HoteFonction* f = d.ChercheFonction("I");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::string(f->GetAttribut()->GetParametre("P")->GetTexte()), "valeur");
    EXPECT_FALSE(d.SelectionneParNom("J", "ATTRIBUTE", 0, 0, 0));
    ASSERT_TRUE(d.SelectionneParNom("I", "ATTRIBUTE", 0, 0, 0));
    EXPECT_TRUE(d.SupprimeSelection(false));
    EXPECT_EQ(d.ChercheFonction("I"), nullptr);
    // The feature deleted above was the only one selected, so a second deletion has nothing to
    // work on and says so.
    EXPECT_FALSE(d.SupprimeSelection(false));
}

TEST(HoteCaoScripte, APartSavedAsStlWritesItsFacetsInItsUnit)
{
    DossierTemporaire t;
    HoteCaoScripte hote;
    DocumentScripte& piece = hote.AjoutePieceSurDisque("C:\\CAO\\Bloc.SLDPRT", "Bloc.SLDPRT", 0);
    // The corners are in metres while the facets are written in millimetres: 0.1 becomes 100 and
    // 0.02 becomes 20 in the checks at the end.
    const double mn[3] = {0, 0, 0}, mx[3] = {0.1, 0.05, 0.02};
    piece.AjouteBoite(mn, mx);
    long erreurs = 0;
    // The path is given in lower case on purpose: documents on disk are matched without regard to
    // case, and the very object added above comes back.
    HoteDocument* d = hote.OuvreDocument("c:\\cao\\bloc.sldprt", 1, 0, "", &erreurs);
    ASSERT_EQ(d, &piece);
    EXPECT_EQ(hote.OuvreDocument("C:\\CAO\\Autre.SLDPRT", 1, 0, "", &erreurs), nullptr);
    EXPECT_NE(erreurs, 0);
    ASSERT_TRUE(d->EnregistreSous(t.Win("bloc.stl"), 0));
    // The extension chooses the format, and one the host does not write is refused.
    EXPECT_FALSE(d->EnregistreSous(t.Win("bloc.step"), 0));
    FILE* f = std::fopen(t.Hote("bloc.stl").c_str(), "r");
    ASSERT_NE(f, nullptr);
    NCLecteurStlTexte lecteur(f);
    NCVecteur3D v, plusGrand;
    int sommets = 0;
    for (NCLecteurStlTexte::Mot m; (m = lecteur.Suivant(v)) != NCLecteurStlTexte::Fin;) {
        // Only vertices are counted and measured; any other word of the file is passed over.
        if (m != NCLecteurStlTexte::Sommet) continue;
        ++sommets;
        plusGrand = NCVecteur3D(std::max(plusGrand.x, v.x), std::max(plusGrand.y, v.y), std::max(plusGrand.z, v.z));
    }
    std::fclose(f);
    // A box has 6 faces, each cut into 2 triangles of 3 vertices: 6 * 2 * 3 = 36. Shared corners
    // are written again for each facet.
    EXPECT_EQ(sommets, 36);
    EXPECT_FLOAT_EQ(plusGrand.x, 100.0f) << "millimetres";
    EXPECT_FLOAT_EQ(plusGrand.z, 20.0f);
}

} // namespace
