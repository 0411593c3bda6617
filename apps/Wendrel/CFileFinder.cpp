/*
 * Walks folders through NCFileSystem and keeps what it finds in one list held in the caller's sort
 * order; the folder creation and copy helpers rest on the same file calls. A search turns a name
 * into an entry with Fill, which reads attributes, size and dates, then hands it to Add, which
 * places it and raises the optional counter. Successive searches add to the same list until
 * RemoveAll is called. CopyFolderTree runs a recursive search to its end, then copies from the
 * finished list, making target folders with MakePath as it goes.
 */
#include "apps/Wendrel/CFileFinder.h"

#include <cstring>

#include "services/filesystem/NCFileSystem.h"

namespace {

CString Leaf(const CString& path)
{
    const int p = path.ReverseFind('\\');
    return p >= 0 ? path.Mid(p + 1) : path;
}

// The drive, folder, title and extension of a path, as the C runtime's splitpath cuts it.
void Split(const CString& path, CString* drive, CString* folder, CString* title, CString* extension)
{
    // "C:\a\b\M1.mac" gives "C:", "\a\b\", "M1" and ".mac". The last dot cuts the name, so
    // "M1.old.mac" has the title "M1.old"; without a dot the extension is empty. A null output is
    // skipped, which lets a getter ask for its one part.
    CString rest = path;
    CString d;
    if (rest.GetLength() >= 2 && rest[1] == ':') {
        d = rest.Left(2);
        rest = rest.Mid(2);
    }
    const int slash = std::max(rest.ReverseFind('\\'), rest.ReverseFind('/'));
    const CString f = slash >= 0 ? rest.Left(slash + 1) : CString();
    const CString name = slash >= 0 ? rest.Mid(slash + 1) : rest;
    const int dot = name.ReverseFind('.');
    if (drive) *drive = d;
    if (folder) *folder = f;
    if (title) *title = dot >= 0 ? name.Left(dot) : name;
    if (extension) *extension = dot >= 0 ? name.Mid(dot) : CString();
}

} // namespace

CString CFileEntry::GetDrive() const
{
    CString d;
    Split(path, &d, nullptr, nullptr, nullptr);
    return d;
}

CString CFileEntry::GetFolder() const
{
    CString f;
    Split(path, nullptr, &f, nullptr, nullptr);
    return f;
}

CString CFileEntry::GetTitle() const
{
    CString t;
    Split(path, nullptr, nullptr, &t, nullptr);
    return t;
}

CString CFileEntry::GetExtension() const
{
    CString e;
    Split(path, nullptr, nullptr, nullptr, &e);
    return e;
}

CString CFileEntry::GetName() const { return GetTitle() + GetExtension(); }

bool CFileFinder::Fill(CFileEntry& entry, const CString& path, int tag) const
{
    NCFileSystem fs(false);
    BYTE attributes = 0;
    // The attributes are read first: they tell whether the path can be reached at all, and whether
    // it is a folder, whose size stays 0. On failure the entry is left as it was.
    if (!fs.GetAttributs(path, attributes)) return false;
    entry.tag = tag;
    entry.path = path;
    entry.attributes = attributes;
    entry.size = 0;
    if (!entry.IsFolder()) fs.GetTaille(path, entry.size);
    fs.GetDateCreation(path, entry.creation);
    fs.GetDateAcces(path, entry.access);
    fs.GetDateModification(path, entry.write);
    return true;
}

void CFileFinder::AddInOrder(const CFileEntry& entry, int sort)
{
    auto place = m_entries.end();
    for (auto i = m_entries.begin(); i != m_entries.end(); ++i) {
        // Paths compare byte by byte, so upper and lower case letters sort apart.
        const int path = std::strcmp(i->path.c_str(), entry.path.c_str());
        const bool here = (sort == SORT_SIZE && !(i->size < entry.size)) ||
                          (sort == SORT_SIZE_DESC && !(i->size > entry.size)) || (sort == SORT_PATH && path >= 0) ||
                          (sort == SORT_PATH_DESC && path <= 0);
        if (here) {
            place = i;
            break;
        }
    }
    if (m_entries.size() == m_entries.capacity()) m_entries.reserve(m_entries.size() + 50);
    m_entries.insert(place, entry);
}

void CFileFinder::Add(const CFileEntry& entry, int sort, std::atomic<long>* counter)
{
    AddInOrder(entry, sort);
    if (counter) ++*counter;
}

