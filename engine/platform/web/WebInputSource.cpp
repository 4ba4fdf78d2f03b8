/*
 * Queues the page's input events until the engine collects them, and maps DOM key codes to the
 * engine's keys. Letters, digits and function keys are worked out from the text of the code, the
 * others looked up in a small table.
 */
#include "engine/platform/web/WebInputSource.h"

#include <array>
#include <iterator>
#include <utility>

namespace engine {

namespace {
struct NamedKey {
    std::string_view code;
    KeyCode key;
};

constexpr std::array kNamedKeys{
    NamedKey{"Space", KeyCode::Space},
    NamedKey{"Enter", KeyCode::Return},
    NamedKey{"NumpadEnter", KeyCode::Return},
    NamedKey{"Escape", KeyCode::Escape},
    NamedKey{"Tab", KeyCode::Tab},
    NamedKey{"Backspace", KeyCode::Backspace},
    NamedKey{"Delete", KeyCode::Delete},
    NamedKey{"ShiftLeft", KeyCode::LeftShift},
    NamedKey{"ShiftRight", KeyCode::RightShift},
    NamedKey{"ControlLeft", KeyCode::LeftControl},
    NamedKey{"ControlRight", KeyCode::RightControl},
    NamedKey{"AltLeft", KeyCode::LeftAlt},
    NamedKey{"AltRight", KeyCode::RightAlt},
    NamedKey{"ArrowUp", KeyCode::UpArrow},
    NamedKey{"ArrowDown", KeyCode::DownArrow},
    NamedKey{"ArrowLeft", KeyCode::LeftArrow},
    NamedKey{"ArrowRight", KeyCode::RightArrow},
};

// Relies on KeyCode numbering its letters, digits and function keys consecutively.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}
}  // namespace

// Appends in order of arrival, then empties the queue so that no event is delivered twice.
void WebInputSource::Collect(std::vector<InputEvent>& out) {
    out.insert(out.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_.clear();
}

KeyCode WebInputSource::TranslateKey(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return Offset(KeyCode::A, code[3] - 'A');
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return Offset(KeyCode::Alpha0, code[5] - '0');
    // Reads the number after the F: "F12" gives 12 and so F1 + 11, while "F13" is out of range and
    // "Fn" stops at its letter; both give None.
    if ((code.size() == 2 || code.size() == 3) && code[0] == 'F') {
        int number = 0;
        for (char c : code.substr(1)) {
            if (c < '0' || c > '9') return KeyCode::None;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 12) return Offset(KeyCode::F1, number - 1);
        return KeyCode::None;
    }
    // The match is exact and case-sensitive, so "space" would not be found.
    for (const NamedKey& named : kNamedKeys)
        if (named.code == code) return named.key;
    return KeyCode::None;
}

}  // namespace engine
