/*
 * Carries the DDE management calls over Unix domain stream sockets: each registered service is a
 * socket file in a folder kept per user and per installation. In a server instance, a reading
 * thread accepts connections, cuts the received bytes into frames and queues them. The
 * application's callback runs on the threads that call into this code, never on the reading
 * thread. A client call writes one frame and waits for its answer, serving the server instances of
 * its own thread meanwhile. The instance mutex guards the lists that both threads touch, and
 * DdeInitialize must come first because the instance id leads to everything else.
 */
#include "platform/dde/WinDde.h"

#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry/WinRegistry.h"

namespace {

// Frames: a 32-bit length (of what follows), a type byte, then fields: 32-bit numbers and
// texts or bytes as a 32-bit length and the bytes. Little-endian.
enum TypeTrame : BYTE {
    T_CONNEXION = 1,     // client: topic, service, process id, instance
    T_CONNEXION_LARGE,   // client: service, topic (either may be empty)
    T_TRANSACTION,       // client: type, format, item, data
    T_FIN,               // client: the conversation ends
    T_REPONSE_CONNEXION, // server: accepted (1) or not (0)
    T_REPONSE_LARGE,     // server: a count, then service and topic of each pair
    T_REPONSE,           // server: handled (1 or 0), flags, data
    T_DONNEES_AVIS,      // server: format, topic, item, data of an advise loop
};

// Upper bound for the length field in ExtraitTrame: 16u << 20 is 16,777,216 bytes, counted from
// the type byte on, without the four length bytes.
constexpr size_t TAILLE_MAX_TRAME = 16u << 20;
// Seconds a send on an accepted socket may block. Without a bound, a client that stops reading
// would hold the server's owner thread inside EcritTout.
constexpr int DELAI_ECRITURE_S = 5;

// What an HSZ points to. The count starts at 1 for the creator, DdeKeepStringHandle adds one, and
// LibereChaine deletes the object when it reaches 0.
struct Chaine {
    std::string texte;
    std::atomic<int> references{1};
};

// What an HDDEDATA points to when it is a real handle. There is no count, so one DdeFreeDataHandle
// ends it, and exactly one side must make that call.
struct Donnees {
    std::vector<BYTE> octets;
    std::string item;
    UINT format = 0;
};

// HDDEDATA values below this are answers (TRUE, DDE_FACK), not handles.
bool EstHandleDonnees(HDDEDATA h) { return reinterpret_cast<uintptr_t>(h) >= 0x10000; }

// Changes ASCII letters only, whatever the locale; accented letters keep their bytes, so their two
// cases stay different. Name comparison and service file names both go through here, which keeps
// them in agreement.
std::string Majuscules(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

bool EgalSansCasse(const std::string& a, const std::string& b) { return Majuscules(a) == Majuscules(b); }

// Builds an outgoing frame field by field, starting with its type byte. The order of the calls is
// the wire format, so it must match the order in which the receiving side reads with Lecteur.
class Tampon {
public:
    explicit Tampon(BYTE type) { m_octets.push_back(type); }
    Tampon& Nombre(uint32_t n)
    {
        // Lowest byte first, independent of the machine: 258 goes out as 02 01 00 00.
        for (int i = 0; i < 4; ++i) m_octets.push_back(BYTE(n >> (8 * i)));
        return *this;
    }
    Tampon& Octets(const void* p, size_t n)
    {
        Nombre(uint32_t(n));
        const BYTE* b = static_cast<const BYTE*>(p);
        m_octets.insert(m_octets.end(), b, b + n);
        return *this;
    }
    Tampon& Texte(const std::string& s) { return Octets(s.data(), s.size()); }
    std::vector<BYTE> Trame() const
    {
        // The length counts the type byte but not itself. A T_FIN frame, which has no fields, is
        // therefore 01 00 00 00 04.
        const uint32_t n = uint32_t(m_octets.size());
        std::vector<BYTE> t(4 + m_octets.size());
        for (int i = 0; i < 4; ++i) t[i] = BYTE(n >> (8 * i));
        if (n) std::memcpy(t.data() + 4, m_octets.data(), n);
        return t;
    }

private:
    std::vector<BYTE> m_octets;
};

// Reads the fields of a received frame; any read past its end makes it invalid.
class Lecteur {
public:
    // Keeps a reference, not a copy: the vector must outlive the reader.
    Lecteur(const std::vector<BYTE>& t) : m_t(t) {}
    BYTE Type()
    {
        if (m_t.empty()) m_bValide = false;
        return m_t.empty() ? 0 : m_t[0];
    }
    uint32_t Nombre()
    {
        // A failed read gives 0 and leaves the position alone, but the invalid mark stays. Callers
        // can thus read all fields in a row and ask Complet once, before they act on any of them.
        if (m_p + 4 > m_t.size()) {
            m_bValide = false;
            return 0;
        }
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= uint32_t(m_t[m_p + size_t(i)]) << (8 * i);
        m_p += 4;
        return n;
    }
    std::vector<BYTE> Octets()
    {
        const uint32_t n = Nombre();
        if (!m_bValide || m_p + n > m_t.size()) {
            m_bValide = false;
            return {};
        }
        std::vector<BYTE> r(m_t.begin() + long(m_p), m_t.begin() + long(m_p + n));
        m_p += n;
        return r;
    }
    std::string Texte()
    {
        const std::vector<BYTE> o = Octets();
        return std::string(o.begin(), o.end());
    }
    // Valid, and every byte read.
    bool Complet() const { return m_bValide && m_p == m_t.size(); }

private:
    const std::vector<BYTE>& m_t;
    // Starts after the type byte, which Type reads without moving the position. A caller may call
    // Type or not; the fields are found either way.
    size_t m_p = 1;
    bool m_bValide = true;
};

bool EcritTout(int fd, const std::vector<BYTE>& t)
{
    size_t fait = 0;
    while (fait < t.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error return; otherwise SIGPIPE would by default end the process.
        const ssize_t n = ::send(fd, t.data() + fait, t.size() - fait, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fait += size_t(n);
    }
    return true;
}

// Takes one whole frame off the front of the bytes received; false when none is whole yet.
// A frame longer than the limit, or empty, makes trop true.
bool ExtraitTrame(std::vector<BYTE>& recus, std::vector<BYTE>& trame, bool& invalide)
{
    if (recus.size() < 4) return false;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= uint32_t(recus[size_t(i)]) << (8 * i);
    // Checked before waiting for the body, so a bad length ends the connection once four bytes are
    // in. Zero is refused because a frame has at least its type byte, and because an empty frame
    // in Travail already means that the peer went away.
    if (n == 0 || n > TAILLE_MAX_TRAME) {
        invalide = true;
        return false;
    }
    // The bytes stay in the buffer until the rest arrives. With 7 bytes received and a length of
    // 1, the frame takes 4 + 1 of them and 2 remain as the start of the next one.
    if (recus.size() < 4 + size_t(n)) return false;
    trame.assign(recus.begin() + 4, recus.begin() + 4 + long(n));
    recus.erase(recus.begin(), recus.begin() + 4 + long(n));
    return true;
}

// Reads whatever the socket holds now (non-blocking); false at its end or on an error.
bool LitDisponible(int fd, std::vector<BYTE>& recus)
{
    BYTE tampon[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, tampon, sizeof tampon, MSG_DONTWAIT);
        if (n > 0) {
            recus.insert(recus.end(), tampon, tampon + n);
            continue;
        }
        // Bytes received before the end are already in the buffer when this returns false, so
        // callers still extract frames after a false result.
        if (n == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

struct Instance;

// One advise loop of a server conversation. Item (case ignored) and format together identify it,
// so the same item can run in two formats.
struct AvisActif {
    std::string item;
    UINT format = 0;
};

// One end of a connection; the HCONV given to the application is its address. A client end is
// owned by the calling thread and deleted by DdeDisconnect. A server end is shared with the
// reading thread and goes through the list of finished conversations instead.
struct Conversation {
    Instance* instance = nullptr;
    int fd = -1;
    bool client = false;
    std::string service;
    std::string topic;
    bool soi = false; // the client is this very instance
    // Server side: what the reading thread has received and not made into frames.
    std::vector<BYTE> recus;
    std::vector<AvisActif> avis;
    // Client side: advise data received while waiting for an answer.
    std::deque<std::vector<BYTE>> donneesAvis;
    // Atomic because the reading thread and the owner's thread both set and test it. Once true,
    // nothing more is written to the socket, but the object lives on until it is closed.
    std::atomic<bool> termine{false};
};

// What the reading thread hands to the owner's thread. Resetting conversation to null cancels an
// entry in place, and Traite then skips it.
struct Travail {
    Conversation* conversation = nullptr; // null: a new connection (fd)
    int fd = -1;
    uid_t pair = 0;
    std::vector<BYTE> trame; // empty: the peer went away
};

struct Service {
    std::string nom;
    // Kept so that unregistering removes the very file that was bound, without working out the
    // folder again.
    std::string chemin;
    int fd = -1;
};

// State of one DdeInitialize call. The fields under verrou are shared with the reading thread;
// clients and derniereErreur are used without it, so the application's calls for one instance
// belong on the thread that created it.
struct Instance {
    DWORD id = 0;
    PFNCALLBACK callback = nullptr;
    std::thread::id proprietaire;
    UINT derniereErreur = DMLERR_NO_ERROR;
    // Only this user may connect; the starting value is the user the process runs as.
    uid_t accepte = ::geteuid();

    std::mutex verrou; // guards what the reading thread shares: services, conversations, work
    std::vector<Service> services;
    std::vector<Conversation*> serveur;
    // Ended by the owner; the reading thread closes and deletes them, so that no socket it
    // may be waiting on goes away under it.
    std::vector<Conversation*> finies;
    std::deque<Travail> travail;
    NCDdeReveil reveil = nullptr;
    void* contexteReveil = nullptr;

    std::vector<Conversation*> clients;

    std::thread lecture;
    // A pipe whose read end sits in the poll set of Lecture. A byte written to it wakes the thread
    // when the lists change or a stop is asked.
    int signal[2] = {-1, -1};
    std::atomic<bool> arret{false};

    void Signale()
    {
        const char c = 1;
        // The pipe is non-blocking, so this never stalls the caller. If it is full the write
        // fails, which does no harm: the bytes already inside wake the reader just as well.
        if (signal[1] >= 0) [[maybe_unused]]
            ssize_t n = ::write(signal[1], &c, 1);
    }
};

struct ListeConversations {
    std::vector<HCONV> conversations;
};

// The instances of the process, by id: instance ids are process-wide by the interface's
// definition, as the system library keeps them.
struct Registre {
    std::mutex verrou;
    std::map<DWORD, std::shared_ptr<Instance>> instances;
    DWORD prochain = 1;
};

Registre& LeRegistre()
{
    static Registre r;
    return r;
}

// Returns shared ownership on purpose: a callback may uninitialize the instance while a call is
// still working on it, and the copy held by that call keeps the object alive until it returns.
std::shared_ptr<Instance> Trouve(DWORD id)
{
    Registre& r = LeRegistre();
    std::lock_guard<std::mutex> g(r.verrou);
    auto it = r.instances.find(id);
    return it == r.instances.end() ? nullptr : it->second;
}

Conversation* DeHandle(HCONV h) { return reinterpret_cast<Conversation*>(h); }
HCONV VersHandle(Conversation* c) { return reinterpret_cast<HCONV>(c); }

HSZ NouvelleChaine(const std::string& s)
{
    auto* c = new Chaine;
    c->texte = s;
    return reinterpret_cast<HSZ>(c);
}

// Null reads as empty text, which lets callers pass optional handles straight through.
std::string TexteDe(HSZ h) { return h ? reinterpret_cast<Chaine*>(h)->texte : std::string(); }

void LibereChaine(HSZ h)
{
    if (!h) return;
    auto* c = reinterpret_cast<Chaine*>(h);
    if (--c->references == 0) delete c;
}

HDDEDATA NouvellesDonnees(const std::vector<BYTE>& octets, const std::string& item, UINT format)
{
    auto* d = new Donnees;
    d->octets = octets;
    d->item = item;
    d->format = format;
    return reinterpret_cast<HDDEDATA>(d);
}

std::vector<BYTE> OctetsDe(HDDEDATA h)
{
    if (!EstHandleDonnees(h)) return {};
    return reinterpret_cast<Donnees*>(h)->octets;
}

// The callback with string handles made for the call and freed after it.
HDDEDATA Appelle(Instance& inst, UINT type, UINT format, HCONV conv, const std::string* s1, const std::string* s2,
                 HDDEDATA donnees, ULONG_PTR d1, ULONG_PTR d2)
{
    if (!inst.callback) return nullptr;
    HSZ h1 = s1 ? NouvelleChaine(*s1) : nullptr;
    HSZ h2 = s2 ? NouvelleChaine(*s2) : nullptr;
    HDDEDATA r = inst.callback(type, format, conv, h1, h2, donnees, d1, d2);
    // Handles given to the callback end here, so a callback that wants to keep one must call
    // DdeKeepStringHandle. The data handle is not touched and stays with the caller of Appelle.
    LibereChaine(h1);
    LibereChaine(h2);
    return r;
}

std::string NomFichierService(const std::string& service)
{
    // Letters, digits, '_' and '-' as they are (upper case); anything else as %XX, so that a
    // name never leaves the folder.
    std::string r;
    static const char hex[] = "0123456789ABCDEF";
    // Upper case first, so that every spelling of a name reaches the same socket. For example
    // "a/b" becomes A%2FB, and ".." becomes %2E%2E and cannot climb out of the folder.
    for (unsigned char c : Majuscules(service)) {
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
            r.push_back(char(c));
        } else {
            r.push_back('%');
            r.push_back(hex[c >> 4]);
            r.push_back(hex[c & 15]);
        }
    }
    return r;
}

// A folder that exists, is no link, belongs to this user and is closed to everyone else.
bool DossierSur(const std::string& d)
{
    struct stat s {};
    if (::lstat(d.c_str(), &s) != 0) return false;
    // The mask covers all group and other bits: mode 0700 passes, while 0755 leaves 055 and fails.
    return S_ISDIR(s.st_mode) && s.st_uid == ::geteuid() && (s.st_mode & 077) == 0;
}

bool CreeDossierSur(const std::string& d)
{
    // A folder that already exists is not an error here, but it may have been made by someone
    // else, so DossierSur decides in both cases.
    if (::mkdir(d.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return DossierSur(d);
}

// The name of the installation's own folder of services: a hash of the installation folder
// as the file system resolves it, so that every spelling of one installation (a final
// slash, the stored "C:\..." form, a link) meets the same services and two installations
// never meet.
std::string CleInstallation()
{
    const std::string installation(GetRepertoireInstallation());
    char reel[PATH_MAX];
    // When the path cannot be resolved, the text is hashed as it stands; different spellings then
    // give different folders.
    const std::string cle = ::realpath(installation.c_str(), reel) ? std::string(reel) : installation;
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : cle) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h));
    return texte;
}

// Finds or makes the folder of sockets: a base folder, a common level, then one level per
// installation. Each level must pass DossierSur, and an empty result means failure. It is worked
// out anew on each call, so a folder that was removed is made again.
std::string Dossier()
{
    std::string base;
    if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x && DossierSur(x)) {
        base = x;
    } else {
        // Used when the runtime folder is unset, empty or fails the check. The user id in the name
        // keeps users apart in the shared /tmp.
        base = "/tmp/orvanix-" + std::to_string(::geteuid());
        if (!CreeDossierSur(base)) return std::string();
    }
    const std::string commun = base + "/orvanix-dde";
    if (!CreeDossierSur(commun)) return std::string();
    const std::string d = commun + "/" + CleInstallation();
    return CreeDossierSur(d) ? d : std::string();
}

bool AdresseService(const std::string& service, sockaddr_un& adresse, std::string& chemin)
{
    const std::string d = Dossier();
    if (d.empty()) return false;
    chemin = d + "/" + NomFichierService(service);
    // sun_path has a fixed size and must also hold the final zero. A path that is too long is
    // refused, since a shortened one could name another service's socket.
    if (chemin.size() >= sizeof(adresse.sun_path)) return false;
    std::memset(&adresse, 0, sizeof adresse);
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    return true;
}

// Also serves DdeNameService as a probe: a descriptor means that a server is listening under this
// name, and -1 covers every failure, from a missing file to a stale socket.
int ConnecteService(const std::string& service)
{
    sockaddr_un a;
    std::string chemin;
    if (!AdresseService(service, a, chemin)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void ServeurFermeConversation(Instance& inst, Conversation* c);

// The reading thread of a server instance: accepts connections of the accepted user, reads
// frames and queues them as work for the owner's thread.
void Lecture(Instance* inst)
{
    for (;;) {
        std::vector<pollfd> attente;
        std::vector<Conversation*> convs;
        {
            std::lock_guard<std::mutex> g(inst->verrou);
            // The set is rebuilt on each round under the lock: the signal pipe, then the services,
            // then the live conversations in the same order as convs. Finished conversations are
            // left out, because a socket that has hung up would make poll return at once, again
            // and again.
            attente.push_back(pollfd{inst->signal[0], POLLIN, 0});
            for (const Service& s : inst->services) attente.push_back(pollfd{s.fd, POLLIN, 0});
            for (Conversation* c : inst->serveur)
                if (!c->termine) {
                    attente.push_back(pollfd{c->fd, POLLIN, 0});
                    convs.push_back(c);
                }
        }
        // Waits without the lock, so the owner's thread can change the lists meanwhile and then
        // wake this one through the pipe.
        const int n = ::poll(attente.data(), attente.size(), -1);
        if (n < 0 && errno != EINTR) return;
        // The stop is read after the drain: a stop signalled before the drain is seen here,
        // one signalled after it leaves its byte for the next poll.
        if (n > 0 && attente[0].revents) {
            char tampon[64];
            while (::read(inst->signal[0], tampon, sizeof tampon) == ssize_t(sizeof tampon)) {}
        }
        if (inst->arret) return;
        if (n < 0) continue;
        bool reveille = false;
        std::lock_guard<std::mutex> g(inst->verrou);
        // Only this thread deletes finished conversations while it runs. It is out of poll at this
        // point, so their descriptors can be closed and reused.
        for (Conversation* c : inst->finies) {
            ::close(c->fd);
            delete c;
        }
        auto fini = [&](Conversation* c) {
            return std::find(inst->finies.begin(), inst->finies.end(), c) != inst->finies.end();
        };
        size_t k = 1;
        for (; k < 1 + inst->services.size() && k < attente.size(); ++k) {
            if (!(attente[k].revents & POLLIN)) continue;
            // The listening socket is non-blocking, so a client that left between poll and here
            // costs nothing: accept4 fails and the loop goes on.
            const int fd = ::accept4(attente[k].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            if (!DdePairAccepte(fd, inst->accepte)) {
                ::close(fd);
                continue;
            }
            timeval delai{DELAI_ECRITURE_S, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
            // Starts without a topic, the mark of a connection not yet accepted by the
            // application. It joins the poll set on the next round.
            auto* c = new Conversation;
            c->instance = inst;
            c->fd = fd;
            inst->serveur.push_back(c);
        }
        // Deleted above: skipped by address only, never read.
        std::vector<Conversation*> deja = inst->finies;
        inst->finies.clear();
        for (size_t i = 0; i < convs.size(); ++i, ++k) {
            if (k >= attente.size() || !attente[k].revents) continue;
            Conversation* c = convs[i];
            if (std::find(deja.begin(), deja.end(), c) != deja.end() || fini(c)) continue;
            const bool ouvert = LitDisponible(c->fd, c->recus);
            std::vector<BYTE> trame;
            bool invalide = false;
            while (ExtraitTrame(c->recus, trame, invalide)) {
                inst->travail.push_back(Travail{c, c->fd, 0, trame});
                reveille = true;
            }
            // The empty frame is queued behind the whole frames received before it, so the owner's
            // thread serves what the peer sent before it handles the end.
            if (!ouvert || invalide) {
                c->termine = true;
                inst->travail.push_back(Travail{c, c->fd, 0, {}});
                reveille = true;
            }
        }
        // Called on the reading thread with the instance lock held. The function must not call
        // back into calls that take this lock, such as DdeTraiteEnAttente, or it would block
        // itself; it should only tell the owner's thread that work is there.
        if (reveille && inst->reveil) inst->reveil(inst->contexteReveil);
    }
}

// A failed or timed-out write only marks the conversation; the owner's thread closes it later
// through the normal path.
void Repond(Conversation* c, const std::vector<BYTE>& trame)
{
    if (!c->termine && !EcritTout(c->fd, trame)) c->termine = true;
}

// Opens a conversation in two callbacks: XTYP_CONNECT asks, the answer frame goes out, and
// XTYP_CONNECT_CONFIRM then gives the application its handle. A refusal is answered too, so that
// the client need not wait for its timeout.
void ServeurConnexion(Instance& inst, Conversation* c, Lecteur& l)
{
    const std::string topic = l.Texte();
    const std::string service = l.Texte();
    const uint32_t pid = l.Nombre();
    const uint32_t idClient = l.Nombre();
    bool accepte = false;
    if (l.Complet()) {
        bool servi = false;
        {
            // Released before the callback below, which may itself register or unregister services
            // and so take the same lock.
            std::lock_guard<std::mutex> g(inst.verrou);
            for (const Service& s : inst.services) servi = servi || EgalSansCasse(s.nom, service);
        }
        // Process id and instance id must both match: instance ids are counted per process, so two
        // processes can each have an instance 1.
        c->soi = pid == uint32_t(::getpid()) && idClient == inst.id;
        accepte = servi && reinterpret_cast<uintptr_t>(Appelle(inst, XTYP_CONNECT, 0, nullptr, &topic, &service,
                                                               nullptr, 0, c->soi ? 1 : 0)) != 0;
    }
    Repond(c, Tampon(T_REPONSE_CONNEXION).Nombre(accepte ? 1 : 0).Trame());
    if (!accepte) {
        ServeurFermeConversation(inst, c);
        return;
    }
    // Set only after acceptance. Traite relies on a non-empty topic to refuse a second connection
    // frame and to know that the application is owed XTYP_DISCONNECT.
    c->topic = topic;
    c->service = service;
    Appelle(inst, XTYP_CONNECT_CONFIRM, 0, VersHandle(c), &topic, &service, nullptr, 0, c->soi ? 1 : 0);
}

// Answers a question rather than opening a conversation: it sends the service and topic pairs the
// application offers and closes. The client then makes an ordinary connection for each pair it
// received.
void ServeurConnexionLarge(Instance& inst, Conversation* c, Lecteur& l)
{
    const std::string service = l.Texte();
    const std::string topic = l.Texte();
    std::vector<std::pair<std::string, std::string>> paires;
    if (l.Complet()) {
        // The answer's pairs may name the handles of the call: they are read before those go.
        HSZ ht = topic.empty() ? nullptr : NouvelleChaine(topic);
        HSZ hs = service.empty() ? nullptr : NouvelleChaine(service);
        HDDEDATA r = inst.callback ? inst.callback(XTYP_WILDCONNECT, 0, nullptr, ht, hs, nullptr, 0, 0) : nullptr;
        if (EstHandleDonnees(r)) {
            const std::vector<BYTE> o = OctetsDe(r);
            // The list ends at a pair of two null handles or at the end of the data, and a partial
            // pair at the end is ignored. The entries are copied out with memcpy because the byte
            // buffer promises no alignment for HSZPAIR.
            for (size_t p = 0; p + sizeof(HSZPAIR) <= o.size(); p += sizeof(HSZPAIR)) {
                HSZPAIR paire;
                std::memcpy(&paire, o.data() + p, sizeof paire);
                if (!paire.hszSvc && !paire.hszTopic) break;
                paires.emplace_back(TexteDe(paire.hszSvc), TexteDe(paire.hszTopic));
            }
            DdeFreeDataHandle(r);
        }
        LibereChaine(ht);
        LibereChaine(hs);
    }
    Tampon t(T_REPONSE_LARGE);
    t.Nombre(uint32_t(paires.size()));
    for (const auto& p : paires) t.Texte(p.first).Texte(p.second);
    Repond(c, t.Trame());
    ServeurFermeConversation(inst, c);
}

// Runs one client transaction through the callback and sends exactly one T_REPONSE. A malformed
// frame, an unaccepted conversation or an unknown type is answered as not handled, so the client
// is not left waiting.
void ServeurTransaction(Instance& inst, Conversation* c, Lecteur& l)
{
    const UINT type = l.Nombre();
    const UINT format = l.Nombre();
    const std::string item = l.Texte();
    const std::vector<BYTE> octets = l.Octets();
    bool ok = false;
    UINT drapeaux = 0;
    std::vector<BYTE> reponse;
    if (l.Complet() && !c->topic.empty()) {
        const HCONV h = VersHandle(c);
        switch (type) {
        case XTYP_REQUEST: {
            HDDEDATA r = Appelle(inst, XTYP_REQUEST, format, h, &c->topic, &item, nullptr, 0, 0);
            // Small values such as TRUE carry no data, so they count as not handled. The bytes are
            // copied before the handle is freed.
            if (EstHandleDonnees(r)) {
                reponse = OctetsDe(r);
                DdeFreeDataHandle(r);
                ok = true;
                drapeaux = DDE_FACK;
            }
            break;
        }
        case XTYP_POKE:
        case XTYP_EXECUTE: {
            HDDEDATA d = NouvellesDonnees(octets, item, format);
            HDDEDATA r = Appelle(inst, type, format, h, &c->topic, type == XTYP_POKE ? &item : nullptr, d, 0, 0);
            DdeFreeDataHandle(d);
            // The callback's result is reduced to the two acknowledge bits. DDE_FBUSY alone gives
            // ok 0 but still travels in the flags, so the client can tell a busy server from a
            // refusal.
            drapeaux = UINT(reinterpret_cast<uintptr_t>(r)) & (DDE_FACK | DDE_FBUSY);
            ok = (drapeaux & DDE_FACK) != 0;
            break;
        }
        case XTYP_ADVSTART: {
            HDDEDATA r = Appelle(inst, XTYP_ADVSTART, format, h, &c->topic, &item, nullptr, 0, 0);
            ok = reinterpret_cast<uintptr_t>(r) != 0;
            if (ok) {
                // The loop is recorded only after the application agreed. Starting the same item
                // and format twice records two entries, and each XTYP_ADVSTOP removes one.
                c->avis.push_back(AvisActif{item, format});
                drapeaux = DDE_FACK;
            }
            break;
        }
        case XTYP_ADVSTOP: {
            auto it = std::find_if(c->avis.begin(), c->avis.end(), [&](const AvisActif& a) {
                return EgalSansCasse(a.item, item) && a.format == format;
            });
            ok = it != c->avis.end();
            if (ok) {
                c->avis.erase(it);
                Appelle(inst, XTYP_ADVSTOP, format, h, &c->topic, &item, nullptr, 0, 0);
                drapeaux = DDE_FACK;
            }
            break;
        }
        default: break;
        }
    }
    Tampon t(T_REPONSE);
    t.Nombre(ok ? 1 : 0).Nombre(drapeaux).Octets(reponse.data(), reponse.size());
    Repond(c, t.Trame());
}

void ServeurFermeConversation(Instance& inst, Conversation* c)
{
    {
        std::lock_guard<std::mutex> g(inst.verrou);
        inst.serveur.erase(std::remove(inst.serveur.begin(), inst.serveur.end(), c), inst.serveur.end());
        // Work still queued for it is dropped.
        for (Travail& t : inst.travail)
            if (t.conversation == c) t.conversation = nullptr;
        c->termine = true;
        ::shutdown(c->fd, SHUT_RDWR);
        // Closing and deleting are left to the reading thread, which may be polling this
        // descriptor; Signale wakes it for that. It can happen as soon as the lock is released, so
        // callers must not touch c after this function.
        inst.finies.push_back(c);
    }
    inst.Signale();
}

// One piece of work of a server instance, on the owner's thread.
void Traite(Instance& inst, Travail& t)
{
    Conversation* c = t.conversation;
    if (!c) return;
    // The peer went away. The application hears of it only if the conversation had been accepted,
    // hence the test on the topic.
    if (t.trame.empty()) {
        if (!c->topic.empty()) Appelle(inst, XTYP_DISCONNECT, 0, VersHandle(c), nullptr, nullptr, nullptr, 0, 0);
        ServeurFermeConversation(inst, c);
        return;
    }
    Lecteur l(t.trame);
    switch (l.Type()) {
    case T_CONNEXION:
        // A second connection frame on an accepted conversation leaves the switch and is treated
        // as a fault of the peer.
        if (c->topic.empty()) return ServeurConnexion(inst, c, l);
        break;
    case T_CONNEXION_LARGE:
        if (c->topic.empty()) return ServeurConnexionLarge(inst, c, l);
        break;
    case T_TRANSACTION: return ServeurTransaction(inst, c, l);
    case T_FIN:
        if (l.Complet()) {
            if (!c->topic.empty()) Appelle(inst, XTYP_DISCONNECT, 0, VersHandle(c), nullptr, nullptr, nullptr, 0, 0);
            return ServeurFermeConversation(inst, c);
        }
        break;
    default: break;
    }
    // Anything else is a fault of the peer: the conversation ends.
    if (!c->topic.empty()) Appelle(inst, XTYP_DISCONNECT, 0, VersHandle(c), nullptr, nullptr, nullptr, 0, 0);
    ServeurFermeConversation(inst, c);
}

// Advise data of the client conversations: what was put aside while waiting, then what the
// sockets hold.
int TraiteAvisClients(Instance& inst)
{
    int n = 0;
    for (size_t i = 0; i < inst.clients.size(); ++i) {
        Conversation* c = inst.clients[i];
        if (!c->termine) {
            // The end of the connection is only noted here: frames received before it are still
            // extracted and delivered below.
            if (!LitDisponible(c->fd, c->recus)) c->termine = true;
            std::vector<BYTE> trame;
            bool invalide = false;
            while (ExtraitTrame(c->recus, trame, invalide)) c->donneesAvis.push_back(trame);
            if (invalide) c->termine = true;
        }
        while (!c->donneesAvis.empty()) {
            std::vector<BYTE> trame = std::move(c->donneesAvis.front());
            c->donneesAvis.pop_front();
            Lecteur l(trame);
            // No answer is awaited at this point, so a frame of another type is dropped, as is an
            // incomplete one, and the conversation goes on.
            if (l.Type() != T_DONNEES_AVIS) continue;
            const UINT format = l.Nombre();
            const std::string topic = l.Texte();
            const std::string item = l.Texte();
            const std::vector<BYTE> octets = l.Octets();
            if (!l.Complet()) continue;
            HDDEDATA d = NouvellesDonnees(octets, item, format);
            Appelle(inst, XTYP_ADVDATA, format, VersHandle(c), &topic, &item, d, 0, 0);
            DdeFreeDataHandle(d);
            ++n;
        }
    }
    return n;
}

// Serves the queued work of a server instance; how many pieces.
int ServeTravail(Instance& inst)
{
    int n = 0;
    for (;; ++n) {
        Travail t;
        {
            // The lock covers only the removal from the queue. Traite runs the callback and may
            // close conversations, and both can need the same lock.
            std::lock_guard<std::mutex> g(inst.verrou);
            if (inst.travail.empty()) break;
            t = std::move(inst.travail.front());
            inst.travail.pop_front();
        }
        Traite(inst, t);
    }
    return n;
}

// Serves every instance of the calling thread; used while a client of it waits.
void ServeInstancesDuThread()
{
    // Ids are collected under the registry lock and served after it is released, since callbacks
    // look instances up again. Each id is looked up anew because serving one instance may have
    // ended another.
    std::vector<DWORD> ids;
    {
        Registre& r = LeRegistre();
        std::lock_guard<std::mutex> g(r.verrou);
        for (auto& [id, inst] : r.instances)
            if (inst->proprietaire == std::this_thread::get_id()) ids.push_back(id);
    }
    for (DWORD id : ids)
        if (std::shared_ptr<Instance> inst = Trouve(id)) ServeTravail(*inst);
}

// Waits for the answer of a client frame: advise data met on the way are put aside.
bool AttendReponse(Conversation* c, BYTE type, std::vector<BYTE>& reponse, DWORD delai)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delai);
    for (;;) {
        std::vector<BYTE> trame;
        bool invalide = false;
        // Frames already received are examined before the deadline, so an answer that is in the
        // buffer counts even if the time is up.
        while (ExtraitTrame(c->recus, trame, invalide)) {
            if (!trame.empty() && trame[0] == T_DONNEES_AVIS) {
                c->donneesAvis.push_back(trame);
                continue;
            }
            // One transaction runs at a time on a conversation, so a frame that is neither advise
            // data nor the expected answer means the two sides no longer agree; the conversation
            // is given up.
            if (trame.empty() || trame[0] != type) {
                c->termine = true;
                return false;
            }
            reponse = trame;
            return true;
        }
        if (invalide || c->termine) return false;
        if (std::chrono::steady_clock::now() > fin) return false;
        // Without this, a client talking to a server instance of its own thread would wait for
        // itself until the timeout. Callbacks can therefore run during any client call that waits.
        ServeInstancesDuThread();
        pollfd p{c->fd, POLLIN, 0};
        // Waits in slices of 10 ms, so that work queued for this thread's own instances is served
        // soon even while the peer stays silent.
        const int n = ::poll(&p, 1, 10);
        if (n > 0 && !LitDisponible(c->fd, c->recus)) {
            // The peer is gone; what it sent before may still hold the answer.
            c->termine = true;
            std::vector<BYTE> t;
            bool inv = false;
            while (ExtraitTrame(c->recus, t, inv)) {
                if (!t.empty() && t[0] == type) {
                    reponse = t;
                    return true;
                }
            }
            return false;
        }
    }
}

void FermeServices(Instance& inst)
{
    std::lock_guard<std::mutex> g(inst.verrou);
    for (Service& s : inst.services) {
        ::close(s.fd);
        ::unlink(s.chemin.c_str());
    }
    inst.services.clear();
}

} // namespace

// Registers the calling thread as owner. No reading thread exists yet, so an instance used only as
// a client never has one; the two unnamed parameters have no effect.
UINT DdeInitialize(DWORD* pidInst, PFNCALLBACK pfnCallback, DWORD, DWORD)
{
    if (!pidInst) return DMLERR_INVALIDPARAMETER;
    auto inst = std::make_shared<Instance>();
    inst->callback = pfnCallback;
    inst->proprietaire = std::this_thread::get_id();
    if (::pipe2(inst->signal, O_CLOEXEC | O_NONBLOCK) != 0) return DMLERR_SYS_ERROR;
    Registre& r = LeRegistre();
    std::lock_guard<std::mutex> g(r.verrou);
    inst->id = r.prochain++;
    r.instances[inst->id] = inst;
    *pidInst = inst->id;
    return DMLERR_NO_ERROR;
}

BOOL DdeUninitialize(DWORD idInst)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return FALSE;
    // Works on a copy, because DdeDisconnect removes each conversation from the list being walked.
    for (Conversation* c : std::vector<Conversation*>(inst->clients)) DdeDisconnect(VersHandle(c));
    FermeServices(*inst);
    // Set before the signal byte, so that the reading thread sees it once it wakes.
    inst->arret = true;
    inst->Signale();
    // Must come before the deletions below: while the reading thread runs, it still uses these
    // conversations, their sockets and the pipe.
    if (inst->lecture.joinable()) inst->lecture.join();
    {
        std::lock_guard<std::mutex> g(inst->verrou);
        for (Conversation* c : inst->serveur) {
            ::close(c->fd);
            delete c;
        }
        for (Conversation* c : inst->finies) {
            ::close(c->fd);
            delete c;
        }
        inst->serveur.clear();
        inst->finies.clear();
        inst->travail.clear();
    }
    ::close(inst->signal[0]);
    ::close(inst->signal[1]);
    Registre& r = LeRegistre();
    std::lock_guard<std::mutex> g(r.verrou);
    r.instances.erase(idInst);
    return TRUE;
}

UINT DdeGetLastError(DWORD idInst)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return DMLERR_DLL_NOT_INITIALIZED;
    const UINT e = inst->derniereErreur;
    // Reading the error clears it, so a second call in a row returns DMLERR_NO_ERROR.
    inst->derniereErreur = DMLERR_NO_ERROR;
    return e;
}

// Each call makes a new object, even for a text seen before. Two handles of equal text differ in
// value and must be compared with DdeCmpStringHandles.
HSZ DdeCreateStringHandle(DWORD idInst, const char* psz, int)
{
    if (!Trouve(idInst) || !psz) return nullptr;
    return NouvelleChaine(psz);
}

BOOL DdeFreeStringHandle(DWORD, HSZ hsz)
{
    if (!hsz) return FALSE;
    LibereChaine(hsz);
    return TRUE;
}

BOOL DdeKeepStringHandle(DWORD, HSZ hsz)
{
    if (!hsz) return FALSE;
    ++reinterpret_cast<Chaine*>(hsz)->references;
    return TRUE;
}

// Returns a length without the final zero. With a null buffer it is the full length; otherwise the
// text is cut to fit: "Total" with cchMax 4 gives "Tot" and 3.
DWORD DdeQueryString(DWORD, HSZ hsz, char* psz, DWORD cchMax, int)
{
    const std::string t = TexteDe(hsz);
    if (!psz) return DWORD(t.size());
    if (cchMax == 0) return 0;
    const size_t n = std::min<size_t>(t.size(), cchMax - 1);
    std::memcpy(psz, t.data(), n);
    psz[n] = 0;
    return DWORD(n);
}

// Compares the texts, not the handles, ignoring ASCII case. A null handle counts as empty text.
int DdeCmpStringHandles(HSZ hsz1, HSZ hsz2)
{
    const std::string a = Majuscules(TexteDe(hsz1));
    const std::string b = Majuscules(TexteDe(hsz2));
    return a < b ? -1 : (a == b ? 0 : 1);
}

// Registers or unregisters a service name. Unregistering with an empty name removes every service
// of the instance, while registering needs a name. Success is the value 1, which is not a data
// handle and must not be freed.
HDDEDATA DdeNameService(DWORD idInst, HSZ hsz1, HSZ, UINT afCmd)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return nullptr;
    const std::string nom = TexteDe(hsz1);
    if (afCmd & DNS_UNREGISTER) {
        std::lock_guard<std::mutex> g(inst->verrou);
        for (auto it = inst->services.begin(); it != inst->services.end();) {
            if (nom.empty() || EgalSansCasse(it->nom, nom)) {
                ::close(it->fd);
                ::unlink(it->chemin.c_str());
                it = inst->services.erase(it);
            } else {
                ++it;
            }
        }
        inst->Signale();
        return reinterpret_cast<HDDEDATA>(1);
    }
    if (!(afCmd & DNS_REGISTER) || nom.empty()) {
        inst->derniereErreur = DMLERR_INVALIDPARAMETER;
        return nullptr;
    }
    sockaddr_un a;
    std::string chemin;
    if (!AdresseService(nom, a, chemin)) {
        inst->derniereErreur = DMLERR_SYS_ERROR;
        return nullptr;
    }
    // A socket left by a program that ended without unregistering is replaced; one that a
    // running server answers on stays its own.
    const int essai = ConnecteService(nom);
    if (essai >= 0) {
        ::close(essai);
        inst->derniereErreur = DMLERR_DLL_USAGE;
        return nullptr;
    }
    ::unlink(chemin.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The mode is set between bind and listen: a client cannot connect before listen, so the
    // socket file is closed to other users by the time it can be reached.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::chmod(chemin.c_str(), 0600) != 0 ||
        ::listen(fd, 16) != 0) {
        if (fd >= 0) ::close(fd);
        inst->derniereErreur = DMLERR_SYS_ERROR;
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> g(inst->verrou);
        inst->services.push_back(Service{nom, chemin, fd});
    }
    // The first registration starts the reading thread. For later ones the signal makes the
    // running thread rebuild its poll set, without which the new socket would go unwatched.
    if (!inst->lecture.joinable()) inst->lecture = std::thread(Lecture, inst.get());
    inst->Signale();
    return reinterpret_cast<HDDEDATA>(1);
}

