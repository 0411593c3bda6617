#pragma once
// Names of the test application's commands, read by essai.rc too.
enum : unsigned int {
    ID_ESSAI_IMPRIME = 40123, // a comment after the value
    ID_ESSAI_HEXA = 0x9C41,
};
#define ID_ESSAI_DEFINI 40126
