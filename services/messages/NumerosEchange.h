#pragma once
// The numbers of the plan exchange's messages (export and import of plan archives), named as
// in NumerosSimulateur.h: one namespace a group of the catalogue, its GROUPE the key's second
// number.

// [3,24,n,0]: why a plan archive, or some of its entries, is not taken in.
namespace MsgArchiveImport {
inline constexpr int GROUPE = 24;
inline constexpr int ENTREES_REFUSEES = 1;   // These entries of the archive were not extracted:
inline constexpr int NOM_ABSOLU = 2;         // absolute name
inline constexpr int NOM_REMONTE = 3;        // name leaving its folder
inline constexpr int LIEN = 4;               // link
inline constexpr int NOM_TROP_LONG = 5;      // name too long
inline constexpr int NOM_VIDE = 6;           // empty name
inline constexpr int ET_AUTRES = 7;          // and others:
inline constexpr int TROP_GRANDE = 8;        // its files would take
inline constexpr int PLUS_QUE_LIBRE = 9;     // more than the free space of the disk of
inline constexpr int PLUS_QUE_RAPPORT = 10;  // more than
inline constexpr int FOIS_SA_TAILLE = 11;    // times the size of the archive
inline constexpr int ARCHIVE_ILLISIBLE = 12; // the archive cannot be read:
inline constexpr int ENTREE_ILLISIBLE = 13;  // this entry of the archive cannot be extracted:
inline constexpr int COPIES_MANQUEES = 14;   // The plan was imported without some of its files; failed copies:
} // namespace MsgArchiveImport

// [3,11,n,d]: what stops an export or an import on a file or a folder (the group of the
// installation's errors).
namespace MsgEchangeFichiers {
inline constexpr int GROUPE = 11;
inline constexpr int ARCHIVE_NON_SUPPRIMEE = 3;        // Cannot delete the old archive or its folder:
inline constexpr int DOSSIER_NON_SUPPRIME = 4;         // Cannot delete the folder
inline constexpr int COPIE_IMPOSSIBLE = 5;             // "Cannot copy the model "
inline constexpr int DOSSIER_NON_COPIE = 6;            // "Cannot copy the folder "
inline constexpr int RUBRIQUE_FICHIER = 7;             // [3,11,7,d]: The file ... already exists.
inline constexpr int FICHIER = 0;                      // [3,11,7,0] The file
inline constexpr int EXISTE_DEJA = 1;                  // [3,11,7,1] already exists.
inline constexpr int REMPLACER = 2;                    // [3,11,7,2] Replace it?
inline constexpr int RUBRIQUE_DOSSIER_EXISTE = 8;      // [3,11,8,d]: ... already exists. Replace it?
inline constexpr int EXISTE_DEJA_REMPLACER = 1;        // [3,11,8,1] already exists. Replace it?
inline constexpr int TOUT_SUPPRIME = 2;                // [3,11,8,2] (everything in it is deleted)
inline constexpr int DOSSIER_NON_CREE = 9;             // Cannot create the folder
inline constexpr int RUBRIQUE_ARCHIVE = 32;            // [3,11,32,d]: the export's archive
inline constexpr int ARCHIVE_NON_ECRITE = 1;           // [3,11,32,1] The archive could not be written
inline constexpr int NOM_REFUSE = 40;                  // Name refused (absolute, or leaving its folder):
inline constexpr int FICHIER_GAMME_ABSENT = 41;        // The plan file does not exist
inline constexpr int DOSSIER = 42;                     // The folder
inline constexpr int MACHINE_UTILISATEUR_ABSENTE = 43; // The user's machine of that name is missing...
} // namespace MsgEchangeFichiers

// [3,1,n,0]: how an import or an export ended short.
namespace MsgEchangeEchecs {
inline constexpr int GROUPE = 1;
inline constexpr int IMPORT_IMPOSSIBLE = 18;    // Cannot import the plan:
inline constexpr int EXPORT_AVEC_ERREURS = 19;  // The plan was exported with errors:
inline constexpr int ARCHIVE_SANS_GAMME = 21;   // the archive holds no plan.
inline constexpr int ARCHIVE_NON_EXTRAITE = 22; // the archive cannot be extracted into
} // namespace MsgEchangeEchecs

// [6,3,n,0]: an import or an export done.
namespace MsgEchangeFaits {
inline constexpr int GROUPE = 3;
inline constexpr int GAMME_IMPORTEE = 1; // The plan was imported.
inline constexpr int GAMME_EXPORTEE = 2; // The plan was exported to
} // namespace MsgEchangeFaits

// [6,2,17,0]: the import's file filter.
namespace MsgEchangeFiltres {
inline constexpr int GROUPE = 2;
inline constexpr int GAMMES_ET_ARCHIVES = 17; // Plans and plan archives (*.ovn;*.zip)|...
} // namespace MsgEchangeFiltres

// [2,30,0,1]: the export's folder chooser.
namespace MsgEchangeChoixDossier {
inline constexpr int GROUPE = 30;
inline constexpr int RUBRIQUE_CHOIX = 0; // [2,30,0,d]: Choose a folder
inline constexpr int EXPORTER_VERS = 1;  // [2,30,0,1] Export the plan to the folder
} // namespace MsgEchangeChoixDossier

// [2,82,n,0]: the imported plan's name dialog.
namespace MsgEchangeNomGamme {
inline constexpr int GROUPE = 82;
inline constexpr int TITRE = 0;    // Import a plan
inline constexpr int QUESTION = 1; // Name of the plan in your plans folder:
} // namespace MsgEchangeNomGamme
