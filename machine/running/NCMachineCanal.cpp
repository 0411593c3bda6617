/*
 * Keeps the settings of one channel and maps machine registers to controller axes. The master
 * table is m_registreVersAxe, a 1-based axis per register with 0 for none; GetNbAxesControleur
 * derives the axis table, the assigned registers and the driven flags from it, so a change to the
 * master must be followed by that call. Echange reads or writes the channel block and refers to
 * registers by the names of their entities. Menu entries read from the file are provisional until
 * DeclareMenu confirms them, and RetireNonConserves drops the others.
 */
#include "machine/running/NCMachineCanal.h"

#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCMachinePosition.h"
#include "services/registry/NCRegistre.h"

int NCMachineMenuUlvo::EchangeValeurs(NCFile& fichier)
{
    fichier.EchangeChaine("variable", m_variable);
    fichier.EchangeChaine("valeur", m_valeur);
    return 4;
}

NCMachineMenuUlvo* NCMachineListeMenuUlvo::Cherche(const CString& variable)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (Element(i)->m_variable == variable) return Element(i);
    return nullptr;
}

void NCMachineListeMenuUlvo::RetireNonConserves()
{
    // The kept entries pass through a copy because Vide empties the whole list. With A kept, B not
    // kept and C kept, the list becomes A, C, so an index or pointer taken before the call may no
    // longer match its entry.
    NCListeTabFixe<NCMachineMenuUlvo> gardees(100);
    for (UINT i = 0; i < GetNombre(); ++i)
        if (Element(i)->m_bConserve) *gardees.AjouteElement() = *Element(i);
    Vide();
    for (UINT i = 0; i < gardees.GetNombre(); ++i) *AjouteElement() = *gardees.Element(i);
}

NCMachineCanal::NCMachineCanal(NCMachineMove* machine, int numero)
    : m_pMachine(machine), m_nNumero(numero), m_pTolerances(new NCToleranceMachine),
      m_pCorrectionRayon(new NCCorrectionRayonMachine), m_pModesRotatifs(new NCModesRotatifs), m_langue(LitLangue()),
      m_pMenu(new NCMachineListeMenuUlvo)
{
    // Without a machine this is 0 and both tables stay empty. m_registreVersAxe is not filled
    // here, so GetAxeRegistre answers -1 until Echange reads a block or SetAxeRegistre is called.
    const UINT n = UINT(NombreRegistresMachine());
    m_axeVersRegistre.Dimensionne(n);
    m_pModesRotatifs->m_modes.Dimensionne(n);
    // No axis names a register before the correspondence is read.
    for (UINT r = 0; r < n; ++r) {
        *m_axeVersRegistre.AjouteElement() = -1;
        *m_pModesRotatifs->m_modes.AjouteElement() = NCModeRotatif::DEFAUT;
    }
}

NCMachineCanal::~NCMachineCanal()
{
    delete m_pTolerances;
    delete m_pCorrectionRayon;
    delete m_pModesRotatifs;
    delete m_pMenu;
}

int NCMachineCanal::NombreRegistresMachine() const { return m_pMachine ? m_pMachine->GetNbRegistres() : 0; }

int NCMachineCanal::Echange(NCFile& fichier)
{
    fichier.EchangeEntier("Numero", m_nNumero);
    fichier.EchangeEntier("Mode avance rapide", m_nModeAvanceRapide);
    EchangeCorrespondance(fichier);
    fichier.EchangeObjet("axes principaux", m_axesPrincipaux);
    CString nom;
    if (fichier.IsEcriture()) {
        for (UINT n = 0; n < m_pMenu->GetNombre(); ++n) {
            nom.Format("%s %d", "menu ulvo", int(n));
            fichier.EchangeSection(nom);
            m_pMenu->Element(n)->EchangeValeurs(fichier);
        }
    } else if (fichier.IsLecture()) {
        for (UINT n = 0;; ++n) {
            nom.Format("%s %d", "menu ulvo", int(n));
            // Writing numbers the entries from 0 without gaps, so the first section that does not
            // answer 2 ends the menu.
            if (fichier.EchangeSection(nom) != 2) break;
            NCMachineMenuUlvo* entree = m_pMenu->Element(n);
            entree->EchangeValeurs(fichier);
            // DeclareMenu sets the flag again if the controller definition still offers the
            // variable.
            entree->m_bConserve = false;
        }
    }
    fichier.EchangeSection("Correction de rayon");
    EchangeTolerances(fichier);
    return 4;
}

