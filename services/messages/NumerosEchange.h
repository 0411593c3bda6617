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
