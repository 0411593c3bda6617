// ASCII STL reading and writing of a polyhedron, and its repair log.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "platform/win32/OuvreFichier.h"

namespace NCPolyTool {

namespace {

inline bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One float as "%f" reads it, in the "C" locale: blanks skipped, optional sign. Null
// when no number starts there.
const char* LitReel(const char* p, const char* fin, float& valeur)
{
    while (p < fin && EstBlanc(*p)) ++p;
    const char* debut = p;
    if (p < fin && *p == '+' && p + 1 < fin && p[1] != '-' && p[1] != '+') ++debut;
    auto [suite, erreur] = std::from_chars(debut, fin, valeur, std::chars_format::general);
    if (erreur == std::errc()) return suite;
    if (erreur != std::errc::result_out_of_range) return nullptr;
    double d = 0.0;
    auto [suiteD, erreurD] = std::from_chars(debut, fin, d, std::chars_format::general);
    valeur = erreurD == std::errc() ? static_cast<float>(d) : 0.0f;
    return suiteD;
}

// Three floats as "%f %f %f"; the components that do not parse are left at 0.
NCVecteur3D LitTroisReels(const char* p, const char* fin)
{
    float v[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 3 && p; ++k) p = LitReel(p, fin, v[k]);
    return NCVecteur3D(v[0], v[1], v[2]);
}

struct Facette {
    int coins[3];
    int normale;
};

// Gathers the facet soup of the file: every loop's vertices in order, one normal a
// loop, loops of more than three vertices fanned from their first vertex.
class LecteurSTL {
public:
    std::vector<NCVecteur3D> sommets;
    std::vector<NCVecteur3D> normales;
    std::vector<Facette> facettes;

    // False once "endsolid" is read.
    bool TraiteLigne(char* ligne, char* fin)
    {
        for (char* c = ligne; c < fin; ++c) {
            if (*c >= 'A' && *c <= 'Z')
                *c = char(*c - 'A' + 'a');
            else if (*c == ',')
                *c = '.';
        }
        while (ligne < fin && (*ligne == ' ' || *ligne == '\t')) ++ligne;
        const size_t n = size_t(fin - ligne);
        if (n >= 12 && std::memcmp(ligne, "facet normal", 12) == 0) {
            normale = LitTroisReels(ligne + 12, fin);
        } else if (n >= 6 && std::memcmp(ligne, "vertex", 6) == 0) {
            boucle.push_back(LitTroisReels(ligne + 6, fin));
        } else if (n >= 7 && std::memcmp(ligne, "endloop", 7) == 0) {
            FinBoucle();
        } else if (n >= 8 && std::memcmp(ligne, "endsolid", 8) == 0) {
            return false;
        }
        return true;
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

// Reads the file line by line (lines whole, whatever their length; LF or CR LF).
void LitFichier(FILE* f, LecteurSTL& lecteur)
{
    std::vector<char> tampon(1 << 20);
    size_t debut = 0;
    size_t fin = 0;
    bool finFichier = false;
    for (;;) {
        char* texte = tampon.data();
        char* ligne = texte + debut;
        char* saut = static_cast<char*>(std::memchr(ligne, '\n', fin - debut));
        if (saut) {
            if (!lecteur.TraiteLigne(ligne, saut)) return;
            debut = size_t(saut - texte) + 1;
            continue;
        }
        if (finFichier) {
            if (fin > debut) lecteur.TraiteLigne(ligne, texte + fin);
            return;
        }
        // Keep the partial line at the front and read on; grow for a line longer than the buffer.
        const size_t reste = fin - debut;
        std::memmove(texte, ligne, reste);
        debut = 0;
        fin = reste;
        if (fin == tampon.size()) tampon.resize(tampon.size() * 2);
        const size_t lus = std::fread(tampon.data() + fin, 1, tampon.size() - fin, f);
        fin += lus;
        if (lus == 0) finFichier = true;
    }
}

// "%g" of a float, independent of the locale.
void AjouteReel(std::string& sortie, float v)
{
    char texte[32];
    auto [fin, erreur] = std::to_chars(texte, texte + sizeof texte, double(v), std::chars_format::general, 6);
    if (erreur != std::errc()) return;
    sortie.append(texte, fin);
}

void AjouteTriplet(std::string& sortie, const char* prefixe, const NCVecteur3D& v)
{
    sortie += prefixe;
    AjouteReel(sortie, v.x);
    sortie += ' ';
    AjouteReel(sortie, v.y);
    sortie += ' ';
    AjouteReel(sortie, v.z);
    sortie += '\n';
}

} // namespace

bool NCPolyedre::LitSTL(const char* nom)
{
    Vide();
    if (!nom || !*nom) return false;
    FILE* f = OuvreFichier(nom, "rb");
    if (!f) return false;
    LecteurSTL lecteur;
    LitFichier(f, lecteur);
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
        AjouteTriplet(sortie, "  facet normal ", g.normale);
        sortie += "    outer loop\n";
        for (const NCSommet* s : g.sommets) AjouteTriplet(sortie, "      vertex ", *s);
        sortie += "    endloop\n";
        sortie += "  endfacet\n";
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