// Opens a client conversation and waits up to 60 seconds for the server's decision. The callback
// of a server instance on this same thread can run before it returns. A missing service, a refusal
// and a timeout all end as DMLERR_NO_CONV_ESTABLISHED.
HCONV DdeConnect(DWORD idInst, HSZ hszService, HSZ hszTopic, void*)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return nullptr;
    const std::string service = TexteDe(hszService);
    const std::string topic = TexteDe(hszTopic);
    const int fd = service.empty() ? -1 : ConnecteService(service);
    if (fd < 0) {
        inst->derniereErreur = DMLERR_NO_CONV_ESTABLISHED;
        return nullptr;
    }
    auto* c = new Conversation;
    c->instance = inst.get();
    c->fd = fd;
    c->client = true;
    c->service = service;
    c->topic = topic;
    std::vector<BYTE> reponse;
    bool accepte =
        EcritTout(
            fd, Tampon(T_CONNEXION).Texte(topic).Texte(service).Nombre(uint32_t(::getpid())).Nombre(idInst).Trame()) &&
        AttendReponse(c, T_REPONSE_CONNEXION, reponse, 60000);
    if (accepte) {
        Lecteur l(reponse);
        l.Type();
        accepte = l.Nombre() == 1 && l.Complet();
    }
    if (!accepte) {
        ::close(fd);
        delete c;
        inst->derniereErreur = DMLERR_NO_CONV_ESTABLISHED;
        return nullptr;
    }
    // Listed only once accepted, so TraiteAvisClients and DdeUninitialize never meet a half-open
    // conversation.
    inst->clients.push_back(c);
    return VersHandle(c);
}

