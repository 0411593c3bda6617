#include "plan/current/ObjetsSceneGamme.h"

#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeElement.h"
#include "services/messages/CMessage.h"

int IconeTypeElement(int type)
{
    switch (type) {
    case 1: return 11;
    case 2: return 1;
    case 3: return 10;
    case 4: return 4;
    case 5: return 5;
    case 6: return 9;
    case 7: return 7;
    case 8: return 2;
    case 9: return 13;
    case 30: return 12;
    default: return 16;
    }
}

CString LibelleTypeElement(int type)
{
    if (type == NCGammeElement::TYPE_PROGRAMME_APT) return GetMessage(9, 1, 1, 0);
    static const int textes[][2] = {{0, 17},  {1, 7},   {3, 6},   {4, 2},   {5, 3},   {6, 5},   {7, 4},   {8, 0},
                                    {10, 14}, {11, 15}, {12, 13}, {13, 8},  {14, 9},  {15, 10}, {16, 11}, {28, 16},
                                    {30, 12}, {31, 18}, {32, 19}, {34, 20}, {35, 21}, {36, 22}, {37, 23}, {38, 24},
                                    {39, 25}, {40, 26}, {41, 27}, {42, 31}, {43, 32}};
    int n = 17;
    for (const auto& t : textes)
        if (t[0] == type) n = t[1];
    return GetMessage(9, 2, 2, n);
}

bool IsElementPositionnable(int type)
{
    return type == NCGammeElement::TYPE_PIECE || type == NCGammeElement::TYPE_BRIDE ||
           type == NCGammeElement::TYPE_BRUT || type == NCGammeElement::TYPE_MACHINE;
}

bool TypeAttributElement(int type, int& genre, bool& objetEtat)
{
    static const int table[][3] = {{1, 7, 1}, {2, 7, 1},  {27, 7, 1},  {3, 4, 0},  {4, 3, 0},   {5, 2, 0},  {6, 5, 0},
                                   {7, 1, 0}, {10, 9, 1}, {28, 12, 1}, {29, 8, 1}, {31, 10, 1}, {33, 15, 1}};
    for (const auto& t : table)
        if (t[0] == type) {
            genre = t[1];
            objetEtat = t[2] != 0;
            return true;
        }
    return false;
}

bool ReconstruitTrajectoire(NCGamme* gamme)
{
    if (GetFonctionsVuesGamme().reconstruitTrajectoire) GetFonctionsVuesGamme().reconstruitTrajectoire(gamme);
    return true;
}
