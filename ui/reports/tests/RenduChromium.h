#pragma once
// Test helpers: a report read back as headless Chromium lays it out from its launch page (the
// rendered DOM, its cells by class), and the run's own figures a report must show.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plan/process/NCGamme.h"
#include "ui/reports/NCGammeInfo.h"

extern char** environ;

namespace rendu_chromium {

// Runs a program from an argument vector with its standard output into a file; its status.
inline int Execute(const std::vector<std::string>& arguments, const std::string& sortie)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int erreur = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int statut = -1;
    if (erreur == 0) waitpid(pid, &statut, 0);
    return erreur == 0 ? statut : -1;
}

// The installed Chromium; empty when there is none.
inline std::string Chromium()
{
    for (const char* nom : {"chromium", "chromium-browser"})
        for (const char* dossier : {"/usr/bin/", "/usr/local/bin/"})
            if (std::filesystem::exists(std::string(dossier) + nom)) return std::string(dossier) + nom;
    return {};
}

// The text of the elements of that class in a rendered page, in order.
inline std::vector<std::string> Cellules(const std::string& dom, const std::string& classe)
{
    std::vector<std::string> r;
    const std::regex e("class=\"" + classe + "\">\\s*([^<]*?)\\s*<");
    for (auto i = std::sregex_iterator(dom.begin(), dom.end(), e); i != std::sregex_iterator(); ++i)
        r.push_back((*i)[1]);
    return r;
}

// The options of a headless Chromium run with its profile in the working folder.
inline std::vector<std::string> OptionsChromium(const std::string& chromium, const std::string& travail,
                                                const std::string& taille = "1100,720")
{
    return {chromium,
            "--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--hide-scrollbars",
            "--allow-file-access-from-files",
            "--user-data-dir=" + travail + "/profil",
            "--virtual-time-budget=3000",
            "--window-size=" + taille};
}

inline std::string UrlPage(const std::string& lancement, int p)
{
    return "file://" + lancement + "#page" + std::to_string(p);
}

// Page p of the report as Chromium lays it out from the launch page (a host path), with its
// profile and output in the working folder; a screenshot of it into the folder
// ORVANIX_IMAGES_RAPPORT names, when it is set.
inline std::string Rendu(const std::string& lancement, const std::string& travail, const std::string& chromium, int p,
                         const char* image = nullptr)
{
    const std::string url = UrlPage(lancement, p);
    const std::vector<std::string> options = OptionsChromium(chromium, travail);
    const std::string sortie = travail + "/dom.html";
    std::vector<std::string> dom = options;
    dom.insert(dom.end(), {"--dump-dom", url});
    EXPECT_EQ(Execute(dom, sortie), 0);
    const char* vers = std::getenv("ORVANIX_IMAGES_RAPPORT");
    if (image && vers) {
        std::vector<std::string> capture = options;
        capture.insert(capture.end(), {"--screenshot=" + (std::filesystem::path(vers) / image).string(), url});
        EXPECT_EQ(Execute(capture, travail + "/capture.txt"), 0);
    }
    std::ifstream f(sortie, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Page p of the report as Chromium draws it, written as a PNG file at that path; true when
// written.
inline bool Ecran(const std::string& lancement, const std::string& travail, const std::string& chromium, int p,
                  const std::string& png, const std::string& taille)
{
    std::vector<std::string> capture = OptionsChromium(chromium, travail, taille);
    capture.insert(capture.end(), {"--screenshot=" + png, UrlPage(lancement, p)});
    return Execute(capture, travail + "/capture.txt") == 0 && std::filesystem::exists(png);
}

// What a report of the plan must show of its run: the tools used, each program's time as the
// report writes it, and the end of the run in seconds.
struct Figures {
    std::vector<std::string> outils;
    std::vector<std::string> temps;
    float fin = 0.0f;
};

inline Figures FiguresDuRun(NCGamme& gamme)
{
    Figures f;
    NCGammeInfo info(&gamme);
    const NCOutilsCanal* outils = info.GetOutilInfo(0, 0);
    for (size_t b = 0; outils && b < outils->bibliotheques.size(); ++b)
        for (const NCOutilRapport& o : outils->bibliotheques[b].outils)
            if (o.utilise) f.outils.push_back(o.identifiant.c_str());
    for (const NCProgInfo& p : info.GetProgInfo(0, 0)) {
        if (p.pas < 0) continue;
        f.temps.push_back(NCGammeInfo::FormateDuree(p.fin).c_str());
        f.fin = std::max(f.fin, p.fin);
    }
    return f;
}

} // namespace rendu_chromium
