#pragma once
// An accessory mounted like a tool (an angle head, a probe holder): a part model placed by a
// positioning, faceted at the library's accessory tolerance.
#include "scene/objects/NCMiseEnPosition.h"
#include "tools/model/NCOutil.h"

class NCObjetCol;
class NCPiece;

class NCOutilAccessoire : public NCOutil {
public:
    NCOutilAccessoire();
    ~NCOutilAccessoire() override;

    // The model takes the new tolerance; when it changed the assembly's displays are rebuilt.
    void SetTypeTolerance(int type) override;
    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override { return true; }
    bool ConstruitProfil() override { return true; }
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;

    // The model decoded when it holds nothing yet, and its faceted body in the object.
    void AjouteGeometrie(NCObjetCol* objet);

    const NCMiseEnPosition& GetMiseEnPosition() const { return m_miseEnPosition; }
    // The placement edited in place by the accessory page.
    NCMiseEnPosition& GetMiseEnPosition() { return m_miseEnPosition; }
    void SetMiseEnPosition(const NCMiseEnPosition& mep) { m_miseEnPosition = mep; }
    bool IsMoteur() const { return m_bMoteur; }
    void SetMoteur(bool moteur) { m_bMoteur = moteur; }
    NCPiece& GetPiece() { return *m_pPiece; }

private:
    NCPiece* m_pPiece;
    NCMiseEnPosition m_miseEnPosition;
    bool m_bMoteur = false;
};
