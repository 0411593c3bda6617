#pragma once
// Runs a property dialog of a plan element modal from one of the element dialog templates
// (machine 276, tool library 291, stock 314, fixture 428, part 618).
#include "platform/ui/CWnd.h"

class CDialog;

// The dialog's result; -1 for another template number or when the template is missing.
INT_PTR DoModalDepuisModele(CDialog& dialogue, UINT modele);
