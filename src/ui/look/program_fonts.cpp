#include "ui/look/program_fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QRawFont>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::atomic<bool> chosen{false};

// The family fontconfig matches for a family name, with the player's aliases and rules, as Qt
// asks for a family its font database does not hold.
std::string matchedFamily(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string found;
    FcChar8* name = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        found = reinterpret_cast<const char*>(name);
    if (match != nullptr)
        FcPatternDestroy(match);
    return found;
}

// The files of every face of a family, whatever their weight, width or slope.
void addFilesOf(FcConfig* config, const std::string& family, std::set<std::string>& files)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (fonts == nullptr)
        return;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.insert(reinterpret_cast<const char*>(file));
    }
    FcFontSetDestroy(fonts);
}

std::string escapedForXml(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Whether the configuration has a font of the family.
bool hasFamily(FcConfig* config, const std::string& family)
{
    std::set<std::string> files;
    addFilesOf(config, family, files);
    return !files.empty();
}

// The player's configuration with only the fonts the program's faces need: read and built
// once whole, to find those fonts as fontconfig finds them, then built again with every other
// file left out.  The second build reads the same caches; a font the player's own rules
// leave out stays out, since only fonts of the first build are named.
void cutDownFonts(const std::vector<std::vector<std::string>>& faces)
{
    FcConfig* config = FcInitLoadConfig();
    if (config == nullptr)
        return;
    if (!FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return;
    }
    // Each face is drawn in the first of its families that the machine has, in whichever of
    // that family's weights and slopes it asks for; with none of them, in the family that
    // fontconfig substitutes for the first.
    std::set<std::string> families;
    for (const std::vector<std::string>& face : faces) {
        bool installed = false;
        for (const std::string& family : face)
            if (hasFamily(config, family)) {
                families.insert(family);
                installed = true;
            }
        if (!installed && !face.empty())
            families.insert(matchedFamily(config, face.front().c_str()));
    }
    families.erase(std::string());
    std::set<std::string> files;
    for (const std::string& family : families)
        addFilesOf(config, family, files);
    if (files.empty()) {  // nothing of the faces here: Qt sees everything, as it would
        FcConfigDestroy(config);
        return;
    }
    std::string rules = "<fontconfig><selectfont><acceptfont>";
    for (const std::string& file : files)
        rules += "<glob>" + escapedForXml(file) + "</glob>";
    rules += "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>";
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()),
                                       FcFalse)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config))
        chosen = true;
    FcConfigDestroy(config);  // the current configuration keeps a reference of its own
}

// Finds, for the characters of shown texts that their face lacks, the font Qt would have drawn
// them with among all the machine's fonts, and gives it to Qt.
class FontFinder : public QObject {
public:
    ~FontFinder() override
    {
        if (whole_ != nullptr)
            FcConfigDestroy(whole_);
    }

