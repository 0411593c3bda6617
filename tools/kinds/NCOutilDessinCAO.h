#pragma once
// What the tools drawn in a 2-D CAD file share, over their milling or turning base: the file's
// name (kept as given, found in the user folder), the CAD model decoded from it, which follows
// the tool's faceting tolerance, and the profile rebuilt when that tolerance changes.
#include "platform/mfc/CString.h"

class NCFileListe;
class NCOutil;
class NCPiece;

template <class Base>
class NCOutilDessinCAO : public Base {
public:
    NCOutilDessinCAO();
    ~NCOutilDessinCAO() override;
    NCOutilDessinCAO(const NCOutilDessinCAO&) = delete;
    NCOutilDessinCAO& operator=(const NCOutilDessinCAO&) = delete;

    // When the faceting tolerance changes, the profile and the assembly's displays are rebuilt.
    void SetTypeTolerance(int type) override;
    // The base's record, then "nom fichier".
    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override { return true; }
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    bool IsFichierExterne() const override { return true; }
    CString GetNomFichierExterne() const override { return m_sNomFichier; }
    void SetNomFichierExterne(const CString& nom) override { m_sNomFichier = nom; }
    // The model was faceted at another tolerance than the tool's.
    bool IsProfilPerime() const override;
    bool IsFormeExterne() const override { return true; }

    const CString& GetNomFichier() const { return m_sNomFichier; }
    // The CAD model decoded from the file (owned by the tool).
    NCPiece* GetPiece() const { return m_pPiece; }

protected:
    NCPiece* m_pPiece;
    CString m_sNomFichier;
};
