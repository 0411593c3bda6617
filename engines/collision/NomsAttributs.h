#pragma once
// The names of stock, fixture and part states in the collision labels: the name of the set
// of a stock or fixture, the file name (without folders) of a part's element.
#include "platform/mfc/CString.h"

class NCAttribut;

CString NomAttributBrut(NCAttribut* etat);
CString NomAttributBride(NCAttribut* etat);
CString NomAttributPiece(NCAttribut* etat);
