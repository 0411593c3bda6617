/*
 * Holds one fixed table, indexed by tool type code, and the lookups that read a name, a message
 * key or a family from it. The name and key lookups check the bounds and fall back to a neutral
 * answer, while the family lookup relies on the reserved-code test to reject bad codes first.
 * Nothing here changes at run time, and the strings returned are literals that callers must not
 * free.
 */
#include "tools/model/TypesOutil.h"

namespace {

// A row does not store its own code: its position in TYPES is the code.
struct TypeOutil {
    const char* identifiant;
    const char* ancienNom;
    const char* cle;
    int famille;
};

// Serves both as the key of rows without one and as the answer for codes outside the table.
const char* const CLE_GENERIQUE = "[ 3 1 0 0 ]";

// Order matters: inserting or removing a row shifts every code after it. Raising TYPE_OUTIL_MAX
// without adding a row would leave null strings at the end. Older names are not unique, since
// "tour losange" stands at 16 to 20 and again at 50, so a name alone does not give back one code.
// Spelling and double spaces are part of the names, and the tests compare some of them exactly.
const TypeOutil TYPES[TYPE_OUTIL_MAX + 1] = {
    {"UNDEF", "UNDEF", CLE_GENERIQUE, 0},
    {"FRAISE_STANDARD", "standard", "[ 10 1 0 0 ]", 1},
    {"FRAISE_FORET", "foret", "[ 10 2 0 0 ]", 1},
    {"FRAISE_TARAUD", "taraud", "[ 10 3 0 0 ]", 1},
    {"UNDEF", "static", CLE_GENERIQUE, 0},
    {"UNDEF", "special", CLE_GENERIQUE, 0},
    {"FRAISE_CHANFREIN", "chanfrein", "[ 10 6 0 0 ]", 1},
    {"FRAISE_APT5", "apt5", "[ 10 7 0 0 ]", 1},
    {"FRAISE_3T", "fraise 3t", "[ 10 8 0 0 ]", 1},
    {"FRAISE_CONIQUE", "conique", "[ 10 9 0 0 ]", 1},
    {"FRAISE_PROFIL", "Profil", "[ 10 18 0 0 ]", 1},
    {"FRAISE_CAO_2D", "CAO2D", "[ 10 19 0 0 ]", 1},
    {"STATIC_PALPEUR_CAO_3D", "CAO3D", "[ 10 36 0 0 ]", 4},
    {"FRAISE_PLAQUETTE", "plaquette", "[ 10 10 0 0 ]", 1},
    {"TOUR_CARRE", "tour N Cotes", "[ 10 12 0 0 ]", 2},
    {"TOUR_TRIANGLE", "tour N Cotes", "[ 10 13 0 0 ]", 2},
    {"UNDEF", "tour losange", CLE_GENERIQUE, 2},
    {"UNDEF", "tour losange", CLE_GENERIQUE, 2},
    {"UNDEF", "tour losange", CLE_GENERIQUE, 2},
    {"UNDEF", "tour losange", CLE_GENERIQUE, 2},
    {"UNDEF", "tour losange", CLE_GENERIQUE, 2},
    {"TOUR_TRIGONE", "tour Trigone", CLE_GENERIQUE, 0},
    {"TOUR_ROND", "tour Rond", "[ 10 21 0 0 ]", 2},
    {"UNDEF", "tour parallelo", CLE_GENERIQUE, 2},
    {"TOUR_OCTOGONE", "tour N Cotes", "[ 10 29 0 0 ]", 2},
    {"TOUR_PENTAGONE", "tour N Cotes", "[ 10 30 0 0 ]", 2},
    {"TOUR_CAO_2D", "tour CAO2D", "[ 10 31 0 0 ]", 2},
    {"TOUR_PROFIL", "Tour profil", CLE_GENERIQUE, 0},
    {"TOUR_HEXAGONE", "tour N Cotes", "[ 10 28 0 0 ]", 2},
    {"UNDEF", "tour parallelo", CLE_GENERIQUE, 2},
    {"UNDEF", "tour parallelo", CLE_GENERIQUE, 2},
    {"UNDEF", "tour parallelo", CLE_GENERIQUE, 2},
    {"ATTACHEMENT_CYLINDRIQUE", "cylindrique", "[ 10 11 0 0 ]", 1},
    {"TOUR_ATTACH_PRISM1", "tour attache prism", CLE_GENERIQUE, 3},
    {"TOUR_ATTACH_PRISM2", "tour attache prism", CLE_GENERIQUE, 3},
    {"TOUR_ATTACH_CYLINDRIQUE", "tour attach cylindique", CLE_GENERIQUE, 3},
    {"TOUR_RALLONGE_0G", "tour rallonge 0G", CLE_GENERIQUE, 3},
    {"TOUR_RALLONGE_0D", "tour rallonge 0D", CLE_GENERIQUE, 3},
    {"TOUR_RALLONGE_15D", "tour rallonge 15D", CLE_GENERIQUE, 0},
    {"TOUR_RALLONGE_15G", "tour rallonge 15G", CLE_GENERIQUE, 0},
    {"TOUR_RALLONGE_30D", "tour rallonge 30D", CLE_GENERIQUE, 0},
    {"TOUR_RALLONGE_30G", "tour rallonge 30G", CLE_GENERIQUE, 0},
    {"TOUR_RALLONGE_45D", "tour rallonge 45D", CLE_GENERIQUE, 0},
    {"TOUR_RALLONGE_45G", "tour rallonge 45G", CLE_GENERIQUE, 0},
    {"TOUR_RALLONGE_0GBOUT", "tour rallonge bout 0G", CLE_GENERIQUE, 0},
    {"TOUR_RALLONGE_0DBOUT", "tour rallonge bout 0D", CLE_GENERIQUE, 0},
    {"TOUR_RALLONGE_CAO_3D", "tour rallonge cao3D", CLE_GENERIQUE, 3},
    {"TOUR_ATTACH_CAO_3D", "tour attach 3D", CLE_GENERIQUE, 3},
    {"tour foret", "tour foret", CLE_GENERIQUE, 2},
    {"fraise a aleser", "fraise a aleser", CLE_GENERIQUE, 1},
    {"TOUR_RHOMBIQUE_X", "tour losange", "[ 10 34 0 0 ]", 2},
    {"TOUR_PARALLELO_X", "tour parallelo", "[ 10 35 0 0 ]", 2},
    {"ATTACHEMENT_CAO_3D", "ATTACHEMENT_CAO_3D", CLE_GENERIQUE, 3},
    {"ATTACHEMENT_CAO_2D", "ATTACHEMENT_CAO_2D", "[ 10 19 0 0 ]", 1},
    {"UNDEF", "STATIC_ELECTRODE_CAO_3D", CLE_GENERIQUE, 0},
    {"EDM_ELECTRODE_CAO_3D", "electrode erosion  CAO3D", CLE_GENERIQUE, 0},
    {"EDM_FIL", "Fil de coupe", CLE_GENERIQUE, 0},
    {"STATIC_OUTIL_FIX_CAO_3D", "Outil Fixe CAO 3D", "[ 10 38 0 0 ]", 3},
    {"FRAISE_PROFIL_V8", "Profil V8", "[ 10 18 0 0 ]", 1},
    {"ATTACHEMENT_PROFIL_V8", "Att Profil V8", CLE_GENERIQUE, 1},
    {"Accessoire", nullptr, CLE_GENERIQUE, 6},
};

bool IsDansTable(int code) { return code >= 0 && code <= TYPE_OUTIL_MAX; }

} // namespace

