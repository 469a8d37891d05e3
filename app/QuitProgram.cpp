/*
 * Ends the program in a fixed order: the farewell box comes first, through the platform hooks,
 * then the screens are unloaded, and only then is the program ended, so the screens go before it.
 */
#include "QuitProgram.h"

#include "MakerCredits.h"
#include "Screens.h"
#include "platform/Hooks.h"
#include "platform/Text.h"

namespace Module1 {

void QuitProgram() {
    using platform::text::kQuote;
    platform::hooks().messageBox(QStringLiteral("Thanks for using ") + kQuote + u"Mirvane" +
                                     kQuote + u" by " + app::credits::kDeveloperName + u"." +
                                     platform::text::kCrLf +
                                     u"Don't forget mailing me ur feedbacks.",
                                 platform::Icon::Information, QStringLiteral("Mirvane."));
    app::unloadScreens();
    platform::endProgram();
}

}  // namespace Module1
