#include "machine/running/NCMachineMove.h"

#include "machine/model/NCMachine.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineCanal.h"
#include "services/paths/CheminsUtilisateur.h"
#include "platform/win32/OuvreFichier.h"

namespace {

NCFonctionsControleur s_controleur;

} // namespace

void NCMachineMove::SetFonctionsControleur(const NCFonctionsControleur& fonctions) { s_controleur = fonctions; }

NCMachineMove::NCMachineMove() : m_pMachine(new NCMachine) {}

namespace {

template <class T>
void Detruit(NCTab<T*>& table)
{
    for (UINT i = 0; i < table.GetNombre(); ++i) delete table.GetElements()[i];
    table.Vide();
}

// Sizes a table of pointers to n entries, keeping the first ones and filling with null.
template <class T>
void Etend(NCTab<T*>& table, UINT n)
{
    if (table.GetNombre() >= n) return;
    NCTab<T*> anciens(table);
    const UINT avant = table.GetNombre();
    table.Vide();
    table.Dimensionne(n);
    for (UINT k = 0; k < n; ++k) *table.AjouteElement() = k < avant ? anciens.GetElements()[k] : nullptr;
}

} // namespace

NCMachineMove::~NCMachineMove()
{
    FermeFichiersErreurs();
    delete m_pMachine;
    for (UINT i = 0; i < m_controleurs.GetNombre(); ++i)
        if (CUlvo* u = m_controleurs.GetElements()[i]) s_controleur.detruit(u);
    m_controleurs.Vide();
    Detruit(m_canaux);
    Detruit(m_listesDecodees);
    Detruit(m_listesExecutees);
    Detruit(m_etatsCanal);
    Detruit(m_statistiques);
}

int NCMachineMove::GetNbCanaux() const { return m_pMachine->GetNbCanaux(); }

int NCMachineMove::GetNbRegistres() const { return m_pMachine->GetNbRegistres(); }

NCMachineEntite* NCMachineMove::GetEntiteRegistre(int r) const { return m_pMachine->GetEntiteRegistre(r); }

void NCMachineMove::MetAJourCanaux()
{
    Detruit(m_canaux);
    Detruit(m_statistiques);
    const UINT n = UINT(GetNbCanaux());
    m_canaux.Dimensionne(n);
    m_statistiques.Dimensionne(n);
    for (UINT i = 0; i < n; ++i) {
        *m_canaux.AjouteElement() = new NCMachineCanal(this, int(i));
        *m_statistiques.AjouteElement() = new NCStatistiqueCanal;
    }
}

CUlvo* NCMachineMove::GetUlvo(int i) const
{
    return i >= 0 && UINT(i) < m_controleurs.GetNombre() ? m_controleurs.GetElements()[i] : nullptr;
}

CUlvo* NCMachineMove::GetUlvoCanal(int i) const
{
    if (i < 0 || i >= GetNbCanaux()) return nullptr;
    return GetUlvo(i);
}

void NCMachineMove::SetUlvo(int i, CUlvo* ulvo)
{
    if (i < 0) return;
    Etend(m_controleurs, UINT(i) + 1);
    CUlvo*& u = m_controleurs.GetElements()[i];
    if (u && u != ulvo) s_controleur.detruit(u);
    u = ulvo;
}

bool NCMachineMove::GetPositionProgramme(int i, int& programme, int& ligne) const
{
    if (i < 0 || UINT(i) >= m_controleurs.GetNombre()) return false;
    const CUlvo* u = GetUlvoCanal(i);
    if (!u || !s_controleur.position) return false;
    s_controleur.position(u, programme, ligne);
    return true;
}

NCMachinePosition* NCMachineMove::GetPositionControleur(int i) const
{
    if (i < 0 || UINT(i) >= m_controleurs.GetNombre()) return nullptr;
    CUlvo* u = GetUlvoCanal(i);
    return u && s_controleur.positionCourante ? s_controleur.positionCourante(u) : nullptr;
}

NCStatistiqueCanal* NCMachineMove::GetStatistique(int i) const
{
    return i >= 0 && UINT(i) < m_statistiques.GetNombre() ? m_statistiques.GetElements()[i] : nullptr;
}

NCConsult::ListeRecords* NCMachineMove::CreeListesRecords(int i)
{
    if (i < 0) return nullptr;
    const UINT n = UINT(GetNbCanaux()) > UINT(i) ? UINT(GetNbCanaux()) : UINT(i) + 1;
    Etend(m_listesDecodees, n);
    Etend(m_listesExecutees, n);
    NCConsult::ListeRecords* decodee = new NCConsult::ListeRecords(this);
    NCConsult::ListeRecords* executee = new NCConsult::ListeRecords(this);
    for (NCConsult::ListeRecords* l : {decodee, executee}) {
        l->SetNumeroMachine(m_nNumeroMachine);
        l->SetNumeroCanal(i);
        l->SetEnregistrementDirect(false);
    }
    executee->SetRechercheProgramme(false);
    // Stores made for an earlier run are released here: the running machine owns them.
    delete m_listesDecodees.GetElements()[i];
    delete m_listesExecutees.GetElements()[i];
    m_listesDecodees.GetElements()[i] = decodee;
    m_listesExecutees.GetElements()[i] = executee;
    return decodee;
}

