#pragma once
// Untyped root of the container family: the first operations of every list, reachable
// without knowing the element type.
#include "platform/win32/WinTypes.h"

class NCListeVoid {
public:
    virtual ~NCListeVoid() {}
    // Frees every element and all storage; the count becomes 0.
    virtual void Vide() = 0;
    // Untyped address of element i (the list's element operation).
    virtual void* operator[](UINT i) = 0;
    // Untyped address of a new element appended at the end.
    virtual void* Nouveau() = 0;
    // Size of one element in bytes.
    virtual UINT GetTailleElement() const = 0;
};
