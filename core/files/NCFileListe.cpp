/*
 * Saves and loads a chapter file by running the exchanges in a fixed order. Loading marks the
 * first chapter visited, compares versions, then either converts an old version or runs the
 * general exchange and hands over the chapters still unvisited. Saving writes the header and the
 * version before the body.
 */
#include "core/files/NCFileListe.h"

NCFileListe::NCFileListe(const CString& nomEnTete, const CString& versionObjet) : NCFile(nomEnTete, versionObjet) {}

NCFileListe::~NCFileListe() = default;

int NCFileListe::Echange(NCFile&) { return 4; }

int NCFileListe::Sauve() { return SauveSous(CString(m_sNomFichier)); }

int NCFileListe::SauveSous(const CString& nom)
{
    if (OuvreEcriture(nom) != 0) return STATUT_NonOuvert;
    EchangeEnTete();
    SautLignes(2);
    EchangeSection("Version");
    EchangeVersionFormat();
    EchangeVersion(m_bConvertit ? m_sVersionObjet : m_sVersionLue);
    SautLignes(2);
    EchangeFichier();
    EchangeChapitre(nullptr);
    return FermeEcriture();
}

int NCFileListe::Charge(const CString& nom)
{
    if (int statut = DebutCharge(nom)) return statut;
    m_chapitres.GetPremier()->valeur.SetVisite(true);
    bool differente = EchangeVersion(m_sVersionObjet) != 5;
    bool majeure = IsVersionMajeureDifferente();

    int nonTraites = 0;
    // A file of another version with the same major one still goes through the current exchanges.
    if (m_bConvertit && differente && majeure) {
        if (EchangeAncienneVersion(m_sVersionLue) != 4) {
            // This exit skips FinCharge, so the mode is put back here.
            m_nMode = MODE_Repos;
            return STATUT_VersionFormat;
        }
    } else {
        EchangeFichier();
        // A walk of its own: the element exchanges select sections, which moves the cursor.
        for (NCNoeudListeS<NCFileChapitre>* n = m_chapitres.GetPremier(); n; n = n->Suivant()) {
            m_pChapitreCourant = &n->valeur;
            if (n->valeur.IsVisite()) continue;
            n->valeur.SetVisite(true);
            // An unhandled chapter is only counted, so the ones after it are still loaded.
            if (EchangeChapitre(&n->valeur) != 4) ++nonTraites;
        }
    }
    FinCharge(differente, majeure);
    return nonTraites != 0 ? STATUT_SansVersion : STATUT_Charge;
}
