#pragma once
// Every container kind and cursor of the family.
#include "core/containers/NCIterateurListe.h"
#include "core/containers/NCListe.h"
#include "core/containers/NCListeCurseur.h"
#include "core/containers/NCListeD.h"
#include "core/containers/NCListeDEvolue.h"
#include "core/containers/NCListeS.h"
#include "core/containers/NCListeTab.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCListeVoid.h"
#include "core/containers/NCTab.h"
#include "core/containers/NCTabFixe.h"