    // A text is looked at before it is laid out: a label's as it is painted, and what goes
    // into a line edit as it is typed, pasted or dropped there (its own as it is painted).
    // Qt keeps what a text laid out found for its characters before it had the new font.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (auto* label = qobject_cast<QLabel*>(watched))
                findFor(label->text(), label->font());
            else if (auto* edit = qobject_cast<QLineEdit*>(watched))
                findFor(edit->displayText(), edit->font());
            break;
        case QEvent::KeyPress:
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                const auto* key = static_cast<QKeyEvent*>(event);
                findFor(key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text()
                                                          : key->text(),
                        edit->font());
            }
            break;
        case QEvent::InputMethod:
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                findFor(static_cast<QInputMethodEvent*>(event)->commitString(), edit->font());
            break;
        case QEvent::MouseButtonRelease:  // the selection pasted by the middle button
            if (auto* edit = qobject_cast<QLineEdit*>(watched);
                edit != nullptr && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                findFor(QGuiApplication::clipboard()->text(QClipboard::Selection), edit->font());
            break;
        case QEvent::Drop:
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                findFor(static_cast<QDropEvent*>(event)->mimeData()->text(), edit->font());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Characters drawn without a glyph of their own: controls, joiners, variation selectors.
    static bool needsNoGlyph(char32_t c)
    {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
        }
    }

    void findFor(const QString& text, const QFont& font)
    {
        std::vector<char32_t> missing;
        for (char32_t c : text.toUcs4())
            if (c >= 0x80 && !needsNoGlyph(c) && !tried_.contains({c, font.key()}))
                missing.push_back(c);
        if (missing.empty())
            return;
        const QRawFont face = QRawFont::fromFont(font);
        QString added;
        for (char32_t c : missing) {
            if (!tried_.insert({c, font.key()}).second)  // found or not, once a face
                continue;
            if (!face.supportsCharacter(c))
                if (const QString file = addFontFor(c, face.familyName(), font); !file.isEmpty())
                    added = file;
        }
        if (added.isEmpty())
            return;
        // Qt takes a new application font into its database but keeps the fonts that texts
        // drawn before found for missing characters (Qt 6.4), so that the texts drawn next
        // would not find the new one; removing an application font makes it look again.
        // So the last file goes in a second time, and the copy is removed.
        QFontDatabase::removeApplicationFont(QFontDatabase::addApplicationFont(added));
        // Texts already laid out are laid out again with the fonts Qt has now.
        for (QWidget* widget : QApplication::allWidgets()) {
            QEvent change(QEvent::FontChange);
            QCoreApplication::sendEvent(widget, &change);
        }
    }

    // The language Qt's text engine names to fontconfig when it asks for a font for a script
    // (none: the default language).
    static const char* languageOf(QChar::Script script)
    {
        switch (script) {
        case QChar::Script_Greek: return "el";
        case QChar::Script_Cyrillic: return "ru";
        case QChar::Script_Armenian: return "hy";
        case QChar::Script_Hebrew: return "he";
        case QChar::Script_Arabic: return "ar";
        case QChar::Script_Syriac: return "syr";
        case QChar::Script_Thaana: return "dv";
        case QChar::Script_Devanagari: return "hi";
        case QChar::Script_Bengali: return "bn";
        case QChar::Script_Gurmukhi: return "pa";
        case QChar::Script_Gujarati: return "gu";
        case QChar::Script_Oriya: return "or";
        case QChar::Script_Tamil: return "ta";
        case QChar::Script_Telugu: return "te";
        case QChar::Script_Kannada: return "kn";
        case QChar::Script_Malayalam: return "ml";
        case QChar::Script_Sinhala: return "si";
        case QChar::Script_Thai: return "th";
        case QChar::Script_Lao: return "lo";
        case QChar::Script_Tibetan: return "bo";
        case QChar::Script_Myanmar: return "my";
        case QChar::Script_Georgian: return "ka";
        case QChar::Script_Hangul: return "ko";
        case QChar::Script_Ethiopic: return "am";
        case QChar::Script_Khmer: return "km";
        case QChar::Script_Mongolian: return "mn";
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: return "ja";
        case QChar::Script_Bopomofo: return "zh-TW";
        case QChar::Script_Yi: return "ii";
        default: return nullptr;
        }
    }

    // The fonts fontconfig offers, among all the machine's, for a character that the face
    // lacks, in the order Qt's text engine tries them: the face's family, the script's
    // language, the generic family of the face's kind, its slope.  The first with the
    // character is the one Qt would draw it with; unless Qt has that family already, its
    // file becomes an application font.  Returns the file added, if any.
    QString addFontFor(char32_t c, const QString& family, const QFont& font)
    {
        if (whole_ == nullptr)
            whole_ = FcInitLoadConfigAndFonts();
        if (whole_ == nullptr)
            return {};
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        FcPatternAddInteger(pattern, FC_SLANT,
                            font.style() == QFont::StyleItalic    ? FC_SLANT_ITALIC
                            : font.style() == QFont::StyleOblique ? FC_SLANT_OBLIQUE
                                                                  : FC_SLANT_ROMAN);
        if (const char* language = languageOf(QChar::script(c))) {
            FcLangSet* languages = FcLangSetCreate();
            FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
            FcPatternAddLangSet(pattern, FC_LANG, languages);
            FcLangSetDestroy(languages);
        } else {
            FcPattern* defaults = FcPatternCreate();
            FcDefaultSubstitute(defaults);
            FcChar8* defaultLanguage = nullptr;
            if (FcPatternGetString(defaults, FC_LANG, 0, &defaultLanguage) == FcResultMatch)
                FcPatternAddString(pattern, FC_LANG, defaultLanguage);
            FcPatternDestroy(defaults);
        }
        const char* generic = nullptr;
        switch (font.styleHint()) {
        case QFont::Serif: generic = "serif"; break;
        case QFont::SansSerif: generic = "sans-serif"; break;
        case QFont::TypeWriter:
        case QFont::Monospace: generic = "monospace"; break;
        default: break;
        }
        if (generic != nullptr) {
            FcValue value;
            value.type = FcTypeString;
            value.u.s = reinterpret_cast<const FcChar8*>(generic);
            FcPatternAddWeak(pattern, FC_FAMILY, value, FcTrue);
        }
        FcConfigSubstitute(whole_, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcFontSet* sorted = FcFontSort(whole_, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
        if (sorted == nullptr)
            return {};
        QString added;
        for (int i = 0; i < sorted->nfont; ++i) {
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            FcChar8* name = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch
                || !FcCharSetHasChar(characters, c)
                || FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch
                || FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch)
                continue;
            const QString path = QString::fromUtf8(reinterpret_cast<const char*>(file));
            if (!QFontDatabase::hasFamily(QString::fromUtf8(reinterpret_cast<const char*>(name)))
                && !addedFiles_.contains(path)) {
                addedFiles_.insert(path);
                if (QFontDatabase::addApplicationFont(path) >= 0)
                    added = path;
            }
            break;
        }
        FcFontSetDestroy(sorted);
        return added;
    }

    FcConfig* whole_ = nullptr;     // all the machine's fonts, read the first time one is needed
    std::set<std::pair<char32_t, QString>> tried_;  // characters looked for, with their faces
    QSet<QString> addedFiles_;
};

} // namespace

std::thread chooseProgramFonts(const std::vector<QStringList>& faces)
{
    std::vector<std::vector<std::string>> names;
    for (const QStringList& families : faces) {
        names.emplace_back();
        for (const QString& family : families)
            names.back().push_back(family.toStdString());
    }
    try {
        return std::thread([names] { cutDownFonts(names); });
    } catch (const std::system_error&) {  // no thread to be had: cut down here
        cutDownFonts(names);
        return {};
    }
}

bool programFontsChosen()
{
    return chosen;
}

void findFontsForShownText()
{
    if (!chosen)  // Qt has every font already
        return;
    auto* finder = new FontFinder;
    finder->setParent(qApp);
    qApp->installEventFilter(finder);
}
