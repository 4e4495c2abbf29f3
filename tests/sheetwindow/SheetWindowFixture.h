// SPDX-License-Identifier: MIT
// The worksheet window shown on the offscreen platform, with its preview up, a scratch folder and
// ways to find its controls as a user sees them and to answer its modal dialogs.
#pragma once

#include "sheetwindow/WorksheetWindow.h"
#include "../support/PdfText.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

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

    // Runs `answer` on the modal dialog that `open` brings up, as soon as it is up.
    void answerModal(const std::function<void()>& open, const std::function<void(QWidget*)>& answer)
    {
        bool answered = false;
        QTimer::singleShot(0, &window, [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
            QPointer<QWidget> dialog = QApplication::activeModalWidget();
            answer(dialog);
            answered = true;
            // A dialog the answer did not close would hold the test for ever.
            QTimer::singleShot(3000, &window, [dialog] {
                if (dialog && dialog->isVisible()) {
                    ADD_FAILURE() << "the dialog is still open";
                    dialog->close();
                }
            });
        });
        open();
        EXPECT_TRUE(answered);
    }

    QTemporaryDir dir;
    WorksheetWindow window;
};

