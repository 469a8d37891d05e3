#pragma once

#include <QImage>
#include <QString>

namespace draw {

// The title banner across the top of the main window: the product name and its version.
class Banner {
public:
    static QImage render();
    static QString nameFamily() { return QStringLiteral("Noto Serif Display"); }
    static QString versionFamily() { return QStringLiteral("Noto Sans"); }
};

}  // namespace draw