NCConsult::ListeRecords* NCMachineMove::GetListeRecordsDecodee(int i) const
{
    return i >= 0 && UINT(i) < m_listesDecodees.GetNombre() ? m_listesDecodees.GetElements()[i] : nullptr;
}

NCConsult::ListeRecords* NCMachineMove::GetListeRecordsExecutee(int i) const
{
    return i >= 0 && UINT(i) < m_listesExecutees.GetNombre() ? m_listesExecutees.GetElements()[i] : nullptr;
}

void NCMachineMove::ReinitialiseListesRecords()
{
    for (NCTab<NCConsult::ListeRecords*>* t : {&m_listesDecodees, &m_listesExecutees})
        for (UINT i = 0; i < t->GetNombre(); ++i)
            if (NCConsult::ListeRecords* l = t->GetElements()[i]) {
                l->Vide();
                l->RAZCurseur();
            }
}

NCMachineCanal* NCMachineMove::GetCanal(int i) const
{
    return i >= 0 && UINT(i) < m_canaux.GetNombre() ? m_canaux.GetElements()[i] : nullptr;
}

NCEtat* NCMachineMove::GetEtatCanal(int i)
{
    if (i < 0) return nullptr;
    if (m_etatsCanal.GetNombre() == 0) {
        const UINT n = UINT(GetNbCanaux());
        m_etatsCanal.Dimensionne(n);
        for (UINT k = 0; k < n; ++k) *m_etatsCanal.AjouteElement() = new NCEtat;
    }
    return UINT(i) < m_etatsCanal.GetNombre() ? m_etatsCanal.GetElements()[i] : nullptr;
}

NCEtatMachine* NCMachineMove::GetEtatMachineCanal(int i)
{
    NCEtat* e = GetEtatCanal(i);
    return e ? e->GetEtatMachine(UINT(m_nNumeroMachine)) : nullptr;
}

NCEtatCanal* NCMachineMove::GetEtatCanalCourant(int i)
{
    NCEtatMachine* m = GetEtatMachineCanal(i);
    return m ? m->GetEtatCanal(UINT(i)) : nullptr;
}

CString NCMachineMove::GetNomFichierErreurs(int i) const
{
    CString nom;
    if (m_bDetache)
        nom.Format("nctape_errors_DLG_%d.log", i);
    else
        nom.Format("nctape_errors_%d_%d.log", m_nNumeroMachine, i);
    return GetCheminUtilisateur(14, nom);
}

void NCMachineMove::OuvreLog(int i, const char* mode)
{
    if (i < 0) return;
    const UINT n = UINT(GetNbCanaux());
    if (m_fichiersErreurs.GetNombre() < n) {
        const UINT avant = m_fichiersErreurs.GetNombre();
        NCTab<FILE*> anciens(m_fichiersErreurs);
        m_fichiersErreurs.Vide();
        m_fichiersErreurs.Dimensionne(n);
        for (UINT k = 0; k < n; ++k)
            *m_fichiersErreurs.AjouteElement() = k < avant ? anciens.GetElements()[k] : nullptr;
    }
    if (UINT(i) >= m_fichiersErreurs.GetNombre()) return;
    FILE*& f = m_fichiersErreurs.GetElements()[i];
    if (f) std::fclose(f);
    f = OuvreFichier(GetNomFichierErreurs(i), mode);
}

void NCMachineMove::OuvreFichierErreurs(int i) { OuvreLog(i, "w"); }

void NCMachineMove::ReprendFichierErreurs(int i) { OuvreLog(i, "a+"); }

void NCMachineMove::EcritErreur(int i, const char* texte)
{
    if (i < 0 || UINT(i) >= m_fichiersErreurs.GetNombre()) return;
    FILE* f = m_fichiersErreurs.GetElements()[i];
    if (!f) return;
    std::fputs(texte, f);
    std::fputc('\n', f);
}

void NCMachineMove::FermeFichiersErreurs()
{
    for (UINT k = 0; k < m_fichiersErreurs.GetNombre(); ++k) {
        FILE*& f = m_fichiersErreurs.GetElements()[k];
        if (f) std::fclose(f);
        f = nullptr;
    }
}

void NCMachineMove::SignaleErreurCanal(int i, const char* texte)
{
    if (CUlvo* u = GetUlvoCanal(i); u && s_controleur.signale) {
        s_controleur.signale(u, texte);
        return;
    }
    EcritErreur(i, texte);
    if (NCStatistiqueCanal* s = GetStatistique(i)) ++s->m_nErreurs;
}
