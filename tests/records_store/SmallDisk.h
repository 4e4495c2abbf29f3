// SPDX-License-Identifier: MIT
// A real small disk for the tests of a full one: a tmpfs of the given size in a temporary folder of
// its own, which only root may mount; it is unmounted when it goes.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class SmallDisk {
public:
    explicit SmallDisk(const QString& size)
    {
        QDir().mkpath(root());
        mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                               QStringLiteral("size=") + size, QStringLiteral("tmpfs"), root()}) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {root()});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString root() const { return dir_.filePath(QStringLiteral("small")); }
    QString filePath(const QString& name) const { return root() + QLatin1Char('/') + name; }

    // Fills what is left of the disk with a file of its own, and returns that file's path; empty
    // when the file cannot be made.
    QString fill() const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return {};
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return filler.fileName();
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};
