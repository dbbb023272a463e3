// The access key marked in a caption by "&".
#pragma once

#include <string_view>

namespace mw::button {

// The character after the first single "&", folded to lower case; 0 when
// there is none. A doubled "&&" marks nothing, but a single "&" after it
// still counts. The caption is UTF-8 and is read a character at a time, so
// the key is a whole character of any script. A byte that is not UTF-8
// (read as U+FFFD) is no key: nothing typed could ever match it.
char32_t AccessKeyOf(std::string_view caption);

// The fold applied to both sides of the comparison: the letters A..Z and the
// Latin-1 capitals U+00C0..U+00DE (but the sign U+00D7) become small; every
// other character stays itself.
char32_t FoldAccessKey(char32_t c);

// The capital a folded key is shown as in a shortcut: a..z and the Latin-1
// small letters U+00E0..U+00FE (but the sign U+00F7) become capitals; every
// other character stays itself.
char32_t CapitalOfAccessKey(char32_t key);

// Whether a character typed with Alt presses the button whose access key is
// `key`: "P" and "p" both press "Set &Post", "É" and "é" both press "&été";
// any other character must be the very same one.
bool IsAccessKey(char32_t key, char32_t typed);

}  // namespace mw::button
