// The character a key press types, as a text box would receive it.
#pragma once

#include <optional>

class QKeyEvent;

// The character (a UTF-16 unit) that a key press types: '\b' for Backspace, '\r' for Return
// and the keypad's Enter, the first unit of the text for any other key that carries one.
// Nothing for keys that type no character: arrows, function keys, Tab, Delete and the like.
std::optional<char16_t> typedCharacter(const QKeyEvent& event);
