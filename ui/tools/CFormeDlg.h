#pragma once
// The base of the shape sub-dialogs of the tool pages (cutters, holders, extensions): edit
// boxes laid on a drawing, each bound to one dimension of the object its page edits. Leaving
// a box writes the boxes in their order through the object's guarded stores (a value that
// would make the object invalid is refused), then the boxes show again what it kept. The
// object is always asked from the page, which asks the host: a sub-dialog keeps no pointer.
#include <functional>
#include <memory>
#include <vector>

#include "ui/controls/NCEditVal.h"
#include "ui/tools/COutilsDlgPage.h"

class NCOutil;

// What a page gives the shape sub-dialogs it holds.
class CPorteFormes {
public:
    // The object the sub-dialogs edit (the current tool, holder or extension), or null.
    virtual NCOutil* GetObjetForme() = 0;
    // Called after every refresh of a sub-dialog: the host rewrites its row.
    virtual void ApresForme() = 0;

protected:
    ~CPorteFormes() = default;
};

class CFormeDlg : public COutilsDlgPage {
public:
    // How a box shows its dimension: a diameter (twice the stored radius), a full angle
    // (twice the stored half angle, in degrees), a length, a plain angle in degrees.
    enum { DIAMETRE, ANGLE_COMPLET, LONGUEUR, ANGLE };
    struct Champ {
        int id;
        int genre;
        // The stored value (a radius for a diameter, radians for an angle) and its guarded
        // store; the object passed has the sub-dialog's class.
        std::function<float(const NCOutil&)> lit;
        std::function<bool(NCOutil&, float)> ecrit;
    };
    // A field of the class T: `lit` and `ecrit` are members of T (or of a base) or callables
    // taking a T.
    template <class T, class L, class E>
    static Champ De(int id, int genre, L lit, E ecrit)
    {
        return {id, genre, [lit](const NCOutil& o) { return float(std::invoke(lit, static_cast<const T&>(o))); },
                [ecrit](NCOutil& o, float v) { return bool(std::invoke(ecrit, static_cast<T&>(o), v)); }};
    }
    template <class T>
    static bool Est(const NCOutil& o)
    {
        return dynamic_cast<const T*>(&o) != nullptr;
    }

    CFormeDlg(UINT idd, bool (*accepte)(const NCOutil&), std::vector<Champ> champs);

    UINT GetIDD() const { return m_nIDD; }
    // The page's object when it is of this sub-dialog's class; null otherwise.
    NCOutil* GetOutil() const;
    // Fills the boxes from the object (a box only when its text differs), then tells the page.
    virtual void MetAJour();
    void Applique();
    const std::vector<Champ>& GetChamps() const { return m_champs; }

    // The boxes become expression boxes: a formula typed for a dimension is evaluated when
    // the box is left, before the dimensions are written.
    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Called before the write: false refuses it (the boxes are shown again).
    virtual bool Verifie(const NCOutil&) { return true; }
    // Values beyond the boxes (an angle list), written after them.
    virtual void EcritSuite(NCOutil&) {}
    // The page that holds the sub-dialog, among its ancestors.
    CPorteFormes* GetPorte() const;
    static CString Texte(float stocke, int genre);
    static float Valeur(const CString& texte, int genre);

private:
    UINT m_nIDD;
    bool (*m_pAccepte)(const NCOutil&);
    std::vector<Champ> m_champs;
    std::vector<std::unique_ptr<NCEditVal>> m_editions;
};
