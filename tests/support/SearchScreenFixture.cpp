// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchScreenFixture.h"

#include <utility>

namespace testsupport {

// The form's first callback counts into mainScreenShown, and the form is loaded as soon as it is
// built.
SearchScreenFixture::SearchScreenFixture(std::function<void()> quitProgram)
    : form([this] { ++mainScreenShown; }, std::move(quitProgram)) {
    form.load();
}

}  // namespace testsupport
