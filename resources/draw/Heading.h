#pragma once

#include <QImage>
#include <QString>

namespace draw {

// The calligraphy heading above the reading pane: the basmala in Naskh script, dark blue on the
// screen's pale-blue background.
class Heading {
public:
    static QImage render();
    static QString fontFamily() { return QStringLiteral("Noto Naskh Arabic"); }
};

}  // namespace draw
