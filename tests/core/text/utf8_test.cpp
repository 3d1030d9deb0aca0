// Counting the characters of a UTF-8 text: sequences of one to four bytes each count once.
#include <gtest/gtest.h>

#include "core/text/utf8.h"

namespace {

TEST(Utf8, CountsCharactersAndFindsWhereEachStarts)
{
    // A, é (2 bytes), € (3 bytes), 😀 (4 bytes), Z.
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80Z";
    EXPECT_EQ(characterCount(text), 5);
    EXPECT_EQ(characterCount(""), 0);
    const std::size_t starts[] = {0, 1, 3, 6, 10, 11, 11};  // the last two past the end
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(byteOfCharacter(text, n), starts[n]) << "character " << n;
    EXPECT_EQ(byteOfCharacter("", 0), 0u);
}

} // namespace
