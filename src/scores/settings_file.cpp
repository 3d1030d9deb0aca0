#include "scores/settings_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>

#include "platform/number_text.h"
#include "scores/atomic_file.h"

namespace {

constexpr std::string_view kHeader = "Lexipeek Initialization Data";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kPrintZone = 14;

// No file the program writes comes near this; reading stops here so that no file, however
// large, can stall start-up or exhaust memory.
constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

// A number as the file holds it: the sign's place, the digits, one trailing space.
std::string numberField(int number)
{
    return signedNumberText(number) + " ";
}

// Reads the file field by field.  Fields end at a comma or a line end (CR, LF or CR LF), so
// lines are not counted; every read that finds nothing left to read fails.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::string> readText()
    {
        skipSpaces();
        if (atEnd())
            return std::nullopt;
        if (bytes_[pos_] == '"') {
            const std::size_t close = bytes_.find('"', pos_ + 1);
            if (close == std::string_view::npos)
                return std::nullopt;  // the quoted text runs off the end of the file
            std::string value(bytes_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            while (!atEnd() && !atSeparator())
                ++pos_;
            takeSeparator();
            return value;
        }
        const std::size_t start = pos_;
        while (!atEnd() && !atSeparator())
            ++pos_;
        std::string value(bytes_.substr(start, pos_ - start));
        takeSeparator();
        return value;
    }

    struct Number {
        bool failed = false;  // nothing left to read, or beyond 16 bits
        bool isNumber = false;
        std::int16_t value = 0;
    };

    Number readNumber()
    {
        skipSpaces();
        if (atEnd())
            return {true};
        const std::size_t start = pos_;
        while (!atEnd() && !atSeparator() && bytes_[pos_] != ' ')
            ++pos_;
        const std::string_view token = bytes_.substr(start, pos_ - start);
        // Spaces after the number belong to it; a separator after them ends the field, and
        // anything else already begins the next one.
        skipSpaces();
        takeSeparator();
        return parseNumber(token);
    }

private:
    // A sign and the digits that follow it; whatever comes after the digits is ignored.
    static Number parseNumber(std::string_view token)
    {
        std::size_t i = 0;
        bool negative = false;
        if (i < token.size() && (token[i] == '-' || token[i] == '+'))
            negative = token[i++] == '-';
        std::int64_t magnitude = 0;
        bool anyDigit = false;
        for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
            anyDigit = true;
            if (magnitude <= 32768)
                magnitude = magnitude * 10 + (token[i] - '0');
        }
        if (!anyDigit)
            return {};
        const std::int64_t value = negative ? -magnitude : magnitude;
        if (value < INT16_MIN || value > INT16_MAX)
            return {true};
        return {false, true, static_cast<std::int16_t>(value)};
    }

    bool atEnd() const { return pos_ >= bytes_.size(); }
    bool atSeparator() const
    {
        const char c = bytes_[pos_];
        return c == ',' || c == '\r' || c == '\n';
    }
    void skipSpaces()
    {
        while (!atEnd() && bytes_[pos_] == ' ')
            ++pos_;
    }
    void takeSeparator()
    {
        if (atEnd())
            return;
        const char c = bytes_[pos_];
        if (c == ',' || c == '\n') {
            ++pos_;
        } else if (c == '\r') {
            ++pos_;
            if (!atEnd() && bytes_[pos_] == '\n')
                ++pos_;
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// An option field: text where a number belongs ends the reading like a number out of range,
// since no value of it would mean anything.
bool readOption(FieldReader& in, std::int16_t& option)
{
    const FieldReader::Number number = in.readNumber();
    if (number.failed || !number.isNumber)
        return false;
    option = number.value;
    return true;
}

// The settings files that were there at their last loading but could not be read in full.
// A save never replaces one: it would put the start-up table in the place of scores the game
// never saw, even should the file have become readable since.  Changes made meanwhile hold
// for the run only.
std::set<std::filesystem::path>& unreadFiles()
{
    static std::set<std::filesystem::path> files;
    return files;
}

// The file's bytes, or nothing when there is no such file.  A file that exists but cannot be
// opened gives no bytes, which reads as a failure of the header.  unread tells whether the
// file was there but could not be read, or not in full.
std::optional<std::string> readFile(const std::filesystem::path& file, bool& unread)
{
    unread = false;
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    // Not blocking: should a pipe take the file's place after the look-up, opening it must
    // not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        unread = errno != ENOENT;
        return std::string();
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char block[64 * 1024];
    while (bytes.size() < kMaxFileBytes) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        unread = got < 0;
        if (got <= 0)
            break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (bytes.size() > kMaxFileBytes)
        bytes.resize(kMaxFileBytes);
    return bytes;
}

} // namespace

std::string formatSettings(const ScoreBook& book)
{
    std::string bytes(kHeader);
    bytes += kLineEnd;
    std::string options = numberField(book.playLevel);
    // The second number starts at the next print zone of 14 columns.
    options.resize((options.size() / kPrintZone + 1) * kPrintZone, ' ');
    bytes += options + numberField(book.wordSet);
    bytes += kLineEnd;
    for (const HighScore& place : book.highScores) {
        if (place.points <= 0)
            continue;
        bytes += place.name + "," + numberField(place.points);
        bytes += kLineEnd;
    }
    return bytes;
}

bool readSettings(std::string_view bytes, ScoreBook& book)
{
    FieldReader in(bytes);
    const std::optional<std::string> header = in.readText();
    if (!header)
        return true;
    if (*header != kHeader)
        return false;
    if (!readOption(in, book.playLevel) || !readOption(in, book.wordSet))
        return true;
    for (HighScore& place : book.highScores) {
        std::optional<std::string> name = in.readText();
        if (!name)
            return true;
        place.name = std::move(*name);
        const FieldReader::Number score = in.readNumber();
        if (score.failed)
            return true;
        place.points = score.isNumber ? score.value : 0;
    }
    return true;
}

bool saveSettings(const ScoreBook& book, const std::filesystem::path& file)
{
    if (unreadFiles().contains(file))
        return false;
    return replaceFileAtomically(file, formatSettings(book));
}

bool loadSettings(ScoreBook& book, const std::filesystem::path& file)
{
    bool unread = false;
    const std::optional<std::string> bytes = readFile(file, unread);
    if (unread)
        unreadFiles().insert(file);
    else
        unreadFiles().erase(file);
    return bytes && !unread && readSettings(*bytes, book);
}

std::filesystem::path settingsFilePath()
{
    std::filesystem::path config;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        config = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0') {
            const passwd* user = ::getpwuid(::getuid());
            home = user != nullptr ? user->pw_dir : nullptr;
        }
        if (home == nullptr || *home == '\0')
            return {};
        config = std::filesystem::path(home) / ".config";
    }
    return config / "lexipeek" / "LEXPK.INI";
}
