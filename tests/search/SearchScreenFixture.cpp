// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchScreenFixture.h"

#include <utility>

// noBackups is declared before form, so it exists when form receives it.
SearchScreenFixture::SearchScreenFixture(std::function<void()> quitProgram)
    : form([this] { ++mainScreenShown; }, std::move(quitProgram), noBackups) {
    form.load();
}
