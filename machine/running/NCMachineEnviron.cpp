/*
 * Holds the values a run starts with and exchanges them with the variable file. The origin table
 * is sized either from the controller of channel 0 and the registers of the machine, or from the
 * sizes stored in the file. IsOriginesValides tells whether the two agree, and needs a controller
 * to do so. Echange uses one sequence of keys for reading and writing, so the order of its calls
 * is the order of the file.
 */
#include "machine/running/NCMachineEnviron.h"

#include <cstring>

#include "machine/running/NCMachineMove.h"

NCMachineEnviron::NCMachineEnviron(NCMachineMove* machine) : NCFile("Variable Orvanix", "1.0"), m_pMachine(machine)
{
    // Without a controller the table is left unsized, and Echange can size it from the file.
    if (OriginesControleur() >= 0) InitialiseOrigines();
}

NCMachineEnviron::~NCMachineEnviron() { Vide(); }

int NCMachineEnviron::OriginesControleur() const
{
    // -1 means that there is no controller, while 0 can come from a controller that has no
    // origins; IsOriginesValides refuses only the first.
    if (!m_pMachine || !m_pMachine->GetUlvoCanal(0)) return -1;
    return m_pMachine->GetNombreOriginesControleur(0);
}

void NCMachineEnviron::Vide()
{
    m_variables.Vide();
    m_blocs.Vide();
    m_correctors.Vide();
    m_opskips.Vide();
}

CValeur* NCMachineEnviron::GetVariable(int i)
{
    return i >= 0 && UINT(i) < m_variables.GetNombre() ? m_variables.Element(UINT(i)) : nullptr;
}

void NCMachineEnviron::SetVariable(const CValeur& valeur)
{
    const char* nom = valeur.GetNom();
    for (UINT i = 0; i < m_variables.GetNombre(); ++i) {
        CValeur* v = m_variables.Element(i);
        const char* n = v->GetNom();
        // The comparison is case-sensitive, and a value without a name matches only another
        // without a name. The first match takes the value and keeps its own name and place.
        if ((n && nom && std::strcmp(n, nom) == 0) || (!n && !nom)) {
            v->SetValeur(valeur);
            return;
        }
    }
    CValeur* v = m_variables.AjouteElement();
    v->SetNom(nom);
    v->SetValeur(valeur);
}

const char* NCMachineEnviron::GetBloc(int i)
{
    if (i < 0 || UINT(i) >= m_blocs.GetNombre()) return nullptr;
    // A block whose line the file did not hold has no text.
    const CValeur* b = m_blocs.Element(UINT(i));
    return b->IsTexte() ? b->GetChaine() : nullptr;
}

void NCMachineEnviron::AjouteBloc(const char* texte)
{
    CValeur* b = m_blocs.AjouteElement();
    CString nom;
    // The count is taken after the append, so the block read by GetBloc(0) is named bloc001.
    nom.Format("bloc%03d", int(m_blocs.GetNombre()));
    b->SetNom(nom.c_str());
    b->SetValeur(texte ? texte : "");
}

bool* NCMachineEnviron::GetOpskip(int i)
{
    return i >= 0 && UINT(i) < m_opskips.GetNombre() ? m_opskips.Element(UINT(i)) : nullptr;
}

void NCMachineEnviron::InitialiseOrigines()
{
    const int norg = OriginesControleur();
    // Without a controller the table gets 0 origins, as -1 is no usable size.
    m_origines.Dimensionne(norg < 0 ? 0 : norg, m_pMachine ? m_pMachine->GetNbRegistres() : 0);
}

bool NCMachineEnviron::IsOriginesValides() const
{
    if (!m_pMachine || !m_pMachine->GetMachine()) return false;
    const int norg = OriginesControleur();
    return norg >= 0 && m_origines.IsDimension(norg, m_pMachine->GetNbRegistres());
}

int NCMachineEnviron::Echange(NCFile& fichier)
{
    unsigned int norg = 0, nreg = 0;
    if (fichier.IsEcriture()) {
        // The sizes of the table written: those of its controller and machine once it was
        // sized for them, those it was read with while its machine is not loaded, so that a
        // save never drops or shifts its values.
        norg = unsigned(m_origines.GetNbOrigines());
        nreg = unsigned(m_origines.GetNbRegistres());
    }
    // nreg is tried only when norg was found; on reading, the table is sized only with both.
    const bool tailles = fichier.EchangeNonSigne("norg", norg) == 4 && fichier.EchangeNonSigne("nreg", nreg) == 4;
    if (fichier.IsLecture() && tailles) m_origines.Dimensionne(int(norg), int(nreg));
    fichier.EchangeBooleen("use org", m_bUseOrg);
    fichier.SautLignes(2);
    // An origin table that cannot be read stops here, and the keys below keep the values they had
    // before. A failed write does not stop the rest.
    if (m_bUseOrg && !m_origines.Echange(fichier) && fichier.IsLecture()) return 0;
    fichier.EchangeListe("variable", m_variables);
    fichier.EchangeListe("blocs ISO", m_blocs);
    fichier.EchangeListe("tab_correctors", m_correctors);
    unsigned int n = m_opskips.GetNombre();
    CString cle;
    // The old switches go before the count is read, so a file without that key leaves none.
    if (fichier.IsLecture()) m_opskips.Vide();
    if (fichier.EchangeNonSigne("opskips taille", n) == 4) {
        // The cap keeps a damaged count from driving a huge loop.
        if (fichier.IsLecture() && n > MAX_OPSKIPS) n = MAX_OPSKIPS;
        for (unsigned int i = 0; i < n; ++i) {
            cle.Format("opskips %d", int(i));
            bool v = fichier.IsEcriture() ? *m_opskips.Element(i) : false;
            // A switch line that is missing ends the list read so far.
            if (fichier.EchangeBooleen(cle, v) != 4) break;
            if (fichier.IsLecture()) *m_opskips.AjouteElement() = v;
        }
    }
    // Each setting is a flag and a value under separate keys. Both are exchanged whatever the flag
    // holds, so a value whose flag is off is still saved.
    fichier.EchangeBooleen("m_new_position", m_bNewPosition);
    fichier.EchangeEntier("m_position", m_nPosition);
    fichier.EchangeBooleen("m_new_rapide_mode", m_bNewRapideMode);
    fichier.EchangeNonSigne("m_rapide_mode", m_nRapideMode);
    fichier.EchangeBooleen("m_new_rtcp", m_bNewRtcp);
    fichier.EchangeEntier("m_rtcp", m_nRtcp);
    fichier.EchangeBooleen("m_new_tool", m_bNewTool);
    fichier.EchangeEntier("m_tool", m_nTool);
    fichier.EchangeBooleen("m_new_head", m_bNewHead);
    fichier.EchangeEntier("m_head", m_nHead);
    fichier.EchangeBooleen("m_new_table", m_bNewTable);
    fichier.EchangeEntier("m_table", m_nTable);
    fichier.EchangeBooleen("m_new_prog", m_bNewProg);
    fichier.EchangeChaine("m_prog", m_prog);
    return 4;
}
