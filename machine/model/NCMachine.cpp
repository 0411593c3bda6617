#include "machine/model/NCMachine.h"

#include <cmath>

#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"

NCMachine::NCMachine() : m_pCinematique(new NCCinematique(this)), m_chaineOrdonnee(this), m_pTemps(new NCMachineTime) {}

NCMachine::~NCMachine()
{
    Vide();
    delete m_pCinematique;
    delete m_pTemps;
}

void NCMachine::Vide()
{
    m_pCinematique->DetruitEntites();
    m_chaineOrdonnee.Vide();
    m_tables.Vide();
    m_tetes.Vide();
}

NCMachineEntite* NCMachine::NouvelleEntite()
{
    NCMachineEntite* e = new NCMachineEntite(this);
    NCMachineEntite* base = GetEntiteBase();
    e->SetParentId(base ? base->GetId() : 0);
    *m_pCinematique->AjouteElement() = e;
    return e;
}

NCMachineEntite* NCMachine::GetEntiteBase()
{
    for (UINT i = 0; i < m_pCinematique->GetNombre(); ++i)
        if (m_pCinematique->GetEntiteIndice(i)->IsBase()) return m_pCinematique->GetEntiteIndice(i);
    return nullptr;
}

NCMachineEntite* NCMachine::GetTable(int i)
{
    return i >= 0 && UINT(i) < m_tables.GetNombre() ? *m_tables.Element(UINT(i)) : nullptr;
}

NCMachineEntite* NCMachine::GetTete(int i)
{
    return i >= 0 && UINT(i) < m_tetes.GetNombre() ? *m_tetes.Element(UINT(i)) : nullptr;
}

NCMachineEntiteTime* NCMachine::GetTempsAxe(int r)
{
    NCTab<NCMachineEntiteTime*>& t = m_pTemps->m_tempsAxes;
    return r >= 0 && UINT(r) < t.GetNombre() ? t.GetElements()[r] : nullptr;
}

CString NCMachine::GetNomCanal(int i)
{
    if (i < 0) return CString();
    while (m_nomsCanaux.GetNombre() <= UINT(i)) m_nomsCanaux.AjouteElement();
    CString* nom = m_nomsCanaux.Element(UINT(i));
    if (nom->IsEmpty()) nom->Format("_Canal %d", i + 1);
    return *nom;
}

void NCMachine::MiseAJour()
{
    NCCinematique& c = *m_pCinematique;
    c.RelieEntites();
    m_nRegistreMax = 0;
    m_nNbCanaux = 0;
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        if (e->GetRegistre() >= 0) {
            const int d = e->GetRegistre() + e->GetLiaison().GetNbDegresLiberte() - 1;
            if (d > m_nRegistreMax) m_nRegistreMax = d;
        }
        if (e->GetCanal() + 1 > m_nNbCanaux) m_nNbCanaux = e->GetCanal() + 1;
    }
    // Entities reachable from the base, parents before children.
    m_chaineOrdonnee.Vide();
    if (NCMachineEntite* base = GetEntiteBase()) {
        *m_chaineOrdonnee.AjouteElement() = base;
        bool ajout = true;
        while (ajout) {
            ajout = false;
            for (UINT i = 0; i < c.GetNombre(); ++i) {
                NCMachineEntite* e = c.GetEntiteIndice(i);
                if (m_chaineOrdonnee.GetEntite(e->GetId())) continue;
                if (!m_chaineOrdonnee.GetEntite(e->GetParentId())) continue;
                *m_chaineOrdonnee.AjouteElement() = e;
                ajout = true;
            }
        }
    }
    m_tables.Vide();
    m_tetes.Vide();
    for (UINT i = 0; i < m_chaineOrdonnee.GetNombre(); ++i) {
        NCMachineEntite* e = m_chaineOrdonnee.GetEntiteIndice(i);
        if (e->GetType() == 2) *m_tetes.AjouteElement() = e;
        if (e->GetType() == 1) *m_tables.AjouteElement() = e;
    }
    const UINT n = UINT(GetNbRegistres());
    if (m_zero.GetNombre() != n) {
        NCMachinePosition ancien;
        ancien.CopieValeurs(m_zero);
        m_zero.SetNbRegistres(n);
        for (UINT i = 0; i < n && i < ancien.GetNombre(); ++i) m_zero.Set(i, ancien.Get(i));
    }
    AppliqueZeroMachine();
    NCTab<NCMachineEntiteTime*>& temps = m_pTemps->m_tempsAxes;
    temps.Vide();
    temps.Dimensionne(n);
    m_rotatifs.Vide();
    m_rotatifs.Dimensionne(n);
    for (UINT r = 0; r < n; ++r) {
        NCMachineEntite* e = GetEntiteRegistre(int(r));
        *temps.Acces(r) = e ? e->GetTime() : nullptr;
        *m_rotatifs.Acces(r) = e && e->GetLiaison().GetType() == NCLiaison::ROTATION;
        if (e) e->GetTime()->Calcule(e->GetLiaison().GetType() == NCLiaison::ROTATION);
    }
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        int profondeur = 0;
        // A cycle of parents ends the walk after as many steps as there are entities.
        for (NCMachineEntite* p = e->GetParent(); p && profondeur <= int(c.GetNombre()); p = p->GetParent())
            ++profondeur;
        e->SetProfondeur(profondeur);
    }
    while (m_nomsCanaux.GetNombre() < UINT(m_nNbCanaux)) {
        CString* nom = m_nomsCanaux.AjouteElement();
        nom->Format("Canal %d", int(m_nomsCanaux.GetNombre() - 1));
    }
}

