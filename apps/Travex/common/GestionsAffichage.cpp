/*
 * Turns the user's stock and tool choices into objects that can be drawn. Each entry owns its
 * stock or library, and a copy rebuilds its own from the other's parameters or file name, so
 * file-based copies read the disk again. The tool pointer is borrowed from the entry's library and
 * changes with it. Methods that replace the library or tool do so under a Remontage guard, which
 * empties the mounted head first and mounts again afterwards. The head's attribute is not owned:
 * while a tool is mounted it must outlive the entry or be detached with SetAttribut.
 */
#include "apps/Travex/common/GestionsAffichage.h"

#include "machine/state/NCAttributHead.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "tools/factory/CreeOutil.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace travex {

GestionBrut::GestionBrut() : m_pBrut(new NCBrut) {}

GestionBrut::GestionBrut(const GestionBrut& autre) : m_pBrut(new NCBrut) { *this = autre; }

GestionBrut& GestionBrut::operator=(const GestionBrut& autre)
{
    if (&autre == this) return *this;
    // Set before the branches so that the last one, which only empties the stock, still copies the
    // kind.
    m_nType = autre.m_nType;
    NCVecteur3D a, b;
    float h1 = 0, h2 = 0, r1 = 0, r2 = 0;
    if (m_nType == TYPE_FICHIER)
        ChargeFichier(autre.m_pBrut->GetNomFichier());
    else if (m_nType == TYPE_BOITE && autre.GetBoite(a, b))
        SetBoite(a, b);
    else if (m_nType == TYPE_CYLINDRE && autre.GetCylindre(a, b, h1, h2, r1, r2))
        SetCylindre(a, b, h1, h2, r1, r2);
    else
        m_pBrut->ViderElements();
    return *this;
}

GestionBrut::~GestionBrut() = default;

void GestionBrut::ChargeFichier(const CString& fichier)
{
    m_nType = TYPE_FICHIER;
    m_pBrut->ViderElements();
    if (!fichier.IsEmpty() && m_pBrut->Charge(fichier) != 0) m_pBrut->ViderElements();
    // The name is kept even after a failed read, so a copy of this entry tries the same file
    // again.
    m_pBrut->SetNomFichier(fichier);
}

void GestionBrut::SetBoite(const NCVecteur3D& min, const NCVecteur3D& max)
{
    m_nType = TYPE_BOITE;
    m_pBrut->ViderElements();
    m_pBrut->AjouteBoite(min, max);
}

void GestionBrut::SetCylindre(const NCVecteur3D& origine, const NCVecteur3D& axe, float hMin, float hMax, float rMin,
                              float rMax)
{
    m_nType = TYPE_CYLINDRE;
    m_pBrut->ViderElements();
    m_pBrut->AjouteCylindre(origine, axe, hMin, hMax, rMin, rMax);
}

bool GestionBrut::GetBoite(NCVecteur3D& min, NCVecteur3D& max) const
{
    NCObjetElement* e = m_pBrut->GetElement(0);
    // Only element 0 is examined; on false the caller's min and max are left untouched.
    if (!e || e->GetType() != NCObjetElement::TYPE_BOITE) return false;
    e->GetBoite(min, max);
    return true;
}

bool GestionBrut::GetCylindre(NCVecteur3D& origine, NCVecteur3D& axe, float& hMin, float& hMax, float& rMin,
                              float& rMax) const
{
    NCObjetElement* e = m_pBrut->GetElement(0);
    if (!e || e->GetType() != NCObjetElement::TYPE_CYLINDRE) return false;
    e->GetParametres(origine, axe, hMin, hMax, rMin, rMax);
    return true;
}

GestionOutil::GestionOutil() : m_pLibrairie(new NCOutilLib) {}

GestionOutil::GestionOutil(const GestionOutil& autre) : m_pLibrairie(new NCOutilLib) { *this = autre; }

GestionOutil& GestionOutil::operator=(const GestionOutil& autre)
{
    if (&autre == this) return *this;
    // A copy shows nothing; an entry given a copy's choice keeps showing it on its head.
    SetAttribut(autre.m_pAttribut);
    Set(autre.m_nType, autre.GetFichierLibrairie(), autre.m_nNumero);
    return *this;
}

GestionOutil::~GestionOutil()
{
    // Runs before the members are destroyed, so the head lets go of the tool while the library
    // still exists.
    if (m_bMonte && m_pAttribut) m_pAttribut->SetOutil(m_nTete, 0, 0, nullptr);
}

