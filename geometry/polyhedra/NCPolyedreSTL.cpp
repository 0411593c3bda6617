// STL reading (ASCII and binary) and writing of a polyhedron, and its repair log.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/StlBinaire.h"
#include "geometry/polyhedra/StlTexte.h"
#include "platform/win32/OuvreFichier.h"

#include <unistd.h>

namespace NCPolyTool {

namespace {

struct Facette {
    int coins[3];
    int normale;
};

// Gathers the facet soup of the file up to its "endsolid": every loop's vertices in order,
// one normal a loop, loops of more than three vertices fanned from their first vertex.
class LecteurSTL {
public:
    std::vector<NCVecteur3D> sommets;
    std::vector<NCVecteur3D> normales;
    std::vector<Facette> facettes;

    void Lit(FILE* f)
    {
        NCLecteurStlTexte texte(f);
        NCVecteur3D v;
        for (;;) {
            switch (texte.Suivant(v)) {
            case NCLecteurStlTexte::Normale: normale = v; break;
            case NCLecteurStlTexte::Sommet: boucle.push_back(v); break;
            case NCLecteurStlTexte::FinBoucle: FinBoucle(); break;
            case NCLecteurStlTexte::FinSolide:
            case NCLecteurStlTexte::Fin: return;
            }
        }
    }

private:
    NCVecteur3D normale;
    std::vector<NCVecteur3D> boucle;

