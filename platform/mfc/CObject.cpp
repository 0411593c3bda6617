#include "platform/mfc/CObject.h"

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    static const CRuntimeClass classe{"CObject"};
    return &classe;
}
