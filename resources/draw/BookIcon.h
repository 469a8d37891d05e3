#pragma once

#include <QImage>

namespace draw {

// The program's emblem: an open book, dark-blue binding and pale-blue pages with lines of text,
// on a transparent square of any size.
class BookIcon {
public:
    static QImage render(int size);
};

}  // namespace draw
