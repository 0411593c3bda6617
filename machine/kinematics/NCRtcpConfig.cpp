/*
 * Stores the RTCP configurations of a machine, exchanges them with a file and derives register
 * tables from them. The axis names are the source data: CalculeRegistres looks them up in the
 * kinematic chain to flag the rotary registers, then flags the linear axes carried by those
 * rotations. The tables are not exchanged, so they must be recomputed after a read or a change of
 * names.
 */
#include "machine/kinematics/NCRtcpConfig.h"

#include "core/files/NCFile.h"
#include "machine/kinematics/NCCinematique.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

NCRtcpConfig::NCRtcpConfig() : m_nomsAxes(3) {}

// The list is built with the same argument as in the default constructor, then the assignment
// fills it.
NCRtcpConfig::NCRtcpConfig(const NCRtcpConfig& autre) : NCObjetFile(), m_nomsAxes(3) { *this = autre; }

NCRtcpConfig::~NCRtcpConfig() = default;

NCRtcpConfig& NCRtcpConfig::operator=(const NCRtcpConfig& autre)
{
    if (this == &autre) return *this;
    m_nType = autre.m_nType;
    m_nCanal = autre.m_nCanal;
    m_nNumUlvo = autre.m_nNumUlvo;
    m_registresRotatifs = autre.m_registresRotatifs;
    m_nomsAxes.Copie(autre.m_nomsAxes);
    m_pivot = autre.m_pivot;
    return *this;
}

// "B!!C" gives the names B and C. An empty part before a separator is kept as an empty name, while
// a trailing "!!" adds none.
void NCRtcpConfig::LitValeur(const CString& texte)
{
    m_nomsAxes.Vide();
    CString reste(texte);
    for (int separateur = reste.Find("!!"); separateur >= 0; separateur = reste.Find("!!")) {
        *m_nomsAxes.AjouteElement() = reste.Left(separateur);
        // Skips the two characters of the separator, so each pass shortens the text and the loop
        // ends.
        reste = reste.Mid(separateur + 2);
    }
    if (!reste.IsEmpty()) *m_nomsAxes.AjouteElement() = reste;
}

void NCRtcpConfig::EcritValeur(CString& texte)
{
    texte.Empty();
    for (UINT i = 0; i < m_nomsAxes.GetNombre(); ++i) {
        // The separator goes between names only, so a single name is written bare.
        if (i > 0) texte += "!!";
        texte += *m_nomsAxes.Element(i);
    }
}

int NCRtcpConfig::EchangeValeurs(NCFile& fichier)
{
    fichier.EchangeNonSigne("type", m_nType);
    fichier.EchangeEntier("canal", m_nCanal);
    fichier.EchangeEntier("num_ulvo", m_nNumUlvo);
    // The object passes itself, its text form being the list of axis names handled by LitValeur
    // and EcritValeur.
    fichier.EchangeObjet("mode", *this);
    fichier.EchangeVecteur3D("longueur pivot", m_pivot);
    return 4;
}

void NCRtcpConfig::CalculeRegistres(NCMachine& machine)
{
    const int n = machine.GetNbRegistres();
    // Both tables are sized to the machine's registers and cleared, so no flag survives from an
    // earlier computation.
    for (NCMachineFlag* table : {&m_registresRotatifs, &m_registresLineaires}) {
        table->Dimensionne(UINT(n));
        table->Remplit(false);
        table->Element(UINT(n - 1));
    }
    NCCinematique& chaine = machine.GetCinematique();
    const UINT nombre = chaine.GetNombre();
    for (UINT k = 0; k < m_nomsAxes.GetNombre(); ++k) {
        const CString& nom = *m_nomsAxes.Element(k);
        for (UINT i = 0; i < nombre; ++i) {
            NCMachineEntite* e = chaine.GetEntiteIndice(i);
            // The first entity bearing the name is used and the search stops there; a name absent
            // from the chain flags nothing.
            if (e->GetNom() != nom) continue;
            const int r = e->GetRegistre();
            if (r >= 0 && UINT(r) < m_registresRotatifs.Capacite()) m_registresRotatifs.Set(UINT(r), true);
            break;
        }
    }
    // This pass needs the rotary table complete, hence a separate loop. If C is a named axis, a
    // linear axis mounted above C in the chain is flagged, whereas one that carries C is not.
    for (UINT i = 0; i < nombre; ++i) {
        NCMachineEntite* g = chaine.GetEntiteIndice(i);
        if (g->GetType() != 0 || g->GetLiaison().GetType() != NCLiaison::TRANSLATION) continue;
        if (g->GetRegistre() < 0 || g->GetRegistre() >= n) continue;
        // The ancestors from the parent up, a walk no longer than the chain.
        NCMachineEntite* a = g->GetParent();
        for (UINT pas = 0; a && pas < nombre; ++pas, a = a->GetParent()) {
            const int r = a->GetRegistre();
            if (r >= 0 && m_registresRotatifs.Get(UINT(r))) {
                m_registresLineaires.Set(UINT(g->GetRegistre()), true);
                // One flagged ancestor is enough.
                break;
            }
        }
    }
}

NCListeRtcpConfig& NCListeRtcpConfig::operator=(const NCListeRtcpConfig& autre)
{
    if (this != &autre) Copie(autre);
    return *this;
}

NCRtcpConfig* NCListeRtcpConfig::GetConfig(int i)
{
    if (i < 0 || UINT(i) >= GetNombre()) return nullptr;
    return Element(UINT(i));
}

NCRtcpConfig* NCListeRtcpConfig::Cherche(int canal, int numero)
{
    // If several configurations share the channel and number, the lowest index wins.
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCRtcpConfig* c = Element(i);
        if (c->GetCanal() == canal && c->GetNumUlvo() == numero) return c;
    }
    return nullptr;
}

CString NCListeRtcpConfig::NomChapitre(int i)
{
    CString nom;
    nom.Format("%s %d", "rtcp config", i);
    return nom;
}

int NCListeRtcpConfig::Echange(NCFile& fichier)
{
    if (fichier.IsEcriture()) {
        for (UINT i = 0; i < GetNombre(); ++i) {
            fichier.EchangeSection(NomChapitre(int(i)));
            Element(i)->EchangeValeurs(fichier);
        }
        return 4;
    }
    if (!fichier.IsLecture()) return 4;
    // Old configurations are dropped first, so a file with fewer chapters leaves none of them
    // behind.
    Vide();
    // Reading stops at the first chapter that does not answer 2: with chapters 0, 1 and 3, only 0
    // and 1 are loaded. Element is relied on to supply the slot for each new index.
    for (UINT i = 0; fichier.EchangeSection(NomChapitre(int(i))) == 2; ++i) Element(i)->EchangeValeurs(fichier);
    return 4;
}
