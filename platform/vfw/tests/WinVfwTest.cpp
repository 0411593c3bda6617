/*
 * Exercises the film library end to end on small generated pictures: the compressor catalogue and
 * choice, writing a film, reading it back, and the refusal of bad input. EcritFilm produces the
 * films of most tests by compressing pictures and appending them with their labels; the tests then
 * open the result through Lecture, whose destructor closes whatever was opened. Image and Libelle
 * depend only on the frame number, so the expected content is generated again at reading time
 * instead of being kept. A film appears at its path only at the last release of its references, so
 * the writer lets go of its streams and its file before a test reads.
 */
#include "platform/vfw/WinVfw.h"
#include "platform/gdi/InfoDib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/win32/tests/DossierTemporaire.h"

// POSIX leaves this declaration to the program; Execute passes it on so that the child inherits
// the environment.
extern char** environ;

namespace {

constexpr LONG L = 112, H = 64;
// Rows are aligned to four bytes: 112 × 3 = 336 is already a multiple of four, so there is no
// padding and a whole picture takes 336 × 64 = 21504 bytes.
const size_t PAS = TailleLigneDIB(L, 24);

BITMAPINFO Format24(LONG l, LONG h)
{
    BITMAPINFO b = InfoDib24(l, h);
    // The height may be negative (top-down rows), but the size must not be: 64 and -64 both give
    // 336 × 64 = 21504 bytes.
    b.bmiHeader.biSizeImage = DWORD(TailleLigneDIB(l, 24) * DWORD(h < 0 ? -h : h));
    return b;
}

// Frame k: a bottom-up picture whose left half is a grey of level 40 k and right half red.
std::vector<BYTE> Image(int k)
{
    // Levels run 0, 40, 80 and so on, so neighbouring frames differ clearly. The byte holds them
    // up to k = 6 (240); k = 7 would wrap from 280 to 24.
    std::vector<BYTE> p(PAS * H, 0);
    for (LONG y = 0; y < H; ++y)
        for (LONG x = 0; x < L; ++x) {
            BYTE* q = p.data() + size_t(y) * PAS + 3 * size_t(x);
            if (x < L / 2) {
                q[0] = q[1] = q[2] = BYTE(40 * k);
            } else {
                // Bytes go blue, green, red, so the 200 in the third one is what makes this half
                // red.
                q[0] = 0, q[1] = 0, q[2] = 200;
            }
        }
    return p;
}

// Pads the number to four places, so each label has nine characters: k = 0 gives "frame", three
// spaces and "0". The padding is an unsigned subtraction, so k must have at most four digits.
std::string Libelle(int k) { return "frame" + std::string(4 - std::to_string(k).size(), ' ') + std::to_string(k); }

// Writes n frames through the compressor, with a label of each in a text stream (unless
// sansTexte); the positions in `sauts` are left out of both streams.
void EcritFilm(const std::string& chemin, FOURCC compresseur, int n, bool sansTexte = false,
               const std::vector<int>& sauts = {})
{
    // The ASSERT macros return from the enclosing function, which therefore has to be void; a
    // failure here ends this helper but not the test that called it.
    PAVIFILE f = nullptr;
    ASSERT_EQ(AVIFileOpen(&f, chemin.c_str(), OF_CREATE | OF_WRITE, nullptr), AVIERR_OK);
    COMPVARS c{};
    c.cbSize = sizeof c;
    c.hic = ICOpen(ICTYPE_VIDEO, compresseur, ICMODE_COMPRESS);
    // The settings are filled by hand instead of through ICCompressorChoose, so the flag that
    // marks them valid has to be set here too.
    c.dwFlags = ICMF_COMPVARS_VALID;
    // Nine tenths of the 0 to 10000 scale; the readback test's tolerance for Motion-JPEG relies on
    // a quality this high.
    c.lQ = 9000;
    ASSERT_NE(c.hic, nullptr);
    BITMAPINFO entree = Format24(L, H);
    BITMAPINFO sortie{};
    // The compressed format is a bare header without colour table, which is why only
    // sizeof(BITMAPINFOHEADER) bytes are given to the stream below.
    ASSERT_EQ(ICCompressGetFormatSize(c.hic, &entree), LRESULT(sizeof(BITMAPINFOHEADER)));
    ASSERT_EQ(ICCompressGetFormat(c.hic, &entree, &sortie), ICERR_OK);
    ASSERT_EQ(ICCompressQuery(c.hic, &entree, &sortie), ICERR_OK);

    AVISTREAMINFO iv{};
    iv.fccType = streamtypeVIDEO;
    iv.fccHandler = compresseur;
    iv.dwScale = 1;
    // Rate over scale is the number of frames a second: 12 / 1. The text stream uses the same
    // pair, so label k stays in step with picture k.
    iv.dwRate = 12;
    iv.rcFrame = {0, 0, L, H};
    PAVISTREAM video = nullptr, texte = nullptr;
    // Both streams are created and given their formats before the loop, because a film takes
    // neither once it holds a sample.
    ASSERT_EQ(AVIFileCreateStream(f, &video, &iv), AVIERR_OK);
    ASSERT_EQ(AVIStreamSetFormat(video, 0, &sortie, sizeof(BITMAPINFOHEADER)), AVIERR_OK);
    if (!sansTexte) {
        AVISTREAMINFO it{};
        it.fccType = streamtypeTEXT;
        it.fccHandler = mmioFOURCC('D', 'R', 'A', 'W');
        it.dwScale = 1;
        it.dwRate = 12;
        it.rcFrame = {0, 0, L, 25};
        DWORD zero = 0;
        ASSERT_EQ(AVIFileCreateStream(f, &texte, &it), AVIERR_OK);
        ASSERT_EQ(AVIStreamSetFormat(texte, 0, &zero, 4), AVIERR_OK);
    }
    ASSERT_TRUE(ICSeqCompressFrameStart(&c, &entree));
    for (int k = 0; k < n; ++k) {
        // A skipped position is simply never written. The next write at a higher position makes
        // the library fill the gap, so the film has n frames only if the last position is not
        // skipped.
        if (std::find(sauts.begin(), sauts.end(), k) != sauts.end()) continue;
        std::vector<BYTE> pixels = Image(k);
        BOOL cle = FALSE;
        LONG taille = 0;
        // The returned data belongs to the sequence and lasts until the next frame, so it is
        // written to the stream within the same turn of the loop.
        void* donnees = ICSeqCompressFrame(&c, 0, pixels.data(), &cle, &taille);
        ASSERT_NE(donnees, nullptr);
        // Each frame is expected to be a key frame with both compressors, which is what allows the
        // fixed AVIIF_KEYFRAME on the write.
        EXPECT_TRUE(cle);
        ASSERT_EQ(AVIStreamWrite(video, k, 1, donnees, taille, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
        if (texte) {
            std::string l = Libelle(k);
            // The sample includes the terminating zero (9 + 1 = 10 bytes), so a reader can use the
            // buffer directly as a C string.
            ASSERT_EQ(AVIStreamWrite(texte, k, 1, l.data(), LONG(l.size() + 1), AVIIF_KEYFRAME, nullptr, nullptr),
                      AVIERR_OK);
        }
    }
    ICSeqCompressFrameEnd(&c);
    ICCompressorFree(&c);
    EXPECT_EQ(c.hic, nullptr);
    // Streams hold references to their file, so they go first. Only then does the file's own
    // release bring the count to 0, which is the moment the film is written out.
    AVIStreamRelease(video);
    if (texte) AVIStreamRelease(texte);
    EXPECT_EQ(AVIFileRelease(f), 0u);
}

// Mean absolute difference of two bottom-up pictures of the film's size.
double Ecart(const BYTE* a, const BYTE* b)
{
    // Averages over 3 × 112 × 64 = 21504 colour bytes, with 0 meaning identical. Both pictures
    // must have rows PAS bytes apart in the same vertical order.
    double somme = 0;
    for (LONG y = 0; y < H; ++y)
        for (LONG x = 0; x < 3 * L; ++x) somme += std::abs(int(a[size_t(y) * PAS + x]) - int(b[size_t(y) * PAS + x]));
    return somme / double(3 * L * H);
}

// Holds what a test opens for reading and closes it on any exit, including an ASSERT that returns
// early. Members left null are skipped. The decoder is closed before its stream and the streams
// before the file, the reverse of the opening order. Tests declare it after the temporary folder,
// so the film is closed before the folder object is destroyed.
struct Lecture {
    PAVIFILE fichier = nullptr;
    PAVISTREAM video = nullptr;
    PAVISTREAM texte = nullptr;
    PGETFRAME images = nullptr;
    ~Lecture()
    {
        if (images) AVIStreamGetFrameClose(images);
        if (texte) AVIStreamRelease(texte);
        if (video) AVIStreamRelease(video);
        if (fichier) AVIFileRelease(fichier);
    }
};

// Runs a program with an argument vector; its standard output (kept in the file named
// sortie while it runs), and its exit code in *code.
std::string Execute(const std::string& programme, const std::vector<std::string>& arguments, const std::string& fichier,
                    int* code)
{
    // The descriptor itself closes on exec, but the copy that the spawn action makes as descriptor
    // 1 does not carry that flag, so the child keeps its output.
    const int fd = open(fichier.c_str(), O_CREAT | O_TRUNC | O_RDWR | O_CLOEXEC, 0600);
    // The vector holds bare pointers into the caller's strings, which outlive the call, and must
    // end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programme.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    // Error messages are dropped, so they cannot mix with the output that is compared.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    *code = -1;
    if (posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int etat = 0;
        // Waiting comes before reading, so the file holds the complete output. The code stays -1
        // when the program could not be started or was ended by a signal.
        waitpid(pid, &etat, 0);
        *code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::string sortie;
    // Opening the file again by name gives a reading position of its own at the start; the
    // position of fd is shared with the child and has moved past what it wrote.
    if (FILE* f = std::fopen(fichier.c_str(), "rb")) {
        // The character is kept as an int so that a byte of 0xFF is not taken for the end of the
        // file.
        for (int ch; (ch = std::fgetc(f)) != EOF;) sortie.push_back(char(ch));
        std::fclose(f);
    }
    close(fd);
    return sortie;
}

TEST(WinVfwTest, CatalogueListsMotionJpegThenFullFramesAndOnlyMotionJpegHasSettableQuality)
{
    ICINFO info{};
    ASSERT_TRUE(ICInfo(ICTYPE_VIDEO, 0, &info));
    EXPECT_EQ(info.fccHandler, FOURCC_MJPG);
    ASSERT_TRUE(ICInfo(ICTYPE_VIDEO, 1, &info));
    EXPECT_EQ(info.fccHandler, FOURCC_DIB);
    // Enumeration ends with a false result at the first rank past the list, here 2, and a type
    // other than video has no entry even at rank 0.
    EXPECT_FALSE(ICInfo(ICTYPE_VIDEO, 2, &info));
    EXPECT_FALSE(ICInfo(mmioFOURCC('v', 'i', 'd', 'x'), 0, &info));

    // The lower-case code checks that handlers are matched without regard to case.
    HIC mjpg = ICOpen(ICTYPE_VIDEO, mmioFOURCC('m', 'j', 'p', 'g'), ICMODE_COMPRESS);
    HIC dib = ICOpen(ICTYPE_VIDEO, FOURCC_DIB, ICMODE_COMPRESS);
    ASSERT_NE(mjpg, nullptr);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(ICOpen(ICTYPE_VIDEO, mmioFOURCC('X', 'V', 'I', 'D'), ICMODE_COMPRESS), nullptr);
    EXPECT_EQ(ICQueryConfigure(mjpg), ICERR_OK);
    EXPECT_NE(ICQueryConfigure(dib), ICERR_OK);
    // On success the result is the number of bytes filled in, not ICERR_OK.
    ASSERT_EQ(ICGetInfo(mjpg, &info, sizeof info), LRESULT(sizeof info));
    EXPECT_EQ(std::wstring(info.szDescription), L"Motion JPEG (libjpeg)");
    ICClose(mjpg);
    ICClose(dib);
}

TEST(WinVfwTest, CompressorsTakeOnly24BitPicturesOfASaneSize)
{
    HIC hic = ICOpen(ICTYPE_VIDEO, FOURCC_MJPG, ICMODE_COMPRESS);
    struct Cas {
        LONG l, h;
        WORD bits;
        bool pris;
    };
    // Each refused case breaks one rule where possible: 8 bits at a good size, a zero width, and a
    // width of 8193, one past the limit. The height of -64 shows that top-down input is taken as
    // well.
    for (const Cas& c : {Cas{112, 64, 24, true}, Cas{112, -64, 24, true}, Cas{0, 0, 8, false}, Cas{112, 64, 8, false},
                         Cas{0, 64, 24, false}, Cas{AVI_COTE_MAXIMUM + 1, 64, 24, false}}) {
        // The depth is changed after the header is built, so biSizeImage keeps its 24-bit value
        // and the 8-bit case differs from the accepted one in its depth alone.
        BITMAPINFO b = Format24(c.l, c.h);
        b.bmiHeader.biBitCount = c.bits;
        EXPECT_EQ(ICCompressQuery(hic, &b, nullptr) == ICERR_OK, c.pris) << c.l << " x " << c.h << " x " << c.bits;
    }
    ICClose(hic);
    // The catalogue's test format (8 bits, no size) finds no compressor.
    BITMAPINFO essai = Format24(0, 0);
    essai.bmiHeader.biBitCount = 8;
    // Handler 0 leaves the choice open, so a null result means that neither compressor takes the
    // format. The same call with a 24-bit picture below must find one.
    EXPECT_EQ(ICLocate(ICTYPE_VIDEO, 0, &essai.bmiHeader, nullptr, ICMODE_COMPRESS), nullptr);
    BITMAPINFO bon = Format24(L, H);
    HIC trouve = ICLocate(ICTYPE_VIDEO, 0, &bon.bmiHeader, nullptr, ICMODE_COMPRESS);
    ASSERT_NE(trouve, nullptr);
    ICClose(trouve);
}

TEST(WinVfwTest, ChoiceWithoutDialogTakesTheFirstCompressorAtItsDefaultQuality)
{
    COMPVARS c{};
    c.cbSize = sizeof c;
    BITMAPINFO b = Format24(L, H);
    // This program installs no choice hook, so the call settles on the default without showing a
    // window.
    ASSERT_TRUE(ICCompressorChoose(nullptr, ICMF_CHOOSE_ALLCOMPRESSORS, &b, nullptr, &c, nullptr));
    EXPECT_EQ(c.fccHandler, FOURCC_MJPG);
    // The settings keep the marker -1 for the default and not a number on the 0 to 10000 scale.
    EXPECT_EQ(c.lQ, ICQUALITY_DEFAULT);
    EXPECT_TRUE(c.dwFlags & ICMF_COMPVARS_VALID);
    ICCompressorFree(&c);
    EXPECT_EQ(c.hic, nullptr);
    BITMAPINFO refuse = Format24(L, H);
    refuse.bmiHeader.biBitCount = 8;
    COMPVARS d{};
    d.cbSize = sizeof d;
    // With no compressor for 8-bit input the choice fails, so these settings have nothing to free.
    EXPECT_FALSE(ICCompressorChoose(nullptr, 0, &refuse, nullptr, &d, nullptr));
}

// A written film read back frame by frame, with each compressor: the pictures (exact when
// uncompressed, close with Motion-JPEG), the labels and the lengths.
TEST(WinVfwTest, WrittenFilmIsReadBackFrameByFrame)
{
    DossierTemporaire dossier;
    for (FOURCC compresseur : {FOURCC_MJPG, FOURCC_DIB}) {
        // Both turns use the same path, so the second film also has to replace the first. The
        // reader is local to the loop and has closed the earlier film by then.
        const std::string chemin = dossier.Hote("film.avi");
        EcritFilm(chemin, compresseur, 6);
        Lecture l;
        ASSERT_EQ(AVIFileOpen(&l.fichier, chemin.c_str(), OF_READ | OF_SHARE_DENY_WRITE, nullptr), AVIERR_OK);
        AVIFILEINFO info{};
        ASSERT_EQ(AVIFileInfo(l.fichier, &info, sizeof info), AVIERR_OK);
        EXPECT_EQ(info.dwLength, 6u);
        EXPECT_EQ(info.dwStreams, 2u);
        ASSERT_EQ(AVIFileGetStream(l.fichier, &l.video, streamtypeVIDEO, 0), AVIERR_OK);
        ASSERT_EQ(AVIFileGetStream(l.fichier, &l.texte, streamtypeTEXT, 0), AVIERR_OK);
        PAVISTREAM second = nullptr;
        // Ranks count within one type: the film has two streams but one text stream, so rank 1 of
        // that type does not exist.
        EXPECT_EQ(AVIFileGetStream(l.fichier, &second, streamtypeTEXT, 1), AVIERR_NODATA);
        AVISTREAMINFO si{};
        ASSERT_EQ(AVIStreamInfo(l.video, &si, sizeof si), AVIERR_OK);
        EXPECT_EQ(si.fccHandler, compresseur);
        EXPECT_EQ(si.dwRate, 12u);
        EXPECT_EQ(si.rcFrame.right, L);
        EXPECT_EQ(AVIStreamLength(l.texte), 6);
        l.images = AVIStreamGetFrameOpen(l.video, nullptr);
        ASSERT_NE(l.images, nullptr);
        for (int k = 0; k < 6; ++k) {
            const auto* b = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(l.images, k));
            ASSERT_NE(b, nullptr) << k;
            EXPECT_EQ(b->biWidth, L);
            EXPECT_EQ(b->biHeight, H);
            EXPECT_EQ(b->biBitCount, 24);
            // The pixels follow the header directly, without a colour table, so b + 1 is the first
            // byte of the bottom row.
            const double ecart = Ecart(reinterpret_cast<const BYTE*>(b + 1), Image(k).data());
            // Uncompressed frames must come back bit for bit. Motion-JPEG loses detail, so a mean
            // error below 3 levels out of 255 is accepted; a neighbouring frame would be off by 40
            // over half the picture, about 20 on average.
            if (compresseur == FOURCC_DIB)
                EXPECT_EQ(ecart, 0.0) << k;
            else
                EXPECT_LT(ecart, 3.0) << k;
            char texte[200] = {};
            LONG octets = 0;
            ASSERT_EQ(AVIStreamRead(l.texte, k, 1, texte, sizeof texte, &octets, nullptr), AVIERR_OK);
            EXPECT_EQ(std::string(texte), Libelle(k));
            EXPECT_EQ(octets, LONG(Libelle(k).size() + 1));
        }
        // Positions run from 0 to 5, so 6 is the first one past the end.
        EXPECT_EQ(AVIStreamGetFrame(l.images, 6), nullptr);
        char petit[4];
        // A label takes 10 bytes and the buffer has 4. The same buffer at position 6 gives
        // AVIERR_NODATA instead, so the missing position is what gets reported there.
        EXPECT_EQ(AVIStreamRead(l.texte, 0, 1, petit, sizeof petit, nullptr, nullptr), AVIERR_BUFFERTOOSMALL);
        EXPECT_EQ(AVIStreamRead(l.texte, 6, 1, petit, sizeof petit, nullptr, nullptr), AVIERR_NODATA);
    }
}

TEST(WinVfwTest, SkippedPositionsHoldThePreviousFrame)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier.Hote("sauts.avi");
    // Frames 0, 1 and 4 are written; the write at 4 creates empty samples at 2 and 3, which brings
    // the length to 5.
    EcritFilm(chemin, FOURCC_DIB, 5, false, {2, 3});
    Lecture l;
    ASSERT_EQ(AVIFileOpen(&l.fichier, chemin.c_str(), OF_READ, nullptr), AVIERR_OK);
    ASSERT_EQ(AVIFileGetStream(l.fichier, &l.video, streamtypeVIDEO, 0), AVIERR_OK);
    ASSERT_EQ(AVIFileGetStream(l.fichier, &l.texte, streamtypeTEXT, 0), AVIERR_OK);
    EXPECT_EQ(AVIStreamLength(l.video), 5);
    l.images = AVIStreamGetFrameOpen(l.video, nullptr);
    // Position 3 is asked for first, with nothing decoded before it, so the decoder has to go back
    // by itself to frame 1, the last one with data. Uncompressed frames make the exact comparison
    // possible.
    const auto* b = static_cast<const BYTE*>(AVIStreamGetFrame(l.images, 3));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Ecart(b + sizeof(BITMAPINFOHEADER), Image(1).data()), 0.0);
    // Starts at -1 so that the 0 checked below must have been stored by the call. An empty text
    // sample is a successful read of no bytes and does not repeat the previous label.
    LONG octets = -1;
    char texte[200];
    EXPECT_EQ(AVIStreamRead(l.texte, 2, 1, texte, sizeof texte, &octets, nullptr), AVIERR_OK);
    EXPECT_EQ(octets, 0);
}

TEST(WinVfwTest, FilmReachesItsFileOnlyWhenReleased)
{
    DossierTemporaire dossier;
    // The earlier content at the target serves as a witness: it must stay readable until the film
    // is finished.
    dossier.Ecrit("film.avi", "old film");
    PAVIFILE f = nullptr;
    ASSERT_EQ(AVIFileOpen(&f, dossier.Hote("film.avi").c_str(), OF_CREATE | OF_WRITE, nullptr), AVIERR_OK);
    AVISTREAMINFO iv{};
    iv.fccType = streamtypeVIDEO;
    iv.dwScale = 1;
    iv.dwRate = 12;
    PAVISTREAM video = nullptr;
    ASSERT_EQ(AVIFileCreateStream(f, &video, &iv), AVIERR_OK);
    BITMAPINFO format = Format24(L, H);
    ASSERT_EQ(AVIStreamSetFormat(video, 0, &format, sizeof(BITMAPINFOHEADER)), AVIERR_OK);
    std::vector<BYTE> pixels = Image(1);
    ASSERT_EQ(AVIStreamWrite(video, 0, 1, pixels.data(), LONG(pixels.size()), AVIIF_KEYFRAME, nullptr, nullptr),
              AVIERR_OK);
    // Streams and formats are fixed once samples are written; samples go forward only.
    PAVISTREAM tard = nullptr;
    // One sample is enough to fix the layout of the film. The write at position 0 is refused for a
    // similar reason: the stream's length is already 1, so 1 is the lowest position left.
    EXPECT_EQ(AVIFileCreateStream(f, &tard, &iv), AVIERR_UNSUPPORTED);
    EXPECT_EQ(AVIStreamSetFormat(video, 0, &format, sizeof(BITMAPINFOHEADER)), AVIERR_UNSUPPORTED);
    EXPECT_EQ(AVIStreamWrite(video, 0, 1, pixels.data(), LONG(pixels.size()), 0, nullptr, nullptr), AVIERR_UNSUPPORTED);
    EXPECT_EQ(dossier.Lit("film.avi"), "old film");
    EXPECT_EQ(AVIFileRelease(f), 1u); // the stream still holds the file
    EXPECT_EQ(dossier.Lit("film.avi"), "old film");
    // The stream holds the last reference, so releasing it is what finishes the film and replaces
    // the old content.
    AVIStreamRelease(video);
    EXPECT_EQ(dossier.Lit("film.avi").substr(0, 4), "RIFF");
}

TEST(WinVfwTest, FilmPlaysInACommonPlayer)
{
    const std::string ffprobe = "/usr/bin/ffprobe";
    if (access(ffprobe.c_str(), X_OK) != 0) GTEST_SKIP() << "ffprobe is not installed";
    DossierTemporaire dossier;
    for (FOURCC compresseur : {FOURCC_MJPG, FOURCC_DIB}) {
        const std::string chemin = dossier.Hote("joue.avi");
        EcritFilm(chemin, compresseur, 7);
        int code = 0;
        // Counting frames makes the player read the whole stream instead of trusting the length in
        // the headers. The result is one line: codec, width, height, frames read, such as
        // "mjpeg,112,64,7".
        const std::string sortie = Execute(ffprobe,
                                           {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                            "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", chemin},
                                           dossier.Hote("sortie.txt"), &code);
        EXPECT_EQ(code, 0);
        const std::string codec = compresseur == FOURCC_MJPG ? "mjpeg" : "rawvideo";
        EXPECT_EQ(sortie, codec + ",112,64,7\n");
    }
}

TEST(WinVfwTest, FilmWithoutTextStreamHasNone)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier.Hote("muet.avi");
    EcritFilm(chemin, FOURCC_MJPG, 2, true);
    Lecture l;
    ASSERT_EQ(AVIFileOpen(&l.fichier, chemin.c_str(), OF_READ, nullptr), AVIERR_OK);
    EXPECT_EQ(AVIFileGetStream(l.fichier, &l.texte, streamtypeTEXT, 0), AVIERR_NODATA);
    // The failed lookup must leave the pointer null, or the destructor of Lecture would try to
    // release it.
    EXPECT_EQ(l.texte, nullptr);
}