void NCMachine::AppliqueZeroMachine()
{
    for (UINT r = 0; r < m_zero.GetNombre();) {
        NCMachineEntite* e = GetEntiteRegistre(int(r));
        if (!e) {
            ++r;
            continue;
        }
        const int n = e->GetLiaison().GetNbDegresLiberte();
        for (int i = 0; i < n; ++i) e->GetLiaison().SetDecalage(i, m_zero.Get(r + UINT(i)));
        r += UINT(n > 0 ? n : 1);
    }
}

NCRepere3D NCMachine::GetRepereEntite(const NCMachineEntite* entite, NCMachinePosition& position)
{
    NCRepere3D m;
    int pas = 0;
    const int max = GetNbEntites() + 1;
    for (const NCMachineEntite* x = entite; x && pas <= max; x = x->GetParent(), ++pas) {
        NCMachineEntite* e = const_cast<NCMachineEntite*>(x);
        m = e->GetLiaison().GetRepere(position, e->GetRegistre()) * m;
    }
    return m;
}

bool NCMachine::GetDirectionAxe(NCMachinePosition& position, int r, int type, NCVecteur3D& direction)
{
    if (type != NCLiaison::TRANSLATION && type != NCLiaison::ROTATION) return false;
    NCMachineEntite* e = GetEntiteRegistre(r);
    if (!e || e->GetTypeAxe() != 0 || e->GetLiaison().GetType() != unsigned(type)) return false;
    NCVecteur3D d = e->GetLiaison().GetDirection();
    int pas = 0;
    const int max = GetNbEntites() + 1;
    for (NCMachineEntite* x = e->GetParent(); x && pas <= max; x = x->GetParent(), ++pas)
        d = x->GetLiaison().GetRepere(position, x->GetRegistre()).TourneVecteur(d);
    direction = d;
    return true;
}

bool NCMachine::GetChaineTable2Head(int table, int tete, NCCinematique& chaine)
{
    chaine.Vide();
    NCMachineEntite* t = GetTable(table);
    NCMachineEntite* h = GetTete(tete);
    if (!t || !h) return false;
    const int max = GetNbEntites() + 1;
    int pas = 0;
    for (NCMachineEntite* x = t; x && pas <= max; x = x->GetParent(), ++pas) *chaine.AjouteElement() = x;
    NCCinematique montee(this);
    pas = 0;
    for (NCMachineEntite* x = h; x && pas <= max; x = x->GetParent(), ++pas) *montee.AjouteElement() = x;
    for (UINT k = montee.GetNombre(); k-- > 0;) *chaine.AjouteElement() = montee.GetEntiteIndice(k);
    // Every element other than a base entity is the child or the parent of the one before.
    for (UINT k = 1; k < chaine.GetNombre(); ++k) {
        NCMachineEntite* p = chaine.GetEntiteIndice(k - 1);
        NCMachineEntite* q = chaine.GetEntiteIndice(k);
        if (q->IsBase()) continue;
        if (q->GetParent() != p && p->GetParent() != q) return false;
    }
    return chaine.GetEntiteIndice(0)->GetType() == 1 && chaine.GetEntiteIndice(chaine.GetNombre() - 1)->GetType() == 2;
}

