// SPDX-License-Identifier: MIT
// A record of two children, たろう and はなこ, in a folder of its own, for the tests that read what
// the record sums up of one of them.
#pragma once

#include "records/store/RecordStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class TwoChildrenRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString notice;
        store = RecordStore::open(dir.filePath(QStringLiteral("velmora/record.sqlite")), notice);
        ASSERT_TRUE(store) << notice.toStdString();
        ASSERT_TRUE(store->addName(taro, error));
        ASSERT_TRUE(store->addName(hanako, error));
        child = store->idOf(taro).value_or(0);
        other = store->idOf(hanako).value_or(0);
    }

    QTemporaryDir dir;
    QString error;
    std::unique_ptr<RecordStore> store;
    const QString taro = QStringLiteral("たろう"), hanako = QStringLiteral("はなこ");
    std::int64_t child = 0, other = 0;  // たろう's and はなこ's numbers
};
