#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include <utility>

namespace platform {

namespace {

QString lockFileName() {
    return QStringLiteral("mirvane-%1.lock").arg(::getuid());
}

int openLockFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A lock file left read-only, or in a folder we may not write to, can still be locked.
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    }
    return fd;
}

}  // namespace

InstanceLock::InstanceLock(QString path) : path_(std::move(path)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing drops the lock
    }
}

bool InstanceLock::heldByAnother() {
    if (fd_ >= 0) {
        return false;
    }
    int fd = openLockFile(path_);
    if (fd < 0) {
        fd = openLockFile(QDir::tempPath() + QDir::separator() + lockFileName());
    }
    if (fd < 0) {
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    fd_ = fd;
    return false;
}

QString InstanceLock::defaultPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder =
        !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    return folder + QDir::separator() + lockFileName();
}

}  // namespace platform
