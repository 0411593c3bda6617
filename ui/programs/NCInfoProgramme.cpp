/*
 * Holds the switches and labels of the information fields and hands out either the current
 * preferences' list or a shared default one. The constructor reads the labels from the catalogue,
 * and Echange passes only the switches, as 0 or 1, through the elements' text conversions.
 */
#include "ui/programs/NCInfoProgramme.h"

#include <cstdlib>

#include "core/files/NCFile.h"
#include "services/application/ObjetsProgramme.h"
#include "core/preferences/NCPreferenceLib.h"
#include "ui/programs/NCPreferencesInfoProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

void NCInfoProgramme::NCInfoElement::LitValeur(const CString& texte) { coche = std::atoi(texte.c_str()) != 0; }

void NCInfoProgramme::NCInfoElement::EcritValeur(CString& texte) { texte.Format("%d", coche ? 1 : 0); }

void NCInfoProgramme::NCInfoElement::SetLibelle(const CString& texte)
{
    libelle = texte;
    for (CString& p : parties) p.Empty();
    int debut = 0;
    int n = 0;
    // "A//B//C" gives the parts "A", "B" and "C". Stopping at four cuts leaves the fifth part for
    // the rest, further separators included.
    for (int p = texte.Find("//"); p >= 0 && n < 4; p = texte.Find("//", debut)) {
        parties[n++] = texte.Mid(debut, p - debut);
        debut = p + 2;
    }
    parties[n] = texte.Mid(debut);
}

NCInfoProgramme::NCInfoProgramme()
{
    for (UINT j = 0; j < NB_CHAMPS; ++j)
        champs.Element(j)->SetLibelle(
            CatalogueMessages.GetMessage(15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::PROGRAMME_TEXTE, int(j)));
    // Asking for an element is enough to create it, with its switch on.
    for (UINT j = 0; j < NB_ANNEXES; ++j) champsAnnexes.Element(j);
}

int NCInfoProgramme::Echange(NCFile& fichier)
{
    fichier.EchangeListe("info programme", champs);
    fichier.EchangeListe("info programme", champsAnnexes);
    return 4;
}

bool IsInfoProgrammeAffichee(UINT n)
{
    auto* preferences = dynamic_cast<NCPreferencesInfoProgramme*>(PreferencesCourantes);
    return !preferences || preferences->GetInfoProgramme().IsAffiche(n);
}

NCInfoProgramme* ListeInfoProgrammeCourante()
{
    if (auto* preferences = dynamic_cast<NCPreferencesInfoProgramme*>(PreferencesCourantes))
        return &preferences->GetInfoProgramme();
    // The default list is built on the first call that needs it and then shared, so a switch
    // changed in it stays changed for later callers.
    static NCInfoProgramme defauts;
    return &defauts;
}
