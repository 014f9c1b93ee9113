// Export's copies and names, and how a page's names are read back.
#include "file_test_support.h"
#include "stationery/export.h"
#include "stationery/file_names.h"
#include "stationery/writer.h"

#include <gtest/gtest.h>

#include <random>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace stationery {
namespace {

namespace fs = std::filesystem;
using test::folderEntries;
using test::readFile;
using test::TemporaryFolder;

TEST(FileNames, UrlNamesKeepOnlySafeBytesAndDecodeToTheName) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string name(std::size_t(random() % 12), ' ');
        for (char& c : name)
            c = static_cast<char>(byte(random));
        const std::string url = fileNameAsUrl(name);
        for (const char c : url)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                        std::string_view("-._~!$&*+,;=@%").find(c) != std::string_view::npos)
                << url;
        EXPECT_EQ(percentDecoded(url), name);
    }
    EXPECT_EQ(fileNameAsUrl("sky (2).jpg"), "sky%20%282%29.jpg");
}

// A name taken from a file from elsewhere is made safe to use here, and the search for
// a free name gives up rather than going on for ever.
TEST(FileNames, NamesFromElsewhereAreMadeSafe) {
    const std::string longStem(300, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"sea.jpg", "sea.jpg"},
        {std::string("\0x.jpg", 6), "_x.jpg"},
        {"a\r\nb.png", "a__b.png"},
        {"..\\..\\win.ini", "win.ini"},
        {"../up.jpg", "up.jpg"},
        {"what?<is>:this|*.gif", "what__is__this__.gif"},
        {"trailing. . ", "trailing"},
        {"..", ""},
        {"", ""},
        {longStem + ".jpg", longStem.substr(0, 251) + ".jpg"},
        {"Zoë's \"photo\".jpg", "Zoë's _photo_.jpg"},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(safeFileName(name), safe) << name;
    int asked = 0;
    EXPECT_THROW(firstFreeName("/nowhere", "x.jpg",
                               [&](const std::filesystem::path&) { return ++asked < 0; }),
                 FileWriteError);
    EXPECT_EQ(asked, 1000);
}

TEST(FileNames, RelativeNamesResolveAgainstTheStationerysFolder) {
    const fs::path folder = "/home/ann/out";
    const struct {
        const char* path;
        const char* resolved;
    } cases[] = {
        {"pale.jpg", "/home/ann/out/pale.jpg"},    {"sky%20%231.jpg", "/home/ann/out/sky #1.jpg"},
        {"../pics/a.gif", "/home/ann/pics/a.gif"}, {"/music/a.mid", "/music/a.mid"},
        {R"(C:\Pics\a.jpg)", R"(C:\Pics\a.jpg)"},  {"", ""},
    };
    // Compared as paths: Windows writes the joined parts with its own separator.
    for (const auto& c : cases)
        EXPECT_EQ(pathFromUtf8(resolvedPath(c.path, folder)).lexically_normal(),
                  pathFromUtf8(c.resolved).lexically_normal())
            << c.path;
    EXPECT_EQ(resolvedPath("pale.jpg", {}), "pale.jpg");
#ifdef _WIN32
    // A share keeps its server and share, whatever the steps after them.
    const fs::path share = LR"(\\server\share\out)";
    const struct {
        const char* path;
        const wchar_t* resolved;
    } onShare[] = {
        {"pale.jpg", LR"(\\server\share\out\pale.jpg)"},
        {"../../../a.gif", LR"(\\server\share\a.gif)"},
        {"sub//b.jpg", LR"(\\server\share\out\sub\b.jpg)"},
    };
    for (const auto& c : onShare)
        EXPECT_EQ(pathFromUtf8(resolvedPath(c.path, share)).native(), c.resolved) << c.path;
    EXPECT_EQ(absoluteNormalPath(LR"(\\server\share\out\.\page.htm)").native(),
              LR"(\\server\share\out\page.htm)");
    EXPECT_EQ(absoluteNormalPath(LR"(\\server\share)").native(), LR"(\\server\share\)");
#endif
}

// The first bytes of a JPEG: enough for the export's own look at a picture.
const std::string kJpegHead = "\xFF\xD8\xFF\xE0";

