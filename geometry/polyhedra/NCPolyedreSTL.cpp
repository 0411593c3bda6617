// ASCII STL reading and writing of a polyhedron, and its repair log.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/StlTexte.h"
#include "platform/win32/OuvreFichier.h"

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
