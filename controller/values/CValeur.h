#pragma once
// The class is declared with the machine states and records that hold its values
// (machine/values), below the controller; the controller implements it here.
#include "machine/values/CValeur.h"