void NCMachineCanal::EchangeCorrespondance(NCFile& fichier)
{
    const int nReg = NombreRegistresMachine();
    CString cle;
    if (fichier.IsEcriture()) {
        // This call rebuilds the axis table read below. The count is at least 9, and an axis
        // without a register gets a line too.
        unsigned int n = unsigned(GetNbAxesControleur());
        fichier.EchangeNonSigne("Correspondance LVO taille", n);
        for (unsigned int i = 0; i < n; ++i) {
            const int r = m_axeVersRegistre.GetElements()[i];
            const NCMachineEntite* e = r >= 0 && m_pMachine ? m_pMachine->GetEntiteRegistre(r) : nullptr;
            // On reading, a name that no entity bears leaves the axis without a register.
            CString nom = e ? e->GetNom() : CString("<undef>");
            cle.Format("Correspondance LVO %d", int(i));
            fichier.EchangeChaine(cle, nom);
        }
        return;
    }
    if (!fichier.IsLecture()) return;
    m_axeVersRegistre.Vide();
    m_registreVersAxe.Vide();
    m_registreVersAxe.Dimensionne(UINT(nReg));
    for (int r = 0; r < nReg; ++r) *m_registreVersAxe.AjouteElement() = 0;
    unsigned int n = 0;
    // Without a size the register table stays all 0: no register has an axis.
    if (fichier.EchangeNonSigne("Correspondance LVO taille", n) != 4) return;
    // A written block has every key: a damaged count stops at the first missing one.
    for (unsigned int i = 0; i < n; ++i) {
        CString nom;
        cle.Format("Correspondance LVO %d", int(i));
        if (fichier.EchangeChaine(cle, nom) != 4) break;
        for (int r = 0; r < nReg; ++r) {
            // nReg is 0 without a machine, so m_pMachine is set whenever this line runs.
            const NCMachineEntite* e = m_pMachine->GetEntiteRegistre(r);
            if (e && e->GetNom() == nom) {
                // The key "Correspondance LVO 2" naming the entity of register 5 stores 3 at index
                // 5. The first register with that name is taken; if two keys name the same entity,
                // the later axis replaces the earlier one.
                m_registreVersAxe.GetElements()[r] = int(i) + 1;
                break;
            }
        }
    }
    GetNbAxesControleur();
}

void NCMachineCanal::EchangeTolerances(NCFile& fichier)
{
    fichier.EchangeSection("Tolerance Machine");
    NCToleranceMachine& t = *m_pTolerances;
    fichier.EchangeReel("decoupage G2G3", t.m_fDecoupageG2G3);
    fichier.EchangeAngle("decoupage mouv rotatif", t.m_fDecoupageRotatif);
    fichier.EchangeAngle("decoupage mouv rotatif en rapide", t.m_fDecoupageRotatifRapide);
    fichier.EchangeReel("decoupage mouvement lineaire tricept", t.m_fDecoupageLineaireTricept);
    fichier.EchangeReel("decoupage des nurbs", t.m_fDecoupageNurbs);
    fichier.EchangeEntier("nombre de point max", t.m_nNombrePointsMax);
    fichier.EchangeReel("erreur maxi interpo", t.m_fErreurMaxiInterpo);
    fichier.EchangeReel("mouvement mini", t.m_fMouvementMini);
    fichier.EchangeReel("mouvement mini correction rayon", t.m_fMouvementMiniCorrectionRayon);
    fichier.EchangeBooleen("use filtre traj", t.m_bFiltreTrajectoire);
    // The singularity is not in the file: every load starts again from its default.
    if (fichier.IsLecture()) t.m_fSingularite = 2.0f;
}

