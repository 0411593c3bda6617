#pragma once
// The add-in's file finder: the entries of a folder (optionally of its whole tree) gathered
// into one list kept in a sort order, and the folder operations of the export (creating a
// folder path, copying one file, copying a folder tree). Paths are stored-form texts; a
// folder given to a search ends with a backslash.
#include <atomic>
#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

struct CFileEntry {
    int tag = 0;
    CString path;
    DWORD attributes = 0;
    uint64_t size = 0;
    time_t creation = 0, access = 0, write = 0;
    // The checksum operations are not built: a new entry's values stay as they are.
    uint32_t checksum = 0;
    uint32_t crc = 0xFFFFFFFFu;
    uint64_t position = 0;

    bool IsFolder() const { return (attributes & 0x10) != 0; }
    // The parts of the path: "C:", "\a\b\", "M1", ".mac", and name with extension "M1.mac".
    CString GetDrive() const;
    CString GetFolder() const;
    CString GetTitle() const;
    CString GetExtension() const;
    CString GetName() const;
};

class CFileFinder {
public:
    enum { SORT_SIZE = 2, SORT_SIZE_DESC = 3, SORT_PATH = 4, SORT_PATH_DESC = 5 };

    CFileFinder() { m_entries.reserve(50); }
    virtual ~CFileFinder() = default;

    // The entries of folder (ending with '\') matching pattern, folders first (listed when
    // listFolders is set, searched when recurse is set), then the files; each goes into the
    // list at the place its sort order gives. stop: set by another party to end the search;
    // counter: raised once per entry added. The number of entries added.
    int Search(const CString& folder, const CString& pattern, bool recurse, int sort, bool listFolders,
               const volatile int* stop = nullptr, std::atomic<long>* counter = nullptr, int tag = 0);
    // The one file of a path, added in order; false when it is not there.
    bool AddFile(const CString& path, int sort);

    int GetCount() const { return int(m_entries.size()); }
    const CFileEntry& GetEntry(int i) const { return m_entries[size_t(i)]; }
    void RemoveAll() { m_entries.clear(); }

    // Inserts a copy before the first entry that does not compare lower (ascending orders)
    // or greater (descending); other orders append.
    virtual void AddInOrder(const CFileEntry& entry, int sort);

protected:
    // A new entry of the search; the installer's list gives its entries other defaults.
    virtual CFileEntry NewEntry() const { return CFileEntry(); }

private:
    bool Fill(CFileEntry& entry, const CString& path, int tag) const;
    void Add(const CFileEntry& entry, int sort, std::atomic<long>* counter);

    std::vector<CFileEntry> m_entries;
};

// True when the folder exists afterwards; its missing levels are created from the second
// level of the path on.
bool MakePath(const CString& path);
// Copies source + name to destination + name (the destination folder made first),
// replacing a file there. Failures are silent.
void CopyOneFile(const CString& source, const CString& destination, const CString& name);
// Copies every file below source (ending with '\') to the same place below destination,
// every occurrence of source in a path replaced by destination. Failures are silent.
void CopyFolderTree(const CString& source, const CString& destination);
