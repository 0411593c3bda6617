#pragma once
// A guard on the files a piece of work may open. While one is in effect on a thread, each file
// that thread opens through the seam (WinFopen, WinWfopen, and so every opener above them) is
// asked of it first, and a refused one is not opened (errno EACCES); a file opened for reading
// is asked again by where its open descriptor leads, so a link changed between the two cannot
// take the open elsewhere. A plan's load, its run and its simulation put their user's guard in
// effect for their time: the files the plan names, and those named by the files it names, are
// then all checked here, whatever reader opens them. The guard is handed to the seam by the
// thread it runs on rather than through every reader's signature.
class GardeOuverture {
public:
    virtual ~GardeOuverture() = default;
    // Whether the host path may be opened; ecriture for a mode that writes or creates.
    virtual bool Autorise(const char* cheminHote, bool ecriture) = 0;
};

// The guard in effect on this thread; null when none.
GardeOuverture* GetGardeOuverture();

// Whether the guard in effect on this thread, when there is one, lets the host path be opened
// (ecriture: to write or create); errno EACCES when not.
bool IsOuvertureAutorisee(const char* cheminHote, bool ecriture);

// Puts a guard in effect on this thread for the scope's time (null: none, as the program's own
// files are read), and the one before back afterwards.
class PorteeGardeOuverture {
public:
    explicit PorteeGardeOuverture(GardeOuverture* garde);
    ~PorteeGardeOuverture();
    PorteeGardeOuverture(const PorteeGardeOuverture&) = delete;
    PorteeGardeOuverture& operator=(const PorteeGardeOuverture&) = delete;

private:
    GardeOuverture* m_pAvant;
};