void GestionOutil::SetAttribut(NCAttributHead* attribut)
{
    // Giving the same attribute again keeps the mounted flag, which lets an assignment between
    // entries of one head mount the new tool.
    if (attribut != m_pAttribut) m_bMonte = false;
    m_pAttribut = attribut;
}

// While the entry a head shows changes its library or its tool, the head carries none (the
// old library's elements go with it); then the head carries the entry's new tool.
class GestionOutil::Remontage {
public:
    explicit Remontage(GestionOutil& entree) : m_entree(entree), m_bMonte(entree.m_bMonte && entree.m_pAttribut)
    {
        if (m_bMonte) entree.m_pAttribut->SetOutil(entree.m_nTete, 0, 0, nullptr);
    }
    ~Remontage()
    {
        // Runs when the guarded method returns, early returns included, so Monte sees the final
        // library and number.
        if (m_bMonte) m_entree.Monte(m_entree.m_nTete);
    }
    Remontage(const Remontage&) = delete;
    Remontage& operator=(const Remontage&) = delete;

private:
    GestionOutil& m_entree;
    bool m_bMonte;
};

CString GestionOutil::GetFichierLibrairie() const { return m_pLibrairie->GetNomFichier(); }

bool GestionOutil::ChargeLibrairie(const CString& fichier, std::vector<CString>* erreurs)
{
    // Declared first so that it is destroyed last, after the new library is in place.
    Remontage remontage(*this);
    m_pLibrairie = std::make_unique<NCOutilLib>();
    m_pOutil = nullptr;
    bool charge = true;
    if (!fichier.IsEmpty() && m_pLibrairie->Charge(fichier) != 0) {
        // Copied before the next line destroys the library that holds these messages.
        if (erreurs) *erreurs = m_pLibrairie->GetErreursLecture();
        m_pLibrairie = std::make_unique<NCOutilLib>();
        charge = false;
    }
    m_pLibrairie->SetNomFichier(fichier);
    return charge;
}

void GestionOutil::ChoisitOutil(int n)
{
    Remontage remontage(*this);
    m_pOutil = nullptr;
    // With 3 tools, n = 2 is the last accepted; 3 or -1 gives no element, hence number -1.
    NCOutilLibElement* e =
        n >= 0 && n < m_pLibrairie->GetNombre() ? m_pLibrairie->GetElement(NCOutilIndice(n)) : nullptr;
    if (!e || !e->GetOutil()) {
        m_nNumero = -1;
        return;
    }
    m_nNumero = n;
    m_pOutil = e->GetOutil();
    m_pOutil->ConstruitProfil();
}

void GestionOutil::OutilParDefaut(int type)
{
    Remontage remontage(*this);
    m_nType = type == TYPE_TOUR ? TYPE_TOUR : TYPE_FRAISE;
    m_pLibrairie = std::make_unique<NCOutilLib>();
    NCOutil* outil = CreeOutil(m_nType == TYPE_TOUR ? 14 : 1, 0);
    m_pOutil = nullptr;
    if (!outil) return;
    outil->InitDefaut();
    m_pLibrairie->AjouteOutil(outil);
    // The library was just created, so its only tool has index 0.
    m_nNumero = 0;
    m_pOutil = outil;
    m_pOutil->ConstruitProfil();
}

void GestionOutil::VideLibrairie()
{
    Remontage remontage(*this);
    m_pLibrairie = std::make_unique<NCOutilLib>();
    m_pOutil = nullptr;
    m_nNumero = -1;
}

// Falls back to a default tool when the library or the numbered tool is lacking: Set(0, "", 5)
// ends with kind 1 and number 0.
void GestionOutil::Set(int type, const CString& librairie, int numero)
{
    m_nType = type;
    if (type == TYPE_LIBRAIRIE && !librairie.IsEmpty()) {
        ChargeLibrairie(librairie);
        ChoisitOutil(numero);
        if (m_pOutil) return;
    }
    OutilParDefaut(type == TYPE_TOUR ? TYPE_TOUR : TYPE_FRAISE);
}

void GestionOutil::Monte(int numero)
{
    if (!m_pAttribut) return;
    m_bMonte = true;
    m_nTete = numero;
    // Looked up by number, since the head takes the library element, not the bare tool; without
    // one the head is emptied.
    NCOutilLibElement* e = m_nNumero >= 0 && m_nNumero < m_pLibrairie->GetNombre()
                               ? m_pLibrairie->GetElement(NCOutilIndice(m_nNumero))
                               : nullptr;
    if (e) m_pLibrairie->AppliqueCouleurs(NCOutilIndice(m_nNumero));
    m_pAttribut->SetOutil(numero, e ? 1 : 0, 0, e);
}

} // namespace travex