// Saved into another folder, a name that is not a full path still reaches its file.
TEST(FileNames, NamesSavedElsewhereStillReachTheirFiles) {
    const fs::path from = "/home/ann/out";
    const struct {
        const char* name;
        const char* to;
        const char* written;
    } cases[] = {
        {"sky.jpg", "/home/ann/out", "sky.jpg"},
        {"sky.jpg", "/home/ann/out/../out", "sky.jpg"},
        {"sky.jpg", "/home/ann/elsewhere", "/home/ann/out/sky.jpg"},
        {"sky%20one.jpg", "/home/bob", "/home/ann/out/sky one.jpg"},
        {"pics/sky.jpg", "/home/ann/out/pics", "/home/ann/out/pics/sky.jpg"},
        {"../pics/a.gif", "/home/ann/x", "../pics/a.gif"},
        {"/music/a.mid", "/elsewhere", "/music/a.mid"},
    };
    for (const auto& c : cases) {
        StationerySettings s;
        s.picture = c.name;
        const StationerySettings written = withNamesFor(s, from, c.to);
        EXPECT_EQ(pathFromUtf8(picturePath(written)).lexically_normal(),
                  pathFromUtf8(c.written).lexically_normal())
            << c.name << " to " << c.to;
        EXPECT_EQ(written.sound, s.sound);
    }
    EXPECT_EQ(withNamesFor(StationerySettings{}, from, "/elsewhere"), StationerySettings{});
}

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(folder.path() / "src");
        fs::create_directory(folder.path() / "out");
        picture = folder.path() / "src" / "sky.jpg";
        test::writeFile(picture, kJpegHead + std::string(300 * 1024, 'p'));
        settings.picture = utf8FromPath(picture);
    }
    TemporaryFolder folder;
    fs::path picture;
    StationerySettings settings;
};

TEST_F(ExportTest, NumberedCopiesOfTheLongestNamesStillFit) {
    const std::string stem(251, 'n');
    const fs::path source = folder.path() / "src" / (stem + ".jpg");
    test::writeFile(source, kJpegHead + "new");
    test::writeFile(folder.path() / "out" / (stem + ".jpg"), kJpegHead + "different");
    settings.picture = utf8FromPath(source);
    exportStationery(folder.path() / "out" / "page.htm", settings, ExportForm::TodaysClients);
    const auto names = folderEntries(folder.path() / "out");
    ASSERT_EQ(names.size(), 3u);
    for (const std::string& name : names)
        EXPECT_LE(name.size(), 255u);
    EXPECT_NE(readFile(folder.path() / "out" / "page.htm").find("%20%282%29.jpg"),
              std::string::npos);
}

#ifndef _WIN32
TEST_F(ExportTest, APageLinkedToACopyOrItsSourceOverwritesNeither) {
    // A dangling link named page.htm pointing at the name the copy would take.
    fs::create_symlink("sky.jpg", folder.path() / "out" / "page.htm");
    exportStationery(folder.path() / "out" / "page.htm", settings, ExportForm::Classic);
    EXPECT_EQ(readFile(folder.path() / "out" / "sky (2).jpg"), readFile(picture));
    EXPECT_NE(readFile(folder.path() / "out" / "sky.jpg").find("sky%20%282%29.jpg"),
              std::string::npos);

    // A page linked to the picture itself is refused before anything is written.
    fs::create_symlink(picture, folder.path() / "out" / "onto-source.htm");
    EXPECT_THROW(
        exportStationery(folder.path() / "out" / "onto-source.htm", settings, ExportForm::Classic),
        ExportError);
    EXPECT_EQ(readFile(picture), kJpegHead + std::string(300 * 1024, 'p'));
}

TEST_F(ExportTest, AFailedCopyGivesTheRealReasonAndLeavesNothing) {
    // A file size limit below the picture's size stands for a full disk.
    const int status = test::runInChildProcess([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
        try {
            exportStationery(folder.path() / "out" / "page.htm", settings, ExportForm::Classic);
        } catch (const ExportError& error) {
            const std::string message = error.what();
            return message.find("File too large") != std::string::npos &&
                           message.find("Success") == std::string::npos
                       ? 0
                       : 4;
        }
        return 5;
    });
    EXPECT_EQ(status, 0) << "3: no limit, 4: wrong reason, 5: no error";
    EXPECT_TRUE(folderEntries(folder.path() / "out").empty());
}
#endif

TEST(PrivatePlaces, HiddenAndSystemFoldersAreToldFromOrdinaryOnes) {
    const fs::path own = "/home/ann/.local/share/stationery-editor/designs";
    const struct {
        const char* path;
        bool isPrivate;
    } cases[] = {
        {"/home/ann/.ssh/id_rsa", true},
        {"/home/ann/Pictures/.secret.jpg", true},
        {"/home/ann/Pictures/sky.jpg", false},
        {"/home/ann/Pictures/../.gnupg/key.jpg", true},
        {"/home/ann/.local/share/stationery-editor/designs/linen.jpg", false},
        {"/home/ann/.local/share/other/linen.jpg", true},
#ifndef _WIN32
        {"/proc/self/environ", true},
        {"/etc/passwd", true},
        {"/dev/zero", true},
        {"/tmp/etc/sky.jpg", false},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInPrivatePlace(pathFromUtf8(c.path), {own}), c.isPrivate) << c.path;
}

