#include "ui/board/board_input.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "ui/board/typed_character.h"

namespace {

std::optional<Direction> arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Down: return Direction::Down;
    default: return std::nullopt;
    }
}

// The keypad's digits move about the grid as the arrows do.
std::optional<Direction> keypadDirection(char16_t character)
{
    switch (character) {
    case u'4': return Direction::Left;
    case u'8': return Direction::Up;
    case u'6': return Direction::Right;
    case u'2': return Direction::Down;
    default: return std::nullopt;
    }
}

bool isLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A square is locked: these keys would only move its caret, which a screen reader reads out
// as if the square held the letter beside it.
bool movesCaret(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

// Return, or the keypad's Enter.
bool isEnter(const KeyPressed& key)
{
    return key.character == u'\r';
}

// The modifiers held, the keypad's aside.
Qt::KeyboardModifiers held(Qt::KeyboardModifiers modifiers)
{
    return modifiers & ~Qt::KeypadModifier;
}

// Whether a shortcut's modifiers are held alone, or held with any others as well.
enum class Held { Alone, WithOthers };

// A key that stands for a request of the window wherever it is pressed, while the game is
// as the view shows it.
struct Shortcut {
    int key;
    Qt::KeyboardModifiers modifiers;
    Held held;
    bool (*applies)(const GameView& view);
    Request::Kind request;
};

bool always(const GameView&)
{
    return true;
}

bool optionsLocked(const GameView& view)
{
    return !view.optionsEnabled;
}

constexpr Shortcut kShortcuts[] = {
    // While the word is under way the Options menu is locked: its key says why nothing opens.
    {Qt::Key_O, Qt::AltModifier, Held::WithOthers, optionsLocked, Request::ExplainLockedOptions},
    // The desktop's keys for help and for quitting, and the key that reads the scores.
    {Qt::Key_F1, Qt::NoModifier, Held::Alone, always, Request::ShowHelp},
    {Qt::Key_F2, Qt::NoModifier, Held::Alone, always, Request::ReadScores},
    {Qt::Key_Q, Qt::ControlModifier, Held::Alone, always, Request::Quit},
};

// What pressing a button does.
Input pressed(Control button)
{
    switch (button) {
    case Control::FreeLookButton: return Move{UseFreeLook{}};
    case Control::PlayAgainButton: return Move{PlayAgain{}};
    default: return Request::Quit;
    }
}

bool isButton(Control control)
{
    return control == Control::FreeLookButton || control == Control::PlayAgainButton
           || control == Control::ExitButton;
}

ReadInput used(Input input)
{
    return {std::move(input), true};
}

// Enter and "5" peek; "8", "2", "4" and "6" move as the arrows do.  The squares are locked,
// so any other key goes on to the square and changes nothing there.
ReadInput onSquare(const KeyPressed& key, int square, const GameView& view)
{
    if (!key.character)
        return {std::nullopt, movesCaret(key.key)};
    if (isEnter(key) || *key.character == u'5')
        return used(Move{PeekAt{square}});
    if (const std::optional<Direction> direction = keypadDirection(*key.character))
        return used(Move{StepFrom{square, *direction}});
    if (isLetter(*key.character) && !view.answerLocked)
        return {Request{Request::AdviseAnswerBox, square}, false};
    return {};
}

// Enter submits the answer and Backspace erases; any other character is typed.  Keys that
// type nothing edit the box as usual, and the box selects its text on Ctrl+A.
ReadInput inAnswerBox(const KeyPressed& key, TextRange selection)
{
    if (key.selectsAll)
        return {Move{SelectAnswer{}}, false};
    if (!key.character)
        return {};
    if (isEnter(key))
        return used(Move{SubmitAnswer{}});
    if (*key.character != u'\b')
        return used(Move{TypeCharacter{*key.character, selection}});
    if (held(key.modifiers) & (Qt::ControlModifier | Qt::AltModifier))
        return {Move{EraseCharacter{selection, true}}, false};
    return used(Move{EraseCharacter{selection}});
}

ReadInput keyPressed(const KeyPressed& key, const Target& target, const GameView& view)
{
    if (const std::optional<Request> request = shortcutOf(key, view))
        return used(*request);
    // Enter presses the focused button, or Play Again when the game is over.
    if (isEnter(key)) {
        if (isButton(target.control) && target.usable)
            return used(pressed(target.control));
        if (view.playAgainShown)
            return used(Move{PlayAgain{}});
    }
    switch (target.control) {
    case Control::Square: return onSquare(key, target.square, view);
    case Control::AnswerBox: return inAnswerBox(key, target.selection);
    default: return {};
    }
}

} // namespace

ReadInput readInput(const PlayerAction& action, const Target& target, const GameView& view)
{
    if (const auto* key = std::get_if<KeyPressed>(&action))
        return keyPressed(*key, target, view);
    if (const auto* key = std::get_if<KeyLetGo>(&action)) {
        const std::optional<Direction> direction = arrowDirection(key->key);
        if (target.control == Control::Square && direction)
            return used(Move{StepFrom{target.square, *direction}});
        return {};
    }
    if (target.control == Control::Square)
        return used(Move{PeekAt{target.square}});
    if (isButton(target.control))
        return used(pressed(target.control));
    return {};
}

std::optional<Request> shortcutOf(const KeyPressed& key, const GameView& view)
{
    const Qt::KeyboardModifiers modifiers = held(key.modifiers);
    for (const Shortcut& shortcut : kShortcuts) {
        const bool heldRight = shortcut.held == Held::WithOthers
                                   ? (modifiers & shortcut.modifiers) == shortcut.modifiers
                                   : modifiers == shortcut.modifiers;
        if (key.key == shortcut.key && heldRight && shortcut.applies(view))
            return shortcut.request;
    }
    return std::nullopt;
}

std::optional<Input> readAnswerEdited(const std::string& text, const GameView& view)
{
    if (text == view.answerText)
        return std::nullopt;
    return Move{EditAnswer{text}};
}

KeyPressed keyPressedOf(const QKeyEvent& event)
{
    return {event.key(), event.modifiers(), typedCharacter(event),
            event.matches(QKeySequence::SelectAll)};
}