// Damaged films are refused at the opening (or, for a frame's own bytes, when it is decoded)
// without reading beyond the file.
// A film named as the standard output (here a file that already holds a line, through a link
// to /dev/stdout) is written where the output stands, after that line, and the link stays; an
// output that cannot go back to the headers (a pipe) or appends every write is refused before
// anything is written.
TEST(WinVfwTest, FilmToTheStandardOutputIsWrittenWhereItGoes)
{
    DossierTemporaire dossier;
    ASSERT_EQ(symlink("/dev/stdout", dossier.Hote("vers stdout").c_str()), 0);
    const int fd = open(dossier.Hote("sortie").c_str(), O_CREAT | O_TRUNC | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "avant\n", 6), 6);
    // Text already buffered for the real output has to leave before descriptor 1 is redirected, or
    // it would land in the file beside the film.
    std::fflush(stdout);
    const int garde = dup(1);
    ASSERT_GE(garde, 0);
    // Descriptor 1 now shares the file position of fd, which stands after the 6 bytes of
    // "avant\n"; the film must begin there.
    dup2(fd, 1);
    EcritFilm(dossier.Hote("vers stdout"), FOURCC_MJPG, 3);
    // Anything printed meanwhile is flushed before the real output is put back. A failing ASSERT
    // in EcritFilm returns here, so the restoration still takes place.
    std::fflush(stdout);
    dup2(garde, 1);
    close(garde);
    close(fd);
    EXPECT_TRUE(std::filesystem::is_symlink(dossier.Hote("vers stdout")));
    const std::string sortie = dossier.Lit("sortie");
    ASSERT_EQ(sortie.substr(0, 10), "avant\nRIFF");
    // Drops the 6 leading bytes so that the film starts at byte 0 of a file of its own, where it
    // has to open normally.
    dossier.Ecrit("film.avi", sortie.substr(6));
    Lecture l;
    ASSERT_EQ(AVIFileOpen(&l.fichier, dossier.Hote("film.avi").c_str(), OF_READ, nullptr), AVIERR_OK);
    AVIFILEINFO info{};
    ASSERT_EQ(AVIFileInfo(l.fichier, &info, sizeof info), AVIERR_OK);
    EXPECT_EQ(info.dwLength, 3u);

    int tube[2];
    // Without O_NONBLOCK the read at the end would wait forever on an empty pipe. As the writing
    // end is still open at that point, -1 means that nothing was written, not that the pipe was
    // closed.
    ASSERT_EQ(pipe2(tube, O_CLOEXEC | O_NONBLOCK), 0);
    const int ajout = open(dossier.Hote("ajout").c_str(), O_CREAT | O_WRONLY | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(ajout, 0);
    for (const int refuse : {tube[1], ajout}) {
        PAVIFILE f = nullptr;
        EXPECT_EQ(AVIFileOpen(&f, ("/dev/fd/" + std::to_string(refuse)).c_str(), OF_CREATE | OF_WRITE, nullptr),
                  AVIERR_FILEOPEN);
        EXPECT_EQ(f, nullptr);
    }
    char octet;
    EXPECT_EQ(read(tube[0], &octet, 1), -1);
    EXPECT_EQ(dossier.Lit("ajout"), "");
    close(ajout);
    close(tube[0]);
    close(tube[1]);
}

