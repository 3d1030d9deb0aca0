// What must hold for any bytes handed to the settings reader, whatever the file holds: the
// reader never fails on its own, a file with another header changes nothing, and a book it
// read is written and read back as it was.  Shared by the fuzzer and the replay test.
#pragma once

#include <string>
#include <string_view>

// Reads bytes as the settings file and checks the book that comes out.  Returns the first
// broken rule, or an empty string when every rule holds.
std::string checkSettingsBytes(std::string_view bytes);
