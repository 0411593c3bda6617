#pragma once
// What dialogs keep in the application from one opening to the next: the reference tool
// library and whether the tool-library dialog is open, the catalogue of video compressors.
class NCCompressor;
class NCOutilLib;

class NCServicesRessources {
public:
    virtual ~NCServicesRessources() = default;

    // The reference tool library (the user's templates), made on first use; the dialog
    // loads or prepares it and leaves it here when it closes.
    virtual NCOutilLib& GetLibrairieOutilsReference() = 0;
    virtual void SetDialogueOutilsOuvert(bool ouvert) = 0;
    // The catalogue of video compressors of films, made on first use.
    virtual NCCompressor& GetCompresseurs() = 0;
};

// The application's; null without an application that keeps them.
NCServicesRessources* GetServicesRessources();