// Ends client conversations only; the handle of a server conversation gives FALSE.
BOOL DdeDisconnect(HCONV hConv)
{
    Conversation* c = DeHandle(hConv);
    if (!c || !c->client) return FALSE;
    Instance* inst = c->instance;
    auto it = std::find(inst->clients.begin(), inst->clients.end(), c);
    if (it == inst->clients.end()) return FALSE;
    inst->clients.erase(it);
    // The end frame lets the server close in order. On a connection known to be dead it is left
    // out.
    if (!c->termine) EcritTout(c->fd, Tampon(T_FIN).Trame());
    ::close(c->fd);
    delete c;
    return TRUE;
}

HCONVLIST DdeConnectList(DWORD idInst, HSZ hszService, HSZ hszTopic, HCONVLIST, void*)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return nullptr;
    std::vector<std::string> services;
    const std::string demande = TexteDe(hszService);
    if (!demande.empty()) {
        services.push_back(demande);
    } else {
        // Every service socket of the folder.
        const std::string d = Dossier();
        if (DIR* dir = d.empty() ? nullptr : ::opendir(d.c_str())) {
            while (dirent* e = ::readdir(dir))
                if (e->d_name[0] != '.') services.push_back(e->d_name);
            ::closedir(dir);
        }
    }
    auto* liste = new ListeConversations;
    for (const std::string& s : services) {
        const int fd = ConnecteService(s);
        if (fd < 0) continue;
        // Lives only for this question and is never listed in the instance. AttendReponse needs
        // just its socket and its buffers.
        Conversation tmp;
        tmp.fd = fd;
        tmp.client = true;
        std::vector<BYTE> reponse;
        const bool ok = EcritTout(fd, Tampon(T_CONNEXION_LARGE).Texte(demande).Texte(TexteDe(hszTopic)).Trame()) &&
                        AttendReponse(&tmp, T_REPONSE_LARGE, reponse, 60000);
        ::close(fd);
        if (!ok) continue;
        Lecteur l(reponse);
        l.Type();
        const uint32_t n = l.Nombre();
        std::vector<std::pair<std::string, std::string>> paires;
        for (uint32_t i = 0; i < n && i < 1000; ++i) {
            std::string svc = l.Texte();
            std::string top = l.Texte();
            paires.emplace_back(svc, top);
        }
        if (!l.Complet()) continue;
        for (const auto& p : paires) {
            HSZ hs = NouvelleChaine(p.first);
            HSZ ht = NouvelleChaine(p.second);
            // A pair whose connection fails is left out, and the others are still tried. The
            // conversations made here also stand in the instance's client list like any other.
            if (HCONV h = DdeConnect(idInst, hs, ht, nullptr)) liste->conversations.push_back(h);
            LibereChaine(hs);
            LibereChaine(ht);
        }
    }
    // An empty list is never returned: no conversation at all is a null handle and an error.
    if (liste->conversations.empty()) {
        delete liste;
        inst->derniereErreur = DMLERR_NO_CONV_ESTABLISHED;
        return nullptr;
    }
    return reinterpret_cast<HCONVLIST>(liste);
}

