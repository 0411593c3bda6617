// The model's VRML export: scene objects written as VRML 2.0 text.
#include <cstdio>
#include <memory>

#include "geometry/models/exchange/VrmlFile.h"
#include "geometry/models/parts/NCModel.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "services/paths/FonctionsChemin.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// The file read and parsed into the reader; false when it does not open or is not sound.
bool LitArbreVrml(const CString& chemin, VrmlFile& vrml)
{
    FILE* fichier = OuvreFichier(chemin.c_str(), "rb");
    if (!fichier) return false;
    const bool lu = vrml.ReadFile(fichier);
    std::fclose(fichier);
    if (!lu) return false;
    try {
        vrml.ParseChildren();
    } catch (int code) {
        if (code == 1) return false;
    }
    return true;
}

} // namespace

int NCModel::LitVrml(NCMaillageCol& objet, const int couches[256])
{
    auto vrml = std::make_unique<VrmlFile>();
    if (!LitArbreVrml(GetCheminComplet(), *vrml)) return 1;
    objet.Vider();
    objet.CreerListeConstruct();
    int resultat = 0;
    try {
        vrml->ConvertShapes(*objet.AjouterCollisionConstruct(), couches);
    } catch (int code) {
        if (code == 1) resultat = 1;
    }
    objet.FinirConstruction();
    return resultat;
}

int NCModel::LitVrmlCouches()
{
    auto vrml = std::make_unique<VrmlFile>();
    if (!LitArbreVrml(GetCheminComplet(), *vrml)) return 1;
    m_bSansCouche = 1;
    for (int n = 0; n < 256; ++n) {
        m_nCouches[n] = vrml->GetNombreFormes(n) >= 1 ? 1 : 0;
        if (m_nCouches[n]) m_bSansCouche = 0;
    }
    return 0;
}

bool NCModel::ExporteVrmlMaillages(const NCMaillagesPlaces& maillages)
{
    m_NomFichier = AjouteExtension(m_NomFichier.c_str(), ".wrl");
    const CString chemin = GetCheminComplet();
    // Written beside the file and put in its place once whole: a failed write keeps the file
    // that was there.
    FichierSortie sortie;
    if (!sortie.OuvreCible(chemin)) return false;
    VrmlFile vrml;
    const int ecrits = vrml.WriteMaillages(sortie.GetFlux(), maillages);
    // A scene with no object is written all the same (a sound, empty file), and is no export.
    const bool ecrit = !vrml.IsErreurEcriture() && sortie.Termine();
    return ecrit && ecrits > 0;
}

bool NCModel::ExporteVrmlObjet(NCMaillageCol& objet)
{
    m_NomFichier = AjouteExtension(m_NomFichier.c_str(), ".wrl");
    const CString chemin = GetCheminComplet();
    FichierSortie sortie;
    if (!sortie.OuvreCible(chemin)) return false;
    VrmlFile vrml;
    const bool ecrit = vrml.WriteSingle(sortie.GetFlux(), objet);
    return ecrit && !vrml.IsErreurEcriture() && sortie.Termine();
}
