// The model's STL side: ASCII and binary STL read into a collision object, and scene
// objects written out as STL.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/containers/NCListe.h"
#include "geometry/models/exchange/EcritObjetStl.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/polyhedra/StlTexte.h"
#include "platform/win32/WinFile.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "services/paths/FonctionsChemin.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/Avertissements.h"

namespace {

// The ASCII STL text into one record: each loop becomes one polygon of all its vertices
// with the facet's normal. "endsolid" does not stop: a following solid adds its facets too.
void LitStlTexte(FILE* fichier, NCCollisionConstruct& record)
{
    NCLecteurStlTexte texte(fichier);
    NCVecteur3D normale;
    std::vector<NCVecteur3D> boucle;
    NCVecteur3D v;
    for (NCLecteurStlTexte::Mot mot; (mot = texte.Suivant(v)) != NCLecteurStlTexte::Fin;) {
        if (mot == NCLecteurStlTexte::Normale) {
            normale = v;
        } else if (mot == NCLecteurStlTexte::Sommet) {
            boucle.push_back(v);
        } else if (mot == NCLecteurStlTexte::FinBoucle) {
            if (!boucle.empty()) record.AjouteFacette(int(boucle.size()), boucle.data(), normale);
            boucle.clear();
        }
    }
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
    LitStlTexte(fichier, *objet.AjouterCollisionConstruct());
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
