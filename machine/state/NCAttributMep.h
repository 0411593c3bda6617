#pragma once
// Attributes of the placed objects of a process plan: stock, fixture and part. Each is
// carried by the table it is placed on and keeps its ordinal among the objects of its kind.
#include "machine/state/NCAttribut.h"

class NCObjet;
class NCObjetCol;
class NCObjetElement;

class NCAttributMep : public NCAttribut {
public:
    explicit NCAttributMep(int type = OBJET);
    NCAttributMep(const NCAttributMep& autre);
    NCAttributMep& operator=(const NCAttributMep& autre);
    // The base copy, then the global frame from the new carrier.
    void CopieEtat(const NCAttribut& autre) override;
    // Global frame = relative frame . carrier's global frame, when carried.
    bool MetAJourRepereGlobal();
    void SetRepereRelatif(const NCRepere3D& repere);
    int GetOrdinal() const { return m_nOrdinal; }
    void SetOrdinal(int ordinal) { m_nOrdinal = ordinal; }
    // The stock, fixture or part object, and the object shown in its place (the stock's
    // display object, a placed object's display object).
    virtual NCObjetGraphique* GetObjetPlace() const { return nullptr; }
    virtual NCObjetGraphique* GetObjetGraphique() const { return nullptr; }
    // The properties of the stock, fixture or part object, or of the placed object.
    void MetAJourProprietes() override
    {
        if (NCObjetGraphique* o = GetObjetPlace() ? GetObjetPlace() : GetObjetGraphique()) AttacheProprietes(o);
    }

private:
    int m_nOrdinal = 0;
};

class NCAttributBrut : public NCAttributMep {
public:
    NCAttributBrut();
    NCAttributBrut(const NCAttributBrut& autre);
    ~NCAttributBrut() override;
    // The base assignment and the stock and display objects; the collision object and the
    // kit body stay.
    NCAttributBrut& operator=(const NCAttributBrut& autre);
    // The base dynamic copy; a display object other than the stock shares this attribute's
    // properties.
    void CopieEtat(const NCAttribut& autre) override;
    // The stock's, which a display object other than the stock shares.
    void MetAJourProprietes() override;
    // The display object.
    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    void SetObjet(NCObjet* objet);
    NCObjet* GetObjet() const { return m_pObjet; }
    NCObjetGraphique* GetAffichage() const { return m_pAffichage; }
    NCObjetGraphique* GetObjetPlace() const override;
    NCObjetGraphique* GetObjetGraphique() const override { return m_pAffichage; }
    // An object shown in place of the stock (it follows this attribute's properties).
    void SetObjetGraphique(NCObjetGraphique* objet);
    // The stock itself shown again.
    void RetireObjetGraphique();
    // RetireObjetGraphique, then the per-view display types given.
    void RestaureObjetGraphique(NCListeTabFixe<TYPE_prop>* proprietes);
    // A new empty collision object (the old one deleted) in the stock's colour.
    NCObjetCol* CreeObjetCollision();
    NCObjetCol* GetObjetCollision() const { return m_pObjetCol; }
    // The kit body of the stock: owned when given by SetObjetKit, only referred to by
    // SetObjetKitPartage.
    NCObjetCol* SetObjetKit(NCObjetCol* corps);
    void SetObjetKitPartage(NCObjetCol* corps) { m_pKit = corps; }
    NCObjetCol* GetObjetKit() const { return m_pKit; }
    // A body with pieces.
    bool IsObjetKitActif() const;
    void LibereObjetKit();
    void VideObjetKit();
    // The box of the stock object itself, active or not, shown or not.
    bool GetBoiteObjet(NCVecteur3D& min, NCVecteur3D& max, bool global);
    // The display object at the global frame; when the scene allows cut display and the stock
    // carries cut planes of the cut appearance, through its cut drawing (clipped and capped),
    // with the planes, this stock's index and number published to the scene and the display
    // object locked against the simulation thread.
    void Dessiner(NCGL* scene) override;

protected:
    NCObjetGraphique* GetObjetDessin() override { return m_pAffichage; }

private:
    NCObjet* m_pObjet = nullptr;
    NCObjetGraphique* m_pAffichage = nullptr;
    NCObjetCol* m_pObjetCol = nullptr;
    bool m_bPossedeKit = false;
    NCObjetCol* m_pKit = nullptr;
};

class NCAttributBride : public NCAttributMep {
public:
    NCAttributBride();
    NCAttributBride(const NCAttributBride& autre);
    NCAttributBride& operator=(const NCAttributBride& autre);
    // The fixture object.
    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    void SetObjet(NCObjet* objet);
    NCObjet* GetObjet() const { return m_pObjet; }
    NCObjetGraphique* GetObjetPlace() const override;

protected:
    NCObjetGraphique* GetObjetDessin() override;

private:
    NCObjet* m_pObjet = nullptr;
};

class NCAttributPiece : public NCAttributMep {
public:
    NCAttributPiece();
    NCAttributPiece(const NCAttributPiece& autre);
    NCAttributPiece& operator=(const NCAttributPiece& autre);
    // The displayed collision object of the part.
    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    void SetObjet(NCObjetElement* objet);
    NCObjetElement* GetObjet() const { return m_pObjet; }
    NCObjetGraphique* GetObjetPlace() const override;

protected:
    // The part's displayed collision object.
    NCObjetGraphique* GetObjetDessin() override;

private:
    NCObjetElement* m_pObjet = nullptr;
};
