#include "core/number_text.h"

std::string signedNumberText(int number)
{
    std::string text(number < 0 ? "" : " ");
    text += std::to_string(number);  // the minus sign, if any, comes with the digits
    return text;
}

int characterCount(const std::string& utf8)
{
    int count = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80)  // every byte but a continuation byte starts a character
            ++count;
    return count;
}
