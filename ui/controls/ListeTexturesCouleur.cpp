/*
 * Keeps a list of names and a combo box in step, so that an index found in one selects the same
 * texture in the other. Browsing copies the chosen file first, then rebuilds both and looks the
 * name up again. Index 0 doubles as "no texture" and "not found".
 */
#include "ui/controls/ListeTexturesCouleur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/colours/NCCouleurBase.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "services/paths/OperationsFichier.h"
#include "services/users/CUser.h"
#include "ui/controls/UtilitairesControles.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The user's texture folder (directory slot 18).
constexpr int DOSSIER_TEXTURES = 18;

int Entree(const CStringList& noms, const CString& nom)
{
    int entree = 0;
    for (POSITION pos = noms.GetHeadPosition(); pos; ++entree) {
        const CString& texte = noms.GetNext(pos);
        // Entry 0 is never matched, even by an equal name. In a list of "none", a.bmp, b.bmp, the
        // name b.bmp gives 2.
        if (entree > 0 && texte == nom) return entree;
    }
    return 0;
}

} // namespace

void RemplitListeTextures(CComboBox& boite, CStringList& noms)
{
    boite.ResetContent();
    noms.RemoveAll();
    if (UtilisateurCourant)
        ListeTextures(*UtilisateurCourant, noms);
    else
        noms.AddTail(GetMessage(2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_TEXTURE, MsgGeneral::AUCUNE_TEXTURE));
    for (POSITION pos = noms.GetHeadPosition(); pos;) boite.AddString(noms.GetNext(pos));
    // Only the box gets this entry, so its index equals the number of names.
    boite.AddString("...");
}

int EntreeTexture(const CStringList& noms, const NCCouleurBase& couleur)
{
    const CString nom = couleur.GetFichierTexture();
    if (nom.IsEmpty() || couleur.GetFlagTexture() == 0) return 0;
    return Entree(noms, GetCheminRelatifTexture(nom));
}

bool LitEchelleTexture(const CWnd& dialogue, int id, float& echelle)
{
    CString texte;
    dialogue.GetDlgItemText(id, texte);
    char* fin = nullptr;
    const float valeur = std::strtof(texte, &fin);
    // The negated comparison also rejects NaN, which compares false with everything; infinity
    // passes it and is stopped by isfinite. An unmoved end pointer means no number was read.
    if (fin == static_cast<const char*>(texte) || !(valeur > 0) || !std::isfinite(valeur)) return false;
    echelle = valeur;
    return true;
}

int ParcourtTexture(CWnd* parent, CComboBox& boite, CStringList& noms, CString& nom)
{
    nom.Empty();
    CFileDialog choix(TRUE, "bmp", "*.bmp", OFN_HIDEREADONLY,
                      ".bmp|*.bmp|.dib|*.dib|.gif|*.gif|.jpg|*.jpg|.pcx|*.pcx|.tga|*.tga|.tif|*.tif|*.*|*.*||", parent);
    if (choix.DoModal() != IDOK || !UtilisateurCourant) return 0;
    nom = choix.GetFileName();
    const CString cible = UtilisateurCourant->GetCheminComplet(DOSSIER_TEXTURES, nom);
    // The folder must exist before the copy. For C:\T\a.bmp the last backslash is at 4, giving
    // C:\T; without a backslash, -1 is raised to 0.
    CreeArborescence(cible.Left(std::max(0, cible.ReverseFind('\\'))));
    // A file picked from the texture folder itself is not copied onto itself; the comparison
    // ignores case, as Windows paths do.
    if (cible.CompareNoCase(choix.GetPathName()) != 0 && !CopieFichier(choix.GetPathName(), cible)) {
        // Not copied: nothing is chosen, as with Cancel, rather than a name without its file.
        AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0) + "\n" + cible,
                      MB_OK | MB_ICONERROR);
        nom.Empty();
        return 0;
    }
    // Rebuilt after the copy, so that the new file can be found in the list.
    RemplitListeTextures(boite, noms);
    return Entree(noms, nom);
}
