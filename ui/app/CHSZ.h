#pragma once
// One DDE string handle of a server's instance, freed with the object.
#include "platform/dde/WinDde.h"
#include "platform/mfc/CObject.h"

class CDDEServer;

class CHSZ : public CObject {
    DECLARE_DYNCREATE(CHSZ)
public:
    CHSZ() = default;
    CHSZ(const CHSZ&) = delete;
    CHSZ& operator=(const CHSZ&) = delete;
    ~CHSZ() override;

    // Frees the handle held, then makes one for the text in the server's instance.
    void Create(CDDEServer* serveur, const char* texte);
    operator HSZ() const { return m_hsz; }

    HSZ m_hsz = nullptr;
    DWORD m_dwInstance = 0;
};
