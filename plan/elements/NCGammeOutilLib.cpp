/*
 * Loads the tool library a plan element names and decides which tolerance applies to a library's
 * tools. Loading also builds the profiles that tools take from files of their own, so that a
 * refused file shows during the load. Tolerances come from the current plan, with the defaults
 * standing in when there is no plan or when the restricted case excludes the library.
 */
#include "plan/elements/NCGammeOutilLib.h"

#include "core/preferences/NCTolDefautLib.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/process/NCGamme.h"
#include "services/registry/Avertissements.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/library/ToleranceLibrairie.h"

NCGammeOutilLib::NCGammeOutilLib()
    : NCGammeElement(TYPE_OUTIL_LIB, CATEGORIE_OBJET, true), m_pOutilLib(new NCOutilLib())
{
}

NCGammeOutilLib::NCGammeOutilLib(const NCGammeOutilLib& autre) : NCGammeElement(autre), m_pOutilLib(new NCOutilLib())
{
    // Only the name is copied; the tools come when the copy is itself loaded.
    m_bCharge = false;
    m_pOutilLib->SetNom(autre.m_pOutilLib->GetNom());
}

NCGammeOutilLib::~NCGammeOutilLib() { delete m_pOutilLib; }

namespace {

void ConstruitProfilsExternes(NCOutilLib& lib)
{
    for (int i = 0; i < lib.GetNombre(); ++i) {
        const NCOutilLibElement* e = lib.GetElement(i);
        if (!e) continue;
        // The profile returned is ignored: the call is made so that the external file is read now.
        // Parts that are absent or name no file are skipped.
        for (NCOutil* o : {e->GetOutil(), e->GetRallonge(), e->GetAttachement(), e->GetAccessoire()})
            if (o && !o->GetNomFichierExterne().IsEmpty()) o->GetProfilOutil();
    }
}

} // namespace

bool NCGammeOutilLib::Charge()
{
    // Without a name nothing is touched: the library's contents and the loaded state stay as they
    // were.
    if (m_sNom.IsEmpty()) return true;
    m_pOutilLib->Vide();
    m_sRaisonNonCharge.Empty();
    if (m_bUtilise) {
        const CString chemin = CheminGamme(REPERTOIRE_OUTILS, m_sNom);
        // The profiles and models its tools are built from are held to the user's folders too:
        // those a tool names in a file of its own are read now, under the guard, rather than
        // at the tool's first use.
        GardeGamme garde;
        // The path check stands first so that a refused file is not opened; the library answers 0
        // on success.
        m_bCharge = ControleLectureElement(chemin, m_sRaisonNonCharge) && m_pOutilLib->Charge(chemin) == 0;
        if (m_bCharge) {
            ConstruitProfilsExternes(*m_pOutilLib);
            m_sRaisonNonCharge = garde.PrendRefus();
            m_bCharge = m_sRaisonNonCharge.IsEmpty();
            if (!m_bCharge) {
                // One refusal empties the whole library, so no part of it remains usable.
                m_pOutilLib->Vide();
                AfficheTexteAvertissement(m_sRaisonNonCharge);
            }
        }
    }
    m_pOutilLib->SetNom(m_sNom);
    // The answer is true even after a failed load; the outcome is in m_bCharge and
    // m_sRaisonNonCharge.
    return true;
}

namespace {

bool IsLibrairieDeLaGamme(NCGamme& gamme, const NCOutilLib* lib)
{
    if (!lib) return false;
    for (NCIterateurGamme it(gamme, false); !it.EstFini(); it.Suivant()) {
        NCGammeElement* e = it.GetElement();
        if (e->GetType() != NCGammeElement::TYPE_OUTIL_LIB) continue;
        NCOutilLib* autre = e->GetOutilLib();
        // Compared by file name and not by pointer, so two library objects opened from the same
        // file match.
        if (autre && autre->GetNomFichier() == lib->GetNomFichier()) return true;
    }
    return false;
}

} // namespace

float ToleranceLibrairie(const NCOutilLib* lib, bool restreint, int type)
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return GetToleranceDefaut(type);
    // Falls back to the defaults only when all three hold: the caller asks for the restriction,
    // the tool dialogue is open and the plan does not contain the library.
    if (restreint && DialogueOutilOuvert && !IsLibrairieDeLaGamme(*gamme, lib)) return GetToleranceDefaut(type);
    const NCGammeTolerance& t = gamme->GetTolerance();
    // Types 0, 1, 2 and 4 have a value in the plan; any other, such as 3, takes the default.
    switch (type) {
    case 0: return t.m_fEbauche;
    case 1: return t.m_fSemiFinition;
    case 2: return t.m_fFinition;
    case 4: return t.m_fDellow;
    default: return GetToleranceDefaut(type);
    }
}
