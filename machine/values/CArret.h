#pragma once
// A stop code of the controller (CodeArret) or a value error of CValeur on its way up to
// the controller's handlers: the decoding, statement, line and call levels catch it, add
// their context and pass it on. Nothing outside the controller catches it.
#include "machine/values/CodesUlvo.h"

struct CArret {
    int code;
};
