#pragma once
// Message boxes of the batch programs and the small dialogs.
//
// With a display, a box is a real dialog shown by the box program "VKSBOX"
// of the program folder, started only when a box is needed: the batch
// programs themselves never load the GUI toolkit.
//
// With no display (no DISPLAY / WAYLAND_DISPLAY, or QT_QPA_PLATFORM set to
// "offscreen" or "minimal") the box is written to stderr as "caption: text".
// Test seam of this headless backend: the environment variable
// VKS_HEADLESS_ANSWERS holds a comma-separated list of answers ("yes" or
// "no"), used one per question in the order the process asks them; a
// question with no answer left is answered "No".
#include <string>
#include <string_view>

namespace platform {

enum class BoxIcon { None, Stop, Question, Exclamation, Information };

// True when boxes can be shown on a display.
bool display_available();

// OK box with a stop icon, always on top: the error box of the batch programs.
void error_box(std::string_view caption, std::string_view text);

// OK box with an information icon.
void notice_box(std::string_view caption, std::string_view text, BoxIcon icon = BoxIcon::Information);

// Yes/No box; true for Yes.
bool yes_no_box(std::string_view caption, std::string_view text, BoxIcon icon = BoxIcon::Question);

// Answer of the headless seam for the next question ("yes"/"no"); an empty
// text when none is left. Exposed for the small dialogs (KOLBEX, stand-ins)
// whose headless forms read their own answers from the same list.
std::string next_headless_answer();

}  // namespace platform