// Walks the list from the handle given. With conversations A and B, null gives A, A gives B, and B
// gives null; so does a handle that is not in the list.
HCONV DdeQueryNextServer(HCONVLIST hConvList, HCONV hConvPrev)
{
    auto* l = reinterpret_cast<ListeConversations*>(hConvList);
    if (!l || l->conversations.empty()) return nullptr;
    if (!hConvPrev) return l->conversations.front();
    auto it = std::find(l->conversations.begin(), l->conversations.end(), hConvPrev);
    if (it == l->conversations.end() || ++it == l->conversations.end()) return nullptr;
    return *it;
}

BOOL DdeDisconnectList(HCONVLIST hConvList)
{
    auto* l = reinterpret_cast<ListeConversations*>(hConvList);
    if (!l) return FALSE;
    for (HCONV h : l->conversations) DdeDisconnect(h);
    delete l;
    return TRUE;
}

// Sends one transaction and waits for its answer, on the calling thread. A successful XTYP_REQUEST
// returns a new data handle that the caller must free; the other types return the value 1, which
// is no handle. Null means failure, with the reason usually in DdeGetLastError.
HDDEDATA DdeClientTransaction(BYTE* pData, DWORD cbData, HCONV hConv, HSZ hszItem, UINT wFmt, UINT wType,
                              DWORD dwTimeout, DWORD* pdwResult)
{
    Conversation* c = DeHandle(hConv);
    if (pdwResult) *pdwResult = 0;
    if (!c || !c->client) return nullptr;
    Instance* inst = c->instance;
    std::vector<BYTE> octets;
    // pData has two forms: a data handle when cbData is all ones (0xFFFFFFFF), otherwise a plain
    // buffer of cbData bytes. In both cases the bytes are copied, and the handle stays the
    // caller's.
    if (EstHandleDonnees(reinterpret_cast<HDDEDATA>(pData)) && cbData == DWORD(-1)) {
        octets = OctetsDe(reinterpret_cast<HDDEDATA>(pData));
    } else if (pData) {
        octets.assign(pData, pData + cbData);
    }
    if (wType != XTYP_REQUEST && wType != XTYP_POKE && wType != XTYP_EXECUTE && wType != XTYP_ADVSTART &&
        wType != XTYP_ADVSTOP) {
        inst->derniereErreur = DMLERR_INVALIDPARAMETER;
        return nullptr;
    }
    // An asynchronous request is carried out synchronously too: it waits for the answer like the
    // others, for at most 60 seconds.
    const DWORD delai = dwTimeout == TIMEOUT_ASYNC || dwTimeout == 0 ? 60000 : dwTimeout;
    std::vector<BYTE> reponse;
    const std::string item = TexteDe(hszItem);
    if (c->termine ||
        !EcritTout(c->fd, Tampon(T_TRANSACTION)
                              .Nombre(wType)
                              .Nombre(wFmt)
                              .Texte(item)
                              .Octets(octets.data(), octets.size())
                              .Trame()) ||
        !AttendReponse(c, T_REPONSE, reponse, delai)) {
        // The same code covers a closed conversation, a failed write and a real timeout; only the
        // kind of transaction changes it.
        inst->derniereErreur = wType == XTYP_EXECUTE ? DMLERR_EXECACKTIMEOUT
                               : wType == XTYP_POKE  ? DMLERR_POKEACKTIMEOUT
                                                     : DMLERR_DATAACKTIMEOUT;
        return nullptr;
    }
    Lecteur l(reponse);
    l.Type();
    const uint32_t ok = l.Nombre();
    const uint32_t drapeaux = l.Nombre();
    const std::vector<BYTE> donnees = l.Octets();
    if (!l.Complet()) return nullptr;
    // Stored before the test on ok, so the caller can see DDE_FBUSY even when the transaction was
    // not handled.
    if (pdwResult) *pdwResult = drapeaux;
    if (!ok) {
        inst->derniereErreur = DMLERR_NOTPROCESSED;
        return nullptr;
    }
    if (wType == XTYP_REQUEST) return NouvellesDonnees(donnees, item, wFmt);
    return reinterpret_cast<HDDEDATA>(1);
}

