// Changes of the answer box's text, in characters.
#pragma once

#include <string>

// A stretch of the answer box's text, counted in characters: the selection, or the caret
// where from and to meet.
struct TextRange {
    int from = 0;
    int to = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// A change of the answer box's text: the characters of range replaced by text.
struct AnswerEdit {
    TextRange range;
    std::string text;
    friend bool operator==(const AnswerEdit&, const AnswerEdit&) = default;
};

// text with the characters of range replaced by replacement.  A range reaching past the end
// of text stops there.
std::string edited(const std::string& text, const AnswerEdit& edit);
