#pragma once
// The program's message catalogue in English, for tests that read the texts written.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"

inline void ChargeCatalogueAnglais()
{
    const std::string liste = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/messages8.txt";
    ASSERT_TRUE(CatalogueMessages.InitLangues(CheminWindows(liste.c_str())));
    ASSERT_TRUE(CatalogueMessages.ChoisitLangue("English"));
}
