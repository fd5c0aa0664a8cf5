#include "Platform.h"

#include "Accessibility.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringDecoder>
#include <QStyleFactory>
#include <QTemporaryFile>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace classlib::detail {

namespace {

TestHooks* g_hooks = nullptr;
bool g_mainLoopRunning = false;

// The application's arguments. Qt keeps references to argc and argv for the
// application's life and takes its own options out of them.
int s_argc = 0;
std::vector<QByteArray> s_storage;
std::vector<char*> s_argv;

// Fixed fonts from the Debian DejaVu packages, so that text measures and looks
// the same on every machine.
constexpr const char* kDialogFamily = "DejaVu Sans Condensed";
// The condensed face keeps the system font near its classic 7-pixel average width.
constexpr const char* kSystemFamily = "DejaVu Sans Condensed";
constexpr int kDialogPixelSize8pt = 11; // 6 x 13 dialog base units, as "MS Sans Serif" 8 pt
constexpr int kSystemPixelSize = 14; // 16 pixels high, bold, as the system font

// Whether the system's fonts (fontconfig's) hold the family in the weight, upright.
bool SystemHasFace(const QString& family, int weight)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return QFontDatabase::weight(family, style) == weight && !QFontDatabase::italic(family, style);
    });
}

// The faces in use come from the system where it has them (the set-up installs
// the packages), which costs nothing until a face is first drawn; a file is
// registered only for a face the system lacks, as registering parses it at once.
void LoadFonts()
{
    struct FontFile {
        const char* path;
        const char* family;
        int weight;
    };
    const FontFile files[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", kDialogFamily, QFont::Normal},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", kSystemFamily, QFont::Bold},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans", QFont::Bold},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", QFont::Normal},
    };
    for (const FontFile& file : files) {
        if (!SystemHasFace(QString::fromLatin1(file.family), file.weight) && QFile::exists(file.path)) {
            QFontDatabase::addApplicationFont(file.path);
        }
    }
}

// The offscreen platform for tests: one 1024 x 768 screen at 96 dpi, window
// frames off, window-system events delivered synchronously (activation and
// focus take effect at once). The platform reads the file while the application
// starts; the caller drops it then, so no test process leaves it behind.
std::unique_ptr<QTemporaryFile> WriteTestPlatformConfig()
{
    auto config = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/classlib-offscreen-XXXXXX.json");
    if (!config->open()) {
        return nullptr;
    }
    config->write(R"({"windowFrameMargins": false, "synchronousWindowSystemEvents": true,
"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1024, "height": 768,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config->flush();
    return config;
}

} // namespace

std::vector<std::string> ArgumentsLeftByQt()
{
    std::vector<std::string> arguments;
    for (int i = 1; i < s_argc && s_argv[static_cast<std::size_t>(i)] != nullptr; ++i)
        arguments.emplace_back(s_argv[static_cast<std::size_t>(i)]);
    return arguments;
}

bool HaveApplication() { return QApplication::instance() != nullptr; }

void EnsureApplication(int argc, char** argv, bool forTests)
{
    if (HaveApplication()) {
        return;
    }
    s_storage.clear();
    for (int i = 0; i < argc; ++i) {
        s_storage.emplace_back(argv[i]);
    }
    if (s_storage.empty()) {
        s_storage.emplace_back("classlib");
    }
    std::unique_ptr<QTemporaryFile> platformConfig;
    if (forTests) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform.startsWith("offscreen")) {
            platformConfig = WriteTestPlatformConfig();
            s_storage.emplace_back("-platform");
            s_storage.emplace_back(platformConfig != nullptr
                                       ? "offscreen:configfile=" + platformConfig->fileName().toLocal8Bit()
                                       : QByteArray("offscreen"));
        }
    }
    s_argv.clear();
    for (QByteArray& a : s_storage) {
        s_argv.push_back(a.data());
    }
    s_argv.push_back(nullptr);
    s_argc = static_cast<int>(s_storage.size());
    auto* app = new QApplication(s_argc, s_argv.data());
    platformConfig.reset();
    app->setStyle(QStyleFactory::create("Fusion"));
    app->setQuitOnLastWindowClosed(false);
    LoadFonts();
    QApplication::setFont(DialogFont("MS Sans Serif", 8));
    InstallAccessibility();
}

QString ToQString(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString result = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (decoder.hasError()) {
        result = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    return result;
}

std::string FromQString(const QString& text) { return text.toStdString(); }

QFont DialogFont(const std::string& name, int pointSize)
{
    (void)name; // every dialog font maps to the one substitute family
    QFont f(kDialogFamily);
    const int size =
        pointSize == 8 ? kDialogPixelSize8pt : MulDiv(pointSize > 0 ? pointSize : 8, kDialogPixelSize8pt, 8);
    f.setPixelSize(size > 0 ? size : kDialogPixelSize8pt);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QFont SystemFont()
{
    QFont f(kSystemFamily);
    f.setBold(true);
    f.setPixelSize(kSystemPixelSize);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

SIZE BaseUnitsOf(const QFont& font)
{
    // The average width of the 52 letters, rounded as the dialog manager does.
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return SIZE{(width / 26 + 1) / 2, fm.height()};
}

int MulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0) {
        return -1;
    }
    // Rounds half away from zero, like the platform's MulDiv.
    long long product = static_cast<long long>(value) * numerator;
    long long divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const long long rounded = (product >= 0 ? product + divisor / 2 : product - divisor / 2) / divisor;
    return static_cast<int>(rounded);
}

TestHooks* Hooks() { return g_hooks; }

void SetHooks(TestHooks* hooks) { g_hooks = hooks; }

bool MainLoopRunning() { return g_mainLoopRunning; }

void SetMainLoopRunning(bool running) { g_mainLoopRunning = running; }

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) {
        return "./";
    }
    std::string path(buffer, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string ProgramRelativeFolder(const std::string& relative)
{
    std::string folder = (std::filesystem::path(ProgramFolder()) / relative).lexically_normal().string();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace classlib::detail
