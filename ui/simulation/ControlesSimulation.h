#pragma once
// The page controls' helpers live with the controls; this name stays for the code that
// includes it from here.
#include "ui/controls/ControlesSimulation.h"
