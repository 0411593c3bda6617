/*
 * Accepts an import without a dialog: the proposed rows are written back to the records, and
 * sauvegarde keeps the caller's value.
 */
#include "plan/exchange/ClientEchange.h"

#include "plan/exchange/ImportGamme.h"

int ClientEchange::ConfirmeImport(EnregistrementsImport& enregistrements, bool ancienne, int& sauvegarde)
{
    (void)sauvegarde;
    RangsConfirmation rangs;
    rangs.Initialise(enregistrements, ancienne);
    rangs.Applique(enregistrements);
    return IDOK;
}
