/*
 * Maps measure kinds through range checks and small tables, so a kind out of range gives a neutral
 * value.
 */
#include "scene/settings/TypesMesure.h"

#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

int TypeMesureDepuisListe(int index) { return index >= 1 && index <= 6 ? index : 0; }

int TypeMesureVersListe(int type) { return type >= 1 && type <= 6 ? type : 0; }

int CodeAttributMesure(int type)
{
    static const int codes[6] = {2, 1, 4, 7, 3, 5};
    return type >= 0 && type < 6 ? codes[type] : 0;
}

void NomTypeMesure(int type, CString& texte)
{
    // Kinds 5 and 6 are crossed: kind 5 takes text 7, kind 6 text 6.
    static const int numeros[7] = {1, 2, 3, 4, 5, 7, 6};
    texte = GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE,
                       type >= 0 && type < 7 ? numeros[type] : MsgBarreMesure::TYPE_AUCUN);
}
