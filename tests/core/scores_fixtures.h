// Helpers shared by the tests of the settings file: a fresh config folder, whole-file reads
// and writes, environment variables restored after a test, and a readable high-score place.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game/score_book.h"

inline void PrintTo(const HighScore& place, std::ostream* os)
{
    *os << "{\"" << place.name << "\", " << place.points << "}";
}

inline void PrintTo(PlayLevel level, std::ostream* os)
{
    *os << "play level " << static_cast<int>(level);
}

inline void PrintTo(WordSet set, std::ostream* os)
{
    *os << "word set " << static_cast<int>(set);
}

inline void PrintTo(const ScoreBook& book, std::ostream* os)
{
    PrintTo(book.playLevel, os);
    PrintTo(book.wordSet, (*os << ", ", os));
    *os << ", places";
    for (const HighScore& place : book.highScores)
        PrintTo(place, (*os << " ", os));
}

// The places of a high-score table that hold points, read across: "ANN 500; BOB 400; ".
inline std::string tableOf(const ScoreBook& book)
{
    std::string table;
    for (const HighScore& place : book.highScores)
        if (place.points > 0)
            table += place.name + " " + std::to_string(place.points) + "; ";
    return table;
}

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A private folder per test, removed afterwards; file() is LEXPK.INI inside it.
class ConfigFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lexipeek-scores-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path file() const { return root_ / "LEXPK.INI"; }

    // The names in the folder, sorted: a save must leave no file of its own behind.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path root_;
};

// Sets or unsets a variable for the length of a test and restores it afterwards.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(std::string name) : name_(std::move(name))
    {
        if (const char* value = std::getenv(name_.c_str()))
            saved_ = value;
    }
    ~EnvironmentVariable()
    {
        if (saved_)
            set(*saved_);
        else
            unset();
    }
    void set(const std::string& value) { ::setenv(name_.c_str(), value.c_str(), 1); }
    void unset() { ::unsetenv(name_.c_str()); }

private:
    std::string name_;
    std::optional<std::string> saved_;
};
