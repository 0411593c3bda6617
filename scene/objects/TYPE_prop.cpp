/*
 * Reads and writes one view's display record, either as a short text of two numbers or field by
 * field through a file.
 */
#include "scene/objects/TYPE_prop.h"
#include "core/files/NombresTexte.h"

#include <cstdio>

#include "core/files/NCFile.h"

TYPE_prop::~TYPE_prop() = default;

void TYPE_prop::LitValeur(const CString& texte)
{
    int type = 0;
    int montre = 0;
    // Both numbers must be read before either field changes, so a malformed text leaves the record
    // as it was.
    if (LitNombres(static_cast<const char*>(texte), ',', type, montre) != 2) return;
    type_aff = type;
    affiche = montre != 0;
}

void TYPE_prop::EcritValeur(CString& texte) { texte.Format("%d,%d", type_aff, affiche ? 1 : 0); }

int TYPE_prop::Echange(NCFile& fichier)
{
    unsigned int type = unsigned(type_aff);
    unsigned int ancien = unsigned(old_type_aff);
    unsigned int etat = unsigned(surlignage);
    // Assigned only on success: a missing key keeps the current value.
    if (fichier.EchangeNonSigne("type_aff", type) == 4) type_aff = int(type);
    if (fichier.EchangeNonSigne("old_type_aff", ancien) == 4) old_type_aff = int(ancien);
    if (fichier.EchangeNonSigne("surlignage", etat) == 4) surlignage = int(etat);
    fichier.EchangeBooleen("affiche", affiche);
    return 4;
}
