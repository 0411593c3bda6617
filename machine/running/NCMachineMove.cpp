#include "machine/running/NCMachineMove.h"

#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineCanal.h"
#include "services/paths/CheminsUtilisateur.h"
#include "platform/win32/OuvreFichier.h"

NCMachineMove::NCMachineMove() : m_pMachine(new NCMachine) {}

NCMachineMove::~NCMachineMove()
{
    FermeFichiersErreurs();
    delete m_pMachine;
    for (UINT i = 0; i < m_canaux.GetNombre(); ++i) delete m_canaux.GetElements()[i];
    for (UINT i = 0; i < m_etatsCanal.GetNombre(); ++i) delete m_etatsCanal.GetElements()[i];
}

int NCMachineMove::GetNbCanaux() const { return m_pMachine->GetNbCanaux(); }

int NCMachineMove::GetNbRegistres() const { return m_pMachine->GetNbRegistres(); }

NCMachineEntite* NCMachineMove::GetEntiteRegistre(int r) const { return m_pMachine->GetEntiteRegistre(r); }

void NCMachineMove::MetAJourCanaux()
{
    for (UINT i = 0; i < m_canaux.GetNombre(); ++i) delete m_canaux.GetElements()[i];
    m_canaux.Vide();
    const UINT n = UINT(GetNbCanaux());
    m_canaux.Dimensionne(n);
    for (UINT i = 0; i < n; ++i) *m_canaux.AjouteElement() = new NCMachineCanal(this, int(i));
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