UINT DdeQueryConvInfo(HCONV hConv, DWORD, CONVINFO* pConvInfo)
{
    Conversation* c = DeHandle(hConv);
    if (!c || !pConvInfo) return 0;
    UINT statut = ST_CONNECTED | ST_ISLOCAL;
    if (c->client) statut |= ST_CLIENT;
    if (c->soi) statut |= ST_ISSELF;
    if (!c->avis.empty()) statut |= ST_ADVISE;
    pConvInfo->wStatus = statut;
    // Reads the last error without clearing it, unlike DdeGetLastError.
    pConvInfo->wLastError = c->instance ? c->instance->derniereErreur : 0;
    return sizeof(CONVINFO);
}

// Asks the callback for fresh data once for each advise loop on this topic and item, in that
// loop's format, and sends it to the client of the loop. TRUE means the instance exists, even when
// no loop matched.
BOOL DdePostAdvise(DWORD idInst, HSZ hszTopic, HSZ hszItem)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return FALSE;
    const std::string topic = TexteDe(hszTopic);
    const std::string item = TexteDe(hszItem);
    std::vector<Conversation*> convs;
    {
        std::lock_guard<std::mutex> g(inst->verrou);
        // Copied so that the callbacks below run without the lock.
        convs = inst->serveur;
    }
    for (Conversation* c : convs) {
        if (c->termine || !EgalSansCasse(c->topic, topic)) continue;
        for (const AvisActif& a : c->avis) {
            if (!EgalSansCasse(a.item, item)) continue;
            HDDEDATA r = Appelle(*inst, XTYP_ADVREQ, a.format, VersHandle(c), &c->topic, &a.item, nullptr, 1, 0);
            // The application has nothing to send for this loop; the others are still served.
            if (!EstHandleDonnees(r)) continue;
            const std::vector<BYTE> o = OctetsDe(r);
            DdeFreeDataHandle(r);
            Repond(c, Tampon(T_DONNEES_AVIS)
                          .Nombre(a.format)
                          .Texte(c->topic)
                          .Texte(a.item)
                          .Octets(o.data(), o.size())
                          .Trame());
        }
    }
    return TRUE;
}

