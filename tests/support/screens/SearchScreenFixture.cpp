// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchScreenFixture.h"

#include <utility>

namespace testsupport::screens {

// Builds the search form over the base class's database, which is ready by then, counts returns to
// the main screen and loads the form without showing it.
SearchScreenFixture::SearchScreenFixture(const QByteArray& databaseBytes,
                                         std::function<void()> quitProgram)
    : DatabaseFixture(databaseBytes),
      form(
          database(), [this] { ++mainScreenShown; }, std::move(quitProgram), noBackups) {
    form.load();
}

}  // namespace testsupport::screens
