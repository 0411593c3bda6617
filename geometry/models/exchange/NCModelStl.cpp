// The model's STL side: ASCII and binary STL read into a collision object, and scene
// objects written out as STL.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/containers/NCListe.h"
#include "geometry/models/exchange/EcritObjetStl.h"
#include "geometry/models/parts/NCModel.h"
#include "platform/win32/WinFile.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "services/paths/FonctionsChemin.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/Avertissements.h"

namespace {

const char* PasseBlancs(const char* p, const char* fin)
{
    while (p < fin && (*p == ' ' || *p == '\t')) ++p;
    return p;
}

// Three numbers in the "C" form; those that do not parse stay 0.
NCVecteur3D LitVecteur(const char* p, const char* fin)
{
    float v[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 3; ++k) {
        p = PasseBlancs(p, fin);
        if (p < fin && *p == '+') ++p;
        const auto [suite, erreur] = std::from_chars(p, fin, v[k], std::chars_format::general);
        if (erreur == std::errc::invalid_argument) break;
        if (erreur == std::errc::result_out_of_range) v[k] = 0.0f;
        p = suite;
    }
    return NCVecteur3D(v[0], v[1], v[2]);
}

bool Commence(const char* p, const char* fin, const char* mot)
{
    const size_t n = std::strlen(mot);
    return size_t(fin - p) >= n && std::memcmp(p, mot, n) == 0;
}

// The ASCII STL text line by line into one record: each loop becomes one polygon of all
// its vertices with the facet's normal. "endsolid" does not stop: a following solid adds
// its facets too.
class LecteurStlAscii {
public:
    explicit LecteurStlAscii(NCCollisionConstruct& record) : m_record(record) {}

    void Ligne(char* debut, char* fin)
    {
        if (fin > debut && fin[-1] == '\r') --fin;
        for (char* c = debut; c < fin; ++c) {
            if (*c >= 'A' && *c <= 'Z')
                *c = char(*c - 'A' + 'a');
            else if (*c == ',')
                *c = '.';
        }
        const char* p = PasseBlancs(debut, fin);
        if (Commence(p, fin, "facet normal")) {
            m_normale = LitVecteur(p + 12, fin);
        } else if (Commence(p, fin, "vertex")) {
            m_boucle.push_back(LitVecteur(p + 6, fin));
        } else if (Commence(p, fin, "endloop")) {
            if (!m_boucle.empty()) m_record.AjouteFacette(int(m_boucle.size()), m_boucle.data(), m_normale);
            m_boucle.clear();
        }
    }

private:
    NCCollisionConstruct& m_record;
    NCVecteur3D m_normale;
    std::vector<NCVecteur3D> m_boucle;
};

// Lines read whole, whatever their length.
void LitLignes(FILE* fichier, LecteurStlAscii& lecteur)
{
    std::string ligne;
    char tampon[1 << 16];
    size_t lus = 0;
    while ((lus = std::fread(tampon, 1, sizeof tampon, fichier)) > 0) {
        size_t debut = 0;
        while (debut < lus) {
            const void* saut = std::memchr(tampon + debut, '\n', lus - debut);
            const size_t fin = saut ? size_t(static_cast<const char*>(saut) - tampon) : lus;
            ligne.append(tampon + debut, fin - debut);
            if (!saut) break;
            lecteur.Ligne(ligne.data(), ligne.data() + ligne.size());
            ligne.clear();
            debut = fin + 1;
        }
    }
    if (!ligne.empty()) lecteur.Ligne(ligne.data(), ligne.data() + ligne.size());
}

float FlottantLE(const unsigned char* o)
{
    const uint32_t bits = uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24;
    float v = 0.0f;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

NCVecteur3D VecteurLE(const unsigned char* o)
{
    return NCVecteur3D(FlottantLE(o), FlottantLE(o + 4), FlottantLE(o + 8));
}

// Closes the file; a write or close failure removes it, so no truncated file is left.
bool FermeExport(FILE* fichier, bool ecrit, const CString& chemin)
{
    const bool ferme = std::fclose(fichier) == 0;
    if (ecrit && ferme) return true;
    std::remove(CheminHote(chemin.c_str()).c_str());
    return false;
}

} // namespace

int NCModel::LitStlAscii(NCMaillageCol& objet)
{
    objet.Vider();
    objet.CreerListeConstruct();
    if (m_NomFichier.IsEmpty()) {
        objet.FinirConstruction();
        return 0;
    }
    FILE* fichier = OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!fichier) {
        objet.FinirConstruction();
        return 1;
    }
    LecteurStlAscii lecteur(*objet.AjouterCollisionConstruct());
    LitLignes(fichier, lecteur);
    std::fclose(fichier);
    objet.FinirConstruction();
    return 0;
}

int NCModel::LitStlBinaire(NCMaillageCol& objet)
{
    objet.Vider();
    objet.CreerListeConstruct();
    NCCollisionConstruct& record = *objet.AjouterCollisionConstruct();
    FILE* fichier = m_NomFichier.IsEmpty() ? nullptr : OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!fichier) {
        AfficheAvertissementTexte(1, 4, m_NomFichier.c_str());
        objet.FinirConstruction();
        return 1;
    }
    // The header's count is not trusted: every complete record up to the end is a triangle.
    unsigned char entete[84];
    if (std::fread(entete, 1, sizeof entete, fichier) == sizeof entete) {
        unsigned char o[50];
        while (std::fread(o, 1, sizeof o, fichier) == sizeof o) {
            const NCVecteur3D sommets[3] = {VecteurLE(o + 12), VecteurLE(o + 24), VecteurLE(o + 36)};
            record.AjouteFacette(3, sommets, VecteurLE(o));
        }
    }
    std::fclose(fichier);
    objet.FinirConstruction();
    return 0;
}

bool NCModel::ExporteStlMaillages(const NCMaillagesPlaces& maillages, bool ascii)
{
    m_NomFichier = AjouteExtension(m_NomFichier.c_str(), ".stl");
    const CString chemin = GetCheminComplet();
    FILE* fichier = OuvreFichier(chemin.c_str(), "w+b");
    if (!fichier) return false;
    bool ecrit = EcritDebutStl(fichier, ascii);
    unsigned int total = 0;
    for (size_t i = 0; i < maillages.size() && ecrit; ++i) {
        if (!maillages[i].maillage) continue;
        const int triangles = EcritObjetStl(fichier, *maillages[i].maillage, maillages[i].repere, ascii);
        ecrit = triangles >= 0;
        if (ecrit) total += unsigned(triangles);
    }
    ecrit = ecrit && EcritFinStl(fichier, ascii, total);
    return FermeExport(fichier, ecrit, chemin);
}

bool NCModel::ExporteStlObjet(NCMaillageCol& objet, bool ascii)
{
    return ExporteStlMaillages({NCMaillagePlace{&objet, objet.GetPosition()}}, ascii);
}