// Writes one good film, then damages a single aspect of a copy for each case, so that a refusal
// can be traced to that aspect.
TEST(WinVfwTest, DamagedFilmsAreRefused)
{
    DossierTemporaire dossier;
    EcritFilm(dossier.Hote("bon.avi"), FOURCC_MJPG, 3);
    const std::string bon = dossier.Lit("bon.avi");
    auto place = [&](const char* id) { return bon.find(id); };
    // RIFF numbers are little-endian, so the low byte goes first: 8193 (0x2001) becomes 01 20 00
    // 00. Bytes are replaced in place, which keeps the file length and all other offsets
    // unchanged.
    auto ecrit32 = [](std::string& s, size_t p, uint32_t v) {
        for (int i = 0; i < 4; ++i) s[p + size_t(i)] = char(v >> (8 * i));
    };
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    std::vector<Cas> cas;
    cas.push_back({"empty", ""});
    cas.push_back({"not RIFF", "RIFX" + bon.substr(4)});
    cas.push_back({"headers cut", bon.substr(0, 100)});
    // Cutting 50 bytes before the index removes it and the end of the frame data, while the
    // headers still announce the full lengths.
    cas.push_back({"cut in the frames", bon.substr(0, place("idx1") - 50)});
    std::string taille = bon;
    // A chunk is a 4-byte identifier, a 4-byte size and then its data, so + 4 is the size field.
    // The value is close to the largest signed 32-bit number, so adding a position to it in that
    // type would overflow.
    ecrit32(taille, place("strf") + 4, 0x7FFFFFF0u);
    cas.push_back({"format longer than the file", taille});
    std::string largeur = bon;
    // The first "strf" belongs to the video stream, which is created first. Its data starts at + 8
    // with the header's own size, so the width is at + 12.
    ecrit32(largeur, place("strf") + 12, uint32_t(AVI_COTE_MAXIMUM + 1));
    cas.push_back({"picture too wide", largeur});
    std::string index = bon;
    // Index entries start 8 bytes into the chunk and hold identifier, flags, offset and size, 4
    // bytes each; + 12 is thus the size of the first sample and + 8, used below, its offset.
    ecrit32(index, place("idx1") + 8 + 12, 0x00FFFFFFu);
    cas.push_back({"index sample beyond the frames", index});
    std::string decalage = bon;
    ecrit32(decalage, place("idx1") + 8 + 8, 0x7FFFFFFFu);
    cas.push_back({"index offset beyond the file", decalage});
    for (const Cas& c : cas) {
        dossier.Ecrit("abime.avi", c.contenu);
        PAVIFILE f = nullptr;
        EXPECT_NE(AVIFileOpen(&f, dossier.Hote("abime.avi").c_str(), OF_READ, nullptr), AVIERR_OK) << c.nom;
        EXPECT_EQ(f, nullptr) << c.nom;
        // The expectations do not stop the loop, so a film opened against expectation is still
        // released here.
        if (f) AVIFileRelease(f);
    }
    // A frame whose bytes are not a picture opens but does not decode.
    std::string jpeg = bon;
    // Overwrites the start of the first JPEG stream, from its opening marker FF D8. Chunk sizes
    // and index are untouched, so the film still opens and the damage shows only on decoding.
    const size_t soi = jpeg.find("\xFF\xD8");
    for (size_t i = soi; i < soi + 200; ++i) jpeg[i] = 'x';
    dossier.Ecrit("abime.avi", jpeg);
    Lecture l;
    ASSERT_EQ(AVIFileOpen(&l.fichier, dossier.Hote("abime.avi").c_str(), OF_READ, nullptr), AVIERR_OK);
    ASSERT_EQ(AVIFileGetStream(l.fichier, &l.video, streamtypeVIDEO, 0), AVIERR_OK);
    l.images = AVIStreamGetFrameOpen(l.video, nullptr);
    ASSERT_NE(l.images, nullptr);
    EXPECT_EQ(AVIStreamGetFrame(l.images, 0), nullptr);
    // Frames are independent JPEG pictures, so the failure of frame 0 must not prevent frame 1
    // from being decoded by the same decoder.
    EXPECT_NE(AVIStreamGetFrame(l.images, 1), nullptr);
}

} // namespace
