// SPDX-License-Identifier: MIT
// A real PostgreSQL for the tests and the bench: a cluster of its own in a temporary folder, made
// and run by an unprivileged user (the tests may run as root, which PostgreSQL refuses), listening
// on a Unix socket in that folder only, with the school's tables as the administrator makes them
// (server/velmora-server.sql), three pupils and two teachers. Stopped by its owner, and by a
// watcher when the program that started it dies.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>


class TestServer {
public:
    // Where initdb and pg_ctl are: Debian's postgresql package puts them under its version.
    static QString binaries()
    {
        const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (auto version = versions.rbegin(); version != versions.rend(); ++version) {
            const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*version);
            if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/psql")))
                return bin;
        }
        return QString();
    }

    // Makes the cluster and starts it; false with `why` said where it cannot. The tests' server
    // does not wait for the disk (fsync off); the bench's does, as a school's would.
    bool start(QString& why, bool durable = false)
    {
        durable_ = durable;
        bin_ = binaries();
        if (bin_.isEmpty()) {
            why = QStringLiteral("initdb was not found under /usr/lib/postgresql: install postgresql");
            return false;
        }
        if (!dir_.isValid()) {
            why = QStringLiteral("no temporary folder");
            return false;
        }
        if (geteuid() == 0) {
            // PostgreSQL runs as no superuser of the system: the postgres user the package made.
            const passwd* user = getpwnam("postgres");
            if (!user) {
                why = QStringLiteral("running as root, and there is no user postgres to run the server as");
                return false;
            }
            runAs_ = QStringLiteral("postgres");
            if (chown(QFile::encodeName(dir_.path()).constData(), user->pw_uid, user->pw_gid) != 0) {
                why = QStringLiteral("the temporary folder cannot be given to postgres");
                return false;
            }
        }
        const QString data = dataDir();
        return run(bin_ + QStringLiteral("/initdb"),
                   {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("velmora_admin"), QStringLiteral("-A"),
                    QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
                    QStringLiteral("--no-sync")},
                   why) &&
               startAgain(why) && watchOver() && admin(QStringLiteral("CREATE DATABASE velmora"), QStringLiteral("postgres"), why) &&
               adminFile(QStringLiteral(VELMORA_SERVER_SQL), QStringLiteral("velmora"), why) &&
               admin(QStringLiteral("CREATE ROLE pupil_a LOGIN IN ROLE velmora_pupils; CREATE ROLE pupil_b LOGIN IN ROLE velmora_pupils; "
                                    "CREATE ROLE teacher_t LOGIN IN ROLE velmora_teachers; CREATE ROLE teacher_u LOGIN IN ROLE velmora_teachers; "
                                    "CREATE ROLE no_login NOLOGIN IN ROLE velmora_pupils; CREATE ROLE pupil_c LOGIN IN ROLE velmora_pupils; "
                                    "INSERT INTO velmora.classes VALUES ('teacher_t', 'pupil_a'), ('teacher_t', 'pupil_b')"),
                     QStringLiteral("velmora"), why);
    }

    // Starts the cluster made by start() (again, after stop()).
    bool startAgain(QString& why)
    {
        return run(bin_ + QStringLiteral("/pg_ctl"),
                   {QStringLiteral("-D"), dataDir(), QStringLiteral("-l"), dir_.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                    QStringLiteral("-o"),
                    QStringLiteral("-k %1 -c listen_addresses='' -p %2 -c fsync=%3 -c max_connections=60")
                        .arg(dir_.path())
                        .arg(Port)
                        .arg(durable_ ? QStringLiteral("on") : QStringLiteral("off")),
                    QStringLiteral("start")},
                   why);
    }

    // A test program that dies leaves no server behind: a watcher stops it once the program is gone.
    bool watchOver()
    {
        const QString stop = QStringLiteral("%1/pg_ctl -D %2 -m immediate stop").arg(bin_, dataDir());
        const QString asUser = runAs_.isEmpty() ? stop : QStringLiteral("runuser -u %1 -- %2").arg(runAs_, stop);
        return QProcess::startDetached(QStringLiteral("sh"),
                                       {QStringLiteral("-c"), QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; %2 >/dev/null 2>&1")
                                                                  .arg(QCoreApplication::applicationPid())
                                                                  .arg(asUser)});
    }

    // Stops the server at once (the connections it had are broken).
    bool stop()
    {
        QString why;
        return bin_.isEmpty() ||
               run(bin_ + QStringLiteral("/pg_ctl"), {QStringLiteral("-D"), dataDir(), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")}, why);
    }

    // A connection string as an administrator would write it for this server, logging in as `role`.
    QString connectionFor(const QString& role, const QString& database = QStringLiteral("velmora")) const
    {
        return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(dir_.path()).arg(Port).arg(database, role);
    }

    // Runs SQL as the cluster's superuser through psql.
    bool admin(const QString& sql, const QString& database, QString& why)
    {
        return psql({QStringLiteral("-c"), sql}, database, why);
    }
    bool adminFile(const QString& file, const QString& database, QString& why)
    {
        return psql({QStringLiteral("-f"), file}, database, why);
    }

private:
    static constexpr int Port = 5432;

    QString dataDir() const { return dir_.filePath(QStringLiteral("data")); }

    bool psql(QStringList arguments, const QString& database, QString& why)
    {
        arguments = QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                QStringLiteral("-h"), dir_.path(), QStringLiteral("-p"), QString::number(Port), QStringLiteral("-U"),
                                QStringLiteral("velmora_admin"), QStringLiteral("-d"), database} +
                    arguments;
        return run(bin_ + QStringLiteral("/psql"), arguments, why);
    }

    bool run(const QString& program, const QStringList& arguments, QString& why)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The folder of the tests' own is where the server runs, whatever folder the test ran in.
        process.setWorkingDirectory(dir_.path());
        if (runAs_.isEmpty())
            process.start(program, arguments);
        else
            process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), runAs_, QStringLiteral("--"), program} + arguments);
        const bool ran = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!ran)
            why = QFileInfo(program).fileName() + QStringLiteral(": ") + QString::fromUtf8(process.readAll()).trimmed();
        return ran;
    }

    QTemporaryDir dir_;
    QString bin_;
    QString runAs_;
    bool durable_ = false;
};
