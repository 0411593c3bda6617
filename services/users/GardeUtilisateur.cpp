/*
 * Answers each request to open a file from two folder lists, one for reads and one for writes, and
 * remembers what it turned down. The lists are filled by the constructor, and AutoriseEcriture can
 * lengthen the second. Refusals pile up in Autorise until PrendRefus takes them, and Texte words
 * them for the user.
 */
#include "services/users/GardeUtilisateur.h"

#include "platform/win32/WinFile.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/users/DossiersUtilisateur.h"

GardeUtilisateur::GardeUtilisateur(const CUser& utilisateur)
    : m_lecture(DossiersReels(utilisateur, true)), m_ecriture(DossiersReels(utilisateur, false))
{
}

bool GardeUtilisateur::Autorise(const char* cheminHote, bool ecriture)
{
    if (IsHoteDansDossiers(ecriture ? m_ecriture : m_lecture, cheminHote)) return true;
    const CString chemin(cheminHote ? cheminHote : "");
    // A path refused both for reading and for writing is kept as two refusals.
    for (const Refus& r : m_refus)
        if (r.chemin == chemin && r.ecriture == ecriture) return false;
    m_refus.push_back(Refuse(CheminWindows(chemin), ecriture));
    return false;
}

void GardeUtilisateur::AutoriseEcriture(const char* dossier)
{
    const CString reel = CheminReel(dossier);
    // An empty result or "/" alone is ignored. The read list is not touched, so this opens the
    // folder to writes only.
    if (reel.GetLength() > 1) m_ecriture.push_back(reel.str());
}

std::vector<GardeUtilisateur::Refus> GardeUtilisateur::PrendRefus()
{
    std::vector<Refus> refus;
    // The swap leaves the guard's list empty, so a path refused again later is reported again.
    refus.swap(m_refus);
    return refus;
}

CString GardeUtilisateur::Texte(const Refus& refus)
{
    CString texte = (refus.ecriture ? GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_ECRIT_HORS_REPERTOIRES, 0)
                                    : GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_LU_HORS_REPERTOIRES, 0)) +
                    " " + refus.chemin;
    // The place the path leads to is added only when it is known and differs from the path.
    if (!refus.reel.IsEmpty() && refus.reel != refus.chemin) texte += " (" + refus.reel + ")";
    return texte;
}

GardeUtilisateur::Refus GardeUtilisateur::Refuse(const char* chemin, bool ecriture)
{
    return {CheminHote(chemin), CheminReel(chemin), ecriture};
}