HDDEDATA DdeCreateDataHandle(DWORD idInst, const BYTE* pSrc, DWORD cb, DWORD cbOff, HSZ hszItem, UINT wFmt, UINT)
{
    if (!Trouve(idInst)) return nullptr;
    // The data starts at cbOff and the bytes before it are zero: cbOff 4 and cb 3 give 7 bytes.
    // The sum is made in size_t, so two large 32-bit values do not wrap where size_t is 64 bits.
    std::vector<BYTE> o(size_t(cbOff) + cb, 0);
    if (pSrc && cb) std::memcpy(o.data() + cbOff, pSrc, cb);
    return NouvellesDonnees(o, TexteDe(hszItem), wFmt);
}

// Points into the object itself, not a copy: the pointer is good until DdeFreeDataHandle. Empty
// data gives null with a size of 0.
BYTE* DdeAccessData(HDDEDATA hData, DWORD* pcbDataSize)
{
    if (!EstHandleDonnees(hData)) return nullptr;
    auto* d = reinterpret_cast<Donnees*>(hData);
    if (pcbDataSize) *pcbDataSize = DWORD(d->octets.size());
    return d->octets.empty() ? nullptr : d->octets.data();
}

BOOL DdeUnaccessData(HDDEDATA hData) { return EstHandleDonnees(hData) ? TRUE : FALSE; }