// With the register table {1, 0, 12} the count is 12, axis 1 gets register 0, axis 12 gets
// register 2 and the other axes get -1; the assigned registers are {0, 2} and the driven flags
// {true, false, true}. Flags set through SetRegistrePilote are lost at each call, since they are
// derived again here.
int NCMachineCanal::GetNbAxesControleur()
{
    int n = 9;
    for (UINT r = 0; r < m_registreVersAxe.GetNombre(); ++r)
        if (m_registreVersAxe.GetElements()[r] > n) n = m_registreVersAxe.GetElements()[r];
    m_axeVersRegistre.Vide();
    m_axeVersRegistre.Dimensionne(UINT(n));
    for (int a = 0; a < n; ++a) *m_axeVersRegistre.AjouteElement() = -1;
    m_registresAssignes.Vide();
    m_registresPilotes.Vide();
    const UINT nReg = m_registreVersAxe.GetNombre();
    m_registresAssignes.Dimensionne(nReg);
    m_registresPilotes.Dimensionne(nReg);
    for (UINT r = 0; r < nReg; ++r) {
        const int k = m_registreVersAxe.GetElements()[r];
        if (k > 0) {
            // When two registers share an axis, the higher register takes the entry. NCMachineMove
            // detects this by going from register to axis and back.
            m_axeVersRegistre.GetElements()[k - 1] = int(r);
            *m_registresAssignes.AjouteElement() = int(r);
        }
        *m_registresPilotes.AjouteElement() = k >= 1;
    }
    return n;
}

int NCMachineCanal::GetAxeRegistre(int r) const
{
    if (r < 0 || UINT(r) >= m_registreVersAxe.GetNombre()) return -1;
    // The table is 1-based and the answer 0-based: a stored 3 gives 2, and a stored 0 gives -1.
    return m_registreVersAxe.GetElements()[r] - 1;
}

void NCMachineCanal::SetAxeRegistre(int r, int axe)
{
    if (r < 0) return;
    // Registers between the old end and r are added without an axis: a table of 2 entries and r =
    // 5 appends four zeros, at 2 to 5.
    while (m_registreVersAxe.GetNombre() <= UINT(r)) {
        if (!m_registreVersAxe.GetElements() || m_registreVersAxe.GetNombre() == m_registreVersAxe.Capacite())
            m_registreVersAxe.Redimensionne(UINT(r) + 1);
        *m_registreVersAxe.AjouteElement() = 0;
    }
    // A negative axis is stored as 0, the mark for no axis that the rest of the class tests.
    m_registreVersAxe.GetElements()[r] = axe < 0 ? 0 : axe;
    GetNbAxesControleur();
}

void NCMachineCanal::SetRegistrePilote(int axe, bool v)
{
    // An axis without a register gives -1 and the request is ignored.
    const int r = GetRegistreAxeControleur(axe);
    if (r >= 0 && UINT(r) < m_registresPilotes.GetNombre()) m_registresPilotes.GetElements()[r] = v;
}

bool NCMachineCanal::IsRegistrePilote(int r) const
{
    return r >= 0 && UINT(r) < m_registresPilotes.GetNombre() && m_registresPilotes.GetElements()[r];
}

namespace {

// Grows a register table of a conversion target so that it holds index r.
template <class T>
T& Cible(NCTab<T>& table, UINT r)
{
    // Entries passed on the way to r take T(): an empty table asked for index 3 gets zeros at 0 to
    // 2 as well. The returned reference points into the table, so use it before the table grows
    // again.
    if (r >= table.Capacite()) table.Redimensionne(r + 1);
    while (table.GetNombre() <= r) *table.AjouteElement() = T();
    return table.GetElements()[r];
}

} // namespace

void NCMachineCanal::ConvertitRegistresEnAxes(const NCTab<float>& registres, double* axes) const
{
    // The shorter of the two tables sets the limit, so neither is read past its end. With the
    // correspondence {2, 0, 1} and registers {10, 20, 30}, axes[1] becomes 10 and axes[0] becomes
    // 30. Axes without a register are not written, so the caller must give them a value
    // beforehand.
    const UINT n =
        registres.GetNombre() < m_registreVersAxe.GetNombre() ? registres.GetNombre() : m_registreVersAxe.GetNombre();
    for (UINT r = 0; r < n; ++r)
        if (const int k = m_registreVersAxe.GetElements()[r]; k > 0) axes[k - 1] = registres.GetElements()[r];
}

