// The stocks and tools that the machine document shows on its machine, and the user's
// choices of them kept in the registry per machine.
#include <cstdio>

#include "apps/Travex/common/RegistreTravex.h"
#include "apps/Travex/document/TravexDoc.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "scene/sets/NCBrut.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"

namespace travex {

namespace {

// Box of 100 by 100 by 50, centred on the table's X and Y with its bottom at Z 0. It serves both a
// table that has no stock yet and a stored box whose parameters do not scan.
const NCVecteur3D BOITE_MIN(-50, -50, 0), BOITE_MAX(50, 50, 50);

// The key joins the user's name, the list's name and the machine's folder name, so the choices
// belong to one user on one machine. With no current user it is an empty string.
CString Cle(NCMachine& machine, const char* liste)
{
    if (!UtilisateurCourant) return CString();
    return GetCleRegistre() + UtilisateurCourant->GetNom() + "_travex\\" + liste + GetNomRepertoireMachine(machine);
}

CString Nom(const char* modele, int i)
{
    CString nom;
    nom.Format(modele, i);
    return nom;
}

// Scans a leading integer: "12abc" gives 12, while "abc" or an empty text gives 0. An unreadable
// count therefore loads as an empty list.
int Entier(const CString& texte)
{
    int v = 0;
    return std::sscanf(texte.c_str(), "%d", &v) == 1 ? v : 0;
}

} // namespace

// Fills the list up to the number of tables, then adds to the state the stocks it does not show
// yet. With two tables and one stored stock, table 1 gets the default box; entries beyond the last
// table stay in the list unplaced.
void TravexDoc::PlaceBruts()
{
    if (!m_pEtat || !m_pMachine || !m_pMachineMove) return;
    const UINT tables = m_pMachine->GetNbTables();
    for (UINT t = 0; t < tables; ++t) {
        while (m_bruts.GetNombre() <= t) m_bruts.AjouteElement()->SetBoite(BOITE_MIN, BOITE_MAX);
        GestionBrut* entree = m_bruts.Element(t);
        // A table's stock is placed once: a stock chosen again changes its object in place, and
        // the attribute the state already shows for it stays.
        if (t < m_pEtat->GetBruts().GetNombre()) continue;
        m_pEtat->AjouteBrut(entree->GetBrut(), entree, int(t), m_pMachineMove.get());
    }
}

// Gives every head a tool entry, by default a mill with no library and number -1. The entry
// receives the head's attribute before Monte, which is passed nothing but the head's index.
// DetacheOutils must clear that pointer before the state goes.
void TravexDoc::PlaceOutils()
{
    if (!m_pEtatMachine || !m_pMachine) return;
    const UINT tetes = m_pMachine->GetNbTetes();
    for (UINT t = 0; t < tetes; ++t) {
        while (m_outils.GetNombre() <= t) m_outils.AjouteElement()->Set(GestionOutil::TYPE_FRAISE, CString(), -1);
        GestionOutil* entree = m_outils.Element(t);
        entree->SetAttribut(m_pEtatMachine->GetAttributTete(int(t)));
        entree->Monte(int(t));
    }
}

// Tools follow the visibility of their head and stocks that of their table, matched by index. It
// must run after PlaceBruts and PlaceOutils. m_pMachine needs no test here, because m_pEtatMachine
// is set only while a machine exists.
void TravexDoc::SynchroniseAffichage()
{
    if (!m_pEtat || !m_pEtatMachine) return;
    constexpr int vues = 999999;
    for (UINT t = 0; t < m_pMachine->GetNbTetes(); ++t) {
        NCAttributHead* outil = m_pEtatMachine->GetAttributTete(int(t));
        NCAttributEntite* tete = m_pEtatMachine->GetTete(int(t));
        if (outil && tete) outil->SetAffiche(vues, tete->IsAffiche(vues));
    }
    for (UINT t = 0; t < m_pEtat->GetBruts().GetNombre(); ++t) {
        NCAttributEntite* table = m_pEtatMachine->GetTable(int(t));
        if (table) m_pEtat->GetBruts()[t].SetAffiche(vues, table->IsAffiche(vues));
    }
}

// A missing count or a missing required value ends the whole read and keeps the entries read so
// far. PlaceBruts and PlaceOutils later fill the gaps with defaults, so this must run before
// ReconstruitEtat.
void TravexDoc::ChargeListesRegistre()
{
    if (!m_pMachine) return;
    NCCleTravex bruts(Cle(*m_pMachine, "__StockSaveList\\"), false);
    CString texte;
    m_bruts.Vide();
    if (!bruts.Lit("nb", texte)) return;
    const int n = Entier(texte);
    for (int i = 0; i < n; ++i) {
        CString type, fichier, parametres;
        if (!bruts.Lit(Nom("type%d", i), type) || !bruts.Lit(Nom("stock%d", i), fichier)) return;
        GestionBrut* e = m_bruts.AjouteElement();
        // Parameters are optional, unlike the type and the stock name: without them the entry
        // keeps its shape and takes default dimensions.
        const bool avecParametres = bruts.Lit(Nom("param%d", i), parametres);
        float v[10] = {};
        switch (Entier(type)) {
        case GestionBrut::TYPE_FICHIER: e->ChargeFichier(fichier); break;
        case GestionBrut::TYPE_CYLINDRE:
            // Ten numbers must scan: a point, a direction, then h1, h2, r1 and r2 in the order
            // SauveListesRegistre writes them. With nine or fewer the whole default cylinder is
            // used, not a mixture.
            if (avecParametres && std::sscanf(parametres.c_str(), "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2],
                                              &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]) == 10)
                e->SetCylindre(NCVecteur3D(v[0], v[1], v[2]), NCVecteur3D(v[3], v[4], v[5]), v[6], v[7], v[8], v[9]);
            else
                e->SetCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0, 50, 0, 50);
            break;
        // A type that is neither file nor cylinder is read as a box. "-50,-50,0,50,50,50" scans as
        // six values, the two corners.
        default:
            if (avecParametres &&
                std::sscanf(parametres.c_str(), "%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6)
                e->SetBoite(NCVecteur3D(v[0], v[1], v[2]), NCVecteur3D(v[3], v[4], v[5]));
            else
                e->SetBoite(BOITE_MIN, BOITE_MAX);
            break;
        }
    }
    NCCleTravex outils(Cle(*m_pMachine, "__ToolSaveList\\"), false);
    if (!outils.Lit("nb", texte)) return;
    m_outils.Vide();
    const int m = Entier(texte);
    for (int i = 0; i < m; ++i) {
        CString type, librairie, numero;
        if (!outils.Lit(Nom("type%d", i), type) || !outils.Lit(Nom("lib%d", i), librairie) ||
            !outils.Lit(Nom("num%d", i), numero))
            return;
        m_outils.AjouteElement()->Set(Entier(type), librairie, Entier(numero));
    }
}

// Writes the count and then the numbered values that ChargeListesRegistre reads back. If three
// stocks were saved before and two now, "nb" is 2 and the loader does not look at index 2.
void TravexDoc::SauveListesRegistre()
{
    if (!m_pMachine) return;
    NCCleTravex bruts(Cle(*m_pMachine, "__StockSaveList\\"), true);
    bruts.Ecrit("nb", Nom("%d", int(m_bruts.GetNombre())));
    int i = 0;
    for (NCNoeudListeS<GestionBrut>* n = m_bruts.GetPremier(); n; n = n->Suivant(), ++i) {
        GestionBrut& e = n->valeur;
        bruts.Ecrit(Nom("type%d", i), Nom("%d", e.GetType()));
        bruts.Ecrit(Nom("stock%d", i), e.GetBrut()->GetNomFichier());
        NCVecteur3D a, b;
        float h1 = 0, h2 = 0, r1 = 0, r2 = 0;
        CString p;
        if (e.GetType() == GestionBrut::TYPE_BOITE && e.GetBoite(a, b))
            p.Format("%f,%f,%f,%f,%f,%f", a.x, a.y, a.z, b.x, b.y, b.z);
        else if (e.GetType() == GestionBrut::TYPE_CYLINDRE && e.GetCylindre(a, b, h1, h2, r1, r2))
            p.Format("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", a.x, a.y, a.z, b.x, b.y, b.z, h1, h2, r1, r2);
        else
            p.Format("%d", e.GetType());
        bruts.Ecrit(Nom("param%d", i), p);
    }
    NCCleTravex outils(Cle(*m_pMachine, "__ToolSaveList\\"), true);
    outils.Ecrit("nb", Nom("%d", int(m_outils.GetNombre())));
    i = 0;
    for (NCNoeudListeS<GestionOutil>* n = m_outils.GetPremier(); n; n = n->Suivant(), ++i) {
        outils.Ecrit(Nom("type%d", i), Nom("%d", n->valeur.GetType()));
        outils.Ecrit(Nom("lib%d", i), n->valeur.GetFichierLibrairie());
        outils.Ecrit(Nom("num%d", i), Nom("%d", n->valeur.GetNumero()));
    }
}

} // namespace travex
