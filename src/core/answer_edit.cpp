#include "core/answer_edit.h"

#include <algorithm>

namespace {

// Where character n of a UTF-8 text starts, in bytes; the end of the text past its last.
std::size_t byteOfCharacter(const std::string& text, int n)
{
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == n)
            return i;
    return text.size();
}

} // namespace

std::string edited(const std::string& text, const AnswerEdit& edit)
{
    const int from = std::max(0, std::min(edit.range.from, edit.range.to));
    const int to = std::max(from, std::max(edit.range.from, edit.range.to));
    const std::size_t start = byteOfCharacter(text, from);
    const std::size_t end = byteOfCharacter(text, to);
    return text.substr(0, start) + edit.text + text.substr(end);
}