void NCMachineCanal::ConvertitAxesEnRegistres(const double* axes, NCTab<float>& registres) const
{
    // The reverse path goes by register, so two registers sharing an axis both take its value. The
    // target grows as needed, and each value is narrowed from double to float.
    for (UINT r = 0; r < m_registreVersAxe.GetNombre(); ++r)
        if (const int k = m_registreVersAxe.GetElements()[r]; k > 0) Cible(registres, r) = float(axes[k - 1]);
}

void NCMachineCanal::ConvertitRegistresEnAxes(const NCTab<int>& registres, int* axes) const
{
    const UINT n =
        registres.GetNombre() < m_registreVersAxe.GetNombre() ? registres.GetNombre() : m_registreVersAxe.GetNombre();
    for (UINT r = 0; r < n; ++r)
        if (const int k = m_registreVersAxe.GetElements()[r]; k > 0) axes[k - 1] = registres.GetElements()[r];
}

void NCMachineCanal::ConvertitAxesEnRegistres(const int* axes, NCTab<int>& registres) const
{
    for (UINT r = 0; r < m_registreVersAxe.GetNombre(); ++r)
        if (const int k = m_registreVersAxe.GetElements()[r]; k > 0) Cible(registres, r) = axes[k - 1];
}

void NCMachineCanal::AppliqueValeursAxes(const double* axes, NCMachinePosition& position) const
{
    const UINT n = UINT(NombreRegistresMachine());
    for (UINT r = 0; r < n && r < m_registreVersAxe.GetNombre(); ++r)
        if (const int k = m_registreVersAxe.GetElements()[r]; k > 0) position.Set(r, float(axes[k - 1]));
}

CString NCMachineCanal::GetMessage(int n)
{
    if (n >= 0) {
        for (NCListeTabFixe<CString>* liste : {&m_messages, &m_messagesAnglais}) {
            // The count is tested first because Element grows the list when asked past its end,
            // and a mere query must not do that. A number missing here may still exist in the
            // English list.
            if (UINT(n) >= liste->GetNombre()) continue;
            const CString& texte = *liste->Element(UINT(n));
            if (!texte.IsEmpty()) return texte;
        }
    }
    return "Unknown message";
}

void NCMachineCanal::AjouteMessage(const char* langue, int numero, const char* texte)
{
    // A number far past any catalogue would only make the list grow to it.
    if (numero < 0 || numero > NUMERO_MESSAGE_MAX || !langue) return;
    NCListeTabFixe<CString>* liste = nullptr;
    // In an English channel the English lines go to m_messages, so m_messagesAnglais receives
    // nothing.
    if (m_langue.CompareNoCase(langue) == 0)
        liste = &m_messages;
    else if (m_langue.CompareNoCase("english") != 0 && CString(langue).CompareNoCase("english") == 0)
        liste = &m_messagesAnglais;
    if (!liste) return;
    CString& entree = *liste->Element(UINT(numero));
    // "A" then "B" under one number give two lines in a single message.
    if (!entree.IsEmpty()) entree += "\n";
    entree += texte ? texte : "";
}

NCMachineMenuUlvo* NCMachineCanal::DeclareMenu(int genre, const CString& variable, const CString& libelle,
                                               const CString& choix, const CString& autre, bool& existante)
{
    NCMachineMenuUlvo* entree = m_pMenu->Cherche(variable);
    existante = entree != nullptr;
    if (!entree) {
        entree = m_pMenu->AjouteElement();
        entree->m_variable = variable;
    }
    // For an entry already present m_valeur is left alone, so the user's choice read from the file
    // outlives a new declaration.
    entree->m_nGenre = genre;
    entree->m_libelle = libelle;
    entree->m_choix = choix;
    entree->m_autre = autre;
    entree->m_bConserve = true;
    return entree;
}

void NCMachineCanal::VideMessages()
{
    m_messages.Vide();
    m_messagesAnglais.Vide();
}
