#pragma once
// Creates a tool of the given type through the factory and keeps it only if it is of kind T.
#include <memory>

#include "tools/factory/CreeOutil.h"
#include "tools/model/NCOutil.h"

template <class T>
std::unique_ptr<T> Cree(int type, int role = 0)
{
    NCOutil* outil = CreeOutil(type, role);
    T* typee = dynamic_cast<T*>(outil);
    if (!typee) delete outil;
    return std::unique_ptr<T>(typee);
}