    void FinBoucle()
    {
        const int b = int(sommets.size());
        const int k = int(boucle.size());
        sommets.insert(sommets.end(), boucle.begin(), boucle.end());
        const int n = int(normales.size());
        normales.push_back(normale);
        for (int i = 2; i < k; ++i) facettes.push_back({{b, b + i - 1, b + i}, n});
        boucle.clear();
    }
};

} // namespace

bool NCPolyedre::LitSTL(const char* nom)
{
    Vide();
    if (!nom || !*nom) return false;
    FILE* f = OuvreFichier(nom, "rb");
    if (!f) return false;
    LecteurSTL lecteur;
    lecteur.Lit(f);
    std::fclose(f);

    tabSommets->Dimensionne(UINT(lecteur.sommets.size()));
    for (const NCVecteur3D& p : lecteur.sommets) {
        NCSommet* s = tabSommets->AjouteElement();
        s->Reinitialise();
        s->SetPosition(p);
    }
    normales.Dimensionne(UINT(lecteur.normales.size()));
    for (const NCVecteur3D& n : lecteur.normales) *normales.AjouteElement() = n;
    tabFacettes->Dimensionne(UINT(lecteur.facettes.size()));
    NCSommet* sommets = tabSommets->GetElements();
    for (const Facette& lue : lecteur.facettes) {
        NCFacette* g = tabFacettes->AjouteElement();
        g->Reinitialise();
        for (int k = 0; k < 3; ++k) {
            g->sommets[k] = &sommets[lue.coins[k]];
            g->indicesNormales[k] = lue.normale;
        }
    }
    CalculeBoite();
    return true;
}

bool NCPolyedre::LitSTLBinaire(const char* nom)
{
    Vide();
    if (!nom || !*nom) return false;
    FILE* f = OuvreFichier(nom, "rb");
    if (!f) return false;
    // The tables are sized from the file's length and filled straight from the records.
    const UINT n = NombreRecordsStlBinaire(f);
    if (n == 0) {
        std::fclose(f);
        return true;
    }
    // After Vide and Dimensionne every slot is in its constructed state, which is the state
    // Reinitialise gives: only what the records say is written.
    tabSommets->Dimensionne(3 * n);
    normales.Dimensionne(n);
    tabFacettes->Dimensionne(n);
    tabSommets->Acces(3 * n - 1);
    normales.Acces(n - 1);
    tabFacettes->Acces(n - 1);
    NCSommet* sommets = tabSommets->GetElements();
    NCFacette* facettes = tabFacettes->GetElements();
    NCVecteur3D* vecteurs = normales.GetElements();
    // Each slice's box of its corners, merged afterwards in record order with the box's own
    // strict comparisons, so that the box is the one a walk of the table would make.
    std::mutex verrou;
    std::vector<std::pair<UINT, NCBoite3D>> boites;
    const UINT lus = LitRecordsStlBinaire(f, n, [&](UINT premier, UINT nombre, const unsigned char* octets) {
        NCBoite3D locale;
        locale.RAZ();
        for (UINT i = 0; i < nombre; ++i) {
            const unsigned char* o = octets + size_t(RecordStlBinaire) * i;
            const UINT m = premier + i;
            vecteurs[m] = VecteurStlBinaire(o);
            NCFacette& g = facettes[m];
            g.numero = int(m);
            for (int k = 0; k < 3; ++k) {
                NCSommet& c = sommets[3 * m + UINT(k)];
                c.SetPosition(VecteurStlBinaire(o + 12 + 12 * k));
                locale.Ajoute(c);
                c.numero = int(3 * m) + k;
                g.sommets[k] = &c;
                g.indicesNormales[k] = int(m);
            }
        }
        std::lock_guard<std::mutex> garde(verrou);
        boites.emplace_back(premier, locale);
    });
    std::fclose(f);
    if (lus < n) {
        // The file got shorter while it was read: the tables end at the first record missed.
        for (UINT i = lus; i < n; ++i) facettes[i].Reinitialise();
        for (UINT i = 3 * lus; i < 3 * n; ++i) sommets[i].Reinitialise();
        for (UINT i = lus; i < n; ++i) vecteurs[i] = NCVecteur3D();
        tabSommets->RAZ();
        normales.RAZ();
        tabFacettes->RAZ();
        if (lus > 0) {
            tabSommets->Acces(3 * lus - 1);
            normales.Acces(lus - 1);
            tabFacettes->Acces(lus - 1);
        }
        CalculeBoite();
        return true;
    }
    std::sort(boites.begin(), boites.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    boite.RAZ();
    for (const auto& [debut, b] : boites) {
        for (float NCVecteur3D::*c : {&NCVecteur3D::x, &NCVecteur3D::y, &NCVecteur3D::z}) {
            if (b.m_Min.*c < boite.m_Min.*c) boite.m_Min.*c = b.m_Min.*c;
            if (b.m_Max.*c > boite.m_Max.*c) boite.m_Max.*c = b.m_Max.*c;
        }
    }
    return true;
}

bool NCPolyedre::EcritSTL(const char* nom)
{
    if (!nom || !*nom) return false;
    FILE* f = OuvreFichier(nom, "w+");
    if (!f) return false;
    std::string sortie = "solid NCPolyedre\n";
    const NCFacette* facettes = tabFacettes->GetElements();
    for (UINT i = 0; i < tabFacettes->GetNombre(); ++i) {
        const NCFacette& g = facettes[i];
        if (!g.actif || !g.sommets[0] || !g.sommets[1] || !g.sommets[2]) continue;
        AjouteFacetteStl(sortie, g.normale, *g.sommets[0], *g.sommets[1], *g.sommets[2]);
        if (sortie.size() > (1u << 20)) {
            std::fwrite(sortie.data(), 1, sortie.size(), f);
            sortie.clear();
        }
    }
    sortie += "endsolid\n";
    std::fwrite(sortie.data(), 1, sortie.size(), f);
    std::fclose(f);
    EcritLog((std::string(nom) + ".log").c_str());
    return true;
}

bool NCPolyedre::EcritLog(const char* nom) const
{
    if (!nom || !*nom) return false;
    FILE* f = OuvreFichier(nom, "w");
    if (!f) return false;
    std::fputs("Halvorn - NCPolyedre log file\n", f);
    std::fputs("\n\n", f);
    for (int i = 0; i < NombreEtapes; ++i)
        std::fprintf(f, "%s\n",
                     (std::string(nomsEtapes[i]) + (etapesFaites[i] == 1 ? " .......OK" : " .......erreur")).c_str());
    std::fputs("\n\n", f);
    stat.Ecrit(f);
    std::fclose(f);
    return true;
}

CString& NCPolyedre::GetStatistiques(CString& texte) const
{
    stat.Texte(texte);
    return texte;
}

} // namespace NCPolyTool