// With no destination it returns how much lies after the offset: 10 bytes from offset 4 give 6.
// With a destination and cbMax 3 it copies 3 and returns 3.
DWORD DdeGetData(HDDEDATA hData, BYTE* pDst, DWORD cbMax, DWORD cbOff)
{
    if (!EstHandleDonnees(hData)) return 0;
    const auto* d = reinterpret_cast<Donnees*>(hData);
    if (cbOff >= d->octets.size()) return 0;
    const DWORD n = DWORD(d->octets.size() - cbOff);
    if (!pDst) return n;
    const DWORD k = std::min(n, cbMax);
    std::memcpy(pDst, d->octets.data() + cbOff, k);
    return k;
}

// Values that are answers, such as TRUE or null, give FALSE and are left alone, so a callback
// result can be passed here unchecked.
BOOL DdeFreeDataHandle(HDDEDATA hData)
{
    if (!EstHandleDonnees(hData)) return FALSE;
    delete reinterpret_cast<Donnees*>(hData);
    return TRUE;
}

// Taken under the lock because the reading thread reads both values there: it never sees a new
// function with an old context.
void DdeSetReveil(DWORD idInst, NCDdeReveil reveil, void* contexte)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return;
    std::lock_guard<std::mutex> g(inst->verrou);
    inst->reveil = reveil;
    inst->contexteReveil = contexte;
}

