#pragma once
// The installer's sorted list of file entries, filled by a directory scan (the add-in's file
// finder): a new entry starts with an empty path and the current time in its three times.
#include <ctime>

#include "apps/Wendrel/CFileFinder.h"

class CFileList : public CFileFinder {
public:
    // Scan parameters as the uninstall passes them: folder ending with '\', pattern,
    // recursive, sort kind, folders too, stop flag, counter. The number of entries added.
    int ScanFolder(const CString& folder, const CString& pattern, bool recursive, int sort, bool folders,
                   const volatile int* stop = nullptr, std::atomic<long>* counter = nullptr)
    {
        return Search(folder, pattern, recursive, sort, folders, stop, counter);
    }

protected:
    CFileEntry NewEntry() const override
    {
        CFileEntry e;
        e.creation = e.access = e.write = std::time(nullptr);
        return e;
    }
};
