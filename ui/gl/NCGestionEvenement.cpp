/*
 * Fills the window's own binding list from the current preferences; without preferences, or a list
 * in them, it copies nothing.
 */
#include "ui/gl/NCGestionEvenement.h"

#include "core/preferences/NCPreferenceLib.h"

NCGestionEvenement::NCGestionEvenement() { RechargeEvenements(); }

void NCGestionEvenement::RechargeEvenements()
{
    if (PreferencesCourantes && PreferencesCourantes->GetEvenements())
        m_evenements.CopieEvenements(*PreferencesCourantes->GetEvenements());
}
