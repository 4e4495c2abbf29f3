// SPDX-License-Identifier: MIT
#include "records/store/ServerSetting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// The texts reach translate() through a variable, so QT_TRANSLATE_NOOP marks them where they are
// written; its context must be the same "velmora" as here.
QString refusedLine(const char* why) { return QCoreApplication::translate("velmora", why); }

// Takes a value as libpq reads it: a quoted one up to its closing quote, any other up to the next
// white space; a backslash takes the character after it as it is, in both.
bool takeValue(const QString& text, qsizetype& at, QString& value)
{
    value.clear();
    // Only a quote in the first place opens a quoted value; in a'b it is a character like any
    // other.
    const bool quoted = at < text.size() && text[at] == QLatin1Char('\'');
    if (quoted)
        ++at;
    while (at < text.size()) {
        const QChar c = text[at++];
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end has nothing to take and is dropped.
            if (at < text.size())
                value += text[at++];
        } else if (quoted && c == QLatin1Char('\'')) {
            // The cursor already stands after the closing quote, so the next keyword may follow
            // without white space.
            return true;
        } else if (!quoted && c.isSpace()) {
            return true;
        } else {
            value += c;
        }
    }
    // The text ran out: that ends an unquoted value properly, but leaves a quoted one unclosed.
    return !quoted;
}

// Backslashes are doubled first; the other way round, those added before the quotes would be
// doubled too. The value a'b becomes 'a\'b'.
QString quotedForLibpq(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace

// Writes the keywords back in their order. With no keywords it gives just connect_timeout=5.
QString ServerSetting::connectOptions() const
{
    QStringList parts;
    bool timeoutNamed = false;
    for (const auto& [keyword, value] : keywords) {
        QString kept = value;
        if (keyword == QLatin1String("connect_timeout")) {
            bool isNumber = false;
            // With the bound at 5, a value of 3 stays as written, while 30, 0 and abc all become
            // 5.
            const int seconds = value.trimmed().toInt(&isNumber);
            // Zero or no number means waiting for ever: the bound stands instead.
            if (!isNumber || seconds <= 0 || seconds > ServerConnectSeconds)
                kept = QString::number(ServerConnectSeconds);
            timeoutNamed = true;
        }
        // Each value is quoted, so that an empty one or one with spaces reads back as one value.
        parts << keyword + QLatin1Char('=') + quotedForLibpq(kept);
    }
    if (!timeoutNamed)
        parts << QStringLiteral("connect_timeout=%1").arg(ServerConnectSeconds);
    return parts.join(QLatin1Char(' '));
}

// One cursor runs over the text, a keyword and its value each round. From host=db.school dbname =
// 'a b' come (host, db.school) and (dbname, a b). An empty text gives a setting without keywords,
// not a refusal, so serverSettingFrom sorts that case out first.
std::optional<ServerSetting> parseServerSetting(const QString& text, QString& refusal)
{
    refusal.clear();
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("postgresql://")) || trimmed.startsWith(QLatin1String("postgres://"))) {
        refusal = refusedLine(QT_TRANSLATE_NOOP("velmora", "サーバーの せっていは keyword=value の かたちで かいてください（URI は つかえません）"));
        return std::nullopt;
    }
    ServerSetting setting;
    qsizetype at = 0;
    while (true) {
        while (at < text.size() && text[at].isSpace())
            ++at;
        if (at == text.size())
            break;
        // The keyword runs to '=' or to white space, after which only '=' may follow.
        const qsizetype start = at;
        while (at < text.size() && text[at] != QLatin1Char('=') && !text[at].isSpace())
            ++at;
        const QString keyword = text.mid(start, at - start);
        while (at < text.size() && text[at].isSpace())
            ++at;
        // Three cases end here: =x has no keyword, a lone host reaches the end, and in host db
        // another word stands where = should be.
        if (keyword.isEmpty() || at == text.size() || text[at] != QLatin1Char('=')) {
            refusal = refusedLine(QT_TRANSLATE_NOOP("velmora", "サーバーの せっていが よめません（= の ない ことばが あります）"));
            return std::nullopt;
        }
        ++at;
        while (at < text.size() && text[at].isSpace())
            ++at;
        QString value;
        if (!takeValue(text, at, value)) {
            refusal = refusedLine(QT_TRANSLATE_NOOP("velmora", "サーバーの せっていが よめません（' が とじていません）"));
            return std::nullopt;
        }
        // Checked in upper or lower case, and before the pair is stored, so a refused value never
        // gets into a setting.
        if (keyword.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0) {
            refusal = refusedLine(QT_TRANSLATE_NOOP("velmora", "サーバーの せっていに password は かけません。パスワードは サーバーの しくみ（~/.pgpass など）に まかせます"));
            return std::nullopt;
        }
        if (keyword.contains(QLatin1Char(';')) || value.contains(QLatin1Char(';'))) {
            refusal = refusedLine(QT_TRANSLATE_NOOP("velmora", "サーバーの せっていに ; は つかえません"));
            return std::nullopt;
        }
        // A keyword written twice is kept twice, in order.
        setting.keywords.emplace_back(keyword, value);
    }
    return setting;
}

std::optional<ServerSetting> serverSettingFrom(const QString& systemFile, const QByteArray& environment, bool environmentSet,
                                               QString& refusal)
{
    refusal.clear();
    QString text;
    // A variable that is set, even to nothing, keeps the file from being read.
    if (environmentSet) {
        text = QString::fromUtf8(environment);
    } else if (QFileInfo::exists(systemFile)) {
        const QSettings settings(systemFile, QSettings::IniFormat);
        // An unquoted value with commas (a list of hosts) reads as a list: it is one string.
        text = settings.value(QStringLiteral("record/server")).toStringList().join(QLatin1Char(','));
    }
    // Refusal is still empty here, which is how callers tell no server named from a setting that
    // does not read.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return parseServerSetting(text, refusal);
}

std::optional<ServerSetting> serverSetting(QString& refusal)
{
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
    // is set is asked separately.
    return serverSettingFrom(QStringLiteral("/etc/xdg/velmora/velmora.conf"), qgetenv("VELMORA_RECORD_SERVER"),
                             qEnvironmentVariableIsSet("VELMORA_RECORD_SERVER"), refusal);
}
