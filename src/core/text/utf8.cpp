/*
 * Both functions find characters by their first bytes alone, without checking that the text is
 * well-formed UTF-8.
 */
#include "core/text/utf8.h"

#include <algorithm>

namespace {

// Every byte but a continuation byte starts a character.
bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

int characterCount(const std::string& utf8)
{
    return static_cast<int>(std::ranges::count_if(utf8, startsCharacter));
}

std::size_t byteOfCharacter(const std::string& utf8, int n)
{
    int characters = 0;
    // Characters count from 0: in "éa", whose é takes two bytes, character 1 starts at byte 2.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (startsCharacter(utf8[i]) && characters++ == n)
            return i;
    return utf8.size();
}
