// SPDX-License-Identifier: MIT
// The drill window with a record of its own: a temporary data folder, the record's file in it,
// and what a family does to choose and make names by keyboard.
#pragma once

#include "WindowFixture.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/FactMapWindow.h"
#include "drillwindow/KenteiWindow.h"
#include "records/store/RecordStore.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <set>

// Runs `answer` on the next modal dialog once it shows, while the code that opened it waits in
// the dialog's own event loop; gives up after ten seconds.
inline void whenDialogShows(std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && waited->elapsed() < 10000)
            return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        ASSERT_NE(dialog, nullptr) << "no dialog showed";
        answer(dialog);
    });
    poll->start();
}

inline RecordedAnswer answerOf(int factor, int multiplier, bool firstTry, int milliseconds)
{
    RecordedAnswer a;
    a.when = 1765800000000;
    a.factor = factor;
    a.multiplier = multiplier;
    a.form = "factor";
    a.order = "shuffled";
    a.firstTry = firstTry;
    a.milliseconds = milliseconds;
    return a;
}


class ChildRecordWindowTest : public WindowTest {
protected:
    QTemporaryDir data;
    QString recordPath;

    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        recordPath = RecordStore::defaultPath();
        prepare();
        WindowTest::SetUp();
        // The record opens on its own thread after the first frame: its names are in the list.
        form->childRecord().settle();
    }

    // What the record holds before the window opens.
    virtual void prepare() {}

    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()->windowHandle() : form->windowHandle(), key); }

    bool tabTo(const char* name)
    {
        for (int i = 0; i < 60; ++i) {
            if (QApplication::focusWidget() == child(name))
                return true;
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        }
        return false;
    }

    QComboBox* names() const { return child<QComboBox>("ChildName"); }

    // Picks the combo box's item with the keyboard: the list opens with F4 and closes with Enter.
    void pickName(const QString& item)
    {
        ASSERT_TRUE(tabTo("ChildName"));
        const int at = names()->findText(item);
        ASSERT_GE(at, 0) << item.toStdString();
        while (names()->currentIndex() < at)
            QTest::keyClick(form->windowHandle(), Qt::Key_Down);
        while (names()->currentIndex() > at)
            QTest::keyClick(form->windowHandle(), Qt::Key_Up);
    }

    void makeNameInWindow(const QString& name)
    {
        whenDialogShows([name](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            ASSERT_NE(input, nullptr);
            input->setTextValue(name);
            input->accept();
        });
        // 「なまえをつくる…」 is the list's last item; the list goes back to who plays at once.
        ASSERT_TRUE(tabTo("ChildName"));
        QTest::keyClick(form->windowHandle(), Qt::Key_End);
        // The window is active again once the dialog is gone.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeModalWidget() == nullptr; }));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The record as the window has kept it so far: everything it was asked to keep is written.
    std::unique_ptr<RecordStore> openRecord()
    {
        if (form)
            form->childRecord().settle();
        QString notice;
        auto store = RecordStore::open(recordPath, notice);
        EXPECT_TRUE(store) << notice.toStdString();
        return store;
    }
};

class WeakPracticeWindowTest : public ChildRecordWindowTest {
protected:
    void prepare() override
    {
        auto store = openRecord();
        QString error;
        ASSERT_TRUE(store->addName(QStringLiteral("はなこ"), error));
        // 7 × 8 missed and 6 × 7 slow: her にがて; the rest of the 6 and 7の段 learnt.
        for (int t : {6, 7})
            for (int m = 1; m <= 9; ++m)
                for (int i = 0; i < 3; ++i)
                    ASSERT_TRUE(store->add(QStringLiteral("はなこ"), answerOf(t, m, !(t == 7 && m == 8), t == 6 && m == 7 ? 8000 : 1500), error));
    }
};