// Every way an export must refuse, before anything is written: what it would carry is
// not a picture or sound, comes from a hidden folder without the user's word, or the
// page would land on something that must survive.
TEST_F(ExportTest, RefusesWhatItMustNotCarryOrOverwriteAndWritesNothing) {
    const fs::path out = folder.path() / "out";
    const fs::path key = folder.path() / ".ssh" / "id_rsa";
    fs::create_directory(key.parent_path());
    test::writeFile(key, "-----BEGIN OPENSSH PRIVATE KEY-----");
    const fs::path hiddenPicture = key.parent_path() / "face.jpg";
    test::writeFile(hiddenPicture, kJpegHead + "face");
    const fs::path stationery = out / "same.htm";
    test::writeFile(stationery, "<html>");

    using Code = ExportError::Code;
    const auto withPicture = [&](const fs::path& path) {
        StationerySettings s;
        s.picture = utf8FromPath(path);
        return s;
    };
    StationerySettings keyAsSound;
    keyAsSound.sound = utf8FromPath(key);
    ExportGuards decodingFails;
    decodingFails.pictureProblem = [](const fs::path&) {
        return std::string("truncated");
    };
    ExportGuards ofTheStationery;
    ofTheStationery.stationeryFile = stationery;
    ExportGuards agreeing;
    agreeing.mayCarryPrivateFiles = [](const std::vector<fs::path>&) {
        return true;
    };

    const struct {
        const char* what;
        StationerySettings settings;
        fs::path page;
        ExportForm form;
        ExportGuards guards;
        Code expected;
    } cases[] = {
        {"key as picture",
         withPicture(key),
         out / "p.htm",
         ExportForm::TodaysClients,
         {},
         Code::PictureNotSupported},
        {"key as sound",
         keyAsSound,
         out / "p.htm",
         ExportForm::Classic,
         {},
         Code::SoundNotSupported},
        {"picture that does not decode", settings, out / "p.eml", ExportForm::Message,
         decodingFails, Code::PictureNotSupported},
        {"hidden picture",
         withPicture(hiddenPicture),
         out / "p.htm",
         ExportForm::Classic,
         {},
         Code::PicturePrivate},
        {"template over its picture",
         settings,
         picture,
         ExportForm::Message,
         {},
         Code::PictureUnderPage},
        {"page over the stationery",
         {},
         stationery,
         ExportForm::Message,
         ofTheStationery,
         Code::PageIsStationery},
        {"page named by a folder", {}, out, ExportForm::Classic, {}, Code::PageIsFolder},
        {"folder missing",
         settings,
         out / "gone" / "p.htm",
         ExportForm::Classic,
         {},
         Code::FolderMissing},
        {"missing picture of a message",
         withPicture(out / "gone.jpg"),
         out / "p.eml",
         ExportForm::Message,
         {},
         Code::PictureNotRead},
    };
    for (const auto& c : cases) {
        try {
            exportStationery(c.page, c.settings, c.form, c.guards);
            ADD_FAILURE() << c.what << ": exported";
        } catch (const ExportError& error) {
            EXPECT_EQ(error.code(), c.expected) << c.what << ": " << error.what();
        }
        EXPECT_EQ(folderEntries(out), std::vector<std::string>{"same.htm"}) << c.what;
        EXPECT_EQ(readFile(stationery), "<html>") << c.what;
    }
    EXPECT_EQ(readFile(picture), kJpegHead + std::string(300 * 1024, 'p'));

    // Agreed to, the hidden picture goes.
    exportStationery(out / "p.htm", withPicture(hiddenPicture), ExportForm::Classic, agreeing);
    EXPECT_EQ(readFile(out / "face.jpg"), kJpegHead + "face");
}

#ifndef _WIN32
TEST_F(ExportTest, CopiesAreNeverMoreOpenThanTheirSourceAndGoBesideThePageWritten) {
    for (const mode_t sourceMode : {0600, 0644}) {
        TemporaryFolder place;
        fs::create_directory(place.path() / "real");
        ASSERT_EQ(::chmod(picture.c_str(), sourceMode), 0);
        // The page is named through a link in another folder.
        fs::create_symlink(place.path() / "real" / "page.htm", place.path() / "link.htm");
        exportStationery(place.path() / "link.htm", settings, ExportForm::Classic);
        struct stat copy {};
        ASSERT_EQ(::stat((place.path() / "real" / "sky.jpg").c_str(), &copy), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        EXPECT_EQ(copy.st_mode & 0777, sourceMode & ~mask & 0666);
        EXPECT_EQ(folderEntries(place.path() / "real"),
                  (std::vector<std::string>{"page.htm", "sky.jpg"}));
    }
}
#endif

} // namespace
} // namespace stationery
