// SPDX-License-Identifier: MIT
// The one server of a test program (TestServer.h), started before its first test and stopped
// after its last; its tests skip, saying why, only where PostgreSQL is not installed.
#pragma once

#include "TestServer.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

class ServerEnvironment : public ::testing::Environment {
public:
    static TestServer* server() { return server_.get(); }
    static const QString& skipped() { return skipped_; }

    void SetUp() override
    {
        server_ = std::make_unique<TestServer>();
        if (TestServer::binaries().isEmpty()) {
            skipped_ = QStringLiteral("PostgreSQL is not installed here (Debian: postgresql): the server's tests are skipped");
            std::cerr << skipped_.toStdString() << std::endl;
            return;
        }
        ASSERT_TRUE(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) << "Qt's PostgreSQL driver is missing: install libqt6sql6-psql";
        QString why;
        ASSERT_TRUE(server_->start(why)) << why.toStdString();
    }
    void TearDown() override
    {
        if (server_)
            server_->stop();
        server_.reset();
    }

private:
    static inline std::unique_ptr<TestServer> server_;
    static inline QString skipped_;
};

// In each test that needs the server.
#define NEED_SERVER()                                                   \
    do {                                                                \
        if (!ServerEnvironment::skipped().isEmpty())                    \
            GTEST_SKIP() << ServerEnvironment::skipped().toStdString(); \
        ASSERT_NE(ServerEnvironment::server(), nullptr);                \
    } while (false)
