#pragma once
// The numeric tool type codes (0 to 60) and their names in tool-library files: the current
// identifier, the older name still accepted on reading, the message key of the display name
// and the family the factory gives each kind.
enum {
    TYPE_OUTIL_MAX = 60,
};

// Identifier written in library chapters; "UNDEF" outside 0 to 60.
const char* GetIdentifiantTypeOutil(int code);
// Older chapter name of codes 0 to 59; none (nullptr) for 60 and outside the table.
const char* GetAncienNomTypeOutil(int code);
// Message key of the display name; "[ 3 1 0 0 ]" for codes without a key of their own.
const char* GetCleNomTypeOutil(int code);
// Family set by the factory: 1 milling, 2 turning, 3 holder or extension, 4 probe,
// 6 accessory; 0 for reserved and unknown codes.
int GetFamilleTypeOutil(int code);
// Older fixed-angle inserts take the code of their general kind: 16 to 20 become 50,
// 23 and 29 to 31 become 51.
int NormaliseTypeOutil(int code);
// True for the kinds whose shape is a profile or a CAD outline: 10, 11, 13 and 58.
bool IsTypeOutilProfil(int code);
// True for the codes that name no kind (the factory gives none).
bool IsTypeOutilReserve(int code);