// The owner's thread must call this for its callbacks to run, typically after the wake-up function
// was called. It serves the queued server work first, then the advise data of the clients, and
// returns the sum of both.
int DdeTraiteEnAttente(DWORD idInst)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return 0;
    const int n = ServeTravail(*inst);
    return n + TraiteAvisClients(*inst);
}

// Applies to connections accepted from now on; the user is checked once, at accept, so existing
// conversations stay.
void DdeSetUtilisateurAccepte(DWORD idInst, uid_t utilisateur)
{
    std::shared_ptr<Instance> inst = Trouve(idInst);
    if (!inst) return;
    std::lock_guard<std::mutex> g(inst->verrou);
    inst->accepte = utilisateur;
}

// The user id comes from the kernel through SO_PEERCRED, not from anything the peer sends. If it
// cannot be read, the peer is refused.
bool DdePairAccepte(int socket, uid_t utilisateur)
{
    ucred pair{};
    socklen_t taille = sizeof pair;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0 || taille != sizeof pair) return false;
    return pair.uid == utilisateur;
}

// Cuts the path to the buffer and always ends it with a zero. An empty text means that no folder
// passed the checks, or that there was no buffer to write to.
const char* DdeDossierServices(char* tampon, size_t taille)
{
    if (!tampon || taille == 0) return "";
    const std::string d = Dossier();
    const size_t n = std::min(d.size(), taille - 1);
    std::memcpy(tampon, d.data(), n);
    tampon[n] = 0;
    return tampon;
}
