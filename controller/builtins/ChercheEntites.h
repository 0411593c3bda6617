#pragma once
// Lookups of the machine built-ins in the channel's machine state: heads and tables by
// their controller numbers, motors, accessories and entity numbers.
class CUlvo;
class NCAttributEntite;
class NCAttributHead;
class NCMachineEntite;

// The first head state whose carrier entity has that controller number; *indice its
// position in the head table. Null when none.
NCAttributHead* ChercheTete(const CUlvo* ulvo, int numero, int* indice = nullptr);
// The head a head is mounted on (its master head) when it has one, else the head itself.
int IndiceTetePrincipale(const CUlvo* ulvo, int indice);
// The controller number of the head at that position in the head table; the position itself
// when there is none there.
int NumeroTete(const CUlvo* ulvo, int indice);
// The controller number of the table of that rank among the tables of machine `machine`;
// the rank itself when there is none there.
int NumeroTable(const CUlvo* ulvo, int machine, int rang);
// The entity state of the table of that controller number in machine `machine` of the
// channel's simulation state; *indice its rank among the tables. Null when none.
NCAttributEntite* ChercheTable(const CUlvo* ulvo, int machine, int numero, int* indice = nullptr);
// The index of the first entity state whose entity is a motor of that controller number;
// -1 when none.
int ChercheMoteur(const CUlvo* ulvo, int numero);
// Accessories are the entities mounted in place of one another (head mounts).
bool IsAccessoire(const NCMachineEntite& entite);
// The controller number of the entity of that name / of the entity state at that index in
// the channel's machine state; -1 when none.
int GetNumeroEntiteParNom(const CUlvo* ulvo, const char* nom);
int GetNumeroEntiteParIndex(const CUlvo* ulvo, int indice);
