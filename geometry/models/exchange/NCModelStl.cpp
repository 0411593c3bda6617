// The model's STL side: ASCII and binary STL read into a collision object, and scene
// objects written out as STL.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/containers/NCListe.h"
#include "geometry/models/exchange/EcritObjetStl.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/polyhedra/StlBinaire.h"
#include "geometry/polyhedra/StlTexte.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "services/paths/FonctionsChemin.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/Avertissements.h"
#include "services/messages/NumerosSimulateur.h"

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

// One piece of the file's triangles, each with its three points and its normal, read on
// several threads straight into the piece's tables: the piece a construction record of the
// triangles would give.
int NCModel::LitStlBinaire(NCMaillageCol& objet)
{
    objet.Vider();
    objet.CreerListeConstruct();
    FILE* fichier = m_NomFichier.IsEmpty() ? nullptr : OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!fichier) {
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::FORMAT_INATTENDU, m_NomFichier.c_str());
        objet.AjouterCollisionConstruct();
        objet.FinirConstruction();
        return 1;
    }
    objet.FinirConstruction();
    NCCollisionFixe& piece = *objet.AjouterCollisionFixe();
    UINT n = NCPolyTool::NombreRecordsStlBinaire(fichier);
    for (;;) {
        piece.ConstruitTriangles(int(n));
        NCVecteur3D* points = piece.m_pPoints;
        NCVecteur3D* normales = piece.m_pNormales;
        const UINT lus =
            NCPolyTool::LitRecordsStlBinaire(fichier, n, [&](UINT premier, UINT nombre, const unsigned char* octets) {
                for (UINT i = 0; i < nombre; ++i) {
                    const unsigned char* o = octets + size_t(NCPolyTool::RecordStlBinaire) * i;
                    const UINT m = premier + i;
                    normales[m] = NCPolyTool::VecteurStlBinaire(o);
                    for (UINT k = 0; k < 3; ++k) points[3 * m + k] = NCPolyTool::VecteurStlBinaire(o + 12 + 12 * k);
                }
            });
        // A file that got shorter while it was read is read again up to its new end.
        if (lus == n) break;
        n = lus;
    }
    std::fclose(fichier);
    objet.CalculerBoite();
    return 0;
}

bool NCModel::ExporteStlMaillages(const NCMaillagesPlaces& maillages, bool ascii)
{
    m_NomFichier = AjouteExtension(m_NomFichier.c_str(), ".stl");
    const CString chemin = GetCheminComplet();
    // Written beside the file and put in its place once whole: a failed write keeps the file
    // that was there and leaves no cut one.
    FichierSortie sortie;
    if (!sortie.OuvreCible(chemin)) return false;
    FILE* fichier = sortie.GetFlux();
    bool ecrit = EcritDebutStl(fichier, ascii);
    unsigned int total = 0;
    for (size_t i = 0; i < maillages.size() && ecrit; ++i) {
        if (!maillages[i].maillage) continue;
        const int triangles = EcritObjetStl(fichier, *maillages[i].maillage, maillages[i].repere, ascii);
        ecrit = triangles >= 0;
        if (ecrit) total += unsigned(triangles);
    }
    ecrit = ecrit && EcritFinStl(fichier, ascii, total);
    return ecrit && sortie.Termine();
}

bool NCModel::ExporteStlObjet(NCMaillageCol& objet, bool ascii)
{
    return ExporteStlMaillages({NCMaillagePlace{&objet, objet.GetPosition()}}, ascii);
}
