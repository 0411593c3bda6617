// The model's VRML export: scene objects written as VRML 2.0 text.
#include <cstdio>

#include "geometry/models/exchange/VrmlFile.h"
#include "geometry/models/parts/NCModel.h"
#include "platform/win32/WinFile.h"
#include "services/paths/FonctionsChemin.h"
#include "services/paths/OuvreFichier.h"

namespace {

// Closes the file; a failed write or close removes it.
bool FermeVrml(FILE* fichier, bool valide, const CString& chemin)
{
    const bool ferme = std::fclose(fichier) == 0;
    if (valide && ferme) return true;
    std::remove(CheminHote(chemin.c_str()).c_str());
    return false;
}

} // namespace

bool NCModel::ExporteVrml(NCListe<NCObjetGraphique*>& objets)
{
    m_NomFichier = AjouteExtension(m_NomFichier.c_str(), ".wrl");
    const CString chemin = GetCheminComplet();
    FILE* fichier = OuvreFichier(chemin.c_str(), "w+t");
    if (!fichier) return false;
    VrmlFile vrml;
    const int ecrits = vrml.WriteScene(fichier, objets);
    return FermeVrml(fichier, !vrml.IsErreurEcriture(), chemin) && ecrits > 0;
}

bool NCModel::ExporteVrmlObjet(NCObjetCol& objet)
{
    m_NomFichier = AjouteExtension(m_NomFichier.c_str(), ".wrl");
    const CString chemin = GetCheminComplet();
    FILE* fichier = OuvreFichier(chemin.c_str(), "w+t");
    if (!fichier) return false;
    VrmlFile vrml;
    const bool ecrit = vrml.WriteSingle(fichier, objet);
    return FermeVrml(fichier, ecrit && !vrml.IsErreurEcriture(), chemin);
}
