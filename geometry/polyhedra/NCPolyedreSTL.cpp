// STL reading (ASCII and binary) and writing of a polyhedron, and its repair log.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/PositionsEgales.h"
#include "geometry/polyhedra/StlBinaire.h"
#include "geometry/polyhedra/StlTexte.h"
#include "platform/win32/FichierSortie.h"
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
    UINT n = NombreRecordsStlBinaire(f);
    if (n == 0) {
        std::fclose(f);
        return true;
    }
    // Corners are numbered by an int.
    if (3 * size_t(n) >= size_t(1) << 31) {
        std::fclose(f);
        return false;
    }
    // After Vide and Dimensionne every slot is in its constructed state, which is the state
    // Reinitialise gives: only what the records say is written.
    normales.Dimensionne(n);
    tabFacettes->Dimensionne(n);
    normales.Acces(n - 1);
    tabFacettes->Acces(n - 1);
    NCFacette* facettes = tabFacettes->GetElements();
    NCVecteurPlat* vecteurs = normales.GetElements();
    // The corners' coordinates as the file gives them (corner 3 m + k is corner k of record m),
    // until the points they share are known.
    using Bits = std::array<uint32_t, 3>;
    TamponsEtapes::Tampon<Bits> coins = tamponsEtapes.Prend<Bits>(3 * size_t(n));
    // Each slice's box of its corners, merged afterwards in record order with the box's own
    // strict comparisons, so that the box is the one a walk of the corners would make.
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
                const NCVecteur3D p = VecteurStlBinaire(o + 12 + 12 * k);
                locale.Ajoute(p);
                std::memcpy(coins[3 * size_t(m) + size_t(k)].data(), &p.x, sizeof(Bits));
                g.indicesNormales[k] = int(m);
            }
        }
        std::lock_guard<std::mutex> garde(verrou);
        boites.emplace_back(premier, locale);
    });
    std::fclose(f);
    const bool court = lus < n;
    if (court) {
        // The file got shorter while it was read: the tables end at the first record missed.
        for (UINT i = lus; i < n; ++i) facettes[i].Reinitialise();
        for (UINT i = lus; i < n; ++i) vecteurs[i] = NCVecteur3D();
        normales.RAZ();
        tabFacettes->RAZ();
        if (lus > 0) {
            normales.Acces(lus - 1);
            tabFacettes->Acces(lus - 1);
        }
        n = lus;
    }
    // One vertex a distinct point (bit for bit: +0 and -0 stay apart, as the weld copies the
    // first corner's own coordinates), numbered in the order of their first corners; the weld
    // then welds each corner as it would its own vertex of the same coordinates.
    const size_t nc = 3 * size_t(n);
    coinsLus = UINT(nc);
    const TamponsEtapes::Tampon<int> premiers = tamponsEtapes.Prend<int>(nc);
    PremiersEgaux(
        nc, coins.get(), [](size_t) { return true; }, premiers.get(), tamponsEtapes, 16384);
    const TamponsEtapes::Tampon<int> numeros = tamponsEtapes.Prend<int>(nc);
    const UINT points = NumeroteSi(
        nc, [&](size_t c) { return premiers[c] == int(c); }, numeros.get());
    tabSommets->Dimensionne(points);
    if (points > 0) tabSommets->Acces(points - 1);
    NCSommet* sommets = tabSommets->GetElements();
    PourMorceaux(n, 16384, [&](UINT debut, UINT fin) {
        for (UINT m = debut; m < fin; ++m)
            for (int k = 0; k < 3; ++k) {
                const size_t c = 3 * size_t(m) + size_t(k);
                const int premier = premiers[c];
                NCSommet& s = sommets[numeros[size_t(premier)]];
                if (premier == int(c)) {
                    NCVecteur3D p;
                    std::memcpy(&p.x, coins[c].data(), sizeof(Bits));
                    s.SetPosition(p);
                    s.numero = numeros[c];
                }
                facettes[m].sommets[k] = &s;
            }
    });
    if (court) {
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
    FichierSortie fichier;
    if (!fichier.OuvreCible(nom)) return false;
    FILE* f = fichier.GetFlux();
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
    if (!fichier.Termine()) return false;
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