void NCMachine::GetRepereOutil(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table,
                               NCRepere3D& repere)
{
    const NCRepere3D h = GetRepereEntite(GetTete(tete), position);
    const NCRepere3D b = GetRepereEntite(GetTable(table), position);
    NCRepere3D t;
    t.SetOrigine(-v);
    // Applied in order: the tool offset, the head frame, then into the table frame.
    repere = b.Inverse() * (h * t);
}

NCVecteur3D NCMachine::GetPointOutil(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table)
{
    NCRepere3D r;
    try {
        GetRepereOutil(position, v, tete, table, r);
    } catch (int) {
        return NCVecteur3D(0, 0, 0);
    }
    return r.GetOrigine();
}

namespace {

int NbPas(NCMachine& m, const NCMachinePosition& a, const NCMachinePosition& b, float pas, int type, float k)
{
    int n = 1;
    const UINT nb = a.GetNombre() < b.GetNombre() ? a.GetNombre() : b.GetNombre();
    for (UINT r = 0; r < nb; ++r) {
        const float x = a.GetElements()[r], y = b.GetElements()[r];
        if (x == y) continue;
        NCMachineEntite* e = m.GetEntiteRegistre(int(r));
        if (!e || e->GetLiaison().GetType() != unsigned(type)) continue;
        const double q = std::fabs(double(x) - double(y)) / (double(pas) * k);
        // A step of 0 or a huge quotient is capped instead of overflowing the integer.
        const int p = q >= 2147483647.0 || q != q ? 2147483647 : int(q);
        if (p > n) n = p;
    }
    return n;
}

} // namespace

int NCMachine::GetNbPasRotatifs(const NCMachinePosition& a, const NCMachinePosition& b, float pas)
{
    return NbPas(*this, a, b, pas, NCLiaison::ROTATION, 57.2957763671875f);
}

int NCMachine::GetNbPasLineaires(const NCMachinePosition& a, const NCMachinePosition& b, float pas)
{
    return NbPas(*this, a, b, pas, NCLiaison::TRANSLATION, 1.0f);
}

NCVecteur3D NCMachine::RecherchePosOutil2Machine(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table,
                                                 int rx, int ry, int rz, const NCVecteur3D& cible)
{
    m_positionTravail = position;
    const int registres[3] = {rx, ry, rz};
    for (int r : registres)
        if (r >= 0) m_positionTravail.Set(UINT(r), 0.0f);
    // Signs along the table-to-head chain: +1 going down towards the head, -1 going up
    // from the table.
    NCCinematique chaine(this);
    GetChaineTable2Head(table, tete, chaine);
    int signes[3] = {0, 0, 0};
    for (UINT k = 0; k < chaine.GetNombre(); ++k) {
        NCMachineEntite* e = chaine.GetEntiteIndice(k);
        const int signe = k > 0 && e->GetProfondeur() > chaine.GetEntiteIndice(k - 1)->GetProfondeur() ? 1 : -1;
        for (int i = 0; i < 3; ++i)
            if (registres[i] >= 0 && e->GetRegistre() == registres[i]) signes[i] = signe;
    }
    const NCRepere3D b = GetRepereEntite(GetTable(table), m_positionTravail);
    const NCRepere3D h = GetRepereEntite(GetTete(tete), m_positionTravail);
    NCRepere3D t;
    t.SetOrigine(-v);
    NCRepere3D binv;
    try {
        binv = b.Inverse();
    } catch (int) {
        throw NCMachineException(2);
    }
    const NCVecteur3D o = (binv * (h * t)).GetOrigine();
    NCVecteur3D axes[3];
    for (int i = 0; i < 3; ++i) {
        NCVecteur3D d;
        if (!GetDirectionAxe(m_positionTravail, registres[i], NCLiaison::TRANSLATION, d)) throw NCMachineException(1);
        axes[i] = binv.TourneVecteur(d * float(signes[i]));
    }
    NCRepere3D m;
    m.Set(o, axes[0], axes[1], axes[2]);
    try {
        return m.Inverse().TransformePoint(cible);
    } catch (int) {
        throw NCMachineException(2);
    }
}

void NCMachine::SetCollisionSpeciale(int k, int id, bool teste)
{
    m_tableCollision.SetCollision(id, m_pCinematique->GetIdMax() + k, teste);
}

bool NCMachine::IsCollisionSpeciale(int k, int id)
{
    return m_tableCollision.IsCollision(id, m_pCinematique->GetIdMax() + k);
}
