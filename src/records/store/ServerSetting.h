// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The school's record server as the administrator names it for a machine: a libpq connection
// string in keyword=value form (`host=db.school dbname=velmora`), in the system-wide settings
// (/etc/xdg/velmora/velmora.conf, key record/server) or, overriding it, in the environment
// variable VELMORA_RECORD_SERVER. Authentication is the server's own (peer, Kerberos, ~/.pgpass):
// a string that carries a password is refused, so that no password is ever kept by Velmora.

// One keyword and its value, the value as meant (quotes and escapes taken off).
using ServerKeyword = std::pair<QString, QString>;

struct ServerSetting {
    // The keywords as written, in their order; never one named password.
    std::vector<ServerKeyword> keywords;
    // The string as Qt's PostgreSQL driver passes it on to libpq, each value quoted, with a
    // bounded connect_timeout added where none (or a longer one) is named.
    QString connectOptions() const;
};

// The longest wait for the server to answer a connection, in seconds: a school's network that is
// away costs the sending thread no longer.
inline constexpr int ServerConnectSeconds = 5;

// Reads a connection string. Nothing, with `refusal` set to one line saying why, for a string
// that does not read (a keyword without '=', an unclosed quote), the URI form, a password, or a
// value with a semicolon (Qt's driver would take it for a separator).
std::optional<ServerSetting> parseServerSetting(const QString& text, QString& refusal);

// The setting in force: the environment's string where it is set (even empty: no server), else
// the system's settings file at `systemFile`. Nothing, with refusal empty, where no server is
// named: the record stays on this machine alone, as without a server.
std::optional<ServerSetting> serverSettingFrom(const QString& systemFile, const QByteArray& environment, bool environmentSet,
                                               QString& refusal);
// The same for this program: /etc/xdg/velmora/velmora.conf and VELMORA_RECORD_SERVER.
std::optional<ServerSetting> serverSetting(QString& refusal);
