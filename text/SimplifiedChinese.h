// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace text {

// The simplified Chinese character that a traditional one is written as in simplified text, the
// first that OpenCC's character table gives for it; any other character is itself.
[[nodiscard]] char32_t simplifiedChinese(char32_t point);

}  // namespace text
