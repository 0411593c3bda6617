#pragma once
// The lists that own the records of one kind: chunked lists of records held by value, made a
// whole chunk at a time and never moved, so that a record keeps its address until its store
// is emptied. The store drives its 55 lists through ListeTypeBase without knowing their
// record classes.
#include "core/containers/NCListeTabFixe.h"
#include "machine/records/Record.h"

namespace NCConsult {

class ListeTypeBase {
public:
    virtual ~ListeTypeBase() = default;
    // The next record of the kind, as its class's constructor made it.
    virtual Record* NouveauRecord() = 0;
    // Size of one record of the kind's class.
    virtual UINT TailleRecord() const = 0;
    virtual UINT NombreRecords() const = 0;
    // Records constructed so far (chunks x chunk size).
    virtual UINT CapaciteRecords() const = 0;
    virtual UINT TailleBlocRecords() const = 0;
    // Record i of the kind (the list grows to hold it).
    virtual Record* RecordIndice(UINT i) = 0;
    virtual Record* DernierRecord() = 0;
    // Releases every chunk and every record.
    virtual void VideRecords() = 0;
};

template <class T>
class ListeType final : public NCListeTabFixe<T>, public ListeTypeBase {
public:
    explicit ListeType(UINT tailleBloc) : NCListeTabFixe<T>(tailleBloc) {}

    Record* NouveauRecord() override { return this->AjouteElement(); }
    UINT TailleRecord() const override { return UINT(sizeof(T)); }
    UINT NombreRecords() const override { return this->GetNombre(); }
    UINT CapaciteRecords() const override { return this->Capacite(); }
    UINT TailleBlocRecords() const override { return this->GetTailleBloc(); }
    Record* RecordIndice(UINT i) override { return this->Element(i); }
    Record* DernierRecord() override { return this->Dernier(); }
    void VideRecords() override { this->Vide(); }
};

// The block size of the list of each kind.
UINT GetTailleBlocType(int type);
// A new, empty list for the records of that kind (0 to 54).
ListeTypeBase* CreeListeType(int type);

} // namespace NCConsult
