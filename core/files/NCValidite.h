#pragma once
// Validity flag carried by values that may be unset (0 not valid, 1 valid).
#include "platform/win32/WinTypes.h"

class NCValidite {
public:
    NCValidite() = default;
    NCValidite(const NCValidite&) = default;
    NCValidite& operator=(const NCValidite&) = default;
    virtual ~NCValidite();

    virtual void SetValide();

    bool IsValide() const { return m_bValide != 0; }
    void SetInvalide() { m_bValide = 0; }
    BYTE GetValidite() const { return m_bValide; }

protected:
    BYTE m_bValide = 0;
};
