/*
 * Resolves the file of an NC program and reports whether it may be read and how large it is. The
 * version number decides between a numbered copy in the work folder and the program's own file,
 * and loading, label and size all go through the current version's path.
 */
#include "plan/elements/NCGammeProgrammeIso.h"

#include <cmath>
#include <cstdint>

#include "platform/win32/OuvreFichier.h"
#include "plan/elements/CheminsGamme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/CheminsUtilisateur.h"

CString TexteTailleFichier(const char* chemin)
{
    uint64_t taille = 0;
    if (!FichierLisible(chemin) || !NCFileSystem(true).GetTaille(chemin, taille)) return CString();
    CString texte;
    // 12345 bytes give "12 Ko"; a file under 500 bytes shows "0 Ko", not an empty text.
    texte.Format("%d Ko", int(std::lround(double(taille) * 0.001)));
    return texte;
}

int NCGammeProgrammeIso::GetRepertoire() const
{
    return m_nType == TYPE_PROGRAMME_APT ? REPERTOIRE_APT : REPERTOIRE_ISO;
}

CString NCGammeProgrammeIso::NomVersion(int n) const
{
    // With a counter of 2, n = 1 and 2 name versions, while 0 and 3 fall back to the plain name.
    if (n < 1 || n > m_nVersion) return m_sNom;
    CString version;
    version.Format("%s_%d", NomFichierDuChemin(m_sNom).c_str(), n);
    return GetCheminTravail(version);
}

CString NCGammeProgrammeIso::CheminVersion(int n) const
{
    // The range is tested again here because NomVersion would return the name unresolved for other
    // values.
    if (n >= 1 && n <= m_nVersion) return NomVersion(n);
    return CheminGamme(GetRepertoire(), m_sNom);
}

bool NCGammeProgrammeIso::Charge()
{
    m_sRaisonNonCharge.Empty();
    m_bCharge = ControleLectureElement(CheminVersionCourante(), m_sRaisonNonCharge);
    return m_bCharge;
}

CString NCGammeProgrammeIso::GetLibelle() const
{
    CString chemin = CheminVersionCourante();
    CString taille = TexteTailleFichier(chemin);
    return taille.IsEmpty() ? chemin : chemin + "\n" + taille;
}

CString NCGammeProgrammeIso::GetInfo() const { return TexteTailleFichier(CheminVersionCourante()); }
