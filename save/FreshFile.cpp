// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshFile.h"

#include "platform/SystemError.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <cerrno>

namespace save {

namespace {

// Makes a file under a random name in an open folder, trying another name while the last one is
// taken, and unlinks it on destruction unless it was kept or renamed.
constexpr int kAttempts = 100;

QByteArray randomSuffix() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix) {
        // sizeof counts the closing NUL, 63 in all, so bounded(62) gives 0 to 61 and never picks
        // it.
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    }
    return suffix;
}

}  // namespace

FreshFile::FreshFile(int folder, const QByteArray& prefix, mode_t mode) : folder_(folder) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name_ = prefix + randomSuffix();
        file_ = platform::FileDescriptor(::openat(
            folder_, name_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file_.isOpen()) {
            return;
        }
        if (errno != EEXIST) {
            throw platform::systemError(errno);
        }
    }
    throw platform::systemError(EEXIST);
}

FreshFile::~FreshFile() {
    if (!kept_) {
        ::unlinkat(folder_, name_.constData(), 0);
    }
}

int FreshFile::renameTo(const QByteArray& name) {
    if (::renameat(folder_, name_.constData(), folder_, name.constData()) != 0) {
        return errno;
    }
    // Set only on success: after a failed rename the destructor still removes the file under its
    // first name.
    kept_ = true;
    return 0;
}

}  // namespace save
