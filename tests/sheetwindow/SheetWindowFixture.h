// SPDX-License-Identifier: MIT
// The worksheet window shown on the offscreen platform, with its preview up, a scratch folder and
// ways to find its controls as a user sees them.
#pragma once

#include "sheetwindow/WorksheetWindow.h"
#include "../support/PdfText.h"

#include <QDir>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

inline QString pdfText(const QString& pdf, const QString& mode)
{
    QString text = ::pdfText(pdf, QStringList{mode});
    // The words and their places, without the file's own name and dates.
    text.remove(QRegularExpression(QStringLiteral("<head>.*</head>"), QRegularExpression::DotMatchesEverythingOption));
    EXPECT_FALSE(text.trimmed().isEmpty()) << pdf.toStdString();
    return text;
}

class SheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The preview comes right after the window's first frame.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window.preview() && window.preview()->isVisible(); }));
    }

    template <typename T>
    T* withText(const QString& text) const
    {
        for (T* w : window.findChildren<T*>())
            if (w->text() == text)
                return w;
        ADD_FAILURE() << "no control reads " << text.toStdString();
        return nullptr;
    }

    void setSeed(const char* seed)
    {
        auto* edit = window.findChild<QLineEdit*>(QStringLiteral("SeedEdit"));
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(seed));
        ASSERT_EQ(window.choice().seed, std::stoul(seed));
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    WorksheetWindow window;
};