const char* GetIdentifiantTypeOutil(int code) { return IsDansTable(code) ? TYPES[code].identifiant : "UNDEF"; }

// Code 60 is in the table but has a null older name, so test the result before comparing it.
const char* GetAncienNomTypeOutil(int code) { return IsDansTable(code) ? TYPES[code].ancienNom : nullptr; }

const char* GetCleNomTypeOutil(int code) { return IsDansTable(code) ? TYPES[code].cle : CLE_GENERIQUE; }

int GetFamilleTypeOutil(int code)
{
    // Also the bounds check for the next line: codes below 1 or above 60 count as reserved and
    // never reach the array.
    if (IsTypeOutilReserve(code)) return 0;
    return TYPES[code].famille;
}

int NormaliseTypeOutil(int code)
{
    // The results 50 and 51 lie outside the converted ranges, so a second call changes nothing.
    // Codes 16 to 20 have the identifier "UNDEF"; once turned into 50 they give
    // "TOUR_RHOMBIQUE_X".
    if (code >= 16 && code <= 20) return 50;
    if (code == 23 || (code >= 29 && code <= 31)) return 51;
    return code;
}

bool IsTypeOutilProfil(int code) { return code == 10 || code == 11 || code == 13 || code == 58; }

bool IsTypeOutilReserve(int code)
{
    // Must agree with the table: apart from 0, the codes refused here are exactly the rows whose
    // family is 0.
    if (code < 1 || code > TYPE_OUTIL_MAX) return true;
    switch (code) {
    case 4:
    case 5:
    case 21:
    case 27:
    case 54:
    case 55:
    case 56: return true;
    default: return code >= 38 && code <= 45;
    }
}
