/*
 * Splices an edit into the answer box's text, turning character positions into byte offsets first,
 * as a character may take several bytes.
 */
#include "core/game/answer_edit.h"

#include <algorithm>

#include "core/text/utf8.h"

std::string edited(const std::string& text, const AnswerEdit& edit)
{
    // A reversed range such as 4 to 2 is read as 2 to 4, and negative ends become 0.
    const int from = std::max(0, std::min(edit.range.from, edit.range.to));
    const int to = std::max(from, std::max(edit.range.from, edit.range.to));
    const std::size_t start = byteOfCharacter(text, from);
    const std::size_t end = byteOfCharacter(text, to);
    return text.substr(0, start) + edit.text + text.substr(end);
}
