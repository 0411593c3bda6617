/*
 * Turns one argument value into an array of values: text is read token by token through a CFstrtok
 * until capacite or the last token, while a non-text value is copied whole.
 */
#include "controller/expressions/DecoupeArguments.h"

#include "controller/values/CFstrtok.h"
#include "controller/values/CValeur.h"

int DecoupeArguments(const CValeur* argument, CValeur* valeurs, int capacite)
{
    if (!argument || !argument->IsDefinie() || capacite <= 0) return 0;
    if (!argument->IsChaine()) {
        valeurs[0].SetValeur(*argument);
        return 1;
    }
    CFstrtok lecteur;
    lecteur.m_brut = true;
    if (!lecteur.SetChaine(argument->GetChaine())) return 0;
    int n = 0;
    while (n < capacite && lecteur.LitValeur(",", valeurs[n])) ++n;
    return n;
}
