#include "platform/number_text.h"

std::string signedNumberText(int number)
{
    return (number < 0 ? "" : " ") + std::to_string(number);
}

int characterCount(const std::string& utf8)
{
    int count = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80)  // every byte but a continuation byte starts a character
            ++count;
    return count;
}
