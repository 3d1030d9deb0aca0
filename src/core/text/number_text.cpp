#include "core/text/number_text.h"

std::string signedNumberText(int number)
{
    std::string text(number < 0 ? "" : " ");
    text += std::to_string(number);  // the minus sign, if any, comes with the digits
    return text;
}
