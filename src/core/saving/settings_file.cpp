#include "core/saving/settings_file.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/text/number_text.h"
#include "core/saving/atomic_file.h"
#include "core/game/high_score_table.h"
#include "core/game/options.h"
#include "core/game/scoring.h"

namespace {

constexpr std::string_view kHeader = "Lexipeek Initialization Data";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kPrintZone = 14;

// What some editors put before the first line of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A number as the file holds it: the sign's place, the digits, one trailing space.
std::string numberField(int number)
{
    return signedNumberText(number) + " ";
}

// A name as the file holds it: as it is, or in double quotes where the reader would otherwise
// end it early (at a comma or a line end), skip its leading spaces or take its first character
// for a quote.  A name in quotes cannot hold one, and no name the reader gives or the name box
// lets through both needs the quotes and holds one.
std::string nameField(const std::string& name)
{
    const bool quoted = name.find_first_of(",\r\n") != std::string::npos
                        || (!name.empty() && (name.front() == ' ' || name.front() == '"'));
    return quoted ? '"' + name + '"' : name;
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
        bool blank = false;  // the field holds nothing at all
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
        Number number = parseNumber(token);
        number.blank = token.empty();
        return number;
    }

    std::size_t position() const { return pos_; }

    // Whether nothing is left but spaces and line ends.
    bool onlyBlanksLeft() const
    {
        return bytes_.find_first_not_of(" \r\n", pos_) == std::string_view::npos;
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
template <typename Value>
bool readOption(FieldReader& in, Value& option)
{
    const FieldReader::Number number = in.readNumber();
    if (number.failed || !number.isNumber)
        return false;
    option = static_cast<Value>(number.value);
    return true;
}

// The line, counted from 1, on which the byte at pos stands.
int lineAt(std::string_view bytes, std::size_t pos)
{
    int line = 1;
    for (std::size_t i = 0; i < pos && i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    return line;
}

struct Reading {
    bool header = true;                    // false: another program's file, nothing read
    std::optional<int> lineNotUnderstood;  // see lineNotUnderstood()
};

Reading readInto(std::string_view bytes, ScoreBook& book)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    FieldReader in(bytes);
    Reading reading;
    const std::optional<std::string> header = in.readText();
    if (!header)
        return reading;
    if (*header != kHeader)
        return {false, std::nullopt};
    // A field that is not what belongs there loses what follows it, if anything does: a
    // file cut short loses nothing by it.
    auto notUnderstood = [&](std::size_t fieldAt) {
        if (!reading.lineNotUnderstood && !in.onlyBlanksLeft())
            reading.lineNotUnderstood = lineAt(bytes, fieldAt);
        return reading;
    };
    std::size_t fieldAt = in.position();
    if (!readOption(in, book.playLevel))
        return notUnderstood(fieldAt);
    fieldAt = in.position();
    if (!readOption(in, book.wordSet))
        return notUnderstood(fieldAt);
    for (HighScore& place : book.highScores) {
        std::optional<std::string> name = in.readText();
        if (!name)
            return reading;  // the end, or a quote that runs to it
        place.name = std::move(*name);
        fieldAt = in.position();
        const FieldReader::Number score = in.readNumber();
        if (score.failed)
            return notUnderstood(fieldAt);
        place.points = score.isNumber ? score.value : 0;
        if (!score.isNumber && !score.blank)
            notUnderstood(fieldAt);  // read on by the rules all the same
    }
    return reading;
}

} // namespace

std::string formatSettings(const ScoreBook& book)
{
    std::string bytes(kHeader);
    bytes += kLineEnd;
    std::string options = numberField(static_cast<int>(book.playLevel));
    // The second number starts at the next print zone of 14 columns.
    options.resize((options.size() / kPrintZone + 1) * kPrintZone, ' ');
    bytes += options + numberField(static_cast<int>(book.wordSet));
    bytes += kLineEnd;
    for (const HighScore& place : book.highScores) {
        if (place.points <= 0)
            continue;
        bytes += nameField(place.name) + "," + numberField(place.points);
        bytes += kLineEnd;
    }
    return bytes;
}

bool readSettings(std::string_view bytes, ScoreBook& book)
{
    return readInto(bytes, book).header;
}

std::optional<int> lineNotUnderstood(std::string_view bytes)
{
    ScoreBook ignored;
    return readInto(bytes, ignored).lineNotUnderstood;
}

WriteResult saveSettings(const ScoreBook& book, const std::filesystem::path& file)
{
    return replaceFileAtomically(file, formatSettings(book));
}

SettingsFile::SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

bool SettingsFile::load(ScoreBook& book)
{
    std::error_code error;
    const std::optional<std::string> bytes = readRegularFile(file_, error);
    unread_ = static_cast<bool>(error);
    const bool read = bytes && !unread_ && readSettings(*bytes, book);
    known_ = book;
    return read;
}

bool SettingsFile::hasUnsavedChanges(const ScoreBook& book) const
{
    return playLevelChosen_ || wordSetChosen_ || !entriesSince(book, known_).empty();
}

void SettingsFile::chose(Option option)
{
    if (option == Option::PlayLevel)
        playLevelChosen_ = true;
    else
        wordSetChosen_ = true;
}

std::vector<std::string> SettingsFile::unsavedChanges(const ScoreBook& book) const
{
    std::vector<std::string> changes;
    for (const HighScore& entry : entriesSince(book, known_))
        changes.push_back("the high score of " + entry.name + " (" + std::to_string(entry.points)
                          + " points)");
    auto named = [](std::string_view name, auto value) {
        return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
    };
    // An option chosen back to what the file last held (the start-up value when there was
    // none) is what the next start reads anyway: quitting loses nothing of it.
    if (playLevelChosen_ && book.playLevel != known_.playLevel)
        changes.push_back("the play level " + named(rulesOf(book.playLevel).name, book.playLevel));
    if (wordSetChosen_ && book.wordSet != known_.wordSet)
        changes.push_back("the word set " + named(rulesOf(book.wordSet).name, book.wordSet));
    return changes;
}

WriteResult SettingsFile::save(ScoreBook& book, std::optional<Option> chosen)
{
    if (chosen)
        chose(*chosen);
    if (unread_)
        return {WriteResult::Outcome::Declined, {}};
    if (!hasUnsavedChanges(book))
        return {WriteResult::Outcome::Written, {}};

    ScoreBook merged;
    const WriteResult result = rewriteFileAtomically(
        file_, [&](const std::optional<std::string>& current) -> Rewritten {
            // Missing, or another file: the start-up values, as for a first start.
            merged = ScoreBook{};
            if (current) {
                const Reading reading = readInto(*current, merged);
                // What was read of it is less than it holds: written back, the entries after
                // that line would be lost.
                if (reading.lineNotUnderstood)
                    return Rewritten::keep("the game cannot read line "
                                           + std::to_string(*reading.lineNotUnderstood)
                                           + " of the file, and writing it anew would lose what "
                                             "follows");
            }
            if (playLevelChosen_)
                merged.playLevel = book.playLevel;
            if (wordSetChosen_)
                merged.wordSet = book.wordSet;
            for (const HighScore& entry : entriesSince(book, known_))
                if (earnsPlace(merged, entry.points))
                    placeHighScore(merged, entry.points, entry.name);
            return formatSettings(merged);
        });
    if (result.written()) {
        book.highScores = merged.highScores;
        known_ = merged;
        playLevelChosen_ = wordSetChosen_ = false;
    }
    return result;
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