int CFileFinder::Search(const CString& folder, const CString& pattern, bool recurse, int sort, bool listFolders,
                        const volatile int* stop, std::atomic<long>* counter, int tag)
{
    int added = 0;
    NCFileSystem fs(false);
    // This pass takes "*" and not the pattern, so that folders whose names do not match it are
    // still listed and searched.
    CStringList* all = fs.ListeFichiers(folder + "*", NCFileSystem::MasqueTout, false);
    for (POSITION p = all->GetHeadPosition(); p;) {
        const CString name = Leaf(all->GetNext(p));
        CFileEntry entry = NewEntry();
        // Passing over "." and ".." keeps the recursion from re-entering the same folder or
        // climbing to its parent.
        if (name == "." || name == ".." || !Fill(entry, folder + name, tag) || !entry.IsFolder()) {
            // The stop flag is read for skipped names too, so a folder holding only files can also
            // be interrupted here.
            if (stop && *stop) break;
            continue;
        }
        if (listFolders) {
            Add(entry, sort, counter);
            ++added;
        }
        // The backslash is needed because the inner search joins names directly to its folder
        // text.
        if (recurse) added += Search(folder + name + "\\", pattern, recurse, sort, listFolders, stop, counter, tag);
        if (stop && *stop) break;
    }
    delete all;
    // A stopped search keeps the entries already placed and returns their number.
    if (stop && *stop) return added;
    CStringList* matching = fs.ListeFichiers(folder + pattern, NCFileSystem::MasqueTout, false);
    for (POSITION p = matching->GetHeadPosition(); p;) {
        const CString name = Leaf(matching->GetNext(p));
        CFileEntry entry = NewEntry();
        // Folders that match the pattern are left out here, the first pass having dealt with them.
        if (Fill(entry, folder + name, tag) && !entry.IsFolder()) {
            Add(entry, sort, counter);
            ++added;
        }
        if (stop && *stop) break;
    }
    delete matching;
    return added;
}

bool CFileFinder::AddFile(const CString& path, int sort)
{
    CFileEntry entry = NewEntry();
    if (!Fill(entry, path, 0) || entry.IsFolder()) return false;
    Add(entry, sort, nullptr);
    return true;
}

bool MakePath(const CString& path)
{
    NCFileSystem fs(false);
    BYTE attributes = 0;
    if (fs.GetAttributs(path, attributes) && attributes == 0x10) return true;
    // The text before each backslash, and the whole text at the end.
    std::vector<CString> levels;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] == '\\') levels.push_back(path.Left(i));
        if (i == path.GetLength() - 1 && path[i] != '\\') levels.push_back(path);
    }
    // Both "C:\a\b" and "C:\a\b\" give the levels "C:", "C:\a" and "C:\a\b"; starting at 1 passes
    // over the drive. The results are not looked at, since upper levels may already exist.
    for (size_t i = 1; i < levels.size(); ++i) fs.CreeRepertoire(levels[i]);
    return fs.GetAttributs(path, attributes) && attributes == 0x10;
}

void CopyOneFile(const CString& source, const CString& destination, const CString& name)
{
    MakePath(destination);
    CString from, to;
    // The parts are joined without a separator, so source and destination must both end with a
    // backslash.
    from.Format("%s%s", source.c_str(), name.c_str());
    to.Format("%s%s", destination.c_str(), name.c_str());
    NCFileSystem(false).CopieFichier(from, to, false);
}

void CopyFolderTree(const CString& source, const CString& destination)
{
    CFileFinder finder;
    finder.Search(source, "*.*", true, CFileFinder::SORT_PATH, true);
    for (int i = 0; i < finder.GetCount(); ++i) {
        const CFileEntry& e = finder.GetEntry(i);
        // Folders are made only on the way to a file, so a source folder with no file below it
        // does not appear in the copy.
        if (e.IsFolder()) continue;
        CString target = e.path;
        // With source "C:\s\" and destination "D:\t\", "C:\s\x\M1.mac" becomes "D:\t\x\M1.mac".
        // The destination needs its final backslash, or the result would be "D:\tx\M1.mac".
        target.Replace(source, destination);
        const int slash = target.ReverseFind('\\');
        if (slash >= 0) MakePath(target.Left(slash));
        NCFileSystem(false).CopieFichier(e.path, target, false);
    }
}
